// The rig, terrain and level experiments of the physics page.

#include <fmt/format.h>

#include "actions/dev/rig_joystick.h"
#include "config/layout.h"
#include "devtools/physics/godot_scene.h"
#include "engine/display/rect_shape.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_outlines.h"
#include "foundation/display/bodies.h"
#include "foundation/display/world.h"
#include "level/action/action_target.h"
#include "level/action/helper.h"
#include "level/godot/godot_joint.h"
#include "level/godot/godot_loader.h"
#include "level/host/game_sound_manager.h"
#include "ui/components/component.h"
#include "ui/controls/draggable.h"

namespace dz {

namespace {

constexpr Color BACKGROUND = Color::rgb(0x4d4d4d);
constexpr double ENGINE_VOLUME = 0.2;
constexpr double RIG_SCALE = 0.6;
/// Our excavator's origin is its foot, so it stands a little left of the middle and low enough to dig.
constexpr Vec2 EXCAVATOR_FOOT{-300, 400};  // from the screen's centre
constexpr Vec2 ANCHOR_SIZE{100, 100};
constexpr std::uint16_t COLLIDES_WITH_NOTHING = 0;

// The boxes of the hammer experiment and their motor joint.
constexpr double SMALL_BOX = 64;
constexpr double LARGE_BOX = 128;
constexpr double LARGE_BOX_SHIFT = 200;
// Both boxes carry the same negative group, which under Box2D's filter rule keeps them from
// colliding with each other whatever their masks say. Mask 1 limits their other contacts to
// fixtures of the lowest category bit.
constexpr CollisionFilter BOX_FILTER{.maskBits = 1, .groupIndex = -1};
constexpr double MOTOR_CORRECTION = 0.3;
constexpr double MOTOR_TORQUE = 1;
constexpr double MOTOR_FORCE = 1;
constexpr Millis MOTOR_REPORT_TIME = 500ms;

constexpr Millis OUTLINES_TIME = 500ms;
constexpr Millis REMOVAL_TIME = 2000ms;

// A name the scene lacks gives an empty handle instead of a failure, so callers may pass the
// result on but must test it before use.
Handle<Joint> motorOf(const GodotLoader& loader, std::string_view name) {
    GodotJoint* joint = loader.jointWithUniqueName(name);
    return joint ? joint->getKestroJoint() : Handle<Joint>();
}

}  // namespace

// Null until initScene has made the scene, and null again once onRemove has reset it.
RootContext* TestGodotBox2d::godotContext() const {
    return godotScene_ ? &godotScene_->ctx : nullptr;
}

// A level in a context of the page's own ----------------------------------------------------------------------------

void TestGodotBox2d::testGodot() {
    auto& group = layer->add<Group>();
    group.setName("dev_godot");
    initScene(group);
}

// The scene is made first because everything below, initLevel included, works through its context.
// The groups are added from back to front, and playGroup must be set before initLevel, which
// builds the level loader on it.
void TestGodotBox2d::initScene(Group& group) {
    godotScene_ = std::make_unique<GodotScene>();
    RootContext& ctx = godotScene_->ctx;
    ctx.sndMgr = std::make_shared<GameSoundManager>();
    ctx.sndMgr->init();
    ctx.sndMgr->setEngineVolume(ENGINE_VOLUME);
    ctx.game = godotScene_.get();
    LevelUi& ui = *ctx.ui;
    ui.view = layer;
    ui.bkgGroup = group.add<Group>();
    group.add<Group>();  // for clouds, which this level has none of
    ui.playGroup = group.add<Group>();
    ui.miniGameGroup = group.add<Group>();
    initLevel();
}

// Physics starts first so that the context is already marked as having it when the load action
// runs. The scene owns the loader manager; the context is merely pointed at it.
void TestGodotBox2d::initLevel() {
    initPhysics();
    RootContext& ctx = godotScene_->ctx;
    godotScene_->levelLoader = std::make_unique<LoaderManager>(*ctx.ui->playGroup);
    ctx.levelLoader = *godotScene_->levelLoader;
    // With the constants filled in, the action reads
    // "load,name=test/test,script=default,loading=false,clear=false".
    helper::runAction(ctx, fmt::format("load,name={},script={},loading=false,clear=false", GODOT_LEVEL, "default"),
                      ActionTarget("firstLevel"));
}

// Rigs and terrains --------------------------------------------------------------------------------------------------

GodotLoader& TestGodotBox2d::loadRig(const char* file, double scale, Vec2 offset) {
    // Bodies can be made only in a running physics world, so this precedes createPhysics below.
    initPhysics();
    levelLoader_ = std::make_unique<GodotLoader>(*layer, file);
    Group& view = levelLoader_->view();
    // The view gets its scale and place before bodies and joints are made. The same scale is
    // handed to createJoints, 0.6 for the excavator and the hammer, 1 for the truck and the
    // terrain.
    view.setScale(scale);
    view.translate(offset);
    spritesGroup = layer->add<Group>();
    spritesGroup->setName("dev_rig");
    // The sprites leave the loader's view for one group on the layer, which the terrain experiment
    // then pans as a whole. Empty handles in the list are skipped.
    for (const Handle<DisplayObject>& sprite : levelLoader_->allKestroSprites()) {
        if (sprite) display::changeParent(*sprite, *spritesGroup);
    }
    // A Box2D joint connects two existing bodies, so the bodies come first.
    levelLoader_->createPhysics();
    levelLoader_->createJoints(view.scaleXY());
    return *levelLoader_;
}

// Needs a finished loadRig, which sets both spritesGroup and the loader. The anchor is static and
// its mask is 0, so it holds the joints in place without pushing against the rig.
void TestGodotBox2d::anchorFakeJoints() {
    auto& anchor = spritesGroup->add<RectShape>(ANCHOR_SIZE);
    anchor.setName("dev_rig_anchor");
    physics().addBody(anchor, BodyType::Static,
                      Fixture{.shape = ObjectBox{}, .filter = {.maskBits = COLLIDES_WITH_NOTHING}});
    for (GodotJoint* joint : levelLoader_->allJoints()) joint->replaceFakeJoint(anchor);
}

// Looks the motors up in the current loader, so a rig must be loaded before this runs.
void TestGodotBox2d::addRigJoystick() {
    auto& joystick = layer->add<RigJoystick>(motorOf(*levelLoader_, "motor1"), motorOf(*levelLoader_, "motor2"),
                                             motorOf(*levelLoader_, "motor3"));
    joystick.setName("dev_rig_joystick");
}

void TestGodotBox2d::testGodotScale() {
    loadRig(EXCAVATOR_RIG, RIG_SCALE, layout().center() + EXCAVATOR_FOOT);
    addRigJoystick();
}

void TestGodotBox2d::testGodotMachineEditor() {
    const Layout& screen = layout();
    loadRig(HAMMER_RIG, RIG_SCALE, screen.center());
    anchorFakeJoints();
    auto& small = spritesGroup->add<RectShape>(Vec2{SMALL_BOX, SMALL_BOX}, Color{1, 0, 0, 0.5});
    small.setPosition(screen.center());
    small.setName("dev_small_box");
    auto& large = spritesGroup->add<RectShape>(Vec2{LARGE_BOX, LARGE_BOX});
    large.setPosition(screen.center() + Vec2{LARGE_BOX_SHIFT, 0});
    large.setName("dev_large_box");
    for (DisplayObject* box : {&small, &large})
        physics().addBody(*box, BodyType::Dynamic, Fixture{.shape = ObjectBox{}, .filter = BOX_FILTER});
    // Both boxes need their bodies before this line. A Box2D motor joint does not pin bodies
    // together: it steers one towards a target offset and angle relative to the other, within the
    // force and torque limits set below.
    Handle<Joint> motor = physics().newMotorJoint(large, small);
    motor->setCorrectionFactor(MOTOR_CORRECTION);
    motor->setMaxTorque(MOTOR_TORQUE);
    motor->setMaxForce(MOTOR_FORCE);
    motor->setAngularOffset(0);
    // The joint may be gone when the timer fires, so the callback holds a handle by value and
    // tests it.
    timerMgr.setTimeout(MOTOR_REPORT_TIME, [this, motor] {
        if (motor)
            log("motor", motor->correctionFactor(), motor->maxTorque(), motor->maxForce(), motor->angularOffset());
    });
    addRigJoystick();
}

void TestGodotBox2d::testDestructibleTerrain() {
    const Layout& screen = layout();
    DisplayObject& background = addBackground();
    loadRig(TERRAIN_LEVEL, 1, {0, screen.CY});
    // With autoMove off the background stays where it is and serves as the drag surface; each
    // movement is applied to the sprites' group instead.
    component::add<Draggable>(background, {.autoMove = false, .onMoved = [this](const DragEvent& event) {
                                               if (spritesGroup) spritesGroup->translate(event.delta);
                                           }});
}

void TestGodotBox2d::testPhysicJoint() {
    loadRig(DUMP_TRUCK_RIG, 1, layout().center());
    anchorFakeJoints();
    // The second timer starts inside the first, so the delays add up: outlines at 500 ms, removal
    // at 500 + 2000 = 2500 ms after the start.
    timerMgr.setTimeout(OUTLINES_TIME, [this] {
        layer->add<PhysicsOutlines>().setName("dev_outlines");
        timerMgr.setTimeout(REMOVAL_TIME, [this] {
            // Box2D destroys a joint together with either of its bodies, so the rig's joints need
            // no removal of their own.
            removeAllChildrenPhysics(*layer);
            log("removeJoint");
        });
    });
}

}  // namespace dz
