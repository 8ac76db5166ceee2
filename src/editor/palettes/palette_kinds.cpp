// The three ways in which a palette gets its pictures. Sheets are loaded with the palette where they can be, so that
// they have been decoded by the time that its tab is opened.
#include "bricks/attachments/train_attachment_manager.h"
#include "bricks/catalogue/brick_name.h"
#include "bricks/views/pictures/colored_block_thumb.h"
#include "config/app_config.h"
#include "config/platform.h"
#include "editor/palettes/palette.h"
#include "engine/display/text.h"
#include "foundation/json/json_reader.h"
#include "foundation/storage/assets_manager.h"
#include "graphics/image.h"

namespace dz {
namespace {

constexpr double PHONE_SCALE = 1.1;
/// The least width and height of a card's touch area.
constexpr double MIN_TOUCH = 130, MIN_TOUCH_PLAIN = 120;
constexpr double LEVEL_LABEL_SIZE = 32;
constexpr Color LEVEL_LABEL_COLOR{1, 0, 0, 0.5};

std::string inColor(const std::string& key, std::string_view colorName) {
    // A key whose colour field is something other than white keeps its name in all colours.
    return brickField(key, COLOR_FIELD) == "white" ? withBrickField(key, COLOR_FIELD, colorName) : key;
}

void fillFrom(const NamedSheet& sheet, std::string_view frameName, DisplayObject& picture) {
    // The picture has to be a shape, as the cast is not checked.
    picture.as<Shape>()->setFill(sheet.sheet->frame(sheet.indexOf(frameName)));
}

// Paints all colours from one sheet of layers, so a change of colour sets tints and loads nothing.
// Elements without a layer list get a plain rectangle, which `fill` tells apart by its type and
// paints from the uncoloured sheet.
class TintPalette final : public Palette {
public:
    // The base is constructed first, and has to be, since `sheetPath` reads the tab stored there.
    explicit TintPalette(const TabInfo& tab) : Palette(tab), pieces_(images().loadSheet(sheetPath("/pieces.json"))) {
        const JsonReader layerLists = readPackagedJson(sheetPath("/dict.json"));
        std::vector<Rect> frames;
        // Listed in the order of the frame numbers, so that a frame's number is also its place
        // here.
        for (int i = 0; i < pieces_.sheet->numFrames(); ++i) frames.push_back(pieces_.sheet->frameRect(i));

        for (const Element& element : readElements()) {
            // Machines are wrapped whatever their size, because `addLevelLabel` needs a card that
            // is a group.
            const bool isMachine = pasterIsMachine(element.key);
            if (const JsonReader layers = layerLists[element.key]; layers.isPresent()) {
                auto& thumb = add<ColoredBlockThumb>(element.key, parseLayerList(layers), frames, pieces_.frameIndex);
                addItem(element, thumb, MIN_TOUCH, isMachine);
            } else {
                // Loaded once, for the first element that needs it. `fill` can therefore
                // dereference it for such items without asking.
                if (!uncolored_) uncolored_ = images().loadSheet(sheetPath("/normal.json"));
                addItem(element, add<RectShape>(element.size), MIN_TOUCH, isMachine);
            }
            // Has to follow `addItem` directly, because the label goes onto the last item.
            if (isMachine && appConfig().testMode) addLevelLabel(element);
        }
    }

private:
    void fill(const ColorEntry& color) override {
        // The colour named "texture" means no tint at all, so the layers keep the colours of the
        // sheet.
        const std::optional<Color> tint = color.name == "texture" ? std::nullopt : std::optional(color.color);
        for (const Item& item : items()) {
            if (auto* thumb = item.picture->as<ColoredBlockThumb>()) {
                thumb->setFillAndColor(*pieces_.sheet, tint, color.name);
            } else {
                fillFrom(*uncolored_, item.key, *item.picture);
            }
            // The attachment takes the coloured brick name, while the key stays available for
            // finding the uncoloured frame.
            item.card->ensure<PaletteCard>().name = inColor(item.key, color.name);
        }
    }

