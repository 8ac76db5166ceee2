#pragma once

#include "devtools/base.h"

namespace dz {

/// Shows one of the two level-number pickers, "select" (30 numbers, the default) or "level" (20), and logs the number
/// chosen. The picker stands over the page; removing the page takes it away too.
class TestLevelList final : public TestBase {
public:
    /// The number last chosen; 0 for none.
    int chosen() const { return chosen_; }

private:
    void init(const std::optional<DevPageOptions>& options) override;
    void onRemove() override;

    Handle<Group> picker_;
    int chosen_ = 0;
};

}  // namespace dz
