#include "actions/action_tables.h"
#include "app/registries/registries.h"
#include "level/action/action_registry.h"

namespace dz {

void registerActions() {
    addActionTables(actionRegistry());
}

}  // namespace dz
