/*
 * Loads the editor's block and wheel palettes and a layout of bricks, and compares them with the
 * packaged layout files. The shipped cards are read straight from JSON, so names, order and
 * spacing are checked against the data and not against the loader's own view of it. The palette
 * tests collect the loaders they cause in one list, which the fixture empties of its objects at
 * the end. The bricks tests hold a single loader and also look at the pixels drawn.
 */
#include "editor/palettes/level_palettes.h"
#include "bricks/catalogue/color_list.h"
#include "editor/palettes/palette.h"
#include "engine/physics/physics.h"
#include "foundation/storage/assets_manager.h"
#include "level/level_object.h"
#include "level/plist/level_helper_loader.h"
#include "level/plist/lh_layer.h"
#include "level/plist/lh_sprite.h"
#include "support/engine/pixel_test.h"

namespace dz {
namespace {

using testing::ElementsAreArray;

struct Card {
    std::string key;
    double x;
};

/// The cards of a shipped palette, left to right.
std::vector<Card> shippedCards(const std::string& layout) {
    // The cards are the children of the file's first layout entry, and their order there is the
    // order that the tests expect.
    const JsonReader children = readPackagedJson(fmt::format("assets/layout/{}.json", layout))["layout"][0]["children"];
    std::vector<Card> cards;
    for (size_t i = 0; i < children.size(); ++i)
        cards.push_back({children[i]["key"].text(), children[i]["x"].number()});
    return cards;
}

std::vector<std::string> keys(const std::vector<Card>& cards) {
    std::vector<std::string> list;
    for (const Card& card : cards) list.push_back(card.key);
    return list;
}

// Reads the names through the level data attached to each object, in the order of the list.
std::vector<std::string> namesOf(const ObjectList& objects) {
    std::vector<std::string> list;
    for (const auto& object : objects) list.push_back(levelObject(*object).lhUniqueName);
    return list;
}

class LevelPalettesTest : public EngineTest {
protected:
    // The loaders have to be told to remove what they loaded, even when a test stops early at a
    // failed assertion. A test that removes one itself must also clear the list, so that it is not
    // removed twice.
    ~LevelPalettesTest() override {
        for (auto& loader : loaders) loader->removeSelf();
    }
    PaletteLoaders loaders;
};

TEST_F(LevelPalettesTest, TheBlocksShowTheShippedCardsInEveryColour) {
    const std::vector<Card> shipped = shippedCards("1");
    ASSERT_FALSE(shipped.empty());
    const LevelPalette palette = loadAllBlocks(loaders, stage(), 0.5);
    Group& white = *palette.page("white");
    const ObjectList cards = white.childHandles();
    EXPECT_THAT(namesOf(cards), ElementsAreArray(keys(shipped)));
    // Where the shipped palette has them, along one line.
    for (size_t i = 1; i < cards.size(); ++i) {
        // Compared as distances from the first card, so the palette may stand anywhere. The half
        // scale sits on the layer and does not show in the cards' own x.
        EXPECT_NEAR(cards[i]->x() - cards[0]->x(), shipped[i].x - shipped[0].x, 1e-6) << shipped[i].key;
        EXPECT_EQ(cards[i]->y(), cards[0]->y());
    }
    EXPECT_EQ(palette.layer->xScale(), 0.5);
    EXPECT_EQ(palette.pages.size(), COLOR_LIST.size());

    // Every other colour has the same cards in its own colour, and the palette opens on yellow.
    Group& red = *palette.page("red");
    std::vector<std::string> reds;
    // The search includes both hyphens and the replacement skips the first: in "a-white-b" the
    // match is at 1, five letters from 2 are replaced, and "a-red-b" results. Every shipped key
    // must contain the mark, since a failed search plus 1 wraps round to 0 and would overwrite the
    // start of the name.
    for (std::string key : keys(shipped)) reds.push_back(key.replace(key.find("-white-") + 1, 5, "red"));
    EXPECT_THAT(namesOf(red.childHandles()), ElementsAreArray(reds));
    // One card deep in the row stands for the rest; the row needs at least four.
    EXPECT_NEAR(red.child(3).x(), cards[3]->x(), 1e-6);
    EXPECT_EQ(red.child(3).xScale(), cards[3]->xScale());
    // The items cover the cards of all pages, hidden ones included.
    EXPECT_EQ(palette.items.size(), shipped.size() * COLOR_LIST.size());
    for (const auto& page : palette.pages) EXPECT_EQ(page->isVisible(), page->name() == "yellow") << page->name();
    palette.setVisible("red");
    EXPECT_TRUE(red.isVisible());
    EXPECT_FALSE(palette.page("yellow")->isVisible());
    // An unknown name changes nothing, so the page shown before stays visible.
    palette.setVisible("no such colour");
    EXPECT_TRUE(red.isVisible());
}

TEST_F(LevelPalettesTest, TheWheelsShowTheShippedCardsOverThreePages) {
    const std::vector<std::string> shipped = keys(shippedCards("2"));
    const LevelPalette palette = loadAllWheels(loaders, stage());
    ASSERT_EQ(palette.pages.size(), 3u);
    std::vector<std::string> all;
    for (const auto& page : palette.pages) {
        const std::vector<std::string> names = namesOf(page->childHandles());
        EXPECT_FALSE(names.empty()) << page->name();
        // The pages are joined in order, so comparing the result with the shipped list shows that
        // no card is lost, doubled or moved between pages.
        all.insert(all.end(), names.begin(), names.end());
        // The pages take turns in one place, so their middles must agree to within one unit,
        // however many cards each has.
        EXPECT_NEAR(page->contentBounds().center().x, palette.pages[0]->contentBounds().center().x, 1) << page->name();
    }
    EXPECT_THAT(all, ElementsAreArray(shipped));
    EXPECT_THAT(namesOf(palette.items), ElementsAreArray(shipped));
    EXPECT_TRUE(palette.page("1")->isVisible());
    EXPECT_FALSE(palette.page("2")->isVisible());
}

TEST_F(LevelPalettesTest, OneLayoutIsItsSpritesAndGoesWithItsLoader) {
    // Counted before loading, to show at the end that nothing was left on the stage.
    const int children = stage().numChildren();
    const LevelPalette palette = loadBlocksLayout(loaders, stage(), 1);
    EXPECT_THAT(namesOf(palette.items), ElementsAreArray(keys(shippedCards("1"))));
    ASSERT_EQ(loaders.size(), 1u);
    loaders.front()->removeSelf();
    loaders.clear();
    // The sprites and their page go with the loader, and the palette, though const, answers null
    // for the page. Its layer outlives the loader and is removed separately.
    EXPECT_EQ(palette.page("1"), nullptr);
    palette.layer->removeSelf();
    EXPECT_EQ(stage().numChildren(), children);
}

class BricksLayoutTest : public PixelTest {
protected:
    ~BricksLayoutTest() override {
        // Null when no layout was loaded, as after the load that throws.
        if (loader) loader->removeSelf();
    }
    std::unique_ptr<LevelHelperLoader> loader;
};

TEST_F(BricksLayoutTest, TheLayoutStandsInItsGroupAsDrawnWithoutBodies) {
    physics().start();
    // Counted after the start, so that bodies belonging to the world itself are not put down to
    // the layout.
    const int bodies = physics().bodyCount();
    loader = loadBricksLayout(scene, 1);
    LHLayer& layer = *loader->layer;
    EXPECT_EQ(layer.parent(), &scene);
    EXPECT_EQ(layer.position(), Vec2(0, 0));
    const ObjectList bricks = layer.allSprites();
    ASSERT_GE(bricks.size(), 4u);
    for (const auto& brick : bricks) {
        // The cast to a reference throws if a sprite is of another class, which fails the test as
        // well.
        EXPECT_FALSE(dynamic_cast<LHSprite&>(*brick).body()) << levelObject(*brick).lhUniqueName;
    }
    EXPECT_EQ(physics().bodyCount(), bodies);

    // Shrunk into the box: a red brick of the bottom row shows red where its middle is, and nothing is drawn beside it.
    const auto red = std::ranges::find_if(
        bricks, [](const auto& brick) { return levelObject(*brick).lhUniqueName.starts_with("blocks-block-red-"); });
    // Without a red brick the iterator could not be dereferenced below.
    ASSERT_NE(red, bricks.end());
    const Rect house = layer.contentBounds();
    layer.setScale(0.1);
    // Scaling happens about the layer's origin, so the shrunk middle has to be taken off again to
    // bring the house to the centre. With a middle of (1000, 600) the layer goes to (-100, -60),
    // and a brick at (1200, 600) appears at (20, 0).
    layer.setPosition(-house.center() * 0.1);
    const Vec2 middle = ((*red)->position() - house.center()) * 0.1;
    const View view = look();
    const Pixel brick = view.at(middle.x, middle.y);
    EXPECT_EQ(brick.a, 255);
    // A wide margin over green and blue rather than one exact colour, as the brick's picture may
    // be shaded.
    EXPECT_GT(brick.r, brick.g + 60);
    EXPECT_GT(brick.r, brick.b + 60);
    EXPECT_THAT(view.at(-49, -49), Looks(CLEAR));
    EXPECT_THAT(view.at(48, 48), Looks(CLEAR));
}

TEST_F(BricksLayoutTest, AMissingLayoutNamesItsFile) {
    try {
        // The exception comes before the assignment, so the loader stays null.
        loader = loadBricksLayout(scene, 99);
        FAIL() << "a missing layout loaded";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("layout99.plhs"));
    }
}

}  // namespace
}  // namespace dz
