#pragma once

#include "engine/display/shape.h"
#include "engine/text/text_layout.h"

namespace dz {

/// Text in the fill colour, centred on its position like any shape. It stays sharp at any scale.
class Text : public Shape {
public:
    explicit Text(TextOptions options);

    const std::string& text() const { return options_.text; }
    void setText(std::string text);
    double fontSize() const { return options_.fontSize; }
    void setFontSize(double size);
    const TextLayout& layout() const { return layout_; }

    void draw(Painter& painter, const Placement& placement) const override;

private:
    void layOut();
    /// The box, with room for the glyphs that reach out of it.
    Rect inkArea() const;
    void rasterize(double pixelsPerUnit) const;

    TextOptions options_;
    TextLayout layout_;
    mutable TextureRef glyphs_;
    mutable double glyphScale_ = 0;
};

}  // namespace dz
