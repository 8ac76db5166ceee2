/*
 * Builds a vehicle by playing the editor's part towards the building rules. The pieces are made
 * once to measure the whole, then again one by one in the hand group, where each goes through a
 * touch that begins, moves and ends. The sound that the rules last asked for is kept, since it
 * tells why a piece was refused. Saving comes after building, and runs the engine's clock so that
 * the save can answer.
 */
#include "bake_vehicle/workshop.h"

#include "bricks/catalogue/config.h"
#include "bricks/storage/save.h"
#include "bricks/views/piece_factory.h"
#include "config/app_config.h"
#include "config/layout.h"
#include "engine/engine.h"
#include "foundation/storage/file_util.h"
#include "foundation/time/timer_manager.h"

namespace dz {
namespace {

/// More than the editor's toolbar takes on any device, so that a baked vehicle can be edited whole.
constexpr double TOOLBAR_HEIGHT = 600;
/// The scale of a wheel that has just left the toolbar.
constexpr double NEW_WHEEL_SCALE = 0.425;
constexpr Millis SAVE_TIME = 350ms;

}  // namespace

Workshop::Workshop() : vehicle_(stage().add<PieceGroup>()), hand_(stage().add<Group>()), rules_(*this) {
    vehicle_.gridScale = appConfig().game.gridScale;
}

// The strip along the bottom that the toolbar would take: with B at 1500 it runs from 900 down to
// 1500. centeringShift rests the vehicle on its upper edge.
Rect Workshop::getBounds() {
    return {layout().L, layout().B - TOOLBAR_HEIGHT, layout().R, layout().B};
}

void Workshop::build(const std::vector<ListedPiece>& pieces) {
    const Vec2 shift = centeringShift(pieces);
    for (const ListedPiece& listed : pieces) place(listed, shift);
    require(rules_.checkCarComplete(), "the vehicle needs a block, and two wheels or a tread");
}

/// In whole cells.
Vec2 Workshop::centeringShift(const std::vector<ListedPiece>& pieces) {
    // Unshifted copies, made only to be measured; they are removed before place puts the real ones
    // into the same group.
    for (const ListedPiece& listed : pieces) make(listed, {});
    const Rect bounds = hand_.contentBounds();
    hand_.removeChildren();
    const Vec2 cells = Vec2{layout().CX - bounds.center().x, getBounds().yMin - bounds.yMax} / catalogue().cellSize();
    // Screen y grows downwards, so floor moves the vehicle up: -2.6 cells becomes -3, where -2
    // would reach into the toolbar.
    return {std::round(cells.x), std::floor(cells.y)};
}

Piece& Workshop::make(const ListedPiece& listed, Vec2 shift) {
    const Vec2 cell = catalogue().cellSize();
    const BlockType type = getBlockType(listed.name);
    Piece& piece =
        type == BlockType::Block ? createMeshBlock(hand_, listed.name, cell) : createPieceView(hand_, listed.name);
    // The list's y points up and the screen's down, hence the minus: {3, 2} with a shift of {1,
    // 10} lies 4 cells right of the corner and 8 below it.
    piece.setPosition(layout().SCREEN_BOUNDS.topLeft() + (shift + Vec2{listed.at.x, -listed.at.y}) * cell);
    piece.operationMove.order = OperationMove::NEW_PIECE_ORDER;
    if (piece.isBlock()) {
        require(
            listed.at == Vec2{std::round(listed.at.x), std::round(listed.at.y)} && !listed.scale && !listed.isFlipped,
            "the block {} must stand on whole cells, unscaled and unflipped", listed.name);
        return piece;
    }
    const double usual =
        piece.isWheel() ? NEW_WHEEL_SCALE * catalogue().getBlockScaleExt(listed.name) : piece.getScale();
    const double scale = listed.scale.value_or(usual);
    piece.scaleTo({scale, scale});
    piece.scaleOutline();
    if (listed.isFlipped) piece.flipScale(-1, 1);
    piece.isNewest = true;
    return piece;
}

void Workshop::place(const ListedPiece& listed, Vec2 shift) {
    const size_t countBefore = piecesOf(vehicle_).size();
    Piece& piece = make(listed, shift);
    const TouchEvent touch{.position = piece.position()};
    rules_.begin(piece, touch);
    rules_.move(piece, touch.withPhase(TouchPhase::Moved));
    rules_.ended(piece, touch.withPhase(TouchPhase::Ended));

    // A vehicle that has grown is the sign that the rules kept the piece.
    if (piecesOf(vehicle_).size() > countBefore) return;
    const char* reason = lastSound_ == BuildSound::Vanish1   ? "overlaps another block"
                         : lastSound_ == BuildSound::Vanish2 ? "lies outside the build area"
                                                             : "is one too many of its kind";
    fail("{} at ({}, {}) {}", listed.name, listed.at.x, listed.at.y, reason);
}

void Workshop::saveTo(const std::filesystem::path& folder) {
    TimerManager timers;
    std::optional<std::string> savedName;
    saveToFile({.timerMgr = timers, .info = std::make_shared<SaveInfo>(), .operationRecorder = &recorder_}, vehicle_,
               [&](const std::string& name) { savedName = name; }, {});
    // The callback fills savedName, a local like timers, so the time must pass before this method
    // returns.
    engine().advance(SAVE_TIME);
    require(savedName, "the vehicle could not be saved");
    std::filesystem::create_directories(folder);
    // Files of the same name are replaced, but others already in the folder stay.
    std::filesystem::copy(file_util::pathForFile(vehicleFolder(*savedName)), folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

}  // namespace dz
