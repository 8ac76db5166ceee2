/*
 * Loads two palettes, fits each to the screen's width, lays a tray behind it and writes the name
 * of its visible page above. A tap on palette or tray goes through showNext, which finds the
 * visible page, shows the following one and rewrites the caption. The tap handlers refer to
 * `blocks_` and `wheels_` themselves, so these must stay in place while the layer can be tapped.
 * The loaders are kept in `loaders_` until onRemove.
 */
#include "devtools/test_level_palettes.h"

#include <algorithm>

#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/display/text.h"
#include "foundation/display/world.h"
#include "level/plist/level_helper_loader.h"

namespace dz {
namespace {

constexpr Color BACKGROUND = Color::grey(0.93);
constexpr Color TRAY = Color::grey(1, 0.8);
constexpr Color CAPTION = Color::grey(0.25);
constexpr double TRAY_PADDING = 50;
constexpr double MARGIN = 160;
constexpr double CAPTION_SIZE = 56;
constexpr double CAPTION_GAP = 120;
constexpr double BRICKS_SCALE = 0.4;

/// Fits the palette into the screen's width and puts it at `y`, with a caption above that names its page.
void place(LevelPalette& palette, double y, Text& caption) {
    const Layout& screen = layout();
    // Dividing by the present scale gives the unscaled width: 1500 on screen at scale 0.5 is 3000,
    // and with 2400 of room the new scale is 0.8. The palette is never enlarged, and the lower
    // bounds keep both divisions away from zero.
    const double width = palette.layer->contentWidth() / std::max(palette.layer->xScale(), 1e-9);
    palette.layer->setScale(std::min(1.0, (screen.AW - 2 * MARGIN) / std::max(width, 1.0)));
    palette.layer->setPosition({screen.CX, y});
    caption.setPosition({screen.CX, y - palette.layer->contentHeight() / 2 - CAPTION_GAP});
}

/// Shows the page after the one showing, round again after the last.
void showNext(const LevelPalette& palette, Text& caption, std::string_view what) {
    const auto showing =
        std::ranges::find_if(palette.pages, [](const auto& page) { return page && page->isVisible(); });
    // Of three pages, index 1 leads to 2 and index 2 back to 0; when none is visible, the first
    // comes next.
    const size_t next =
        showing == palette.pages.end() ? 0 : (showing - palette.pages.begin() + 1) % palette.pages.size();
    const std::string name = palette.pages[next]->name();
    palette.setVisible(name);
    caption.setText(fmt::format("{}: {}", what, name));
}

}  // namespace

void TestLevelPalettes::init(const std::optional<DevPageOptions>&) {
    const Layout& screen = layout();
    layer->add<RectShape>(Vec2{screen.R - screen.L, screen.B - screen.T}, BACKGROUND).setPosition(screen.center());

    blocks_ = loadAllBlocks(loaders_, *layer);
    wheels_ = loadAllWheels(loaders_, *layer);
    struct Row {
        LevelPalette& palette;
        std::string_view what;
        double y;
        const char* name;
    };
    for (const Row& row : {Row{blocks_, "blocks", screen.CY - screen.AH / 5, "level_palette_blocks"},
                           Row{wheels_, "wheels", screen.CY + screen.AH / 5, "level_palette_wheels"}}) {
        // The size is a placeholder, as the tray can be measured only once place() has scaled the
        // palette.
        auto& tray = layer->add<RectShape>(Vec2{1, 1}, TRAY);
        auto& caption = layer->add<Text>(TextOptions{.text = {}, .fontSize = CAPTION_SIZE});
        caption.setFillColor(CAPTION);
        place(row.palette, row.y, caption);
        // Added last, the tray would cover the palette; at the palette's own index it goes
        // beneath.
        layer->insert(row.palette.layer->parent()->indexOf(*row.palette.layer), tray);
        const Rect box = row.palette.layer->contentBounds();
        tray.setWidth(box.width() + 2 * TRAY_PADDING);
        tray.setHeight(box.height() + 2 * TRAY_PADDING);
        tray.setPosition(box.center());
        const auto showing =
            std::ranges::find_if(row.palette.pages, [](const auto& page) { return page->isVisible(); });
        caption.setText(fmt::format("{}: {}", row.what, (*showing)->name()));
        row.palette.layer->setName(row.name);
        // Bound to the member, not to `row`, which is gone after the loop; `what` is copied for
        // the same reason.
        const LevelPalette& palette = row.palette;
        const std::string what(row.what);
        const auto next = [&palette, &caption, what](const TapEvent&) {
            showNext(palette, caption, what);
            return true;
        };
        row.palette.layer->onTap(next);
        tray.onTap(next);
    }

    auto& bricks = layer->add<Group>();
    bricks.setName("bricks_layout");
    loaders_.push_back(loadBricksLayout(bricks, 1));
    display::centeringDisplayGroup(bricks);
    bricks.setScale(BRICKS_SCALE);
    // Measured after scaling, so the group's left and bottom edges end up exactly MARGIN from the
    // screen's.
    const Vec2 size = bricks.contentBounds().size();
    bricks.setPosition({screen.L + MARGIN + size.x / 2, screen.B - MARGIN - size.y / 2});
    auto& caption = layer->add<Text>(TextOptions{.text = "bricks: layout1", .fontSize = CAPTION_SIZE});
    caption.setFillColor(CAPTION);
    caption.setPosition({bricks.x(), bricks.y() - size.y / 2 - CAPTION_GAP / 2});
}

void TestLevelPalettes::onRemove() {
    // The list is emptied before the first loader goes, so nothing that runs during the removal
    // finds a half-removed list.
    for (auto& loader : std::exchange(loaders_, {})) loader->removeSelf();
    TestBase::onRemove();
}

}  // namespace dz
