/*
 * Lets a developer lay road pieces and change road textures in a running level. The constructor
 * gathers the roads and adds a toggle button, whose release opens or closes the tools through
 * toggle. The first opening builds the pickers in showPickers, and later ones show the same
 * pickers again. A chosen texture goes through applyTexture to currentRoad, which touch sets, or
 * else to the piece laid last. The button, pickers and outlines hang in the level's groups and not
 * under the script, so onRemove has to take them down.
 */
#include "actions/dev/test_road_texture.h"

#include "actions/dev/texture_picker.h"
#include "config/app_config.h"
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/display/text.h"
#include "engine/physics/physics_outlines.h"
#include "engine/render/texture_cache.h"
#include "foundation/debug/overlays.h"
#include "foundation/log.h"
#include "graphics/road/bezier_mesh_road.h"
#include "graphics/road/image_mesh_road.h"
#include "level/action/helper.h"
#include "level/context/level_context.h"
#include "level/godot/godot_bezier_track.h"
#include "level/host/vehicle.h"
#include "level/loader_manager.h"
#include "level/plist/lh_bezier_track.h"
#include "ui/buttons/button_group.h"

namespace dz {
namespace {

constexpr Color TOGGLE_COLOR{1, 1, 0, 0.25};
constexpr double TOGGLE_ALPHA_OFF = 0.1;
constexpr double TOGGLE_ALPHA_ON = 0.25;
constexpr double NAME_SIZE = 32;
constexpr Color NAME_COLOR{0, 0, 1, 0.75};
constexpr double NAME_LIFT = 50;
constexpr double TEXTURES_GAP = 150;  // from the toggle's bottom to the texture strip's middle
constexpr Millis CAR_OUTLINE_TIME = 3s;
constexpr Color CAR_OUTLINE{1, 0, 0, 0.5};
constexpr double CAR_OUTLINE_WIDTH = 5;

// Picture roads are not among these classes, so they can neither be listed in `roads` nor be
// selected by touch.
bool isBezierRoad(const DisplayObject& object) {
    return dynamic_cast<const GodotBezierTrack*>(&object) || dynamic_cast<const LHBezierTrack*>(&object) ||
           dynamic_cast<const BezierMeshRoad*>(&object);
}

/// The road pieces that a developer can lay: a block of 300 and a hill, both Bezier roads, and a picture bridge.
std::vector<RoadBlockItem> blockItems() {
    const std::string& assets = appConfig().game.roadAssetsDir;
    const std::string track = assets + "track/300.png", ground = assets + "ground/100.png";
    return {
        {.data = assets + "bezier_curve/block300.json", .track = track, .ground = ground},
        {.data = assets + "bezier_curve/hill.json", .track = track, .ground = ground},
        {.isImage = true, .data = assets + "image_road/bridge.png", .parent = "frontGroup"},
    };
}

Group& uiGroupOf(const LevelContext& ctx) {
    // Where there is no uiGroup the view must exist, since it is dereferenced unchecked.
    return ctx.ui->uiGroup ? *ctx.ui->uiGroup : *ctx.ui->view;
}

}  // namespace

TestRoadTexture::TestRoadTexture(LevelContext& ctx, LevelAction& params) : LevelScript(ctx, params) {
    const std::vector<std::string> named = names("roads");
    for (const std::string& name : named) {
        DisplayObject* object = helper::findLevelObject(ctx, name, nullptr);
        // A name that is not found, or belongs to something else, is dropped without a message, so
        // `roads` can be shorter than the list in the level.
        if (object && isBezierRoad(*object)) roads.emplace_back(*object);
    }

    const Layout& screen = layout();
    Group& ui = uiGroupOf(ctx);
    // As far down as its touch area reaches, which is taller than the square.
    const double reach = ButtonGroup::leastTouchSize(TOGGLE_SIZE).y;
    auto& button = ui::newButton(ui, {.rect = RectFace{TOGGLE_SIZE, TOGGLE_COLOR},
                                      .position = {screen.CX, screen.T + reach / 2},
                                      .onRelease = [this] { toggle(); }});
    button.setAlpha(TOGGLE_ALPHA_OFF);
    button.setName("road_texture_toggle");
    pickerToggle = button;

    if (const Value& levelName = key("levelName"); levelName.isSet()) {
        auto& text = ui.add<Text>(TextOptions{.text = levelName.toText(), .fontSize = NAME_SIZE});
        text.setFillColor(NAME_COLOR);
        text.setPosition(button.position() - Vec2{0, NAME_LIFT});
        text.setName("road_texture_level_name");
        levelName_ = text;
    }

    // The test is on the names given, not on the roads found: a list whose names all fail still
    // keeps the other roads from being selectable.
    if (named.empty() && ctx.levelLoader) {
        for (const Handle<DisplayObject>& sprite : ctx.levelLoader->getAllSprites()) {
            DisplayObject* road = sprite.get();
            if (!road || !isBezierRoad(*road)) continue;
            road->touchSignal().connect(*this, [this, road](const TouchEvent& event) { return touch(*road, event); });
            logger().debug("test_road_texture " + road->name());
        }
    }
}

bool TestRoadTexture::touch(DisplayObject& road, const TouchEvent& event) {
    if (event.phase != TouchPhase::Began) return false;
    logger().debug("!-> test_road_texture " + road.name());
    // Stays selected until another road is touched, and closing the pickers does not clear it.
    currentRoad = road;
    // Selecting a road must not take the touch from the game: a tap on the vehicle where a road lies over it still
    // has to get it back on its wheels.
    return false;
}

void TestRoadTexture::toggle() {
    if (picker.isVisible) {
        pickerToggle->setAlpha(TOGGLE_ALPHA_OFF);
        // The outlines are made anew at each opening, whereas the pickers are just hidden and
        // kept.
        if (outlines_) outlines_->removeSelf();
        if (blocks_) {
            // Laid pieces get their bodies when the tools close. Until then they can be dragged
            // about without static ground that would have to follow them.
            blocks_->createRoadPhysics();
            blocks_->hide();
        }
        if (textures_) textures_->hide();
    } else {
        pickerToggle->setAlpha(TOGGLE_ALPHA_ON);
        if (ctx_.ui->playGroup) {
            auto& outlines = ctx_.ui->playGroup->add<PhysicsOutlines>();
            outlines.setName("physics_outlines");
            outlines_ = outlines;
        }
        if (Vehicle* car = ctx_.car.get()) {
            DisplayObject& frame = rangeDisplay(car->getContentBoundsWithoutTransparent());
            // rangeDisplay hands back a plain DisplayObject, so the stroke is set just if it turns
            // out to be a Shape.
            if (auto* shape = dynamic_cast<Shape*>(&frame)) {
                shape->setStrokeColor(CAR_OUTLINE);
                shape->setStrokeWidth(CAR_OUTLINE_WIDTH);
            }
            // The frame goes by its own timer after 3 seconds, whether or not the tools have been
            // closed by then.
            ctx_.timerMgr.setTimeout(frame, CAR_OUTLINE_TIME, [&frame] { frame.removeSelf(); });
        }
        showPickers();
    }
    picker.isVisible = !picker.isVisible;
}

void TestRoadTexture::showPickers() {
    Group& ui = uiGroupOf(ctx_);
    // The block picker needs the loader's layers to put pieces in, so without a loader just the
    // texture picker is offered.
    if (!blocks_ && ctx_.levelLoader) {
        // The level's own layers, which the camera moves and in whose space its bodies lie.
        LoaderManager& level = *ctx_.levelLoader;
        blocks_ = ui.add<BlocksPicker>(grid, blockItems(), BLOCK_SCALE, level.layer(LevelLayer::Grounds),
                                       level.layer(LevelLayer::Front));
        blocks_->setName("road_blocks_picker");
    }
    if (!textures_) {
        auto& textures = ui.add<TexturePicker>(ctx_);
        textures.setName("road_texture_picker");
        // The strip's middle lies below the toggle by the gap, reckoned from the square's height
        // and not from its taller touch area.
        textures.setPosition({layout().CX, layout().T + TOGGLE_SIZE.y + TEXTURES_GAP});
        textures.addChooseTextureEvent(*this, [this](const TextureRecord& texture) { applyTexture(texture); });
        textures_ = textures;
    }
    if (blocks_) blocks_->show();
    // Needs no check, unlike blocks_, because the branch above has made the picker if it was
    // missing.
    textures_->show();
}

void TestRoadTexture::applyTexture(const TextureRecord& texture) {
    DisplayObject* road = currentRoad.get();
    // With no road touched, or the touched one gone, the newest laid piece is taken. Its handle
    // may be empty too, which the cast below turns into null.
    if (!road && blocks_ && !blocks_->blocks.empty()) road = blocks_->blocks.back().get();
    logger().debug("test_road_texture " + texture.filename);
    auto* bezier = dynamic_cast<BezierMeshRoad*>(road);
    // Roads of another class end here as well, so with a picture bridge laid last and nothing
    // touched, a chosen texture changes nothing.
    if (!bezier) return;
    // "soil" goes to the ground and every other type name to the track. The cast gives both
    // branches one pointer type.
    Shape* mesh = texture.typeName == "soil" ? static_cast<Shape*>(bezier->ground()) : bezier->track();
    if (mesh) mesh->setFill(textures().require(texture.filename));
}

void TestRoadTexture::onRemove() {
    // Some of these may never have been made, such as the pickers when the toggle was not used, or
    // may have gone already; their handles are empty and are skipped.
    for (const Handle<DisplayObject>& object :
         {Handle<DisplayObject>(pickerToggle), Handle<DisplayObject>(levelName_), Handle<DisplayObject>(blocks_),
          Handle<DisplayObject>(textures_), Handle<DisplayObject>(outlines_)}) {
        if (DisplayObject* shown = object.get()) shown->removeSelf();
    }
}

}  // namespace dz
