#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bricks/catalogue/blocks_info_dict.h"
#include "engine/display/group.h"

namespace dz {

class DrawScene;
class SwitchButton;

using ColorCallback = std::function<void(const std::string& colorName)>;

/// The colours of one category, one card under the other; it is named after the category. Cards count from 0.
class ColorColumn final : public Group {
public:
    /// `panelScale` is what the column will be shown at, which its ticks make up for.
    ColorColumn(DrawScene& scene, const std::string& category, std::vector<ColorEntry> colors, Vec2 panelScale);

    // These two tick a card without sound or callback. One that is not there changes nothing.
    void setColor(int index);
    void setColorByName(std::string_view colorName);
    /// Ticks any card and reports it, if there is a callback.
    void randomInitColor();

    ColorCallback onSelect;

private:
    SwitchButton& addCard(int index, Vec2 panelScale);
    void choose(int index);

    DrawScene& scene_;
    std::vector<ColorEntry> colors_;
    std::vector<SwitchButton*> cards_;
};

/// The colours at the right edge of the free build: a column for every category, of which one is shown. The brick
/// toolbar makes it, and takes turns with the sticker toolbar in using it.
class ColorPanel final : public Group {
public:
    explicit ColorPanel(DrawScene& scene);

    void attachSelect(const ColorCallback& onSelect);
    void select(std::string_view category);
    /// Shows the category's column, with that colour ticked.
    void setTargetColor(std::string_view category, std::string_view colorName);
    void setColor(int index);
    void randomInitColor();

    /// Puts its bottom right corner there, which becomes the place that it slides in to.
    void dockAt(Vec2 corner);
    void slideIn(Millis time, Millis delay = {});
    void slideOut(Millis time);
    /// Out of sight at once.
    void putAway();

private:
    DrawScene& scene_;
    std::vector<ColorColumn*> columns_;
    double shownX_ = 0;
};

}  // namespace dz
