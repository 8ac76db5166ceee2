#include "devtools/sand_simulation/cellular_automaton.h"

#include "devtools/sand_simulation/cellular_config.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"

namespace dz {
namespace {

constexpr double CHUNK_STROKE = 3;
constexpr Color CHUNK_COLOR{1, 1, 0, 0.25};

}  // namespace

CellularAutomaton::CellularAutomaton(double width, double height) {
    elementsGroup = add<Group>();
    chunksGroup = add<Group>();
    circlesGroup = add<Group>();
    const CellularConfig& config = cellularConfig();
    matrix = std::make_unique<CellularMatrix>(DisplayTarget{.parent = circlesGroup}, width, height,
                                              config.pixelSizeModifier);
    frame_ = engine().onFrame(*this, [this] { stepFrame(); });
}

CellularAutomaton::~CellularAutomaton() = default;

void CellularAutomaton::stepFrame() {
    CellularConfig& config = cellularConfig();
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
    outline.setPosition({x + w / 2, y + h / 2});
}

void CellularAutomaton::clearChunks() {
    chunksGroup->removeChildren();
}

}  // namespace dz
