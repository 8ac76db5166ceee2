/*
 * Runs one experiment, picked by name from a table, on a layer shared by all of them, and tears it
 * down when the page goes. The carving experiments keep outlines as flat path lists, turn them
 * into areas for each clipping step and back again, then triangulate them for display. The physics
 * ones start the world before a loader builds bodies in it. In the sand, touches on a clear sheet
 * go to the current brush, which either changes cells or draws a rigid box that exists both as a
 * body and as cells. Members hold what an experiment started, so that onRemove can release it in
 * order.
 */
#include "devtools/physics/test_godot_box2d.h"

#include <fmt/format.h>

#include <utility>

#include "actions/dragging/physic_mtouch_dragger.h"
#include "config/asset_paths.h"
#include "config/layout.h"
#include "devtools/physics/godot_scene.h"
#include "devtools/sand_simulation/cellular_automaton.h"
#include "engine/display/mesh.h"
#include "engine/display/outline_shapes.h"
#include "engine/display/rect_shape.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "engine/geometry/triangulate.h"
#include "engine/particles/liquid_system.h"
#include "engine/physics/physics.h"
#include "engine/render/memory_bitmap.h"
#include "engine/render/texture_cache.h"
#include "foundation/debug/overlays.h"
#include "foundation/display/bodies.h"
#include "foundation/touch/blockers.h"
#include "graphics/geometry/clipping.h"
#include "graphics/image.h"
#include "level/godot/godot_loader.h"
#include "ui/buttons/button_group.h"

