/*
 * Drives a cell matrix from the engine's frames and offers it two canvases and a layer for chunk
 * outlines to draw on. The matrix puts its elements' circles straight into a group of this node,
 * while drawElements instead has it call back into drawRect for each square. Canvas points count
 * from the centre and cells from the corner, so pixelOffset links the two.
 */
#include "devtools/sand_simulation/cellular_automaton.h"

#include "devtools/sand_simulation/cellular_config.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"

namespace dz {
namespace {

constexpr double CHUNK_STROKE = 3;
constexpr Color CHUNK_COLOR{1, 1, 0, 0.25};

}  // namespace

CellularAutomaton::CellularAutomaton(double width, double height) : size_(width, height) {
    // The order of adding is the order of drawing, from the bottom up.
    elementsGroup = add<Group>();
    chunksGroup = add<Group>();
    canvasGroup_ = add<Group>();
    snapshotGroup_ = add<Group>();
    circlesGroup = add<Group>();
    pixelOffset = -size_ / 2;
    const CellularConfig& config = cellularConfig();
    matrix = std::make_unique<CellularMatrix>(DisplayTarget{.parent = circlesGroup}, width, height,
                                              config.pixelSizeModifier);
    // Comes last, since a frame needs the matrix.
    frame_ = engine().onFrame(*this, [this] { stepFrame(); });
}

CellularAutomaton::~CellularAutomaton() = default;

void CellularAutomaton::stepFrame() {
    CellularConfig& config = cellularConfig();
    // Must precede the stepping: grains stamped with the old count are then free to move again.
    ++config.frame;
    if (useChunks) matrix->resetChunks();
    matrix->stepAndDrawAll(*this);
    matrix->stepPhysicsElementActors();
}

void CellularAutomaton::drawChunk(double x, double y, double w, double h) {
    auto& outline = chunksGroup->add<RectShape>(Vec2{w, h});
    outline.clearFill();
    outline.setStrokeWidth(CHUNK_STROKE);
    outline.setStrokeColor(CHUNK_COLOR);
    // A shape's position is its centre, while x and y name the chunk's corner.
    outline.setPosition({x + w / 2, y + h / 2});
}

void CellularAutomaton::clearChunks() {
    chunksGroup->removeChildren();
}

CanvasRef CellularAutomaton::addCanvas(Group& group) {
    CanvasRef canvas = Canvas::create(size_, 1);
    // Half the size as position makes the canvas span from the node's origin to size_.
    group.add<RectShape>(canvas, size_).setPosition(size_ / 2);
    return canvas;
}

Canvas& CellularAutomaton::canvasTexture() {
    if (!texture) texture = addCanvas(*canvasGroup_);
    return *texture;
}

Canvas& CellularAutomaton::snapshotTexture() {
    if (!snapshot) snapshot = addCanvas(*snapshotGroup_);
    return *snapshot;
}

void CellularAutomaton::drawElements() {
    clearTexture();
    matrix->drawElements(*this);
    // drawRect invalidates nothing itself, so this follows once all squares are in.
    canvasTexture().invalidateCache();
}

void CellularAutomaton::drawRect(double x, double y, double w, double h, std::optional<Color> color) {
    Canvas& canvas = canvasTexture();
    auto& rect = canvas.cache().add<RectShape>(Vec2{w, h});
    if (color) {
        rect.setFillColor(*color);
    } else {
        rect.clearFill();
    }
    // The pixel position becomes the rectangle's centre: on an 800 x 600 canvas, (12, 20) lands at
    // (-388, -280).
    rect.setPosition(Vec2{x, y} + pixelOffset);
    canvas.draw(rect);
}

void CellularAutomaton::clearTexture() {
    canvasTexture().cache().removeChildren();
}

void CellularAutomaton::clearSnapshot() {
    Canvas& canvas = snapshotTexture();
    canvas.cache().removeChildren();
    // Emptying the cache leaves the pixels already drawn, so an opaque rectangle erases them.
    // Unplaced, it sits at the canvas's centre and covers all of it.
    auto& eraser = canvas.cache().add<RectShape>(size_, Color{1, 1, 1, 1});
    eraser.setBlendMode(BlendMode::Erase);
    canvas.draw(eraser);
    canvas.invalidate();
}

}  // namespace dz
