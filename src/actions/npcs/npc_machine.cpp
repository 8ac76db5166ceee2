/*
 * Connects a machine from an inserted level piece to the NPC system: it looks up the machine's
 * three motors and its options, and supplies what the controls and the camera need. The
 * constructors settle the placeholder, the loader and the motors once. The methods after them
 * search the loaded parts or read the options on each call.
 */
#include "actions/npcs/npc_machine.h"

#include "engine/display/display_object.h"
#include "foundation/display/display_ext.h"
#include "level/action/level_action.h"
#include "level/context/level_context.h"
#include "level/context/object_fields.h"
#include "level/godot/godot_loader.h"
#include "vehicle/bloom.h"
#include "vehicle/machines/parts/rig_parts.h"

namespace dz {
namespace {

// The piece that a part was loaded with knows the object it was inserted at. That object becomes
// the NPC's target.
Handle<DisplayObject> placeholderOf(const ActionTarget& part) {
    const LoadedLevel* piece = part.loader ? part.loader->find<LoadedLevel>() : nullptr;
    require(piece && piece->insertedTarget, "the machine {} is in no inserted piece of {}", part.name, part.levelName);
    return piece->insertedTarget;
}

}  // namespace

NpcMachine::NpcMachine(LevelContext& ctx, const LevelAction& params, Handle<DisplayObject> group)
    : Npc(std::move(group)),
      ctx_(ctx),
      // A machine's rig is always a scene export.
      loader_(dynamic_cast<GodotLoader*>(params.target().loader.get())),
      carrier_(params.target().object),
      options_(params.extension()) {
    // The cast gives null for any other kind of loader, and this stops construction before the
    // delegating constructor dereferences `loader_` to find the joints.
    require(carrier_ && loader_, "the machine {} is no object of a level", params.target().name);
}

NpcMachine::NpcMachine(LevelContext& ctx, const LevelAction& params)
    : NpcMachine(ctx, params, placeholderOf(params.target())) {
    // An option that is missing or no number falls back to `DEFAULT_MOTOR_SPEED`, separately for
    // each motor.
    const auto speed = [this](std::string_view key) { return option(key).number().value_or(DEFAULT_MOTOR_SPEED); };
    motors_ = {.joint1 = rigJoint(*loader_, "motor1"),
               .joint2 = rigJoint(*loader_, "motor2"),
               .joint3 = rigJoint(*loader_, "motor3"),
               .motorSpeed1 = speed("motorSpeed1"),
               .motorSpeed2 = speed("motorSpeed2"),
               .motorSpeed3 = speed("motorSpeed3")};
    require(motors_.joint1 && motors_.joint2 && motors_.joint3, "the machine {} lacks one of its three motors",
            params.target().levelName);
}

DisplayObject* NpcMachine::objectWithCustomData(std::string_view key, std::string_view value) const {
    if (!loader_) return nullptr;
    // The first match in the loader's order wins, so a field meant for one part should be set on
    // one only.
    for (const auto& part : loader_->allKestroSprites()) {
        if (objectField(*part, key).is(value)) return part.get();
    }
    return nullptr;
}

DisplayObject& NpcMachine::getFocusObject() const {
    DisplayObject* marked = objectWithCustomData("focus");
    return marked ? *marked : getBody();
}

std::vector<Handle<DisplayObject>> NpcMachine::glowingParts() const {
    // Without its placeholder the machine has no glowing parts, and `hintBloom` does nothing.
    return target() ? getAllChildren(*target()) : ObjectList{};
}

void NpcMachine::hintBloom() {
    for (const auto& part : glowingParts()) bloom(*part, ctx_);
}

std::string NpcMachine::getCtrlType() const {
    return option("ctrlType").isSet() ? option("ctrlType").toText() : DEFAULT_CTRL_TYPE;
}

MachineButtonsInfo NpcMachine::getCtrlButtonsInfo() {
    // The callback holds a handle and not a bare `this`, so that input arriving after the machine
    // is gone is dropped.
    const auto passOn = [machine = Handle{this}](const MachineInput& input) {
        if (machine) machine->onInput(input);
    };
    return {.bindMachine = this, .noLeftRightButtons = true, .buttons = buttons(), .onInput = passOn};
}

}  // namespace dz
