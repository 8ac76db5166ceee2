/*
 * Shows an exported scene and, on request, one experiment on top of it. The path and sprite
 * experiments write their export records as JSON text here and send them through the same reader
 * as a scene file, so they exercise parsing as well as display. Both loaders are members and live
 * until the page is removed.
 */
#include "devtools/test_godot_kestro_editor.h"

#include <fmt/format.h>

#include <cmath>

#include "config/layout.h"
#include "devtools/physics/test_physics.h"
#include "engine/display/rect_shape.h"
#include "foundation/display/bodies.h"
#include "foundation/json/json_reader.h"
#include "level/backgrounds/scenery_sprites.h"
#include "level/godot/godot_loader.h"
#include "level/godot/godot_path_follow.h"
#include "level/godot/godot_sprite.h"
#include "level/godot/records/record_reader.h"
#include "ui/components/component.h"
#include "ui/controls/draggable.h"

namespace dz {
namespace {

constexpr Color BACKGROUND = Color::rgb(0x4d4d4d);

// The loop that the butterfly flies, relative to where it starts: ten points round an ellipse, the last on the first.
constexpr int LOOP_POINTS = 10;
// Half the width and half the height of the ellipse, so the loop spans 840 by 440.
constexpr Vec2 LOOP_RADII{420, 220};

// Writes the loop as a JSON array with six numbers a point: its position, then the incoming and
// the outgoing handle, both relative to that position. The two handles are opposite, which keeps
// the curve smooth through the point.
std::string loopCurve() {
    // Ten points make nine arcs, since the last point repeats the first: 360 / 9 = 40 degrees
    // each. The handle factor is then 4/3 * tan(10 degrees), about 0.235.
    const double step = 2 * PI / (LOOP_POINTS - 1);
    // The handles of a cubic that follows a circle over that angle.
    const double reach = 4.0 / 3 * std::tan(step / 4);
    std::vector<std::string> points;
    for (int i = 0; i < LOOP_POINTS; ++i) {
        // The remainder sends point 9 back to angle 0, so the end matches the start exactly and no
        // rounding of a full turn leaves a gap.
        const double angle = step * (i % (LOOP_POINTS - 1));
        // Subtracting 1 from the cosine puts the first point at (0, 0) and the ellipse's centre at
        // (-420, 0). The handle there is (0, 220 * 0.235), about (0, 51.7).
        const Vec2 at{LOOP_RADII.x * (std::cos(angle) - 1), LOOP_RADII.y * std::sin(angle)};
        const Vec2 along = Vec2{-LOOP_RADII.x * std::sin(angle), LOOP_RADII.y * std::cos(angle)} * reach;
        points.push_back(fmt::format("[{:.2f},{:.2f},{:.2f},{:.2f},{:.2f},{:.2f}]", at.x, at.y, -along.x, -along.y,
                                     along.x, along.y));
    }
    return "[" + fmt::format("{}", fmt::join(points, ",")) + "]";
}

/// A path export, with its one hidden sprite that becomes a flapping butterfly when it is loaded.
std::string pathExport() {
    // This text is a format string: literal braces are doubled, and the one single pair takes the
    // curve. A brace added to the JSON must be doubled as well.
    return fmt::format(R"({{"type": "path", "name": "PATH_bfly2", "version": 1, "time": 7, "spacing": 32,
        "cubicInterp": true, "cyclicMotion": true, "rotate": true, "relativeMove": true, "startAtLaunch": true,
        "startAtEndPoint": 0, "orientation": 0, "lookahead": 0, "flipX": false, "flipY": false, "xScale": 1, "yScale": 1,
        "curve": {},
        "children": [{{"name": "spine_23", "res_path": "res://assets/spine/shape2/newfly4/images/body.png",
            "width": 200, "height": 100, "xScale": 0.25214, "yScale": 0.25214, "flip_v": true, "visible": false,
            "color": "ffffffff", "custom_info": {{"onLoad": "spine,name=newfly4,play=animation"}}}}]}})",
                       loopCurve());
}

/// A stone cut out of the scene's atlas of road stones, with a static body of ten triangles round its outline.
constexpr const char* SPRITE_RECORD = R"({"name": "stone1", "path": "roadstone/stone1",
    "res_path": "res://kestro/test/test02/props_roadstone.png", "width": 265, "height": 124, "visible": true,
    "flip_h": false, "flip_v": false, "region": {"x": 8, "y": 416, "cw": 348, "ch": 540},
    "x": 0, "y": 0, "xScale": 1, "yScale": 1, "color": "ffffffff",
    "physic_properties": {"object_type": "static", "fixture_type": "polygon", "linear_damping": 0,
        "angular_damping": 0, "angular_velocity": 0, "can_sleep": true, "fixed_roation": false, "gravity_scale": 1,
        "is_bullet": false,
        "fixtures": [{"density": 2.197266, "friction": 0.2, "bounce": 0.2, "category": 1, "mask": 1,
            "group_index": 0, "is_sensor": false,
            "vertices": [0, -58, 40, -56, 78, -44, 106, -22, 124, 6, 130, 40, 104, 54, -104, 54, -130, 40, -124, 6,
                         -106, -22, -76, -44],
            "indices": [0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7, 0, 7, 8, 0, 8, 9, 0, 9, 10, 0, 10, 11]}]}})";