    /// Tells testers which level the machine is driven on, along the bottom of the card's picture: below it, the card
    /// would grow past the strip, into the row of tabs on a tablet.
    void addLevelLabel(const Element& element) {
        const MachineDefinition* machine = attachmentTable().machineOf(element.key);
        if (!machine) return;
        // "a/b/c" gives "c". Without a slash `rfind` returns `npos`, to which adding 1 gives 0, so
        // the whole text is kept.
        const std::string level = machine->levelType.substr(machine->levelType.rfind('/') + 1);
        auto& label =
            items().back().card->asGroup()->add<Text>(TextOptions{.text = level, .fontSize = LEVEL_LABEL_SIZE});
        label.setFillColor(LEVEL_LABEL_COLOR);
        // On a picture 200 high a label of 40 gets y = 80 and so ends at 100, the picture's lower
        // edge.
        label.setY((element.size.y - label.height()) / 2);
    }

    NamedSheet pieces_;
    // Stays empty when all elements have layers.
    std::optional<NamedSheet> uncolored_;
};

// Has a separate sheet for each colour, so nothing can be painted or loaded until the colour is
// known. The constructor makes empty rectangles, and each filling loads the sheet it needs.
class SheetPalette final : public Palette {
public:
    explicit SheetPalette(const TabInfo& tab) : Palette(tab) {
        for (const Element& element : readElements()) addItem(element, add<RectShape>(element.size), MIN_TOUCH);
    }

private:
    void fill(const ColorEntry& color) override {
        // For "blocks/normal" in red this is "assets/images/sprite/blocks/normal/red.json".
        const NamedSheet colored = images().loadSheet(sheetPath("/" + color.name + ".json"));
        std::optional<NamedSheet> uncolored;
        for (const Item& item : items()) {
            const std::string name = inColor(item.key, color.name);
            if (colored.frameIndex.contains(name)) {
                fillFrom(colored, name, *item.picture);
                item.card->ensure<PaletteCard>().name = name;
            } else {
                // A card that the colour's sheet lacks is shown by its key from the uncoloured
                // sheet, which is loaded at most once in a filling.
                if (!uncolored) uncolored = images().loadSheet(sheetPath("/normal.json"));
                fillFrom(*uncolored, item.key, *item.picture);
            }
        }
    }
};

// Replaces `showColor` as a whole, because the base version looks the colour up first and a plain
// palette has none to find.
class PlainPalette final : public Palette {
public:
    // Without a slash the path names a file beside the category's folder, not one inside it.
    explicit PlainPalette(const TabInfo& tab) : Palette(tab), sheet_(images().loadSheet(sheetPath(".json"))) {
        for (const Element& element : readElements()) addItem(element, add<RectShape>(element.size), MIN_TOUCH_PLAIN);
    }

    void showColor(const std::string&, bool) override {
        // The first call finds false and paints; later ones return at once, even when forced.
        if (std::exchange(isFilled_, true)) return;
        for (const Item& item : items()) fillFrom(sheet_, item.key, *item.picture);
    }

private:
    NamedSheet sheet_;
    bool isFilled_ = false;
};

Palette& addPalette(Group& parent, const TabInfo& tab) {
    if (tab.kind == PaletteKind::Plain) return parent.add<PlainPalette>(tab);
    if (tab.kind == PaletteKind::Sheet) return parent.add<SheetPalette>(tab);
    // Tint and Texture share this class. They differ in `Palette::open`, which asks for white when
    // the kind is Texture.
    return parent.add<TintPalette>(tab);
}

}  // namespace

Palette& createLayoutFromPSD(Group& parent, const TabInfo& tab) {
    Palette& palette = addPalette(parent, tab);
    const double scale = tab.scale * (pf().isPhone() ? PHONE_SCALE : 1);
    palette.setScale(scale);
    // The bounds are in the palette's own units, hence the factor: a centre at (300, 50) with a
    // scale of 1.1 puts the palette at (-330, -55). An empty palette falls back on an empty
    // rectangle.
    palette.setPosition(-palette.localBounds().value_or(Rect{}).center() * scale);
    return palette;
}

}  // namespace dz
