#pragma once

#include <memory>
#include <string>

#include "engine/core/rect.h"
#include "engine/render/bitmap.h"

struct _PangoLayout;

namespace dz {

enum class TextAlign { Left, Center, Right };

struct TextOptions {
    std::string text;
    /// A family name. Empty, or unknown to this machine, is the app's rounded face.
    std::string font;
    /// The height of an em, in content units.
    double fontSize = 48;
    /// Above 0, the width of the box, at which lines are wrapped.
    double width = 0;
    /// Above 0, the height of the box, at which the text is cut off.
    double height = 0;
    TextAlign align = TextAlign::Left;
    bool isBold = true;
};

/// Text that has been shaped and broken into lines, with fallback fonts and right-to-left scripts seen to.
/// Measures are in content units from the top left of its box, and do not depend on the size it is drawn at.
class TextLayout {
public:
    explicit TextLayout(const TextOptions& options);

    Vec2 size() const { return size_; }
    /// Where a caret stands before the character that begins at this byte. It has no width.
    Rect caretAt(std::size_t byteIndex) const;
    /// How many characters no installed font has, and which are drawn as empty boxes.
    int missingGlyphs() const;
    /// White glyphs on a clear ground, for the given part of the box.
    Bitmap rasterize(const Rect& area, PixelSize pixels) const;

private:
    std::shared_ptr<_PangoLayout> layout_;
    Vec2 size_;
};

}  // namespace dz
