/*
 * Builds the home screen and ties its buttons to the other scenes. onCreate() lays the parade at
 * the back, adds the title, buttons and build-dependent entries over it, and shortly afterwards
 * reveal() lifts whatever covers the screen and brings on the banners. The order of the add calls
 * matters, as some of them read the visibility or the handles that earlier ones left behind. The
 * parade is taken down by clear(), which is reached both from leaveFor() and from onHide(),
 * whichever comes first.
 */
#include "screens/home/home_scene.h"

#include "bricks/storage/gallery_list.h"
#include "config/app_config.h"
#include "config/asset_paths.h"
#include "config/language_helper.h"
#include "config/layout.h"
#include "config/platform.h"
#include "config/stores.h"
#include "engine/audio/audio.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "foundation/debug/overlays.h"
#include "foundation/display/full_screen.h"
#include "graphics/image.h"
#include "screens/menu/corners.h"
#include "shell/dev_pages.h"
#include "shell/logo.h"
#include "shell/sound/sound_entry.h"
#include "ui/animation/pulses.h"
#include "ui/buttons/button_group.h"
#include "ui/buttons/switch_button.h"
#include "ui/popups/loading.h"

namespace dz {
namespace {

constexpr Color SKY = Color::rgb(0x4fb8ff);
constexpr Millis REVEAL_DELAY = 100ms;
constexpr Millis MUSIC_FADE = 1000ms;
constexpr double GENTLE_PRESS_SCALE = 0.98;

constexpr double TITLE_DROP = 356;  ///< From the top edge.
constexpr Vec2 TITLE_CLOUD_OFFSET{720, 250};
constexpr double TITLE_BOB = 16;
constexpr Millis TITLE_BOB_TIME = 4000ms;
constexpr Translation TITLES[] = {{"default", "/scene/home/title-en.png"},
                                  {"zh_hans", "/scene/home/title-cn.png"},
                                  {"zh_hant", "/scene/home/title-cn.png"}};

constexpr double START_RISE = 100;  ///< From the centre of the screen.
constexpr double BREATH = 0.1;
constexpr Millis BREATH_TIME = 1000ms;

// Slots along the top edge, from the left. The corner itself is the parents'.
constexpr int MUSIC_SLOT = 1;
constexpr int EXIT_SLOT = 2;

ButtonOptions gentleButton(const UiContext& scene, std::string_view picture, Callback onRelease = {}) {
    ButtonOptions options = menuButton(scene, picture, std::move(onRelease));
    // Replaces the stronger press scale that menuButton() sets, 0.95, with 0.98.
    options.overScale = GENTLE_PRESS_SCALE;
    return options;
}

}  // namespace

void HomeScene::onCreate() {
    appConfig().pushAction("Enter scene home");
    sndMgr->startCommonBg();
    sndMgr->restoreCommonBg();
    // Suspending and resuming the app then fades the music, with regard to the player's own
    // setting.
    followHostState();

    // The backdrop and the parade come first, so that what follows lies in front of them.
    addFullScreenColorBackground(view(), SKY);
    levelScene_ = std::make_unique<HomeLevelScene>(view().add<Group>());
    levelScene_->startUpdate();

    addTitle();
    addTopLeftGroup();
    addStartButton();
    addGalleryButton();
    // Touch detection is given the groups themselves, so it has to follow the calls that create
    // the trigger, the gallery button and the start button.
    leftTopButton_ = ui::addScreenHiddenDetect({topLeft_, topLeftTrigger_.trigger(), gallery_, start_},
                                               [this] { topLeftTrigger_.hide(); });
    addComplaintEntry();
    addTabletSwitch();
    addOnlineButton();
    // On a desktop rate_ and moreApps_ stay empty, which showBanners() allows for.
    pf().isDesktop() ? addExitButton() : addPromotion();
    addBuildLabels();
    addDeveloperEntries();
    timerMgr.setTimeout(REVEAL_DELAY, [this] { reveal(); });
}

void HomeScene::reveal() {
    // Runs on the scene's transMgr, because the start button's release cancels the breathing
    // there.
    ui::breath(*start_, BREATH_TIME, BREATH, &transMgr);
    if (logo::isShown()) {
        logo::destroy(*this, [this] { showBanners(); });
    } else {
        // The curtain is not part of this scene, so its callback holds a handle and does nothing
        // if the scene has gone by the time it is called.
        loading().destroy([scene = Handle{this}] {
            if (scene) scene->showBanners();
        });
    }
}

void HomeScene::clear() {
    // Moving the pointer out below leaves it null, so a second call, such as onHide() after
    // leaveFor(), ends here.
    if (!levelScene_) return;
    levelScene_->clearSelf();
    // The engine takes over ownership; the display has already been removed by clearSelf().
    engine().retire(std::move(levelScene_));
}

void HomeScene::onHide(ScenePhase phase) {
    // After a fade, so that the parade does not vanish ahead of the rest.
    if (phase == ScenePhase::Did) clear();
}

void HomeScene::onDestroy() {
    if (leftTopButton_) leftTopButton_->removeSelf();
}

void HomeScene::addTitle() {
    const Vec2 place{layout().CX, layout().T + TITLE_DROP};
    images().newImageRect(view(), image("/scene/home/title-cloud.png")).setPosition(place + TITLE_CLOUD_OFFSET);
    auto& title = images().newImageRect(view(), image(language_helper::translate(TITLES)));
    title.setPosition(place);
    // One iteration goes up by TITLE_BOB and back, so the title sways between 356 and 340 below
    // the top edge and joins up with itself at each repeat.
    transMgr.add(title, {.time = TITLE_BOB_TIME,
                         .y = place.y - TITLE_BOB,
                         .transition = Easing{Easing::Curve::Sine, Easing::Mode::ThereAndBack},
                         .iterations = FOREVER});
}

void HomeScene::addTopLeftGroup() {
    topLeft_ = view().add<Group>();
    addParentsButton();
    addMusicSwitch();
    // Measured once both buttons are in the group. The shift puts the group's lower edge on the
    // top of the screen: with a top of 0 and a lower edge at 180, it is -180.
    const Vec2 hidden{0, layout().T - topLeft_->contentBounds().yMax};
    topLeftTrigger_ = ui::addLeftTopHiddenTrigger(*this, view(), *topLeft_, {}, hidden, "/scene/common/ui1-shou1.png");
    // Where the group is hidden, addExitButton() sees this and moves its button into the corner.
    topLeft_->setVisible(!pf().isMacOS());
    topLeftTrigger_.trigger().setVisible(!pf().isMacOS());
}

void HomeScene::addMusicSwitch() {
    const auto state = [this](std::string_view picture, bool isOn) {
        // Each face asks for the opposite of what it shows: releasing the "on" picture switches
        // the music off.
        ButtonOptions options = menuButton(*this, picture, [this, isOn] { setMusic(!isOn); });
        options.normalTouchBounds = true;
        return options;
    };
    musicButton_ = ui::newSwitchButton(
        *topLeft_, {state("/scene/home/ui1-music-on.png", true), state("/scene/home/ui1-music-off.png", false)});
    musicButton_->setPosition(cornerSlot(TopCorner::Left, musicButton_->size(), MUSIC_SLOT));
    musicButton_->setVisible(getTargetStore() != "samsung");
    // The "on" face is the first, so a player who had switched the music off needs the next one
    // from the start.
    if (!appConfig().musicState) musicButton_->switchToNext();
}

/// Switched off, the music plays on silently, so that it comes back where it would have been.
void HomeScene::setMusic(bool isOn) {
    // Stored before anything else, as the resume handler of followHostState() reads it to decide
    // whether the music may come back.
    appConfig().musicState = isOn;
    if (isOn) musicButton_->switchBack();
    if (audio().isChannelActive(MUSIC_CHANNEL)) {
        audio().fade(MUSIC_CHANNEL, MUSIC_FADE, isOn ? 1 : 0);
    } else if (isOn) {
        // With no music channel running there is nothing to fade in, so the music is started.
        // Switching off in that state just stores the setting.
        sndMgr->startCommonBg();
    }
}

void HomeScene::addStartButton() {
    start_ = ui::newButton(view(), gentleButton(*this, "/scene/home/ui1-star.png"));
    start_->setPosition(layout().center() - Vec2{0, START_RISE});
    // The bounce takes over from the breathing.
    leadTo(*start_, scene_info::select(), [this] { transMgr.cancel(*start_); });
}

void HomeScene::addGalleryButton() {
    gallery_ = addCornerButton(view(), TopCorner::Right, gentleButton(*this, "/scene/home/ui1-hualang-logo.png"));
    // With nothing saved the button is hidden but still created, since the touch detection and
    // addOnlineButton() use its handle.
    gallery_->setVisible(!GalleryList::load().entries.empty());
    leadTo(*gallery_, scene_info::gallery());
}

void HomeScene::addOnlineButton() {
    // Takes the corner itself when the gallery button is hidden and the next slot inwards
    // otherwise, so addGalleryButton() must have run.
    addCornerButton(view(), TopCorner::Right,
                    gentleButton(*this, "/scene/home/ui7-icon-7-1.png", [this] { openOnlineGallery(); }),
                    gallery_->isVisible() ? 1 : 0);
}

void HomeScene::addExitButton() {
    // Slots 0 and 1 belong to the parents' button and the music switch. If their group is hidden,
    // the exit button takes slot 0.
    addCornerButton(view(), TopCorner::Left,
                    gentleButton(*this, "/scene/home/ui1-exit.png", [] { engine().requestExit(); }),
                    topLeft_->isVisible() ? EXIT_SLOT : 0);
}

void HomeScene::addTabletSwitch() {
    if (!pf().isAndroidCard()) return;
    auto& button = ui::newButton(
        view(),
        {.image = image("/scene/home/ui1-i.png"), .position = {layout().CX, layout().B}, .onRelease = actAsTablet});
    button.setVisible(false);
    // An invisible object would otherwise get no touches, and this button is meant to work unseen.
    button.setHitTestable(true);
}

void HomeScene::addBuildLabels() {
    const auto addLabel = [this](std::string text, double fontSize, double y) {
        auto& label = view().add<Text>(TextOptions{.text = std::move(text), .fontSize = fontSize});
        label.setFillColor({1, 0, 0, 0.5});
        label.setPosition({layout().CX, y});
    };
    // These labels mark special builds on the screen, and more than one can show at once.
    if (pf().isNotArchived()) addLabel("NotArchived", 200, layout().CY);
    if (appConfig().testMode) addLabel("TestMode", 100, layout().B - 100);
    if (pf().isDesktop() && appConfig().debug) logOnScreen(engine().directories().documents.string());
}

void HomeScene::addDeveloperEntries() {
    constexpr Vec2 EDITOR_ENTRY{200, 200};
    constexpr Vec2 SYNC_ENTRY{150, 150};
    if (appConfig().debug || appConfig().testMode) {
        // Each as far in as its touch area reaches, which is larger than the square.
        const double reach = ButtonGroup::leastTouchSize(EDITOR_ENTRY).x;
        // Half the reach in from the left puts the touch area's edge on the screen's edge: a reach
        // of 260 gives a centre 130 in.
        auto& entry = ui::newButton(view(), {.rect = RectFace{EDITOR_ENTRY, Color{1, 0, 0, 0.25}},
                                             .position = {layout().L + reach / 2, layout().CY},
                                             .onRelease = [this] { leaveFor(scene_info::editorGallery()); }});
        entry.setName("editor_gallery_entry");
        // A developer build without test mode keeps the square out of screenshots.
        entry.setVisible(appConfig().testMode);
        // Keeps the entry working in a debug build, where the square itself is not drawn.
        entry.setHitTestable(true);
    }
    if (appConfig().testMode && pf().isSimulator()) {
        const Vec2 reach = ButtonGroup::leastTouchSize(SYNC_ENTRY);
        auto& entry = ui::newButton(view(), {.rect = RectFace{SYNC_ENTRY, Color{1, 0, 0, 0.2}},
                                             .position = {layout().L + reach.x / 2, layout().B - reach.y / 2},
                                             .onRelease = [] { devPages().open("sync_color"); }});
        entry.setName("color_sync_entry");
    }
}

void HomeScene::autoTest() {
    if (!appConfig().debug) return;
    constexpr Vec2 PATCH{160, 128};
    const auto run = [this] {
        const GalleryList list = GalleryList::load();
        // Without a saved vehicle there is nothing to build, so the press has no effect and the
        // flag stays as it was.
        if (list.entries.empty()) return;
        // Set before leaving, so that the scenes that follow find the flag in place.
        appConfig().autoTest = true;
        leaveFor(scene_info::createTrain(1, list.entries.back().name, {}));
    };
    ui::newButton(view(), {.rect = RectFace{PATCH, Color::grey(1)},
                           .position = {layout().L + PATCH.x / 2, layout().CY},
                           .onRelease = run});
}

}  // namespace dz
