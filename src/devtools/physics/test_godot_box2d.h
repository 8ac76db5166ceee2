#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "devtools/base.h"
#include "engine/core/vec2.h"
#include "level/context/resident.h"

namespace dz {

class CellularAutomaton;
class GodotLoader;
class LiquidSystem;
class PhysicMtouchDragger;
class Text;

/// One outline as the carving experiments keep it: its points, and whether it is an outer outline (true) or a hole.
struct ClipPath {
    std::vector<Vec2> points;
    bool orientation = true;
};
using ClipPathList = std::vector<ClipPath>;

/// Physics and polygon experiments on one page, one of them chosen by the start-up switch: the carving of an outline
/// by the finger (the default), fixed clipping of sample shapes, liquid particles, thousands of small bodies and the
/// falling sand, whose finger draws sand, stone, empty cells or rigid boxes. Whatever an experiment starts is the
/// page's, and goes with it.
class TestGodotBox2d final : public TestBase {
public:
    static constexpr const char* SAND_LEVEL = "assets/levels/export/test_sand.json";
    static constexpr std::string_view PHYSICS_BOX = "PHYSICS_BOX";
    /// The experiments' names for the switch, the default first.
    static constexpr std::string_view EXPERIMENTS[] = {"clipper", "clipper_shapes", "liquid", "circles", "sand"};

    TestGodotBox2d();
    ~TestGodotBox2d() override;

    void testClipper2();
    void testClipper();
    /// Fills the outlines, holes cut out, in the colour of a text such as "#00FF0030", else red.
    void debugDrawPolygons(const ClipPathList& paths, std::optional<std::string_view> color = {});
    /// Numbers the points of each path, one path every 500 ms.
    void debugPaths(const ClipPathList& paths, std::optional<std::string_view> color = {});

    void testLiquid();
    void testMassiveCircles();
    void testSand();

    void initPhysics();
    void enableDrag();
    void addToDragger(DisplayObject& object);
    void removeFromDragger(DisplayObject& object);
    void disableDrag();
    /// Shows the frame rate, measured every 100 frames.
    void showFPS();
    DisplayObject& debugDrawPoint(double radius, double x, double y);
    /// Stops and removes all that the experiments started, and the layer. The back button runs it.
    void clearSelf();

    /// The falling sand of `testSand`, while it runs.
    CellularAutomaton* automaton() const;
    /// The name of the sand's current brush: `PHYSICS_BOX` or an element type's.
    std::string_view brushName() const;
    Handle<Group> debugLayer;

private:
    void init(const std::optional<DevPageOptions>& options) override;
    void onRemove() override;
    DisplayObject& addBackground();
    void loadSandLevel();
    void onSandTouch(const TouchEvent& event);
    void addBox(Vec2 from, Vec2 to);

    Residents<> draggers_;
    Handle<PhysicMtouchDragger> mdragger_;
    std::unique_ptr<GodotLoader> levelLoader_;
    Handle<CellularAutomaton> automaton_;
    Handle<LiquidSystem> particleSystem_;
    Handle<Text> fpsText_;
    Ticket fpsUpdate_;
    size_t brush_ = 0;
    Vec2 boxStart_;
    bool isPhysicsStarted_ = false;
};

}  // namespace dz
