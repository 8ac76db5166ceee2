/*
 * Builds screens from layout text and checks where the layers land, what they become and which
 * ones answer to taps. A test first puts its JSON in the place of the layout file through
 * package(), then loads it by the name "test", either through PsdUiManager or through PSDLoader.
 * Because the text stands in for an asset of the running engine, it has to be supplied again after
 * the engine restarts.
 */
#include "config/layout.h"
#include "config/app_config.h"
#include "engine/render/texture_cache.h"
#include "foundation/storage/assets_manager.h"
#include "graphics/image.h"
#include "shell/sound/sound_manager.h"
#include "support/engine/played_sounds.h"
#include "support/ui/ui_test.h"
#include "ui/layout/psd_ui_manager.h"
#include "ui/layout/slot_grid.h"

namespace dz {
namespace {

// The name of a layer holds its settings as pairs split by semicolons. The layer "lost" has a type
// that cannot be built, which does no harm as long as load=0 keeps its parent out.
constexpr std::string_view SCREEN = R"({"version": 1, "contentWidth": 2732, "contentHeight": 2048, "layout": [
    {"name": "bkg=1", "key": "sky", "type": "next", "x": 0, "y": 0, "width": 2732, "height": 2048},
    {"name": "anchor=r,T;button=1", "key": "close", "res_path": "a/back1.png", "x": 2632, "y": 100,
     "width": 150, "height": 150},
    {"name": "anchor=L,B;flipX=1;offsetX=5", "key": "corner", "type": "next", "x": 100, "y": 1948,
     "width": 150, "height": 150},
    {"name": "load=0", "key": "notes", "children": [{"name": "lost", "type": "missing"}]},
    {"name": "button=0", "key": "card", "children": [
        {"name": "placeholder=1;rect=ff000080", "key": "paper", "x": 1000, "y": 1000, "width": 400, "height": 200},
        {"name": "placeholder=1;hide=1;prop=3b3355", "key": "text", "x": 900, "y": 1000}]}]})";

class LayoutTest : public UiTest {
protected:
    /// As the layout "test", with a blank for any picture.
    static void package(std::string_view text) {
        // This replaces the text of an earlier call, which lets a test change a layout that is
        // already loaded. Every picture is the same 2 by 2 blank, so sizes on screen have to come
        // from the layout or from image info.
        assets().substitute("assets/psd/test/layout.json", std::string(text));
        textures().setResourceReader([](const std::string&) { return Bitmap(2, 2).encodePng(); });
    }
};

TEST_F(LayoutTest, KeepsToTheEdgesOfATabletAndOfAPhone) {
    // The second value is the visible width. On the phone it is 2048 * 19.5 / 9, about 4437, so
    // the screen reaches from about -853 to 3585 in a layout drawn from 0 to 2732.
    for (const auto& [device, width] : {std::pair{"ipad", 2732.0}, {"phone", 2048 * 19.5 / 9}}) {
        restartEngine(*Device::named(device));
        package(SCREEN);
        const PsdUiManager screen(stage(), "test");
        const double left = 1366 - width / 2, right = 1366 + width / 2;
        // Drawn 100 from the right edge of 2732, so it stays 100 from the real one. The corner
        // adds its offsetX of 5 to the 100 from the left.
        EXPECT_THAT(screen.getChild("close").position(), IsNear(Vec2{right - 100, 100}, 1)) << device;
        EXPECT_THAT(screen.getChild("corner").position(), IsNear(Vec2{left + 105, 1948}, 1));
        EXPECT_EQ(screen.getChild("corner").xScale(), -1);
        // The background grows to the full width and keeps its proportions, so on the phone it is
        // about 3326 high, more than the 2048 of the layout.
        EXPECT_THAT(screen.getChild("sky").contentBounds(),
                    IsNear(Rect::around({1366, 1024}, {width, width * 2048 / 2732}), 1));
        // Without an anchor a layer stays where it was drawn on both devices.
        EXPECT_THAT(screen.getChild("card").position(), IsNear(Vec2{1000, 1000}));
    }
}

