/*
 * Lays out text with Pango and draws it with Cairo. The constructor sets font, alignment, wrapping
 * and text and then measures the result; carets and pictures are later taken from that same
 * layout. Pango counts in whole units of 1/PANGO_SCALE, which are converted on the way in and out.
 */
#include "engine/text/text_layout.h"

#include <pango/pangocairo.h>

#include <fmt/format.h>

namespace dz {
namespace {

constexpr std::string_view APP_FONTS = "Quicksand,WenQuanYi Micro Hei,sans-serif";

// Ties a C object to the function that frees it, so that it is released on every way out of the
// scope.
template <class T, class Free>
auto owned(T* pointer, Free free) {
    return std::unique_ptr<T, Free>(pointer, free);
}

/// Hinting would tie the measures to one size on screen.
auto newUnhintedContext() {
    auto context = owned(pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref);
    const auto options = owned(cairo_font_options_create(), cairo_font_options_destroy);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options.get());
    // Positions rounded to whole units would show as uneven gaps once the layout is drawn at a
    // larger scale.
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    return context;
}

void setFont(PangoLayout* layout, const TextOptions& options) {
    const auto font = owned(pango_font_description_new(), pango_font_description_free);
    const std::string families =
        options.font.empty() ? std::string(APP_FONTS) : fmt::format("{},{}", options.font, APP_FONTS);
    pango_font_description_set_family(font.get(), families.c_str());
    pango_font_description_set_weight(font.get(), options.isBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
    // An absolute size is in device units rather than points, so no screen resolution enters into
    // it. Sizes below 1 are raised to 1.
    pango_font_description_set_absolute_size(font.get(), std::max(options.fontSize, 1.0) * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());
}

Rect toRect(const PangoRectangle& r) {
    return Rect::at(Vec2(r.x, r.y) / PANGO_SCALE, Vec2(r.width, r.height) / PANGO_SCALE);
}

}  // namespace

TextLayout::TextLayout(const TextOptions& options)
    : layout_(pango_layout_new(newUnhintedContext().get()), g_object_unref) {
    // Indexed by the value of `options.align`, so the order here has to match that of its
    // enumerators.
    constexpr PangoAlignment ALIGNMENTS[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    PangoLayout* layout = layout_.get();
    setFont(layout, options);
    pango_layout_set_alignment(layout, ALIGNMENTS[static_cast<int>(options.align)]);
    // Breaks between words, and inside a word only when it does not fit on a line by itself.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    // Without a width the layout does not wrap, and lines are aligned within the longest one.
    if (options.width > 0) pango_layout_set_width(layout, pango_units_from_double(options.width));
    // Invalid bytes are replaced by a substitute character, which can change the length. Pango
    // copies the text, so the temporary may go.
    pango_layout_set_text(layout, owned(g_utf8_make_valid(options.text.c_str(), -1), g_free).get(), -1);

    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const Vec2 needed = toRect(logical).size();
    // A width or height that was asked for stands even when the text needs more.
    size_ = {options.width > 0 ? options.width : needed.x, options.height > 0 ? options.height : needed.y};
}

int TextLayout::missingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(layout_.get());
}

Rect TextLayout::caretAt(std::size_t byteIndex) const {
    // Measured on the layout's own text, which the byte index refers to. An index past the end
    // puts the caret after the last character.
    const std::size_t length = std::string_view(pango_layout_get_text(layout_.get())).size();
    PangoRectangle caret;
    pango_layout_get_cursor_pos(layout_.get(), static_cast<int>(std::min(byteIndex, length)), &caret, nullptr);
    return toRect(caret);
}

Bitmap TextLayout::rasterize(const Rect& area, PixelSize pixels) const {
    const auto surface =
        owned(cairo_image_surface_create(CAIRO_FORMAT_A8, pixels.width, pixels.height), cairo_surface_destroy);
    const auto cairo = owned(cairo_create(surface.get()), cairo_destroy);
    // The area is stretched over all the pixels: 50 units on 100 pixels give a scale of 2. Set
    // before the move, so that the move is in layout units.
    cairo_scale(cairo.get(), pixels.width / area.width(), pixels.height / area.height());
    cairo_move_to(cairo.get(), -area.xMin, -area.yMin);
    pango_cairo_show_layout(cairo.get(), layout_.get());
    // Pending drawing has to reach memory before the bytes are read directly.
    cairo_surface_flush(surface.get());

    Bitmap bitmap(pixels.width, pixels.height);
    const unsigned char* coverage = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    // The data is null when the surface could not be made, and the bitmap then stays as it was
    // constructed.
    for (int y = 0; coverage && y < pixels.height; ++y) {
        // Rows are stepped by the stride, since Cairo may pad them. The coverage becomes the alpha
        // of white.
        for (int x = 0; x < pixels.width; ++x) bitmap.at(x, y) = {255, 255, 255, coverage[y * stride + x]};
    }
    return bitmap;
}

}  // namespace dz

#ifdef __SANITIZE_ADDRESS__
// Fontconfig links its tables by offsets, which the leak checker cannot follow. D-Bus, which SDL opens for a window,
// drops one buffer of its own.
extern "C" const char* __lsan_default_suppressions() {
    // One pattern to a line, each matched against the stack of a leak.
    return "leak:libfontconfig\nleak:libdbus-1";
}

// A program's last line on standard error is its own: the leak checker keeps quiet about what it has suppressed.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
