#pragma once

#include "devtools/test_level_select.h"

namespace dz::test_level {

/// 20 numbers in 5 rows of 4, on a narrower panel.
Handle<Group> createTestLevelList(std::function<void(int)> onChosen);

}  // namespace dz::test_level