TEST_F(LayoutTest, BuildsEachKindOfLayerAndClonesIt) {
    package(SCREEN);
    const PsdUiManager screen(stage(), "test");
    // Just the file name of res_path is used; its folder "a" is dropped.
    EXPECT_EQ(layoutInfoOf(screen.getChild("close")).filePath, "assets/psd/test/images/back1.png");
    // The last two digits of ff000080 are the opacity, hexadecimal 80, which is 128 of 255.
    EXPECT_EQ(screen.getChild("card", "paper").as<RectShape>()->fillColor(), Color::rgb(0xff0000, 128 / 255.0));
    EXPECT_FALSE(screen.getChild("card", "text").isVisible());
    EXPECT_EQ(layoutInfoOf(screen.getChild("card", "text")).element->setting.get("prop"), "3b3355");
    EXPECT_EQ(screen.clone(stage(), "card").contentBounds(), screen.getChild("card").contentBounds());
    // Three different failures: a layer left out by load=0, an action for a layer that is no
    // button, and a layout that does not exist.
    EXPECT_THROW(screen.getChild("notes"), Error);
    EXPECT_THROW(screen.registerButtonAction("sky", noting("sky")), Error);
    EXPECT_THROW(PsdUiManager(stage(), "missing"), Error);
}

// The card has button=0 and still answers with a press and a release, but silently; button=1 on
// the close layer adds the sound.
TEST_F(LayoutTest, AnyButtonValueMakesAButtonButOnlyOneSounds) {
    package(SCREEN);
    const PsdUiManager screen(stage(), "test", std::make_shared<SceneSoundManager>());
    screen.registerButtonAction("close", noting("close"));
    tap(screen.registerButton({"card"}, noting("press"), noting("card"), 1));
    EXPECT_EQ(playedSounds().size(), 0u);
    tap(screen.getChild("close"));
    EXPECT_EQ(playedSounds().size(), 1u);
    EXPECT_EQ(notes(), (Notes{"press", "card", "close"}));
}

TEST_F(LayoutTest, WithoutAVersionTheHighestOrderLiesLowest) {
    // The reference to another layout takes its size from this image info, 30 by 40, and not from
    // the 5 by 5 written in the layer.
    images().setImageInfo("assets/psd/other/images/star.png", {30, 40});
    package(R"({"layout": [{"name": "ref=other.psd,star", "key": "1", "order": 1, "width": 5, "height": 5},
        {"name": "3", "order": 3, "children": []}, {"name": "2", "order": 2, "children": []}]})");
    const LayoutNode& root = PSDLoader::createLayoutNode(stage(), "test");
    // Child 0 lies at the bottom, so orders 3, 2, 1 from there upwards read "321".
    EXPECT_EQ(root.child(0).name() + root.child(1).name() + root.child(2).name(), "321");
    EXPECT_EQ(root.child(2).size(), (Vec2{30, 40}));
}

TEST_F(LayoutTest, AFileInUseIsReadAgainOnlyInTestMode) {
    appConfig().testMode = false;
    package(SCREEN);
    // The node stays on the stage and keeps the layout in use; the text supplied next is therefore
    // ignored until test mode is on.
    PSDLoader::createLayoutNode(stage(), "test");
    package(R"({"layout": []})");
    EXPECT_FALSE(PSDLoader::createLayoutJson("test")->layout.empty());
    appConfig().testMode = true;
    EXPECT_TRUE(PSDLoader::createLayoutJson("test")->layout.empty());
}

TEST_F(LayoutTest, SlotsThatDoNotFitGoOnToTheNextPage) {
    // Three by three cells of 100 fill a page, and pages are 1000 apart. Slot 5 is the third in
    // the second row, centred at (250, 150) and 90 wide; slot 9 opens the second page at 50 +
    // 1000.
    const auto slots = ui::layoutSetting({Rect::at({}, {300, 300}), 3, 3, 1000}, 10);
    ASSERT_EQ(slots.size(), 10u);
    EXPECT_THAT(slots[5], IsNear(Rect::around({250, 150}, {90, 90})));
    EXPECT_THAT(slots[9].center(), IsNear(Vec2{1050, 50}));
}

}  // namespace
}  // namespace dz
