#pragma once

#include "devtools/base.h"
#include "editor/palettes/level_palettes.h"

namespace dz {

/// The palettes that the editor can build from property-list levels: the blocks above, one colour at a time, and the
/// wheels below, one page at a time. A tap on either shows its next page. In the corner stands the first brick layout.
class TestLevelPalettes final : public TestBase {
public:
    const LevelPalette& blocks() const { return blocks_; }
    const LevelPalette& wheels() const { return wheels_; }

private:
    void init(const std::optional<DevPageOptions>& options) override;
    void onRemove() override;

    PaletteLoaders loaders_;
    LevelPalette blocks_;
    LevelPalette wheels_;
};

}  // namespace dz
