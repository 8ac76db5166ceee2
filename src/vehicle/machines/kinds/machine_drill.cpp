/*
 * Bores terrain, loosens pieces and taps water with a bit that works only while its control is
 * held. The control sets a drilling flag, which also fixes the body in place, stops the arm and
 * runs the bit's pictures. Collisions are ignored unless that flag is set, and are then sorted by
 * what was touched. The changes themselves are made a little later by timers, and digging and
 * loosening end in a splash of mud.
 */
#include "vehicle/machines/kinds/machine_drill.h"

#include "engine/physics/body.h"
#include "foundation/math/numbers.h"
#include "level/action/helper.h"
#include "level/context/level_context.h"
#include "level/context/object_fields.h"
#include "level/destruction/damage.h"
#include "level/destruction/destructible.h"
#include "level/destruction/destructible_terrain.h"
#include "level/godot/godot_loader.h"
#include "vehicle/attachments/splashing_mud.h"
#include "vehicle/machines/parts/burst.h"
#include "vehicle/machines/parts/digging.h"
#include "vehicle/machines/parts/rig_parts.h"

namespace dz {
namespace {

constexpr Millis BORE_DELAY = 20ms;
// Picture "1" comes once per round, and "2" and "3" twice.
constexpr std::array FRAME_ORDER{"1", "2", "3", "2", "3"};
constexpr int FRAMES_PER_PICTURE = 4;
// 17 rays have 16 gaps, so steps of 180 / 16 = 11.25 degrees cover half a circle.
constexpr Burst UPWARDS{.rays = 17, .step = -180.0 / 16, .reach = 64};
constexpr double PULL = 10;

/// Looks inside the parts too.
DisplayObject* findFrame(DisplayObject& object, std::string_view frame) {
    if (customData(object, "frame") == frame) return &object;
    if (const Group* group = object.asGroup()) {
        for (DisplayObject& child : group->children()) {
            if (DisplayObject* found = findFrame(child, frame)) return found;
        }
    }
    return nullptr;
}

void pullLoose(DisplayObject& piece, Vec2 point) {
    // Flagged first, so that a later touch of the bit doesn't loosen the piece again.
    setDamageHandlerFlag(piece);
    checkConnection(piece);
    // The minus sign turns the throw into a pull towards the point.
    throwPiece(piece, point, -PULL);
}

}  // namespace

void MachineDrill::initCollisonHandler() {
    drill_ = objectWithCustomData("drill");
    eraser_ = prepareEraser(rig());
    mainBody_ = objectWithUniqueName("body");
    // Later code uses the bit and the eraser without checking them, so a rig without them must
    // fail here.
    require(drill_ && eraser_ && mainBody_, "the rig {} lacks its bit, eraser or body", rig().levelFile());
    listenTo(drill_.get());
    line_ = TiledRope(rig(), "1");
    if (ctx() && ctx()->ui->view) particle_ = ctx()->ui->view->add<SplashingMud>(*ctx());

    // The order of the frames is the outer loop, so the list comes out in playing order, with
    // repeated pictures listed twice.
    for (const char* frame : FRAME_ORDER) {
        for (const auto& part : rig().allKestroSprites()) {
            if (DisplayObject* picture = findFrame(*part, frame)) drillingFrames_.emplace_back(picture);
        }
    }
}

void MachineDrill::clearSelf() {
    // The mud is a child of the level's view, so it doesn't go away with the machine's own parts.
    if (particle_) particle_->clearSelf();
    Machine::clearSelf();
}

void MachineDrill::onMove(ControlValue move1, ControlValue move2) {
    if (!drilling_) return Machine::onMove(move1, move2);
    // Sets the speed to 0 on every move, so that the arm doesn't keep a speed from before drilling
    // began.
    runMotor(motors_.joint1, 0);
    runMotor(motors_.joint2, 0);
}

void MachineDrill::onControl(ControlValue control1, ControlValue control2) {
    Machine::onControl(control1, control2);
    // The first control decides whenever it is present, even at 0; the second counts only without
    // it. So 0 and 1 give no drilling, and neither does a pair of absent controls.
    drilling_ = control1.value_or(control2.value_or(0)) != 0;
    Body* body = mainBody_ ? mainBody_->body() : nullptr;
    // A static body isn't moved by forces, so the bit's pushing can't shift the vehicle's body.
    if (body) body->setType(drilling_ ? BodyType::Static : BodyType::Dynamic);
}

void MachineDrill::enterFrame() {
    line_.update();
    if (!drilling_ || drillingFrames_.empty() || ++drillingFrameCount_ < FRAMES_PER_PICTURE) return;
    drillingFrameCount_ = 0;
    for (const auto& picture : drillingFrames_) {
        // Compares pictures, not positions: at index 1 the same picture "2" also stands at index
        // 3, and comparing positions would hide it again there.
        if (picture) picture->setVisible(picture == drillingFrames_[drillingIndex_]);
    }
    drillingIndex_ = (drillingIndex_ + 1) % drillingFrames_.size();
}

void MachineDrill::collision(const CollisionEvent& event) {
    // Only a new contact counts, so a bit already resting on something when drilling starts must
    // touch it afresh.
    if (!drilling_ || event.phase != CollisionPhase::Began || !ctx()) return;
    DisplayObject& other = event.other;
    if (interactType(other) == InteractType::DestructibleTerrain) {
        bore(other);
    } else if (interactType(other) == InteractType::Water) {
        tap(other);
    } else if (!damageHandlerFlag(other) && isDestructiblePiece(other)) {
        loosen(other, event.position);
    }
}

void MachineDrill::bore(DisplayObject& terrain) {
    // The colour is read now, before the ground changes. The machine may be gone when the dig is
    // done, hence the handle to itself.
    digLater(*ctx(), terrain, *eraser_, BORE_DELAY, [self = Handle{this}, color = mudColor(terrain)] {
        if (!self || !self->particle_) return;
        self->particle_->setMudColor(color);
        self->splash();
    });
}

void MachineDrill::tap(DisplayObject& water) {
    // Cleared before the delay, so that each water is tapped only once.
    setInteractType(water, InteractType::None);
    later(1ms, [source = water.handle()] {
        LevelContext* level = source ? helper::contextOf(*source) : nullptr;
        if (!level) return;
        const auto& color = objectField(*source, "liquidColor");
        const std::string hex = color.isSet() ? color.toText() : "000000";
        // Doubled braces are how fmt writes a single one, so the action receives filter={0x20}.
        helper::runAction(*level, fmt::format("particle,type=single,key=drill,color={},filter={{0x20}}", hex), *source);
    });
}

void MachineDrill::loosen(DisplayObject& piece, Vec2 point) {
    setDamageHandlerFlag(piece);
    later(1ms, [this, touched = piece.handle(), point] {
        // Something else may have removed or loosened the piece during the delay, so it is tested
        // again.
        if (!touched || !isDestructiblePiece(*touched)) return;
        pullLoose(*touched, point);
        // Standing pieces around the point come loose with the one that was touched.
        for (const auto& near : UPWARDS.piecesAround(point)) pullLoose(*near, point);
        splash();
    });
}

void MachineDrill::splash() {
    if (!particle_) return;
    particle_->placeView(eraser_->localToContent());
    // Mirroring reverses the turn: a rotation of 30 gives 30 - 90 = -60, or -30 - 90 = -120 when
    // xScale is negative.
    particle_->splash(sign(drill_->xScale()) * drill_->rotation() - 90);
}

}  // namespace dz
