// What the cards of the online gallery show, and what a tap on them does.
#include <algorithm>

#include "bricks/storage/conversions.h"
#include "bricks/storage/saved_vehicle.h"
#include "config/app_config.h"
#include "foundation/storage/data.h"
#include "foundation/storage/path_safety.h"
#include "foundation/text/string_ext.h"
#include "game/framework/game_info.h"
#include "game/goto_game.h"
#include "screens/gallery/gallery_entry_select.h"
#include "screens/gallery/operation_preview.h"
#include "screens/online_gallery/action_popup.h"
#include "screens/online_gallery/online_gallery_scene.h"
#include "screens/online_gallery/work_card.h"
#include "shell/scene/draw_scene_info.h"
#include "shell/scene/scene_helper.h"
#include "ui/buttons/switch_button.h"
#include "ui/popups/loading.h"

namespace dz {
namespace {

constexpr Millis THUMB_FADE_TIME = 500ms;
// The popup ends at this scale when it flies into the Downloaded tab.
constexpr double SCALE_IN_TAB = 0.05;

/// The server names the paths of our copies.
bool isPlainPath(const std::string& path) {
    // An empty path is refused too, as it names no file.
    return !path.empty() && staysInFolder(path);
}

/// The gallery vehicle that this work has become.
std::optional<std::string> downloadedName(const SharedWork& work) {
    // The list is loaded anew at each call, so a vehicle saved a moment ago is found. Entries with
    // a null id are skipped, or they would match a work that has no id either. If a work was
    // downloaded twice, the first entry wins.
    for (const GalleryEntry& entry : GalleryList::load().entries) {
        if (!entry.id.isNull() && entry.id == work.id) return entry.name;
    }
    return std::nullopt;
}

}  // namespace

void OnlineGalleryScene::fillSharedCard(WorkCard& card, const SharedWork& work) {
    if (work.dn > 0) card.showDownloadCount(work.dn);
    if (downloadedName(work)) card.markDownloaded();
    // The work is copied into the callback, since `works_` is refilled with the next list.
    card.onRelease.connect(*this, [this, &card, work] {
        sndMgr->tap();
        // `ActionPopup` needs the tied thumbnail, so a card whose picture has not arrived only
        // makes the tap sound.
        if (!card.tiedThumb() || actionPopup_) return;
        // Looked up at the tap and not when the card was filled: after a download the same card
        // opens the vehicle and does not offer it again.
        const std::optional<std::string> name = downloadedName(work);
        name ? gotoGame(*name, card) : offerDownload(card, work);
    });
    // Such a card keeps its frame and count, but without a thumbnail its tap leads nowhere.
    if (!isPlainPath(work.tb)) return;

    // The reply may come after the card has gone, for example when its page was turned away, hence
    // the handle.
    const auto onThumb = [this, card = Handle{&card}, tb = work.tb](const std::string& path) {
        DisplayObject* picture = card ? card->showThumb(path, Directory::Temporary) : nullptr;
        if (!picture) return;
        transMgr.add(*picture, {.time = THUMB_FADE_TIME, .alpha = 0, .mode = TweenMode::From});
        // The replay's document lies beside the thumbnail: `a/b/thumb.png` becomes
        // `a/b/data.json`. The button appears only once the picture is shown.
        addReplayButton(*card, string_ext::replaceAll(tb, "thumb.png", "data.json"));
    };
    // The manager is shared by the lists, the cards and the popup, so the place of the loading
    // sign is set anew just before the request.
    networkMgr_.setLoadingParams(card, {});
    // A work's own address goes before that of the whole list. The card asks for the small
    // picture: `/a/thumb.png` becomes `/a/thumb-w100.png`.
    networkMgr_.requestThumb(work.url.value_or(thumbUrl_),
                             string_ext::replaceAll(work.tb, "/thumb.png", "/thumb-w100.png"), onThumb);
}

void OnlineGalleryScene::fillOwnCard(WorkCard& card, int index) {
    const GalleryEntry& entry = entries_[index];
    card.showThumb(vehicleFolder(entry.name) + "thumb.png", Directory::Documents);
    // The tab's list leaves out uploaded vehicles, so this concerns one uploaded since the list
    // was made, whose card is built again when its page comes back.
    if (tab_ == Tab::Upload && entry.uploaded) card.markUploaded();
    card.onRelease.connect(*this, [this, &card, index] {
        sndMgr->tap();
        if (!card.tiedThumb() || actionPopup_) return;
        // The index stays good because `selectTab` removes the cards before `entries_` is
        // replaced.
        tab_ == Tab::Upload ? offerUpload(card, index) : gotoGame(entries_[index].name, card);
    });
}

void OnlineGalleryScene::addReplayButton(WorkCard& card, std::string dataPath) {
    const auto fetchAndOpen = [this, &card, dataPath = std::move(dataPath)] {
        // One replay at a time, whether its file is still on the way or its preview is already
        // open.
        if (isReplayPending_ || currentPopupPreview_) return;
        isReplayPending_ = true;
        const auto onFile = [this, asker = card.handle()](const std::string& path) {
            // Cleared before the card is checked. Otherwise a card that went away during the
            // request would leave the replay buttons blocked.
            isReplayPending_ = false;
            if (asker) openReplay(path);
        };
        // The second time, the file is there already.
        networkMgr_.setLoadingParams(card, card.replayPosition());
        networkMgr_.requestThumb(
            thumbUrl_, dataPath, onFile, [this] { isReplayPending_ = false; }, QUIET);
    };
    card.addReplayButton(UiContext(*this).tapSound(), fetchAndOpen);
}

void OnlineGalleryScene::openReplay(const std::string& dataPath) {
    std::optional<OperationLog> log = OperationPreview::readLog(dataPath, Directory::Temporary);
    // A file that yields no log opens nothing, and the next tap may try again.
    if (!log) return;
    auto& preview = view().add<OperationPreview>(*this, std::move(*log));
    currentPopupPreview_ = preview;
    preview.popupWithCallBack([&preview] { preview.play(); });
}

ActionPopup& OnlineGalleryScene::openActionPopup(WorkCard& card, std::string_view actionImage) {
    auto& popup = view().add<ActionPopup>(*this, card, image(actionImage));
    // From here on the handle holds back the tabs, the back button and the other cards, until the
    // popup removes itself.
    actionPopup_ = popup;
    // The offers connect their requests to the same signal after this, so the spinner's place is
    // set first as long as slots run in the order of connection.
    popup.onAction.connect(*this, [this, &popup] { networkMgr_.setLoadingParams(popup.spinnerLayer(), {}); });
    return popup;
}

// Once its action has begun, only these callbacks close the popup, so it outlives the request.
void OnlineGalleryScene::offerDownload(WorkCard& card, const SharedWork& work) {
    ActionPopup& popup = openActionPopup(card, "/scene/webview/ui7-icon-3-3.png");
    const auto onDone = [this, &popup, card = Handle{&card}](const std::string&) {
        // Without its card the popup shrinks back to where it came from. Otherwise it flies into
        // the Downloaded tab.
        if (!card) return popup.close();
        card->markDownloaded();
        popup.closeTo(topButtons_[Tab::Downloaded]->position(), SCALE_IN_TAB);
    };
    popup.onAction.connect(
        *this, [=, this, &popup] { networkMgr_.requestJson(thumbUrl_, work, onDone, [&popup] { popup.close(); }); });
}

void OnlineGalleryScene::offerUpload(WorkCard& card, int index) {
    ActionPopup& popup = openActionPopup(card, "/scene/webview/ui7-icon-5-3.png");
    const auto onDone = [this, index, &popup, card = Handle{&card}](const HttpResponse&) {
        if (card) {
            entries_[index].uploaded = true;
            card->markUploaded();
        }
        popup.close();
    };
    // The name is taken when the offer is made, so the request itself does not need the index.
    popup.onAction.connect(*this, [=, this, &popup, name = entries_[index].name] {
        networkMgr_.upload(name, {}, onDone, [&popup] { popup.close(); });
    });
}

void OnlineGalleryScene::gotoGame(const std::string& name, WorkCard& card) {
    const std::string dataPath = vehicleFolder(name) + "data.json";
    // When the vehicle's document is missing or unreadable, the tap ends here.
    if (!data().doesJsonFileValid(dataPath)) return;
    const SceneInfo editor =
        scene_info::draw({.pageNo = 1, .dataPath = dataPath, .dataInfo = DrawSceneInfo::DataInfo{name, dataPath}});
    // Without the game there is nothing to choose between, so the card leads straight to the
    // editor.
    if (appConfig().noGame) return bounceAndLeave(card, editor);

    const auto edit = [this, editor] {
        // Requests are cancelled and cards removed before leaving, so no late reply works on a
        // scene that is going.
        clear();
        leaveFor(editor);
    };
    gallery_entry_select::create(*this, view(), {.onEdit = edit, .onGame = [this, name] { chooseLevel(name); }})
        .popupFrom(card.localToContent());
}

void OnlineGalleryScene::chooseLevel(const std::string& name) {
    const auto onChosen = [this, name](int pageNo, const LevelInfo& level, LevelSelect& popup) {
        // Copies the page, the level and the name, because it runs later, when `oldToCurrent`
        // calls back.
        const auto enter = [=, this] {
            clear();
            gotoScene(scene_info::game2(pageNo, GameSceneData{.levelInfo = level, .rolePathName = name}));
        };
        // The second callback takes down the loading sign and closes the level popup, if that
        // still exists.
        oldToCurrent(timerMgr, name, enter, [popup = Handle{&popup}] {
            loading().destroy();
            if (popup) popup->clearSelf();
        });
    };
    // The qualifier is needed: inside the class the member `gotoGame` hides the free function.
    dz::gotoGame(*this, view(), vehicleFolder(name) + "data.json", onChosen);
}

}  // namespace dz
