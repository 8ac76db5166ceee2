#pragma once

#include "editor/toolbars/palette_toolbar.h"

namespace dz {

/// The toolbar of the brick step: six tabs of bricks, then wheels, baffles and machines. A colour picked on one tab
/// holds for all.
class BlockToolbar final : public PaletteToolbar {
public:
    explicit BlockToolbar(FreeBuild& page);

    /// The opening: the palette slides up and rolls past, and then the colours come in.
    void createHint();

private:
    void onColor(const std::string& colorName) override;
};

}  // namespace dz