/// The first record of an export's root, read as a scene's are.
godot::Record readRecord(const std::string& record, std::string_view name) {
    // The record is wrapped in a layout of its own because the scene reader expects a whole
    // document. The text must hold a record, as the first child is taken without a check.
    const std::string document = R"({"layout": [{"name": "inline", "children": [)" + record + "]}]}";
    godot::NodeRecord root = godot::readScene(JsonReader::parse(document, std::string(name)));
    return std::move(root.children.front());
}

std::string textOf(bool value) {
    return value ? "true" : "false";
}

}  // namespace

TestGodotKestroEditor::TestGodotKestroEditor() = default;
TestGodotKestroEditor::~TestGodotKestroEditor() = default;

// The scene is loaded whichever experiment is chosen. The experiments add their objects to the
// layer and not to the garden group, so dragging the garden leaves them where they are.
void TestGodotKestroEditor::init(const std::optional<DevPageOptions>& options) {
    const Layout& screen = layout();
    layer->add<RectShape>(screen.size(), BACKGROUND).setPosition(screen.center());
    auto& garden = layer->add<Group>();
    garden.setName("dev_scene");
    scene = garden;
    sceneLoader_ = std::make_unique<GodotLoader>(garden, SCENE);
    component::add<Draggable>(garden, {.touch = layer.get()});

    // The default name "scene" matches none of the tests below, and neither does an unknown name:
    // both show the garden alone.
    const std::string_view experiment = options ? std::string_view(options->experiment) : EXPERIMENTS[0];
    if (experiment == "curve") testCurve(layer->add<Group>());
    if (experiment == "sprite") testSprite();
    if (experiment == "physics") initPhysics();
}

void TestGodotKestroEditor::testCurve(Group& group) {
    pathLoader_ = std::make_unique<GodotLoader>(GodotLoaderOptions{.onCreateSprite = createScenerySprite});
    const godot::Record record = readRecord(pathExport(), "PATH_bfly2");
    // The record must be a path: std::get throws on another kind.
    pathLoader_->createPathFollow(group, std::get<godot::PathRecord>(record.value));
    // When the loader has built nothing, the follower handle stays unset and no movement starts.
    if (group.numChildren() == 0) return;
    DisplayObject& first = group.child(0);
    // The screen's centre is converted into the group's own coordinates. The butterfly is placed
    // before it starts, because the loop is relative to its starting place.
    first.setPosition(group.contentToLocal(layout().center()));
    // The export marks its sprite as hidden, so it has to be shown here.
    first.setVisible(true);
    first.setName("dev_follower");
    follower = first;
    startPathMovement(first);
}

void TestGodotKestroEditor::testSprite() {
    const godot::Record record = readRecord(SPRITE_RECORD, "stone1");
    auto& sprite = layer->add<GodotSprite>(std::get<godot::SpriteRecord>(record.value));
    sprite.setPosition(layout().center());
    stone = sprite;
    // The log reads the data back from the sprite and not from the parsed record, so it shows what
    // the sprite holds.
    const godot::SpriteRecord& data = sprite.godotData();
    log("name", data.name);
    log("resPath", data.resPath);
    log("width", data.size.x, "height", data.size.y);
    // The region and the physics are optional in a record; their lines are left out when they are
    // missing.
    if (data.region)
        log("region", data.region->topLeft.x, data.region->topLeft.y, data.region->atlasSize.x,
            data.region->atlasSize.y);
    log("x", sprite.x(), "y", sprite.y(), "xScale", sprite.xScale(), "yScale", sprite.yScale());
    log("visible", textOf(sprite.isVisible()), "flipH", textOf(data.flipH), "flipV", textOf(data.flipV));
    if (const auto& physics = data.physicProperties) {
        // A body type other than static is logged as "moving", without telling the kinds apart.
        log("bodyType", physics->objectType == BodyType::Static ? "static" : "moving", "fixtures",
            physics->fixtures.size(), "canSleep", textOf(physics->canSleep), "gravityScale", physics->gravityScale);
    }
}

void TestGodotKestroEditor::initPhysics() {
    startPagePhysics(*layer);
    physics = true;
}

// Physics is taken off the layer's children first, while the layer is still there; the check
// covers a page whose layer is already gone. The loaders are released next, and the base class
// does its own removal last.
void TestGodotKestroEditor::onRemove() {
    if (layer) removeAllChildrenPhysics(*layer);
    pathLoader_.reset();
    sceneLoader_.reset();
    TestBase::onRemove();
}

}  // namespace dz
