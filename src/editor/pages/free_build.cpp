/*
 * Runs the free build: it opens a new or saved vehicle, lays out both toolbars and the scale
 * controls, and switches between building with blocks and attaching stickers. A step change takes
 * the canvas listeners away and puts up the touch blocker, then waits for the carriage manager to
 * call back before the next toolbar is shown. While a finger is on the canvas, the toolbar panel,
 * step bar and slider make way for it. The set of finger ids ties each such touch to its end, so
 * touches that began elsewhere don't bring the controls back.
 */
#include "editor/pages/free_build.h"

#include "bricks/building/drag_state.h"
#include "bricks/building/piece_order.h"
#include "bricks/building/rules.h"
#include "bricks/storage/save.h"
#include "config/layout.h"
#include "editor/dragging/free_drag.h"
#include "editor/dragging/shadow_tool.h"
#include "editor/draw_scene.h"
#include "editor/scaling/piece_scaling.h"
#include "editor/scaling/scale_controls.h"
#include "editor/steps/step_controller.h"
#include "editor/test_drive/carriage_manager.h"
#include "editor/toolbars/block_toolbar.h"
#include "editor/toolbars/paster_toolbar.h"
#include "engine/input/touches.h"
#include "foundation/storage/data.h"

namespace dz {
namespace {

constexpr Millis QUICK_HIDE_TIME = 100ms;

std::optional<OperationLog> readLog(const DrawSceneInfo& info) {
    // Data handed over in memory brings its own record or none; no file is looked for then.
    if (info.data) return info.record ? std::optional(*info.record) : std::nullopt;
    // Keeps the path up to its last slash, so "cars/7/data.json" gives "cars/7/". Without a slash,
    // npos + 1 wraps to 0 and the folder is empty.
    const std::string folder = info.dataPath.substr(0, info.dataPath.rfind('/') + 1);
    return parseOperationLog(data().loadJsonSafe(folder + "record.json").value_or(Json()));
}

}  // namespace

FreeBuild::FreeBuild(DrawScene& scene) : BuildPage(scene) {}

FreeBuild::~FreeBuild() = default;

void FreeBuild::onCreate() {
    createStage(openVehicle(), {.scenery = "/scene/draw/scenery.jpg", .gridColor = Color::grey(1)});
    indicatorGroup_ = add<Group>();
    drag_ = std::make_unique<FreeDrag>(*this);
    blockBar_ = add<BlockToolbar>(*this);
    // The sticker bar borrows the block bar's colour panel, and the scale controls need its
    // bounds, so the block bar is made first.
    pasterBar_ = add<PasterToolbar>(*this, blockBar_->colorPanel());
    scaleControls_ = add<ScaleControls>(*this, blockBar_->base().contentBounds());
    pasterBar_->setPanelsToTop(*this);
    // Added after the toolbars, so that a piece being pulled out lies above them.
    createTempGroup();
    stepController_ = add<StepController>(*this);

    blockBar_->createHint();
    registerRuntimeTouch();
    // Has to follow the drag, the block bar and the step controller: adopting uses the first,
    // isMisplaced() asks the second for its bounds, and the closing setCanGoToNextStep() goes to
    // the third.
    adoptOpenedPieces();
}

// Opening a saved vehicle.

PieceGroup& FreeBuild::openVehicle() {
    const DrawSceneInfo& info = scene().drawInfo();
    if (!info.data && info.dataPath.empty()) return add<PieceGroup>();

    PieceGroup& vehicle =
        dataLoader_.emplace(*this, info.data ? *info.data : readSavedVehicle(info.dataPath)).getView();
    // Opening counts as one more edit: a vehicle saved with 3 is now at 4.
    vehicle.editTimes = dataLoader_->editTimes() + 1;
    operationRecorder_.setData(readLog(info), vehicle);
    // A shifted vehicle no longer matches the positions in its log, so they are recorded anew,
    // after the log has been set.
    if (vehicle.wasShifted()) operationRecorder_.recordPositions(vehicle);
    return vehicle;
}

void FreeBuild::adoptOpenedPieces() {
    for (Piece* piece : piecesOf(buildGroup())) {
        dragState(*piece).hasOffsetMove = true;
        if (!piece->isBlock()) scaling::makeTargetScalable(*piece);
        drag_->adopt(*piece);
        // A piece out of place is removed, taken off the amounts and logged as deleted, so that
        // counts and log still match the vehicle.
        if (!isMisplaced(*piece)) continue;
        piece->removeSelf();
        rules().amountControl(*piece, AmountAction::Decrease);
        operationRecorder_.record(*piece, OperationKind::Delete);
    }
    setCanGoToNextStep(rules().checkCarComplete());
}

// The origin decides, not the bounds, so a piece that hangs partly off the screen may stay. For a
// wheel the toolbar's yMin edge moves by WHEEL_DIP times the wheel's height, which lets it reach a
// little way into the bar.
bool FreeBuild::isMisplaced(const Piece& piece) {
    Rect toolbar = getBounds();
    if (piece.isWheel()) toolbar.yMin += WHEEL_DIP * piece.contentHeight();
    const Vec2 origin = piece.localToContent();
    return toolbar.contains(origin) || !layout().SCREEN_BOUNDS.contains(origin);
}

// What the rules and the saver ask.

SaveContext FreeBuild::saveContext() {
    SaveContext context = BuildPage::saveContext();
    // A vehicle started from nothing has no loader, and the context then goes out without one.
    if (dataLoader_) context.dataLoader = &*dataLoader_;
    return context;
}

Rect FreeBuild::getBounds() {
    return blockBar_->getBounds();
}

void FreeBuild::makeScaleSliderVisible(bool isVisible) {
    scaleControls_->makeScaleSliderVisible(isVisible);
}

void FreeBuild::setCurrentScaleTarget(Piece& piece) {
    scaleControls_->setCurrentScaleTarget(piece);
}

void FreeBuild::removeShadow(Piece& piece) {
    shadow_tool::removeShadow(transitions(), piece);
}

bool FreeBuild::checkCanGoToNextStep() const {
    return rules().checkCarComplete();
}

// The two steps.

void FreeBuild::prepareToBlock(Callback onDone) {
    pasterBar_->hide();
    makeScaleSliderVisible(false);
    gridsGroup().setVisible(true);
    removeRuntimeTouch();
    stopTouch(true);
    carriageMgr().cancelRunToNextScene([this, onDone] { finishStepChange(*blockBar_, onDone); });
}

void FreeBuild::prepareToAttach(Callback onDone) {
    blockBar_->hide(QUICK_HIDE_TIME);
    makeScaleSliderVisible(false);
    makePiecesTouchable();
    removeRuntimeTouch();
    stopTouch(true);
    // Shared by return and failure, so the stickers appear and the step completes even when the
    // test drive can't run.
    const Callback showStickers = [this, onDone] { finishStepChange(*pasterBar_, onDone); };
    // The sheet comes down once the drive has started, so that touches get through while it runs.
    carriageMgr().startRunToNextScene(
        {.onStarted = [this] { stopTouch(false); }, .onReturned = showStickers, .onFailed = showStickers});
}

void FreeBuild::finishStepChange(PaletteToolbar& toolbar, const Callback& onDone) {
    toolbar.loadCurrentTab();
    // The canvas listeners return when the toolbar has finished showing; earlier, a touch could
    // hide it halfway in.
    toolbar.show({}, [this] { registerRuntimeTouch(); });
    makePiecesTouchable();
    stopTouch(false);
    onDone();
    sortIntoClasses(buildGroup());
    updatePins(buildGroup());
}

void FreeBuild::makePiecesTouchable() {
    // Stickers can be touched in both steps, other pieces in the block step alone.
    for (Piece* piece : piecesOf(buildGroup())) PieceDrag::setTouchable(*piece, piece->isPaster() || isBlockStep());
}

// Making way for a finger.

PaletteToolbar& FreeBuild::currentToolbar() const {
    if (isBlockStep()) return *blockBar_;
    return *pasterBar_;
}

void FreeBuild::hide() {
    currentToolbar().hidePanel(TabRow::Stays);
    stepController_->hide();
    makeScaleSliderVisible(false);
}

void FreeBuild::show() {
    currentToolbar().show();
    stepController_->show();
    makeScaleSliderVisible(true);
}

void FreeBuild::registerRuntimeTouch() {
    canvasTouches_ = touches().onTouch.connect(*this, [this](const TouchEvent& event) { return touch(event); });
    liftWatch_ = touches().onAnyTouch.connect(*this, [this](const TouchEvent& event) { watchForLift(event); });
}

void FreeBuild::removeRuntimeTouch() {
    canvasTouches_.cancel();
    liftWatch_.cancel();
    // A finger still down is forgotten here, or its lift would call show() once the listeners are
    // back.
    fingersOnCanvas_.clear();
}

bool FreeBuild::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began && !stepController_->isInSwapShow()) {
        fingersOnCanvas_.insert(event.id);
        hide();
    }
    // The touch is noted but not claimed.
    return false;
}

/// The controls come back however the touch ends, also when it has strayed onto a palette that takes its end.
void FreeBuild::watchForLift(const TouchEvent& event) {
    // The id is erased before the swap is checked, so a finger lifted during a swap is forgotten
    // too. With several fingers down, the first to lift already brings the controls back.
    if (event.isOver() && fingersOnCanvas_.erase(event.id) > 0 && !stepController_->isInSwapShow()) show();
}

void FreeBuild::clearSelf() {
    // The listeners go first, so no touch can show or hide toolbars that are being cleared. The
    // base class comes last because it removes the page.
    removeRuntimeTouch();
    drag_->expire();
    blockBar_->clearSelf();
    pasterBar_->clearSelf();
    BuildPage::clearSelf();
}

}  // namespace dz
