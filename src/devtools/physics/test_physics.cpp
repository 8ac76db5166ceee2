/*
 * Turns the outlines of a saved vehicle's pieces into the triangles of one static body and lays it
 * over the vehicle. A name goes through load, which finds and shows the document, then through
 * addBody, which rewrites the shapes into the body's own space and hands them to the physics.
 * Touches arrive through showCourse, which clears the previous vehicle and body first, since
 * neither gen nor load does. The physics world must be started before a body is added.
 */
#include "devtools/physics/test_physics.h"

#include <fmt/format.h>

#include "bricks/storage/body_shapes.h"
#include "bricks/storage/data_loader.h"
#include "bricks/tables/course_info.h"
#include "config/app_config.h"
#include "config/layout.h"
#include "engine/display/outline_shapes.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_outlines.h"
#include "foundation/debug/overlays.h"
#include "foundation/display/bodies.h"
#include "foundation/storage/file_util.h"

namespace dz {
namespace {

/// How many content units the old game counted to a metre, and its gravity at that scale, in metres a second squared.
constexpr double OLD_UNITS_PER_METRE = 60;
// About 10.45: the constant is a double, so 60 / 128 gives 0.46875 and not the 0 of an integer
// division.
constexpr double OLD_GRAVITY = 4.9 / (OLD_UNITS_PER_METRE / 128);
constexpr Color BODY_COLOR{0, 0.6, 0.4, 0.8};
constexpr Color CORNER_COLOR{1, 0, 0, 0.5};
constexpr double CORNER_RADIUS = 8;
constexpr double MARK_SIZE = 16;
constexpr Fixture MATERIAL{.friction = 0.2, .bounce = 0.4};

// Only the documents directory takes the name as a folder. Otherwise it is compared as text with
// the course ids, so "7" finds course 7 and "07" finds nothing.
std::optional<std::string> documentPath(std::string_view name, std::optional<Directory> directory) {
    if (directory == Directory::Documents) return vehicleFolder(name) + "data.json";
    for (const std::vector<CourseEntry>& group : courseInfo().courses) {
        for (const CourseEntry& course : group) {
            if (std::to_string(course.id) == name) return fmt::format("assets/course/{}/data.json", course.name);
        }
    }
    return std::nullopt;
}

std::vector<Fixture> fixturesOf(const BodyShapes& shapes) {
    std::vector<Fixture> fixtures;
    // Adding 2 to i, rather than taking it from the size, keeps an empty list from wrapping
    // around; one or two indices left at the end are dropped.
    for (size_t i = 0; i + 2 < shapes.indices.size(); i += 3) {
        Fixture& fixture = fixtures.emplace_back(MATERIAL);
        fixture.shape = FixturePolygon{{shapes.vertices[shapes.indices[i]], shapes.vertices[shapes.indices[i + 1]],
                                        shapes.vertices[shapes.indices[i + 2]]}};
    }
    return fixtures;
}

}  // namespace

void startPagePhysics(Group& layer) {
    const GameConfig& game = appConfig().game;
    // With scales of 0.5 and 1 this is 10.45 / 0.5 * 60, about 1254 content units a second
    // squared.
    const double contentGravity = OLD_GRAVITY / game.sceneScale / game.carScaleOld * OLD_UNITS_PER_METRE;
    physics().start({.gravity = {0, contentGravity / Physics::UNITS_PER_METRE}});
    layer.add<PhysicsOutlines>().setName("physics_outlines");
}

int TestPhysics::lastCourse() {
    // Keeps the result at 1 or more even without courses: std::clamp in showCourse needs a lower
    // bound that does not exceed the upper.
    int last = FIRST_COURSE;
    for (const std::vector<CourseEntry>& group : courseInfo().courses) {
        for (const CourseEntry& course : group) last = std::max(last, course.id);
    }
    return last;
}

void TestPhysics::init(const std::optional<DevPageOptions>&) {
    const Layout& screen = layout();
    startPagePhysics(*layer);
    auto& sheet = layer->add<RectShape>(screen.size(), Color{0, 0, 0, 0});
    sheet.setPosition(screen.center());
    sheet.setName("dev_physics_sheet");
    sheet.onTouch([this](const TouchEvent& event) {
        if (event.phase != TouchPhase::Began) return true;
        showCourse(event.position.x > layout().CX ? courseIndex + 1 : courseIndex - 1);
        return true;
    });
    gen(DEVICE_WORK, Directory::Documents);
}

void TestPhysics::showCourse(int index) {
    if (PieceGroup* shown = vehicle.get()) shown->removeSelf();
    if (Group* shape = body.get()) {
        // The physics finds the body by its display object, so this comes before the object is
        // removed.
        physics().removeBody(*shape);
        shape->removeSelf();
    }
    // At either end the same course is built anew. The index moves even if gen finds no document,
    // so the next touch can get past a gap.
    courseIndex = std::clamp(index, FIRST_COURSE, lastCourse());
    gen(std::to_string(courseIndex));
}

PieceGroup* TestPhysics::load(std::string_view name, std::optional<Directory> directory) {
    const std::optional<std::string> path = documentPath(name, directory);
    const Directory base = directory.value_or(Directory::Resource);
    if (!path || !file_util::exists(*path, base)) return nullptr;
    PieceGroup& pieces = loadSimpleCar(*layer, readSavedVehicle(*path, base));
    // Under the outlines of the bodies and the sheet that takes the touches.
    pieces.toBack();
    vehicle = pieces;
    return &pieces;
}

PieceGroup* TestPhysics::gen(std::string_view name, std::optional<Directory> directory) {
    PieceGroup* pieces = load(name, directory);
    if (!pieces) return nullptr;
    const Rect bounds = bodyShapesBounds(*pieces);
    BodyShapes shapes = unitedBodyShapes(*pieces);
    // addBody changes the vertices in place, so the dots below must read them afterwards.
    Group& body = addBody(*pieces, bounds, std::nullopt, shapes);
    for (const Vec2 corner : shapes.vertices) {
        auto& dot = body.add<CircleShape>(CORNER_RADIUS);
        dot.setFillColor(CORNER_COLOR);
        dot.setPosition(corner);
    }
    return pieces;
}

PieceGroup* TestPhysics::gen2(std::string_view name, std::optional<Directory> directory) {
    PieceGroup* pieces = load(name, directory);
    if (!pieces) return nullptr;
    BodyShapes shapes = perPieceBodyShapes(*pieces);
    addBody(*pieces, bodyShapesBounds(*pieces), Vec2{MARK_SIZE, MARK_SIZE}, shapes);
    return pieces;
}

Group& TestPhysics::addBody(const PieceGroup& pieces, const Rect& bounds, std::optional<Vec2> markSize,
                            BodyShapes& shapes) {
    // A body takes its object's own position, so the object lies in the layer, where the pieces show on the screen.
    const Vec2 center = pieces.localToContent(bounds.center());
    // The vertices come relative to the bounds' centre. Taking the converted centre off the
    // converted point leaves only the group's scale and turn: at half scale, (20, -10) becomes
    // (10, -5).
    for (Vec2& vertex : shapes.vertices) vertex = pieces.localToContent(bounds.center() + vertex) - center;
    auto& holder = layer->add<Group>();
    layer->insert(layer->indexOf(pieces) + 1, holder);
    holder.setPosition(center);
    holder.setName("dev_physics_body");
    const Vec2 onScreen =
        pieces.localToContent({bounds.xMax, bounds.yMax}) - pieces.localToContent({bounds.xMin, bounds.yMin});
    holder.add<RectShape>(markSize.value_or(onScreen), BODY_COLOR);
    physics().addBody(holder, BodyType::Static, fixturesOf(shapes));
    body = holder;
    triangles = static_cast<int>(shapes.indices.size() / 3);
    logOnScreen(std::to_string(triangles));
    return holder;
}

void TestPhysics::onRemove() {
    if (layer) removeAllChildrenPhysics(*layer);
    TestBase::onRemove();
}

}  // namespace dz
