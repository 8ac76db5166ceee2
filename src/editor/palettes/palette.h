#pragma once

#include <string>
#include <vector>

#include "bricks/catalogue/blocks_info_dict.h"
#include "engine/display/group.h"
#include "ui/lists/scroll_motion.h"

namespace dz {

class DragScrollList;

/// How a palette gets its pictures.
enum class PaletteKind {
    Plain,    ///< One sheet, in its own colours.
    Tint,     ///< Layers that are tinted with the chosen colour.
    Texture,  ///< The same, but always shown in white: the wheels.
    Sheet,    ///< One sheet for each colour.
};

/// One tab of a toolbar.
struct TabInfo {
    std::string json;  ///< The name of its layout file.
    std::string name;  ///< Its category, such as "blocks/normal".
    int tabId = 1;     ///< The number of its icon.
    PaletteKind kind = PaletteKind::Plain;
    double oy = 0;  ///< How far its cards lie below their usual line.
    double scale = 1;

    /// Whether the colour panel is shown with it.
    bool hasColor() const { return kind == PaletteKind::Tint || kind == PaletteKind::Sheet; }
};

/// An attachment of every card of a palette. The card itself is named by its key in the layout, whatever its colour.
struct PaletteCard {
    std::string name;  ///< The brick name of the piece that it gives.
};

/// The cards of one tab, from left to right. They have no pictures until `showColor` is first called.
class Palette : public Group {
public:
    /// Random at first, but a lively one: never white, grey or black. Empty for a plain palette.
    const std::string& currentColor() const { return currentColor_; }
    /// Null when the category lacks it.
    const ColorEntry* foundColor(std::string_view colorName) const;

    /// Fills the cards in a colour and renames them. The present colour, unless forced, and one that the category
    /// lacks change nothing.
    virtual void showColor(const std::string& colorName, bool force = false);
    /// Takes a colour without the work of filling, which waits for `open`.
    void setPendingColor(const std::string& colorName);
    /// Makes the cards ready to be seen.
    void open();

protected:
    /// An entry of the layout file.
    struct Element {
        std::string key;
        Vec2 position, size;
    };
    struct Item {
        std::string key;
        DisplayObject* card;
        DisplayObject* picture;
    };

    explicit Palette(TabInfo tab);

    const TabInfo& tab() const { return tab_; }
    const std::vector<Item>& items() const { return items_; }
    std::vector<Element> readElements() const;
    /// The path of a file in the category's folder of sheets.
    std::string sheetPath(std::string_view fileName) const;
    /// Turns a child into the element's card, with a touch area of at least `minimum` each way.
    void addItem(const Element& element, DisplayObject& picture, double minimum, bool isAlwaysWrapped = false);
    virtual void fill(const ColorEntry& /*color*/) {}

private:
    TabInfo tab_;
    std::vector<ColorEntry> colors_;
    std::vector<Item> items_;
    std::string currentColor_;
    bool isPending_ = true;
};

/// Builds the tab's palette, centred on the parent's origin.
Palette& createLayoutFromPSD(Group& parent, const TabInfo& tab);
/// Puts a group of cards into a new horizontal list, not yet rendered, with its left edge on the list's.
DragScrollList& createScrollView(Group& parent, Vec2 size, ListPadding padding, Group& cards, double oy);
/// Wraps a picture, which stands at its parent's origin, in a group with a touch area of at least `minimum` each way.
Group& wrapInTouchArea(DisplayObject& picture, Vec2 size, double minimum, bool growsRightOnly = false);

}  // namespace dz