namespace dz {
namespace {

constexpr Color BACKGROUND = Color::rgb(0x4d4d4d);
constexpr const char* BACK_IMAGE = "/scene/common/ui2-back-1.png";
constexpr double BACK_PRESS_SCALE = 0.95;
constexpr double BACK_INSET = 0.35;  // of the button's size, from the top-left corner

// Carving.
constexpr double CARVE_MARGIN = 200;
constexpr std::string_view CARVED_COLOR = "#00FF0030";
constexpr std::string_view INTERSECTED_COLOR = "#FFFF0030";
constexpr double SHAPE_SCALE = 5;
constexpr Millis NUMBERING_INTERVAL = 500ms;
constexpr double NUMBER_FONT_SIZE = 24;

// Liquid and circles.
constexpr const char* PARTICLE_IMAGE = "assets/images/particles/particle.png";
constexpr double PARTICLE_RADIUS = 6;
constexpr double PARTICLE_IMAGE_RADIUS = 8;
constexpr Vec2 LIQUID_HALF_SIZE{200, 300};
constexpr Color MUD = Color::rgb(0x50392e);
constexpr double LIQUID_LIFETIME = 36000;
constexpr int CIRCLE_ROWS = 50;
constexpr int CIRCLE_COLUMNS = 60;
constexpr double CIRCLE_RADIUS = 6;
constexpr Vec2 CIRCLES_ORIGIN{800, 500};

// Sand.
constexpr double DRAG_FORCE = 9999999;
constexpr double SMALLEST_BOX = 32;
constexpr Color BOX_COLOR = Color::rgb(0x969696, 0.5);
// A double tap steps through this order, and brush_ is an index into it. Any entry without a
// branch of its own in onSandTouch must be an element type's name, because the result of looking
// it up is dereferenced there.
constexpr std::string_view BRUSHES[] = {
    TestGodotBox2d::PHYSICS_BOX, "SAND", "STONE", "EMPTYCELL", TestGodotBox2d::PARTICLES, TestGodotBox2d::PARTICALIZE,
    TestGodotBox2d::BOIDS};
/// Cells across the strokes of particles and of particalizing, and the boid brush.
constexpr int PARTICLE_BRUSH = 5;
constexpr int PARTICALIZE_BRUSH = 9;
constexpr int BOID_BRUSH = 5;

// Frame rate.
constexpr int FPS_FRAMES = 100;
constexpr double FPS_FONT_SIZE = 80;

/// A path list as the carving keeps it: each area's outer ring, then its holes.
ClipPathList pathsOf(const clipping::Area& area) {
    ClipPathList paths;
    for (const geometry::Polygon& polygon : area) {
        paths.push_back({polygon.outer, true});
        // A hole carries no link to its outline: it belongs to the nearest outer path before it.
        // Reordering the list would therefore move holes to other polygons.
        for (const geometry::Ring& hole : polygon.holes) paths.push_back({hole, false});
    }
    return paths;
}

/// The areas of a path list: an outer path with the holes that follow it.
clipping::Area areaOf(const ClipPathList& paths) {
    clipping::Area area;
    for (const ClipPath& path : paths) {
        // A list that starts with a hole has no outline to attach it to, so that path becomes an
        // outline itself. This also keeps back() from being called on an empty area.
        if (path.orientation || area.empty()) {
            area.push_back({path.points});
        } else {
            area.back().holes.push_back(path.points);
        }
    }
    return area;
}

// Works on its own copy, so the caller's points keep their size. The point (180, 200) becomes
// (900, 1000).
std::vector<Vec2> scaled(std::vector<Vec2> points) {
    for (Vec2& point : points) point *= SHAPE_SCALE;
    return points;
}

Color colorOf(std::optional<std::string_view> text) {
    return text ? Color::fromHex(*text) : Color{1, 0, 0, 1};
}

}  // namespace

TestGodotBox2d::TestGodotBox2d() = default;
TestGodotBox2d::~TestGodotBox2d() = default;

// The order here is the stacking order: a background that stops touches, then whatever the
// experiment adds, then the back button.
void TestGodotBox2d::init(const std::optional<DevPageOptions>& options) {
    addBackground().onTouch(TOUCH_BLOCKER);
    using Experiment = void (TestGodotBox2d::*)();
    static constexpr std::pair<std::string_view, Experiment> TESTS[] = {
        {"clipper", &TestGodotBox2d::testClipper2},
        {"clipper_shapes", &TestGodotBox2d::testClipper},
        {"liquid", &TestGodotBox2d::testLiquid},
        {"circles", &TestGodotBox2d::testMassiveCircles},
        {"sand", &TestGodotBox2d::testSand},
        {"snapshot_touch", &TestGodotBox2d::testSnapshotTouchEvent},
        {"plugins", &TestGodotBox2d::testPlugin},
        {"bitmap", &TestGodotBox2d::testBitmapPlugin},
        {"event_life_cycle", &TestGodotBox2d::testRuntimeEventLifeCycle},
        {"gradient", &TestGodotBox2d::testGradiant},
        {"grids", &TestGodotBox2d::testGrids},
        {"batch", &TestGodotBox2d::testBatch},
        {"movie", &TestGodotBox2d::testMovieRect},
        {"godot", &TestGodotBox2d::testGodot},
        {"godot_scale", &TestGodotBox2d::testGodotScale},
        {"machine_editor", &TestGodotBox2d::testGodotMachineEditor},
        {"destructible_terrain", &TestGodotBox2d::testDestructibleTerrain},
        {"physic_joint", &TestGodotBox2d::testPhysicJoint},
    };
    // Compares the counts alone. It catches an experiment added to one list and forgotten in the
    // other, but a name spelt differently in the two still compiles and falls back to the first
    // test.
    static_assert(std::size(TESTS) == std::size(EXPERIMENTS));
    // No options and an unknown name both end at the first entry, "clipper".
    const std::string_view experiment = options ? std::string_view(options->experiment) : EXPERIMENTS[0];
    const auto* test = std::ranges::find(TESTS, experiment, &std::pair<std::string_view, Experiment>::first);
    (this->*(test == std::end(TESTS) ? TESTS[0].second : test->second))();
    // Added after the experiment has run, so that it lies above what the experiment has put on the
    // layer by then.
    auto& back = ui::newButton(
        *layer, {.image = image(BACK_IMAGE), .overScale = BACK_PRESS_SCALE, .onRelease = [this] { clearSelf(); }});
    // A button 100 wide gets x = L + 35, and its height sets y in the same way.
    back.setPosition({layout().L + BACK_INSET * back.width(), layout().T + BACK_INSET * back.height()});
    back.setName("dev_back");
}

// Each call adds another sheet over what is already there. init's sheet blocks touches, while some
// experiments lay a further one on top to receive touches themselves.
DisplayObject& TestGodotBox2d::addBackground() {
    const Layout& screen = layout();
    auto& background = layer->add<RectShape>(Vec2{screen.RW, screen.RH}, BACKGROUND);
    background.setPosition(screen.center());
    background.setName("dev_background");
    return background;
}

// Carving ------------------------------------------------------------------------------------------------------------

void TestGodotBox2d::testClipper2() {
    DisplayObject& background = addBackground();
    const Layout& screen = layout();
    // The touch handler shares ownership of the outline, so it outlives this method and every cut
    // starts from the result of the one before.
    auto outline = std::make_shared<ClipPathList>(ClipPathList{{{{CARVE_MARGIN, CARVE_MARGIN},
                                                                 {screen.R - CARVE_MARGIN, CARVE_MARGIN},
                                                                 {screen.R - CARVE_MARGIN, screen.B - CARVE_MARGIN},
                                                                 {CARVE_MARGIN, screen.B - CARVE_MARGIN}},
                                                                true}});
    debugDrawPolygons(*outline, CARVED_COLOR);
    // The phase is not tested, so a press, each step of a drag and the release all cut.
    background.onTouch([this, outline](const TouchEvent& event) {
        const Vec2 p = event.position;
        // A triangle pointing towards larger y, 200 wide and 250 high: a touch at (500, 500) cuts
        // (400, 400), (600, 400), (500, 650).
        const geometry::Ring cutter{{p.x - 100, p.y - 100}, {p.x + 100, p.y - 100}, {p.x, p.y + 150}};
        *outline = pathsOf(clipping::subtract(areaOf(*outline), cutter));
        // Empties the group but keeps it for reuse; without this the new fill would lie over the
        // uncut one.
        if (debugLayer) debugLayer->removeChildren();
        debugDrawPolygons(*outline, CARVED_COLOR);
        return true;
    });
}

void TestGodotBox2d::testClipper() {
    // Under the even-odd rule that the clipper applies by default, the triangle inside the rectangle is a hole in it.
    const clipping::Area subject = clipping::subtract({{scaled({{180, 200}, {260, 200}, {260, 150}, {180, 150}})}},
                                                      geometry::Ring(scaled({{215, 160}, {230, 190}, {200, 190}})));
    const geometry::Ring clip = scaled({{190, 210}, {240, 210}, {240, 130}, {190, 130}});
    // The exclusive or: what either covers and the other does not.
    clipping::Area either = clipping::subtract(subject, clip);
    const clipping::Area clipOnly = clipping::subtract(clipping::Area{{clip}}, subject);
    // The two differences cannot overlap, so joining the lists is enough and no union is needed.
    // Before scaling, the clip spans the subject's full height from x 190 to 240. That leaves two
    // side strips of the subject, and of the clip the parts above and below plus the triangle:
    // five areas without holes.
    either.insert(either.end(), clipOnly.begin(), clipOnly.end());
    const ClipPathList result = pathsOf(either);
    log("xor", result.size());
    debugPaths(result);
    debugDrawPolygons(result, CARVED_COLOR);
    const geometry::Ring band = scaled({{180, 160}, {260, 160}, {260, 154}, {180, 154}});
    // The band covers y 154 to 160 before scaling, so it crosses the two side strips alone; the
    // triangle starts at y 160 and merely touches it.
    debugDrawPolygons(pathsOf(clipping::intersect(either, band)), INTERSECTED_COLOR);
}

void TestGodotBox2d::debugDrawPolygons(const ClipPathList& paths, std::optional<std::string_view> colorText) {
    // Made on first use and shared with debugPaths, whichever of the two runs first.
    if (!debugLayer) debugLayer = layer->add<Group>();
    const Color color = colorOf(colorText);
    // A polygon is an outer path and the holes that follow it.
    std::vector<std::vector<const ClipPath*>> polygons;
    for (const ClipPath& path : paths) {
        // The first path opens a polygon even if it is marked as a hole, the same rule as in
        // areaOf, so front() below has something to return.
        if (polygons.empty() || path.orientation) polygons.emplace_back();
        polygons.back().push_back(&path);
    }
    logOnScreen(std::to_string(polygons.size()));
    for (size_t i = 0; i < polygons.size(); ++i) {
        geometry::Polygon polygon{polygons[i].front()->points};
        std::vector<int> holes;
        int vertices = static_cast<int>(polygon.outer.size());
        for (size_t k = 1; k < polygons[i].size(); ++k) {
            // Records where each hole would start in one joined vertex list, for the log alone;
            // the triangulation takes the rings from polygon.holes. An outline of 4 points with
            // two holes of 3 gives starts 4 and 7, and the log shows 20 coordinates for 10
            // vertices.
            holes.push_back(vertices);
            vertices += static_cast<int>(polygons[i][k]->points.size());
            polygon.holes.push_back(polygons[i][k]->points);
        }
        log(i + 1, vertices * 2, holes.size(), "holes:" + fmt::format("{}", fmt::join(holes, ",")));
        geometry::Triangulation triangles = geometry::triangulate(polygon);
        // An outline that yields no triangles gets no mesh, and the remaining polygons are still
        // drawn.
        if (triangles.indices.empty()) continue;
        auto& mesh = debugLayer->add<Mesh>(MeshData{.vertices = triangles.vertices, .indices = triangles.indices});
        mesh.setFillColor(color);
        mesh.setPosition(mesh.vertexOffset());
    }
}

void TestGodotBox2d::debugPaths(const ClipPathList& paths, std::optional<std::string_view> colorText) {
    if (!debugLayer) debugLayer = layer->add<Group>();
    const Color color = colorOf(colorText);
    for (size_t i = 0; i < paths.size(); ++i) {
        log(i + 1, "clockwise", paths[i].orientation, paths[i].points.size());
        // Just the red part is random; green, blue and alpha come from the given colour. With the
        // default red, the paths differ in how bright their red is.
        const Color shade{engine().random().unit(), color.g, color.b, color.a};
        // The points are copied into the callback because the caller's list, a local in
        // testClipper, is gone when the timer fires. Path 1 is numbered after 500 ms, path 3 after
        // 1500 ms.
        timerMgr.setTimeout(NUMBERING_INTERVAL * static_cast<double>(i + 1), [this, points = paths[i].points, shade] {
            for (size_t j = 0; j < points.size(); ++j) {
                auto& number =
                    debugLayer->add<Text>(TextOptions{.text = std::to_string(j + 1), .fontSize = NUMBER_FONT_SIZE});
                number.setFillColor(shade);
                number.setPosition(points[j]);
            }
        });
    }
}

// Physics ------------------------------------------------------------------------------------------------------------

void TestGodotBox2d::initPhysics() {
    physics().start();
    isPhysicsStarted_ = true;
    // Of the experiments here, testGodot alone has a level context that must learn that physics
    // runs; for the others the scene is null.
    if (godotScene_) godotScene_->ctx.hasPhysics = true;
}

// Physics must run before createPhysics, and bodies must exist before their joints. The background
// goes in ahead of the loader's view so that the level is drawn over it.
void TestGodotBox2d::loadSandLevel() {
    initPhysics();
    addBackground();
    levelLoader_ = std::make_unique<GodotLoader>(*layer, SAND_LEVEL);
    levelLoader_->createPhysics();
    levelLoader_->createJoints();
}

void TestGodotBox2d::testLiquid() {
    loadSandLevel();
    const Layout& screen = layout();
    auto& particles = layer->add<LiquidSystem>(LiquidSettings{.radius = PARTICLE_RADIUS, .gravityScale = 1},
                                               textures().require(PARTICLE_IMAGE), PARTICLE_IMAGE_RADIUS);
    particles.setName("dev_liquid");
    // Kept so that onRemove can find the system and remove it.
    particleSystem_ = particles;
    // The size is given as halves, so the block of liquid is 400 by 600 around the screen's
    // centre.
    particles.createBoxGroup({.position = screen.center(), .color = MUD, .lifetime = LIQUID_LIFETIME},
                             LIQUID_HALF_SIZE);
}

void TestGodotBox2d::testMassiveCircles() {
    loadSandLevel();
    auto& circles = layer->add<Group>();
    circles.setName("dev_circles");
    // 50 rows of 60 make 3000 bodies.
    for (int row = 1; row <= CIRCLE_ROWS; ++row) {
        for (int column = 1; column <= CIRCLE_COLUMNS; ++column) {
            auto& circle = circles.add<CircleShape>(CIRCLE_RADIUS);
            circle.setFillColor(MUD);
            // The step of 12 equals a circle's diameter, so neighbours just touch without
            // overlapping. The first centre is at (812, 512), the last at (1520, 1100).
            circle.setPosition(CIRCLES_ORIGIN + Vec2(column, row) * (2 * CIRCLE_RADIUS));
            physics().addBody(
                circle, BodyType::Dynamic,
                Fixture{
                    .shape = FixtureCircle{.radius = CIRCLE_RADIUS}, .density = 1.4, .friction = 0.7, .bounce = 0.02});
        }
    }
}

void TestGodotBox2d::testSand() {
    loadSandLevel();
    const Layout& screen = layout();
    auto& sand = layer->add<CellularAutomaton>(screen.RW, screen.RH);
    sand.setName("dev_sand");
    automaton_ = sand;
    // Must come before the first box is drawn, since addToDragger does nothing while there is no
    // dragger.
    enableDrag();
    brush_ = 0;
    // The level's own pictures lie under the sand; the finger draws on a clear sheet over them.
    auto& sheet = layer->add<RectShape>(Vec2{screen.RW, screen.RH}, Color{0, 0, 0, 0});
    sheet.setPosition(screen.center());
    sheet.setName("dev_sand_sheet");
    sheet.onTouch([this](const TouchEvent& event) {
        onSandTouch(event);
        return true;
    });
    sheet.onTap([this](const TapEvent& tap) {
        // A single tap is left unhandled; from the second tap on, the brush changes.
        if (tap.numTaps < 2) return false;
        // The remainder wraps the last of the seven brushes, index 6, back to 0, which keeps
        // brushName within the array.
        brush_ = (brush_ + 1) % std::size(BRUSHES);
        logOnScreen(std::string(brushName()));
        log("brush", brushName());
        return true;
    });
}

void TestGodotBox2d::onSandTouch(const TouchEvent& event) {
    // The handle is empty once the automaton is gone, and everything below, addBox included,
    // relies on it.
    if (!automaton_) return;
    if (brushName() == PHYSICS_BOX) {
        // A box needs only the two ends of the drag, so moves are ignored and nothing shows until
        // the finger lifts.
        if (event.phase == TouchPhase::Began) boxStart_ = event.position;
        if (event.phase == TouchPhase::Ended) addBox(boxStart_, event.position);
        return;
    }
    CellularMatrix& matrix = *automaton_->matrix;
    // Runs for every phase, ahead of the check below, so that the press stores its point. The
    // first move then draws from there and not from the end of the previous stroke.
    const Vec2 from = std::exchange(lastSandPoint_, event.position);
    if (event.phase != TouchPhase::Moved) return;
    const std::string_view brush = brushName();
    if (brush == PARTICLES) {
        matrix.spawnParticleBetweenTwoPoints(from, event.position, ElementType::Sand, PARTICLE_BRUSH,
                                             BrushType::Circle);
    } else if (brush == PARTICALIZE) {
        matrix.particalizeBetweenTwoPoints(from, event.position, PARTICALIZE_BRUSH, BrushType::Circle);
    } else if (brush == BOIDS) {
        // This call takes cell coordinates, hence the conversion; spawnElementByPixel below takes
        // the touch position as it is.
        matrix.spawnBoidsWithBrush(matrix.toMatrix(event.position.x), matrix.toMatrix(event.position.y), BOID_BRUSH,
                                   BrushType::Circle);
    } else {
        matrix.spawnElementByPixel(event.position.x, event.position.y, *elementTypeNamed(brush));
    }
}

void TestGodotBox2d::addBox(Vec2 from, Vec2 to) {
    // Absolute differences let the box be dragged in any direction: from (300, 200) to (100, 260)
    // gives 200 by 60, centred on (200, 230).
    const Vec2 size{std::abs(to.x - from.x), std::abs(to.y - from.y)};
    // Both sides must exceed 32, so a drag of 40 by 30 makes no box.
    if (size.x <= SMALLEST_BOX || size.y <= SMALLEST_BOX) return;
    auto& box = layer->add<RectShape>(size, BOX_COLOR);
    box.setPosition((from + to) / 2);
    box.setName("dev_sand_box");
    physics().addBody(
        box, BodyType::Dynamic,
        Fixture{
            .shape = FixtureBox{.halfWidth = size.x / 2, .halfHeight = size.y / 2}, .density = 1.7, .friction = 0.6});
    addToDragger(box);
    // The same rectangle also enters the sand as rigid stone, with the box passed along. This
    // comes last, when the box already has its body.
    automaton_->matrix->spawnRect(from, to, ElementType::RigidStone, box);
}

std::string_view TestGodotBox2d::brushName() const {
    return BRUSHES[brush_];
}

CellularAutomaton* TestGodotBox2d::automaton() const {
    return automaton_.get();
}

// A second call changes nothing while a dragger exists. draggers_ owns the dragger, and mdragger_
// is the handle that the other drag methods test.
void TestGodotBox2d::enableDrag() {
    if (mdragger_) return;
    mdragger_ = draggers_.add<PhysicMtouchDragger>(DRAG_FORCE, *layer);
}

void TestGodotBox2d::addToDragger(DisplayObject& object) {
    if (mdragger_) mdragger_->addObject(object);
}

void TestGodotBox2d::removeFromDragger(DisplayObject& object) {
    if (mdragger_) mdragger_->removeObject(object);
}

void TestGodotBox2d::disableDrag() {
    if (!mdragger_) return;
    mdragger_->removeSelf();
    // Clearing the handle lets enableDrag build a new dragger later.
    mdragger_.reset();
}

void TestGodotBox2d::showFPS() {
    const Layout& screen = layout();
    auto& text = layer->add<Text>(TextOptions{.text = "fps:0", .fontSize = FPS_FONT_SIZE});
    text.setFillColor({1, 0, 0, 0.5});
    text.setPosition({screen.CX, screen.T + 100});
    fpsText_ = text;
    // The ticket is kept in a member so that onRemove can cancel the updates; the callback also
    // tests the text's handle before writing to it.
    fpsUpdate_ = countFrameRate(text, [this](long fps) {
        if (fpsText_) fpsText_->setText(fmt::format("fps: {}", fps));
    });
}

Ticket TestGodotBox2d::countFrameRate(const Owner& owner, std::function<void(long fps)> show) {
    // The counters live inside the callback, so several counts can run at once without sharing
    // state.
    return engine().onFrame(owner, [show = std::move(show), frames = 0, since = Millis{}]() mutable {
        if (++frames < FPS_FRAMES) return;
        const Millis now = engine().now();
        // 100 frames in 2000 ms give 100 * 1000 / 2000 = 50. The lower bound of 1 ms prevents a
        // division by zero when no time has passed.
        show(std::lround(FPS_FRAMES * 1000.0 / std::max((now - since).count(), 1.0)));
        frames = 0;
        since = now;
    });
}

DisplayObject& TestGodotBox2d::debugDrawPoint(double radius, double x, double y) {
    auto& point = layer->add<CircleShape>(radius);
    point.setFillColor({1, 0, 0, 0.5});
    point.setPosition({x, y});
    return point;
}

// Clean-up -----------------------------------------------------------------------------------------------------------

void TestGodotBox2d::clearSelf() {
    removeSelf();
}

// Runs for whichever experiment was active, so each step tolerates members that were never set.
// Things that act on objects, such as timers, the dragger and the frame counter, stop before the
// objects and their owners go.
void TestGodotBox2d::onRemove() {
    if (godotScene_) {
        RootContext& ctx = godotScene_->ctx;
        // Pending timers and transitions are cancelled before the levels are cleared, so none of
        // them fires into a level that is gone.
        ctx.timerMgr.cancelAll();
        ctx.transMgr.cancelAll();
        ctx.clearLevels();
        // Dereferenced without a test: initScene ends by calling initLevel, which fills the
        // loader, so a scene made there has one.
        godotScene_->levelLoader->removeSelf();
    }
    disableDrag();
    draggers_.clear();
    fpsUpdate_.cancel();
    if (LiquidSystem* particles = particleSystem_.get()) particles->removeSelf();
    if (CellularAutomaton* sand = automaton_.get()) sand->matrix->clearAll();
    // The batch's text lies on the stage, out of the layer.
    if (Text* text = batchText_.get()) text->removeSelf();
    memoryBitmap_.reset();
    // Bodies are taken off the layer's objects while the loader that built them still exists; the
    // loader and the scene are released after that.
    if (layer) removeAllChildrenPhysics(*layer);
    levelLoader_.reset();
    godotScene_.reset();
    // The base class comes last, because the steps above still use the layer.
    TestBase::onRemove();
}

}  // namespace dz
