#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "actions/mini_games/tools/controller_base.h"

namespace dz {

/// The controller tools by the names that level data gives them ("controller_base", "controller_steer", ...). Null for
/// a name that no row has.
std::unique_ptr<ControllerBase> makeTool(std::string_view type, Control& game,
                                         std::vector<Handle<DisplayObject>> targets, std::string ui);

}  // namespace dz
