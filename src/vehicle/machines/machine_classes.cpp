/*
 * Connects class names, as strings, to functions that build the matching machines. Each entry
 * pairs a name with an instance of the `make` template, so the table can create a machine without
 * knowing its type. A new kind needs its header included here and a line in `addMachineClasses`;
 * otherwise no entry made here leads to it.
 */
#include "vehicle/machines/machine_classes.h"

#include "bricks/attachments/train_attachment_manager.h"
#include "vehicle/machines/kinds/machine_arm.h"
#include "vehicle/machines/kinds/machine_breaker.h"
#include "vehicle/machines/kinds/machine_complex_arm.h"
#include "vehicle/machines/kinds/machine_concrete.h"
#include "vehicle/machines/kinds/machine_crane.h"
#include "vehicle/machines/kinds/machine_drill.h"
#include "vehicle/machines/kinds/machine_dumptruck.h"
#include "vehicle/machines/kinds/machine_excavator.h"
#include "vehicle/machines/kinds/machine_forklift.h"
#include "vehicle/machines/kinds/machine_hammer.h"
#include "vehicle/machines/kinds/machine_lift.h"
#include "vehicle/machines/kinds/machine_roller.h"

namespace dz {
namespace {

// Every instance has the same signature whatever T is, which lets them all be registered alike. T
// must be constructible from a context and a definition, as the kinds that inherit the base's
// constructors are. The context may be null.
template <class T>
TrainAttachment& make(Group& parent, LevelContext* ctx, const AttachmentDefinition& definition) {
    return parent.add<T>(ctx, definition);
}

}  // namespace

void addMachineClasses(TrainAttachmentManager& table) {
    // The plain base class is registered too, for machines that need no behaviour of their own.
    table.registerClass(TrainAttachmentManager::MACHINE_CLASS, make<Machine>);
    table.registerClass("MachineArm", make<MachineArm>);
    table.registerClass("MachineBreaker", make<MachineBreaker>);
    table.registerClass("MachineClamp", make<MachineClamp>);
    table.registerClass("MachineComplexArm", make<MachineComplexArm>);
    table.registerClass("MachineComplexBreaker", make<MachineComplexBreaker>);
    table.registerClass("MachineComplexCrane", make<MachineComplexCrane>);
    table.registerClass("MachineComplexMagnet", make<MachineComplexMagnet>);
    table.registerClass("MachineConcrete", make<MachineConcrete>);
    table.registerClass("MachineCrane", make<MachineCrane>);
    table.registerClass("MachineDrill", make<MachineDrill>);
    table.registerClass("MachineDumptruck", make<MachineDumptruck>);
    table.registerClass("MachineDumptruck2", make<MachineDumptruck2>);
    table.registerClass("MachineExcavator", make<MachineExcavator>);
    table.registerClass("MachineForklift", make<MachineForklift>);
    table.registerClass("MachineHammer", make<MachineHammer>);
    table.registerClass("MachineLift", make<MachineLift>);
    // Declared in machine_lift.h beside `MachineLift`, as one header may hold several kinds.
    table.registerClass("MachineRescue", make<MachineRescue>);
    table.registerClass("MachineRoller", make<MachineRoller>);
    table.registerClass("MachineStretchableForklift", make<MachineStretchableForklift>);
}

}  // namespace dz
