#pragma once

#include "devtools/base.h"

namespace dz {

/// Two blocks, a small one standing in a large one's top edge, each with the outline traced from its picture shown as
/// dots; logs whether the two outlines overlap.
class TestBlocksLayout final : public TestBase {
public:
    static constexpr const char* LARGE = "blocks-block-white-8";
    static constexpr const char* SMALL = "blocks-block-white-1";
    static constexpr double COARSENESS = 4;
    /// Whether the outlines overlap, once the page is built.
    std::optional<bool> overlap;

    Handle<DisplayObject> large, small;

private:
    void init(const std::optional<DevPageOptions>& options) override;
};

}  // namespace dz
