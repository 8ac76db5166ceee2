/*
 * Keeps what palettes have in common: the colours of their category, the present colour and the
 * list of cards. A derived class reads the elements, adds an item for each and paints the pictures
 * in `fill`. `showColor` calls `fill` when there is something to change, while `setPendingColor`
 * notes the colour and leaves the painting to `open`. The free functions at the end give a small
 * picture a larger touch area and put the cards into a scrolling list.
 */
#include "editor/palettes/palette.h"

#include <algorithm>

#include "bricks/catalogue/config.h"
#include "engine/engine.h"
#include "foundation/json/json_reader.h"
#include "foundation/storage/assets_manager.h"
#include "ui/lists/drag_scroll_list.h"
#include "ui/touch_area.h"

namespace dz {
namespace {

constexpr const char* WHITE = "white";
/// How far above the middle of its list a row of cards lies.
constexpr double CARD_LIFT = 20;
/// How far apart a colour's strongest and weakest channel lie at least, for it to read as a colour at all.
constexpr double LIVELY_SPREAD = 0.25;

/// Neither white, grey nor black: a strip in one of those would look unpainted, or burnt.
bool isLively(const Color& color) {
    // Channels of 1, 0.9 and 0.2 lie 0.8 apart and pass; those of a grey lie 0 apart. A spread of
    // exactly 0.25 does not pass.
    return std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b}) > LIVELY_SPREAD;
}

}  // namespace

Palette::Palette(TabInfo tab) : tab_(std::move(tab)) {
    setName("palette");
    // A plain palette needs no entry in the catalogue; its colour list and present colour stay
    // empty.
    if (tab_.kind == PaletteKind::Plain) return;

    const auto& categories = catalogue().dictionary().getColorsInfo();
    const auto found = categories.find(tab_.name);
    require(found != categories.end(), "the category {} has no colours", tab_.name);
    colors_ = found->second;

    // Filtered in a copy, so that `colors_` still has white and the greys for `foundColor`.
    std::vector<ColorEntry> bright = colors_;
    std::erase_if(bright, [](const ColorEntry& color) { return color.name == WHITE || !isLively(color.color); });
    // A category with nothing lively draws from all its colours, so the random choice has
    // something to pick.
    if (bright.empty()) bright = colors_;
    currentColor_ = bright.at(engine().random().integer(0, static_cast<int>(bright.size()) - 1)).name;
}

const ColorEntry* Palette::foundColor(std::string_view colorName) const {
    const auto found = std::ranges::find(colors_, colorName, &ColorEntry::name);
    return found == colors_.end() ? nullptr : &*found;
}

void Palette::showColor(const std::string& colorName, bool force) {
    const ColorEntry* color = foundColor(colorName);
    // The constructor picks a colour without painting it, so the first filling in that colour has
    // to be forced.
    if (!color || (colorName == currentColor_ && !force)) return;
    fill(*color);
    currentColor_ = color->name;
    isPending_ = false;
}

void Palette::setPendingColor(const std::string& colorName) {
    if (!foundColor(colorName) || colorName == currentColor_) return;
    currentColor_ = colorName;
    isPending_ = true;
}

void Palette::open() {
    // `isPending_` starts out true, which forces the first filling. After that, opening again in
    // the same colour does no work.
    showColor(tab_.kind == PaletteKind::Texture ? WHITE : currentColor_, isPending_);
}

std::vector<Palette::Element> Palette::readElements() const {
    std::vector<Element> elements;
    const JsonReader file = readPackagedJson(fmt::format("assets/layout/{}.json", tab_.json));
    for (const JsonReader& child : file["layout"][0]["children"].items()) {
        elements.push_back({child["key"].text(), child.vec2(), {child["width"].number(), child["height"].number()}});
    }
    // The order matters to `addItem`, which treats the first element as the leftmost card.
    // Elements with equal x keep the order of the file.
    std::ranges::stable_sort(elements, {}, [](const Element& element) { return element.position.x; });
    return elements;
}

std::string Palette::sheetPath(std::string_view fileName) const {
    return fmt::format("assets/images/sprite/{}{}", tab_.name, fileName);
}

void Palette::addItem(const Element& element, DisplayObject& picture, double minimum, bool isAlwaysWrapped) {
    picture.setSize(element.size);
    // One short side is enough: 100 by 150 with a minimum of 130 is wrapped, and its area becomes
    // 130 by 150.
    const bool isWrapped = isAlwaysWrapped || element.size.x < minimum || element.size.y < minimum;
    DisplayObject& card = isWrapped ? wrapInTouchArea(picture, element.size, minimum, items_.empty()) : picture;
    card.setName(element.key);
    // Set after the wrapping, so that it moves the wrapper while the picture stays at the
    // wrapper's origin.
    card.setPosition(element.position);
    card.attach<PaletteCard>(element.key);
    items_.push_back({element.key, &card, &picture});
}

Group& wrapInTouchArea(DisplayObject& picture, Vec2 size, double minimum, bool growsRightOnly) {
    auto& wrapper = picture.parent()->add<Group>();
    wrapper.insert(picture);
    const Vec2 area{std::max(size.x, minimum), std::max(size.y, minimum)};
    // A picture 100 wide with a minimum of 130 gets its area shifted by 15, so that all the extra
    // width lies on its right.
    ui::addTouchArea(wrapper, area, {growsRightOnly ? (area.x - size.x) / 2 : 0, 0});
    return wrapper;
}

DragScrollList& createScrollView(Group& parent, Vec2 size, ListPadding padding, Group& cards, double oy) {
    auto& list = ui::newHorizontalList(parent, size, padding);
    list.insertContent(cards, true);
    // Relative to where the cards stand once inserted: an `oy` of 0 raises them by 20, one of 30
    // lowers them by 10.
    cards.translate({0, oy - CARD_LIFT});
    return list;
}

}  // namespace dz
