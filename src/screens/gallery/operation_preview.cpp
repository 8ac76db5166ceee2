#include "screens/gallery/operation_preview.h"

#include "bricks/catalogue/config.h"
#include "bricks/storage/data_loader.h"
#include "config/layout.h"
#include "foundation/display/full_screen.h"
#include "foundation/storage/file_util.h"
#include "foundation/touch/blockers.h"
#include "graphics/grid/base_grid.h"
#include "screens/menu/corners.h"
#include "ui/touch_area.h"

namespace dz {
namespace {

constexpr std::string_view DOCUMENT = "data.json";
constexpr std::string_view LOG = "record.json";
constexpr double GRID_ALPHA = 0.1;
/// From the corner to the close button's centre, in sizes of the button.
constexpr double CLOSE_INSET = 0.35;
constexpr Millis FADE_OUT_TIME = 200ms;

/// Adds the pieces from back to front, and then puts their order right.
OperationLog logOf(const SavedVehicle& document) {
    const bool isOldest = document.gridVersion == "1.0";
    OperationLog log{.bounds = document.bounds};
    operation::Order order;
    for (const PieceRecord& piece :
         isOldest ? DataLoader::compatibleWithOlderVersion2(document.children) : document.children) {
        log.data.push_back(operation::Add{piece.name, piece.blockType, piece.scale, piece.position});
        order.ids.push_back(order.id++);
    }
    if (!log.data.empty()) log.data.push_back(std::move(order));
    return log;
}

}  // namespace

OperationPreview::OperationPreview(const UiContext& scene, std::string path, Directory baseDir)
    : scene_(scene), path_(std::move(path)), baseDir_(baseDir) {}

bool OperationPreview::validateDataFile(const std::string& path, Directory baseDir) {
    return file_util::exists(path, baseDir);
}

std::optional<OperationLog> OperationPreview::checkDataFile(const std::string& path, Directory baseDir) {
    if (!path.ends_with(DOCUMENT) && validateDataFile(path, baseDir)) return std::nullopt;
    std::string document = path;
    if (document.ends_with(LOG)) document.replace(document.size() - LOG.size(), LOG.size(), DOCUMENT);
    return logOf(readSavedVehicle(document, baseDir));
}

void OperationPreview::onCreate() {
    setName("operation_preview");
    addPaper();
    player_ = add<OperationPlayer>(path_, baseDir_);
    if (auto log = checkDataFile(path_, baseDir_)) player_->setData(std::move(*log));
    player_->centeringData();
    addCloseButton();
}

void OperationPreview::addPaper() {
    addFullScreenColorBackground(*this, Color::grey(1)).onTouch(TOUCH_BLOCKER);
    auto& lines = add<Group>();
    lines.setAlpha(GRID_ALPHA);
    const BaseGrid grid(layout().SCREEN_BOUNDS.topLeft(), catalogue().cellSize() * Catalogue::subGridNumber);
    grid.debugDraw(lines, layout().size());
}

void OperationPreview::addCloseButton() {
    auto& button = ui::newButton(*this, menuButton(scene_, "/scene/common/ui7-icon-x.png", [this] { close(); }));
    const Vec2 inset = button.defaultFace().size() * CLOSE_INSET;
    button.setPosition({layout().R - inset.x, layout().T + inset.y});
}

void OperationPreview::close() {
    if (std::exchange(isClosed_, true)) return;
    player_->stop();
    onClose([this] { clearSelf(); });
    onClosed.emit();
}

void OperationPreview::popup(const PopupOpening& opening) {
    if (opening.x && opening.y && opening.scale) {
        transforms.position = {*opening.x, *opening.y};
        transforms.scale = {*opening.scale, *opening.scale};
    }
    enter({.time = opening.time, .alpha = 0, .transition = opening.curve.value_or(Easing{})}, opening.onDone);
}

void OperationPreview::moveIn(const PopupOpening& opening) {
    enter({.time = opening.time,
           .x = opening.x.value_or(transforms.position.x),
           .y = opening.y.value_or(transforms.position.y),
           .transition = opening.curve.value_or(easing::outElastic)},
          opening.onDone);
}

void OperationPreview::enter(TweenOptions start, Callback onDone) {
    stopReceiveTouchEvent(true);
    start.mode = TweenMode::From;
    start.onComplete = [this, onDone = std::move(onDone)] {
        stopReceiveTouchEvent(false);
        if (onDone) onDone();
    };
    scene_.transMgr.add(*this, std::move(start));
}

void OperationPreview::onClose(Callback onDone) {
    stopReceiveTouchEvent(true);
    scene_.transMgr.add(
        *this, {.time = FADE_OUT_TIME, .alpha = 0, .transition = easing::inCirc, .onComplete = std::move(onDone)});
}

void OperationPreview::stopReceiveTouchEvent(bool stop) {
    if (!topBlocker_) {
        topBlocker_ = ui::addTouchArea(*this, layout().size(), layout().center());
        topBlocker_->onTouch(TOUCH_BLOCKER);
    }
    topBlocker_->toFront();
    topBlocker_->setHitTestable(stop);
    setHitTestable(stop);
}

void OperationPreview::clearSelf() {
    if (player_) player_->clearSelf();
    removeSelf();
}

}  // namespace dz
