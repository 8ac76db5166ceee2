/*
 * Opens one of the two pickers and keeps its handle, because the picker is added to the stage, not
 * to this page's layer.
 */
#include "devtools/test_level_list.h"

#include "devtools/test_level.h"
#include "devtools/test_level_select.h"

namespace dz {

void TestLevelList::init(const std::optional<DevPageOptions>& options) {
    const auto onChosen = [this](int number) {
        chosen_ = number;
        log("chosen", number);
    };
    const bool isShort = options && options->experiment == "level";
    picker_ = isShort ? test_level::createTestLevelList(onChosen) : test_level_select::createTestLevelList(onChosen);
}

void TestLevelList::onRemove() {
    // A choice or the close button may have removed it already.
    if (picker_) picker_->removeSelf();
    TestBase::onRemove();
}

}  // namespace dz
