#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "devtools/base.h"
#include "engine/core/color.h"
#include "engine/core/ticket.h"
#include "engine/core/vec2.h"
#include "level/context/resident.h"

namespace dz {

class CellularAutomaton;
class CircleShape;
class GodotLoader;
class LiquidSystem;
class MemoryBitmap;
class MovieRect;
class PhysicMtouchDragger;
class RootContext;
class Text;

/// One outline as the carving experiments keep it: its points, and whether it is an outer outline (true) or a hole.
struct ClipPath {
    std::vector<Vec2> points;
    bool orientation = true;
};
using ClipPathList = std::vector<ClipPath>;

/// Physics, polygon and rendering experiments on one page, one of them chosen by the start-up switch: the carving of an
/// outline by the finger (the default), fixed clipping of sample shapes, liquid particles, thousands of small bodies,
/// the falling sand, whose finger draws sand, stone, empty cells or rigid boxes, throws sand, sends grains flying or
/// lets boids loose, and small trials of the renderer and the engine: touches routed into a snapshot, a bitmap painted
/// in memory, a listener whose object goes, a gradient saved as a picture, a grid of cells lit by touch, a frame-rate
/// comparison and a looping video. Whatever an experiment starts is the page's, and goes with it.
class TestGodotBox2d final : public TestBase {
public:
    static constexpr const char* SAND_LEVEL = "assets/levels/export/test_sand.json";
    static constexpr std::string_view PHYSICS_BOX = "PHYSICS_BOX";
    /// The brushes beyond the boxes and the element types: sand thrown as particles, grains sent flying, boids.
    static constexpr std::string_view PARTICLES = "PARTICLES";
    static constexpr std::string_view PARTICALIZE = "PARTICALIZE";
    static constexpr std::string_view BOIDS = "BOIDS";
    /// The experiments' names for the switch, the default first.
    static constexpr std::string_view EXPERIMENTS[] = {"clipper",
                                                       "clipper_shapes",
                                                       "liquid",
                                                       "circles",
                                                       "sand",
                                                       "snapshot_touch",
                                                       "plugins",
                                                       "bitmap",
                                                       "event_life_cycle",
                                                       "gradient",
                                                       "grids",
                                                       "batch",
                                                       "movie",
                                                       "godot",
                                                       "godot_scale",
                                                       "machine_editor",
                                                       "destructible_terrain",
                                                       "physic_joint"};
    /// The scene exports of the rig and terrain experiments.
    static constexpr const char* EXCAVATOR_RIG = "assets/levels/export/spine/excavator.json";
    static constexpr const char* HAMMER_RIG = "assets/levels/export/machines/pasters-machine-white-hammer.json";
    static constexpr const char* DUMP_TRUCK_RIG = "assets/levels/export/machines/pasters-machine-white-dumptruck2.json";
    static constexpr const char* TERRAIN_LEVEL = "assets/levels/export/normal/level100.json";
    /// The level that `testGodot` loads through the level machinery.
    static constexpr const char* GODOT_LEVEL = "test/test";
    /// What `testGradiant` saves into the documents.
    static constexpr const char* GRADIENT_FILE = "square.png";
    /// The grid of `testGrids`: 161 x 121 points, listed row by row from the top.
    static constexpr int GRID_COLUMNS = 160;
    static constexpr int GRID_ROWS = 120;
    static constexpr Color GRID_POINT_COLOR{1, 1, 0, 0.2};

    TestGodotBox2d();
    ~TestGodotBox2d() override;

    void testClipper2();
    void testClipper();
    /// Fills the outlines, holes cut out, in the colour of a text such as "#00FF0030", else red.
    void debugDrawPolygons(const ClipPathList& paths, std::optional<std::string_view> color = {});
    /// Numbers the points of each path, one path every 500 ms.
    void debugPaths(const ClipPathList& paths, std::optional<std::string_view> color = {});

    void testSnapshotTouchEvent();
    /// Logs the bit operations and the zip compression that the engine offers.
    void testPlugin();
    /// A bitmap in memory as large as the screen, painted red by the finger, 201 x 201 pixels at a time.
    void testBitmapPlugin();
    void testRuntimeEventLifeCycle();
    void testGradiant();
    void testGrids();
    /// The list numbers of the grid points that a touch at a content point lights, from 1, whether or not the list has
    /// a point under each.
    static std::vector<int> gridNumbersAt(Vec2 touch);
    void testBatch();
    void testMovieRect();

    /// Loads the level "test/test" through the `load` action into a level context of the page's own.
    void testGodot();
    void initScene(Group& group);
    void initLevel();
    /// The excavator that stands by itself, at 0.6 of its size, driven by the rig joystick.
    void testGodotScale();
    /// The hammer held by its vehicle's joints to a fixed anchor, two boxes on a motor joint, and the rig joystick.
    void testGodotMachineEditor();
    /// Level 100 as a scene, panned by dragging.
    void testDestructibleTerrain();
    /// The dump truck held to a fixed anchor; its outlines drawn after 500 ms, and all bodies gone 2 s later.
    void testPhysicJoint();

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
    /// The name of the sand's current brush: `PHYSICS_BOX`, an element type's, `PARTICLES`, `PARTICALIZE` or `BOIDS`.
    std::string_view brushName() const;
    Handle<Group> debugLayer;
    Handle<MovieRect> moviePlayer;
    /// The bitmap of `testBitmapPlugin`, while it runs.
    MemoryBitmap* memoryBitmap() const { return memoryBitmap_.get(); }
    /// The points of `testGrids`, in list order.
    const std::vector<Handle<CircleShape>>& gridPoints() const { return gridPoints_; }
    /// The loader of the scene export that an experiment shows, while it runs.
    GodotLoader* sceneLoader() const { return levelLoader_.get(); }
    /// The root of `testGodot`'s level context, while it runs.
    RootContext* godotContext() const;
    /// The group that the rig and terrain experiments move the scene's sprites into.
    Handle<Group> spritesGroup;
    /// The text of `testBatch`, which lies on the stage over the page.
    Text* batchText() const { return batchText_.get(); }

private:
    void init(const std::optional<DevPageOptions>& options) override;
    void onRemove() override;
    DisplayObject& addBackground();
    void loadSandLevel();
    void onSandTouch(const TouchEvent& event);
    void addBox(Vec2 from, Vec2 to);
    void rebuildBatch();
    GodotLoader& loadRig(const char* file, double scale, Vec2 offset);
    /// Joins the rig's fake joints to a fixed anchor instead of a vehicle.
    void anchorFakeJoints();
    void addRigJoystick();
    /// Calls `show` with the frames a second over every 100 frames; the first reading counts from time 0.
    static Ticket countFrameRate(const Owner& owner, std::function<void(long fps)> show);

    Residents<> draggers_;
    Handle<PhysicMtouchDragger> mdragger_;
    std::unique_ptr<GodotLoader> levelLoader_;
    Handle<CellularAutomaton> automaton_;
    Handle<LiquidSystem> particleSystem_;
    Handle<Text> fpsText_;
    Ticket fpsUpdate_;
    std::unique_ptr<MemoryBitmap> memoryBitmap_;
    std::vector<Handle<CircleShape>> gridPoints_;
    Handle<Text> batchText_;
    Handle<Group> batch_;
    bool isBatched_ = false;
    struct GodotScene;
    std::unique_ptr<GodotScene> godotScene_;
    size_t brush_ = 0;
    Vec2 boxStart_;
    /// Where the finger was last on the sand, for the strokes.
    Vec2 lastSandPoint_;
    bool isPhysicsStarted_ = false;
};

}  // namespace dz
