#include "screens/online_gallery/work_card.h"

#include "config/app_config.h"
#include "config/asset_paths.h"
#include "config/layout.h"
#include "engine/dialogs/dialog_style.h"
#include "engine/display/text.h"
#include "engine/render/texture_cache.h"
#include "foundation/touch/blockers.h"
#include "graphics/image.h"
#include "ui/buttons/button_group.h"
#include "ui/components/press.h"

namespace dz {
namespace {

constexpr Vec2 THUMB_MARGINS{120, 140};
constexpr double CORNER_INSET = 70;
/// From the frame's corner to the replay button's centre, further in than a mark: the button's touch area, 180 a side,
/// lies within the frame and clear of its corner, which opens the work.
constexpr double REPLAY_INSET = 115;
constexpr double BLANK_ALPHA = 0.45;
constexpr double COUNT_RISE = 48;
constexpr double COUNT_GAP = 12;
constexpr double COUNT_TEXT_SIZE = 0.0183;  // of the design's width
/// More digits would run over the frame.
constexpr double LARGEST_COUNT = 999'999'999;
constexpr Vec2 TOP_LEFT{-1, -1}, TOP_RIGHT{1, -1}, BOTTOM_RIGHT{1, 1};

/// One that a drag of the pages may begin on.
ButtonGroup& addCellButton(Group& parent, ButtonOptions options, std::string action) {
    options.type = ButtonType::FocusButton;
    options.canMoved = true;
    auto& button = ui::newButton(parent, options);
    button.attach<ActionInfo>(std::move(action));
    return button;
}

}  // namespace

DisplayObject* Thumb::addTo(Group& parent) const {
    const TextureRef texture = textures().load(path, directory);
    if (!texture) return nullptr;
    auto& picture = parent.add<RectShape>(texture);
    picture.setScale(scale);
    return &picture;
}

WorkCard::WorkCard(int tabId)
    : button_(addCellButton(
          *this, {.image = image("/scene/webview/ui7-kuang-2-1.png"), .onRelease = [this] { onRelease.emit(); }},
          fmt::format("S:webview group bttn, selectId = {}", tabId))) {}

Vec2 WorkCard::frameSize() const {
    return button_->defaultFace().size();
}

Vec2 WorkCard::cornerPosition(Vec2 corner) const {
    return corner * (frameSize() / 2 - Vec2{CORNER_INSET, CORNER_INSET});
}

Vec2 WorkCard::replayPosition() const {
    return TOP_LEFT * (frameSize() / 2 - Vec2{REPLAY_INSET, REPLAY_INSET});
}

DisplayObject* WorkCard::showThumb(std::string path, Directory directory) {
    Thumb thumb{std::move(path), directory};
    DisplayObject* picture = thumb.addTo(*button_);
    if (!picture) return nullptr;
    const Vec2 room = frameSize() - THUMB_MARGINS;
    thumb.scale = std::min({1.0, room.x / picture->width(), room.y / picture->height()});
    picture->setScale(thumb.scale);
    picture->setY(-COUNT_RISE / 2);
    tiedThumb_ = std::move(thumb);
    return picture;
}

void WorkCard::leaveBlank() {
    setAlpha(BLANK_ALPHA);
    setStopReceiveTouchEvent(*button_, true);
}

void WorkCard::showDownloadCount(double count) {
    auto& row = add<Group>();
    row.setY(frameSize().y / 2 - COUNT_RISE - COUNT_GAP);
    auto& icon = images().newImageRect(row, image("/scene/webview/ui7-icon-6-1.png"));
    auto& number = row.add<Text>(TextOptions{.text = fmt::format("{:.0f}", std::min(count, LARGEST_COUNT)),
                                             .fontSize = COUNT_TEXT_SIZE * layout().W});
    number.setName("download_count");
    number.setFillColor(dialog_style::INK);
    icon.setX(-(number.width() + COUNT_GAP) / 2);
    number.setX((icon.width() + COUNT_GAP) / 2);
}

void WorkCard::addMark(Vec2 corner) {
    images().newImageRect(*this, image("/scene/webview/ui7-dian-1.png")).setPosition(cornerPosition(corner));
}

void WorkCard::markDownloaded() {
    // The top right is where a share button goes.
    addMark(appConfig().sharingButtonVisible ? BOTTOM_RIGHT : TOP_RIGHT);
}

void WorkCard::markUploaded() {
    addMark(TOP_RIGHT);
    setStopReceiveTouchEvent(*button_, true);
}

ButtonGroup& WorkCard::addReplayButton(Callback onPress, Callback onRelease) {
    // A part of the frame, which lies round it: a touch on it is the replay's alone, and one on the rest the work's.
    auto& button = addCellButton(*button_,
                                 {.image = image("/scene/common/movie.png"),
                                  .position = replayPosition(),
                                  .overScale = 0.95,
                                  .onPress = std::move(onPress),
                                  .onRelease = std::move(onRelease)},
                                 "S:webview bttn preview");
    button.setScale(0.5);
    return button;
}

}  // namespace dz
