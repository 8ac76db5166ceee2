/*
 * Shows recorded builds on a page over the whole screen, one after another. readLog supplies a
 * build, from a stored record or made up from the finished vehicle; show() loads one of them into
 * the single player, and play() chains to the next by a timer. Opening, closing and sliding are
 * tweens on the scene's transition manager, with touches blocked meanwhile. The player is made in
 * onCreate, so showing and playing need that to have run.
 */
#include "screens/gallery/operation_preview.h"

#include "bricks/catalogue/config.h"
#include "bricks/storage/data_loader.h"
#include "config/layout.h"
#include "foundation/display/full_screen.h"
#include "foundation/json/json.h"
#include "foundation/storage/data.h"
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
/// How long a finished build stands before the next one begins.
constexpr Millis BUILD_PAUSE = 1500ms;

/// Adds the pieces from back to front, and then puts their order right.
OperationLog logOf(const SavedVehicle& document) {
    const bool isOldest = document.gridVersion == "1.0";
    OperationLog log{.bounds = document.bounds};
    operation::Order order;
    for (const PieceRecord& piece :
         isOldest ? DataLoader::compatibleWithOlderVersion2(document.children) : document.children) {
        log.data.push_back(operation::Add{piece.name, piece.blockType, piece.scale, piece.position});
        // Ids count up in the order the pieces are added, so the closing step lists them from back
        // to front. Three pieces give four steps; an empty document gives none, not even the
        // order.
        order.ids.push_back(order.id++);
    }
    if (!log.data.empty()) log.data.push_back(std::move(order));
    return log;
}

bool addsAPiece(const OperationLog& log) {
    return std::ranges::any_of(log.data,
                               [](const Operation& step) { return std::holds_alternative<operation::Add>(step); });
}

}  // namespace

OperationPreview::OperationPreview(const UiContext& scene, OperationLog log) : scene_(scene) {
    builds_.push_back(std::move(log));
}

OperationPreview::OperationPreview(const UiContext& scene, std::vector<OperationLog> builds)
    : scene_(scene), builds_(std::move(builds)) {}

std::optional<OperationLog> OperationPreview::readLog(const std::string& path, Directory baseDir) {
    std::string document = path;
    if (path.ends_with(LOG)) {
        std::optional<OperationLog> stored = parseOperationLog(data().loadJsonSafe(path, baseDir).value_or(Json()));
        if (stored && addsAPiece(*stored)) return stored;
        // Swaps the file name at the end and keeps the folder: "x/record.json" has 13 characters,
        // of which the last 11 are replaced, giving "x/data.json".
        document.replace(document.size() - LOG.size(), LOG.size(), DOCUMENT);
    }
    OperationLog made = logOf(readSavedVehicle(document, baseDir));
    if (!addsAPiece(made)) return std::nullopt;
    return made;
}

void OperationPreview::onCreate() {
    setName("operation_preview");
    // Children added later lie above earlier ones: paper, then player, then the close button,
    // which must stay within reach.
    addPaper();
    player_ = add<OperationPlayer>();
    show(0);
    addCloseButton();
}

void OperationPreview::show(size_t build) {
    shown_ = build;
    player_->clean();
    // An index past the end loads an empty log, so a page without builds stays blank.
    player_->setData(build < builds_.size() ? builds_[build] : OperationLog{});
    player_->centeringData();
}

void OperationPreview::replace(std::vector<OperationLog> builds) {
    builds_ = std::move(builds);
    show(0);
}

void OperationPreview::play(ReplayOptions options) {
    // Written with + 1 because size() - 1 would wrap round for an empty list. Playing begins at
    // the build on the page, so a call after the last one has been reached repeats only that one.
    if (shown_ + 1 >= builds_.size()) return player_->play(std::move(options));
    // The copy gets its own onComplete, while the caller's options travel on unchanged. Of three
    // builds, the first two end in the pause below and only the third calls the caller's
    // onComplete.
    ReplayOptions thisBuild = options;
    // On the player's timers, so that closing the page stops the builds still to come as well.
    thisBuild.onComplete = [this, options = std::move(options)] {
        player_->timerMgr.setTimeout(BUILD_PAUSE, [this, options] {
            show(shown_ + 1);
            play(options);
        });
    };
    player_->play(std::move(thisBuild));
}

void OperationPreview::addPaper() {
    addFullScreenColorBackground(*this, Color::grey(1)).onTouch(TOUCH_BLOCKER);
    auto& lines = add<Group>();
    // The alpha is set on the group, so it holds for all the grid's lines at once.
    lines.setAlpha(GRID_ALPHA);
    const BaseGrid grid(layout().SCREEN_BOUNDS.topLeft(), catalogue().cellSize() * Catalogue::subGridNumber);
    grid.debugDraw(lines, layout().size());
}

void OperationPreview::addCloseButton() {
    auto& button = ui::newButton(*this, menuButton(scene_, "/scene/common/ui7-icon-x.png", [this] { close(); }));
    // At a face 100 wide, the centre is 35 from the screen's edge.
    const Vec2 inset = button.defaultFace().size() * CLOSE_INSET;
    button.setPosition({layout().R - inset.x, layout().T + inset.y});
}

void OperationPreview::close() {
    // The button can be released again during the fade; only the first release closes the page and
    // emits onClosed.
    if (std::exchange(isClosed_, true)) return;
    player_->stop();
    // The page removes itself when the fade ends, whereas onClosed goes out at once, so listeners
    // run while it still exists.
    onClose([this] { clearSelf(); });
    onClosed.emit();
}

void OperationPreview::popup(const PopupOpening& opening) {
    // The point and scale are only stored, for moveIn to start from later; the fade itself does
    // not move the page.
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
    // The values in `start` are where the tween begins, and it runs to the page's present state.
    // That is why popup gives an alpha of 0 to fade in.
    start.mode = TweenMode::From;
    start.onComplete = [this, onDone = std::move(onDone)] {
        // Touches are let through before onDone runs. The other way round, a callback that blocks
        // them again, say by closing the page, would have its block lifted.
        stopReceiveTouchEvent(false);
        if (onDone) onDone();
    };
    scene_.transMgr.add(*this, std::move(start));
}

void OperationPreview::onClose(Callback onDone) {
    // Not lifted here: onClose only fades, and removing the page is left to onDone.
    stopReceiveTouchEvent(true);
    scene_.transMgr.add(
        *this, {.time = FADE_OUT_TIME, .alpha = 0, .transition = easing::inCirc, .onComplete = std::move(onDone)});
}

void OperationPreview::stopReceiveTouchEvent(bool stop) {
    if (!topBlocker_) {
        topBlocker_ = ui::addTouchArea(*this, layout().size(), layout().center());
        topBlocker_->onTouch(TOUCH_BLOCKER);
    }
    // Brought forward on each call, because anything added since would otherwise lie above the
    // blocker.
    topBlocker_->toFront();
    topBlocker_->setHitTestable(stop);
    setHitTestable(stop);
}

void OperationPreview::clearSelf() {
    // The handle is empty until onCreate has run, so it is tested first.
    if (player_) player_->clearSelf();
    removeSelf();
}

}  // namespace dz
