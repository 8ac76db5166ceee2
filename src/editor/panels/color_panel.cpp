/*
 * Shows the colours of a category as a column of cards and reports the one that is pressed. The
 * panel builds a column for each category up front, and `select` decides which is visible. A press
 * goes through `choose`, which plays the sound, moves the tick and calls the callback, while the
 * setters called from outside just move the tick. `dockAt` has to come before any sliding, because
 * the slides and `putAway` reckon from the x that it stores.
 */
#include "editor/panels/color_panel.h"

#include <algorithm>

#include "bricks/catalogue/config.h"
#include "config/asset_paths.h"
#include "config/layout.h"
#include "config/platform.h"
#include "editor/draw_scene.h"
#include "engine/engine.h"
#include "foundation/time/entrances.h"
#include "graphics/image.h"
#include "shell/sound/cut_sound_manager.h"
#include "ui/buttons/switch_button.h"

namespace dz {
namespace {

constexpr Vec2 TABLET_SCALE{1, 0.92}, PHONE_SCALE{1.3, 0.92};
constexpr double CARD_PITCH = 138;
/// From the column's edges to its cards.
constexpr Vec2 CARD_MARGIN{24, 20};

}  // namespace

ColorColumn::ColorColumn(DrawScene& scene, const std::string& category, std::vector<ColorEntry> colors, Vec2 panelScale)
    : scene_(scene), colors_(std::move(colors)) {
    setName(category);
    const int count = static_cast<int>(colors_.size());
    auto& background = images().newImageRect(*this, image("/scene/draw/layout/color-di2.png"));
    // Five cards make 5 * 138 + 2 * 20 = 730, and the shift by half of that lets the background
    // reach from -730 to 0.
    background.setHeight(count * CARD_PITCH + 2 * CARD_MARGIN.y);
    // All columns stand on their origin, and so share one bottom edge.
    background.setY(-background.height() / 2);
    // A finger that just misses a card must not reach the canvas, which would send the panel away.
    background.onTouch([](const TouchEvent& event) { return event.phase == TouchPhase::Began; });

    const Vec2 corner = Vec2{-background.width() / 2, -background.height()} + CARD_MARGIN;
    for (int index = 0; index < count; ++index) {
        SwitchButton& card = addCard(index, panelScale);
        // The half centres a card in its step: the first lies 69 below the corner, the second 207.
        card.setPosition(corner + Vec2{card.width() / 2, (index + 0.5) * CARD_PITCH});
        cards_.push_back(&card);
    }
    // Gives the column a tick from the start, without reporting a choice.
    setColor(0);
}

SwitchButton& ColorColumn::addCard(int index, Vec2 panelScale) {
    const ColorEntry& color = colors_[index];
    // Reads the column's name, so the constructor has to set it before adding cards.
    const bool needsDarkTick = color.name == "white" && name() != "equips/tire";
    const ButtonFace tile{.name = image("/scene/draw/layout/color-white.png")};
    // The panel stretches its two axes differently. Dividing by its scale cancels that, so the
    // tick keeps its shape.
    const ButtonFace tick{
        .name = image(needsDarkTick ? "/scene/draw/layout/icon-gou2-2.png" : "/scene/draw/layout/icon-gou2-1.png"),
        .xScale = layout().IPAD_PRO / panelScale.x,
        .yScale = layout().IPAD_PRO / panelScale.y};

    // The card does not switch by itself; `setColor` does it, which keeps the ticks of the whole
    // column in step. The ticked state has no press handler, so pressing the present colour again
    // reports nothing.
    auto& card =
        ui::newSwitchButton(*this,
                            {{.defaultList = {tile}, .overScale = 1, .onPress = [this, index] { choose(index); }},
                             {.defaultList = {tile, tick}, .overScale = 1}},
                            {.autoSwitch = false});
    card.setName("color:" + color.name);
    // The tile comes first in both faces, so child 0 is what gets coloured, and the tick keeps its
    // own colour.
    for (const int state : {0, 1})
        card.member(state).defaultFace().asGroup()->child(0).as<Shape>()->setFillColor(color.color);
    return card;
}

void ColorColumn::choose(int index) {
    scene_.sounds().blockColor();
    setColor(index);
    if (onSelect) onSelect(colors_[index].name);
}

void ColorColumn::setColor(int index) {
    // The guard also serves `setColorByName`, and comes before the loop so that a bad index leaves
    // the old tick in place.
    if (index < 0 || index >= std::ssize(cards_)) return;
    for (SwitchButton* card : cards_) card->setDefault(card == cards_[index] ? 1 : 0);
}

void ColorColumn::setColorByName(std::string_view colorName) {
    // An unknown name gives the end of the list, such as 5 for five colours, which `setColor`
    // turns down.
    setColor(static_cast<int>(std::ranges::find(colors_, colorName, &ColorEntry::name) - colors_.begin()));
}

void ColorColumn::randomInitColor() {
    // Without a callback the tick stays put too, so that it cannot show a colour nobody was told
    // of.
    if (!onSelect) return;
    const int index = engine().random().integer(0, static_cast<int>(colors_.size()) - 1);
    setColor(index);
    onSelect(colors_[index].name);
}

ColorPanel::ColorPanel(DrawScene& scene) : scene_(scene) {
    setName("color-panel");
    // Has to precede the columns, which are given this scale for their ticks.
    setScaleXY(pf().isTablet() ? TABLET_SCALE : PHONE_SCALE);
    for (const auto& [category, colors] : catalogue().dictionary().getColorsInfo()) {
        columns_.push_back(&add<ColorColumn>(scene, category, colors, scaleXY()));
    }
}

void ColorPanel::attachSelect(const ColorCallback& onSelect) {
    // Replaces the earlier callback, so a toolbar that takes over the panel has to attach its own.
    for (ColorColumn* column : columns_) column->onSelect = onSelect;
}

void ColorPanel::select(std::string_view category) {
    // A category without a column hides them all.
    for (ColorColumn* column : columns_) column->setVisible(column->name() == category);
}

void ColorPanel::setTargetColor(std::string_view category, std::string_view colorName) {
    // Has to come first, as the loop finds its column by visibility.
    select(category);
    for (ColorColumn* column : columns_) {
        if (column->isVisible()) column->setColorByName(colorName);
    }
}

void ColorPanel::setColor(int index) {
    // Hidden columns are set as well; one with too few cards keeps its tick.
    for (ColorColumn* column : columns_) column->setColor(index);
}

void ColorPanel::randomInitColor() {
    // Hidden columns report too, so a shared callback is called once per column.
    for (ColorColumn* column : columns_) column->randomInitColor();
}

void ColorPanel::dockAt(Vec2 corner) {
    // Moves by the difference: with the corner now at (100, 40) and wanted at (500, 300), the
    // panel shifts by (400, 260).
    translate(corner - contentBounds().bottomRight());
    shownX_ = x();
}

void ColorPanel::slideIn(Millis time, Millis delay) {
    // Aims at the stored x, not the present one, which may lie anywhere along a slide.
    objectTransIn(*this, {.time = time, .delay = delay, .x = shownX_, .transMgr = &scene_.transMgr});
}

void ColorPanel::slideOut(Millis time) {
    objectTransOut(*this, {.time = time, .x = shownX_ + contentWidth(), .transMgr = &scene_.transMgr});
}

void ColorPanel::putAway() {
    // The same place that `slideOut` ends at. No transition runs here, so the flag is set by hand.
    setX(shownX_ + contentWidth());
    ensure<TransFlag>().isShown = false;
}

}  // namespace dz
