/*
 * Fills one registry with the actions of all the folders included here, by handing it to each
 * folder's table function in turn. The tables pass it on to the source files' own functions:
 * "audio", for one, arrives through `addAmbienceTable` and then `addAudioActions`.
 */
#include "actions/action_tables.h"

#include "actions/ambience/ambience_table.h"
#include "actions/animation/animation_table.h"
#include "actions/camera/camera_table.h"
#include "actions/control/control_table.h"
#include "actions/destruction/destruction_table.h"
#include "actions/dev/dev_table.h"
#include "actions/dragging/dragging_table.h"
#include "actions/elements/elements_table.h"
#include "actions/flow/flow_table.h"
#include "actions/loading/loading_table.h"
#include "actions/missions/missions_table.h"
#include "actions/motion/motion_table.h"
#include "actions/npcs/npcs_table.h"
#include "actions/physics/physics_table.h"
#include "actions/ropes/ropes_table.h"
#include "actions/setup/setup_table.h"

namespace dz {

// A new folder needs both its include above and a call here; without the call its actions are
// never registered.
void addActionTables(ActionRegistry& registry) {
    addAmbienceTable(registry);
    addAnimationTable(registry);
    addCameraTable(registry);
    addControlTable(registry);
    addElementsTable(registry);
    addDevTable(registry);
    addDestructionTable(registry);
    addDraggingTable(registry);
    addFlowTable(registry);
    addLoadingTable(registry);
    addMissionsTable(registry);
    addMotionTable(registry);
    addNpcsTable(registry);
    addPhysicsTable(registry);
    addRopesTable(registry);
    addSetupTable(registry);
}

}  // namespace dz
