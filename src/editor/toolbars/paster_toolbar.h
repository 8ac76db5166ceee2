#pragma once

#include "editor/toolbars/palette_toolbar.h"

namespace dz {

/// The toolbar of the sticker step, whose tabs each keep a colour of their own. It starts below the screen.
class PasterToolbar final : public PaletteToolbar {
public:
    PasterToolbar(FreeBuild& page, ColorPanel& colorPanel);

    /// Brings the shared colour panel to the top of `parent`, above both toolbars.
    void setPanelsToTop(Group& parent) const;
};

}  // namespace dz
