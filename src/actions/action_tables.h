#pragma once

namespace dz {

class ActionRegistry;

/// Registers every action type and level script. Each source file of this layer lists its own types at its end, each
/// folder's `*_table.h` lists its files, and this joins the folders.
void addActionTables(ActionRegistry& registry);

}  // namespace dz
