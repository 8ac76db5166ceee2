/*
 * Checks shadows made in two ways. A Shadow is a live group of two blurred copies of one canvas,
 * which can be repainted, given another effect or updated by frame. The baked ones capture a
 * finished object into a texture, which is then put behind the object, saved to a file or left in
 * the object's place. Baking is spread over timed waits, so those tests look both before and after
 * the result is due, and anything handed to it has to live until then.
 */
#include "graphics/shadows/shadow.h"

#include "engine/display/rect_shape.h"
#include "engine/render/effect.h"
#include "foundation/storage/file_util.h"
#include "graphics/shader.h"
#include "graphics/shadows/baked_shadows.h"
#include "support/engine/pixel_test.h"

namespace dz {
namespace {

/// A shadow copy is black at 0.3 of the picture's alpha; where both lie, 1 - 0.7².
constexpr Pixel ONE_COPY{0, 0, 0, 77}, BOTH_COPIES{0, 0, 0, 130};

/// On a screen of one pixel to a unit, where a canvas's texel is a unit.
class ShadowTest : public PixelTest {
protected:
    ShadowTest() : PixelTest({.pixelWidth = 2048, .pixelHeight = 2732}) {}

    /// An opaque red card of 100 by 50 in the documents.
    static std::string card() {
        // The name returned is relative to the documents, so callers pass Directory::Documents
        // along with it.
        file_util::write("card.png", Bitmap(100, 50, {.r = 255, .a = 255}).encodePng());
        return "card.png";
    }
};

TEST_F(ShadowTest, APictureOf100By50CastsTwoBlurredCopiesOfACanvas132By82) {
    Shadow& shadow = Shadow::createByImageRect(scene, card(), {100, 50}, Directory::Documents);
    ASSERT_TRUE(shadow.texture());
    // The canvas has a margin of 16 on each side for the blur to run out in: 100 + 32 by 50 + 32.
    EXPECT_EQ(shadow.texture()->size(), (Vec2{132, 82}));
    ASSERT_EQ(shadow.numChildren(), 2);
    EXPECT_EQ(&shadow.child(0), &shadow.topLeft());
    EXPECT_EQ(&shadow.child(1), &shadow.bottomRight());
    for (RectShape* copy : {&shadow.topLeft(), &shadow.bottomRight()}) {
        EXPECT_EQ(copy->size(), (Vec2{132, 82}));
        ASSERT_TRUE(copy->effect());
        EXPECT_EQ(copy->effect()->id(), std::string_view(shader::filters::FAST_BLUR));
    }
    EXPECT_EQ(shadow.topLeft().position(), (Vec2{-2, -2}));
    EXPECT_EQ(shadow.bottomRight().position(), (Vec2{5, 5}));
    EXPECT_FALSE(shadow.isStatic());
    EXPECT_FALSE(shadow.isStartedAutoUpdate());
    // The size of the picture, without the canvas's margin.
    EXPECT_EQ(shadow.initSize(), (Vec2{100, 50}));

    // The card spans y -25 to 25: up by 2 on one copy, down by 5 on the other.
    const View view = look();
    // One copy covers -27 to 23 and the other -20 to 30, so they overlap at 0 and lie alone at -24
    // and 26. The last two probes are beyond the reach of the blur.
    EXPECT_THAT(view.at(0, 0), Looks(BOTH_COPIES, 3));
    EXPECT_THAT(view.at(0, -24), Looks(ONE_COPY, 3));
    EXPECT_THAT(view.at(0, 26), Looks(ONE_COPY, 3));
    EXPECT_THAT(view.at(0, -35), Looks(CLEAR));
    EXPECT_THAT(view.at(0, 40), Looks(CLEAR));
}

TEST_F(ShadowTest, QueuedProceduresRunOneAFrameAndTheOffsetsStayOnScreen) {
    Shadow& shadow = Shadow::createByImageRect(scene, card(), {100, 50}, Directory::Documents);
    std::vector<int> ran;
    shadow.procedures().push_back([&ran] { ran.push_back(1); });
    shadow.procedures().push_back([&ran] { ran.push_back(2); });
    shadow.startAutoUpdate();
    // Starting twice must not register the update twice, or both procedures would run in the first
    // frame.
    shadow.startAutoUpdate();
    EXPECT_TRUE(shadow.isStartedAutoUpdate());
    step();
    EXPECT_THAT(ran, testing::ElementsAre(1));
    step();
    EXPECT_THAT(ran, testing::ElementsAre(1, 2));
    // A frame with an empty queue runs nothing; finished procedures are not repeated.
    step();
    EXPECT_EQ(ran.size(), 2u);

    // The offsets are kept in screen units: at scale 2 the copies' local positions have to be
    // halved, which happens in the next update and not in setScale itself.
    shadow.setScale(2);
    step();
    EXPECT_THAT(shadow.topLeft().localToContent() - shadow.localToContent(), IsNear(Vec2{-2, -2}));
    EXPECT_THAT(shadow.bottomRight().localToContent() - shadow.localToContent(), IsNear(Vec2{5, 5}));

    // Once it has no parent, it stops by itself.
    shadow.procedures().push_back([&ran] { ran.push_back(3); });
    shadow.removeSelf();
    step();
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(ShadowTest, RePaintingAtTwiceTheScaleRendersTwiceAsLargeAndShowsItAtHalf) {
    Group& holder = scene.add<Group>();
    holder.setScale(2);
    Shadow& shadow = Shadow::createByImageRect(holder, card(), {100, 50}, Directory::Documents);
    const TextureRef before = shadow.texture();
    shadow.procedures().push_back([] {});
    shadow.rePaint();
    EXPECT_NE(shadow.texture(), before);
    // The picture is scaled and the margin is not: 100 * 2 + 32 by 50 * 2 + 32. The copies are
    // scaled by 0.5 to make up for the holder's 2.
    EXPECT_EQ(shadow.texture()->size(), (Vec2{232, 132}));
    ASSERT_EQ(shadow.numChildren(), 2);
    EXPECT_EQ(shadow.topLeft().scaleXY(), (Vec2{0.5, 0.5}));
    // Repainting also drops procedures that were still waiting, and it replaces the two copies
    // instead of adding more.
    EXPECT_TRUE(shadow.procedures().empty());
    EXPECT_EQ(shadow.initSize(), (Vec2{100, 50}));
    // On screen it is the size that it was, drawn from twice the pixels.
    EXPECT_THAT(shadow.topLeft().contentSize(), IsNear(Vec2{232, 132}));

    // Takes the shadow out of its parent and lets its texture go.
    shadow.clearSelf();
    EXPECT_FALSE(shadow.texture());
    EXPECT_EQ(holder.numChildren(), 0);
}

TEST_F(ShadowTest, ATextureHandedInIsShownAsItIsAndKeptForARePaint) {
    const TextureRef texture = square();
    Shadow& shadow = Shadow::createByTextureDirectly(scene, texture);
    EXPECT_EQ(shadow.texture(), texture);
    // A canvas made elsewhere gets no margin. There is no picture to draw it from again either, so
    // rePaint has to keep the same texture.
    EXPECT_EQ(shadow.topLeft().size(), (Vec2{100, 100}));
    shadow.rePaint();
    EXPECT_EQ(shadow.texture(), texture);

    // The short words stand for filters of the registry; "blur" is the fast blur that a new shadow
    // starts with.
    shadow.changeEffect("outline");
    EXPECT_EQ(shadow.topLeft().effect()->id(), std::string_view(shader::filters::OUTLINE));
    shadow.changeEffect("blur");
    EXPECT_EQ(shadow.topLeft().effect()->id(), std::string_view(shader::filters::FAST_BLUR));
    scene.setScale(2);
    // The blur's reach is divided by the scale on screen, 10 / 2 = 5, while the grey is passed on
    // unchanged.
    shadow.expand(10, 0.6);
    EXPECT_EQ(shadow.bottomRight().effect()->number("widthOffset"), 5);
    EXPECT_EQ(shadow.bottomRight().effect()->number("heightOffset"), 5);
    EXPECT_EQ(shadow.bottomRight().effect()->number("grey"), 0.6);
}

/// A layout of three parts, each a group named after a packaged picture, the middle one hidden.
class BakedShadowTest : public PixelTest {
protected:
    static constexpr std::string_view DIR = "assets/psd/select_cards/images/";

    // The layout already exists here, since members with initialisers are set up before the
    // constructor's body. Each part starts with a single child, so a count of two later means that
    // a shadow was added.
    BakedShadowTest() {
        for (const char* name : {"base", "paster-5", "paper-1-2"}) {
            Group& part = layout.add<Group>();
            part.setName(name);
            part.add<RectShape>(Vec2{150, 150}, Color{0, 0, 1});
        }
        layout.child(0).setPosition({-400, 0});
        layout.child(2).setPosition({400, 0});
        // The layout's name becomes the folder of the saved shadows, as the parts' names become
        // the files.
        layout.setName("cards");
    }

    // Asked with a part, a key and a value, it says whether that setting holds. Here it does for
    // hiding the middle part and for nothing else.
    const baked_shadows::Settings hideMiddle = [](std::string_view part, std::string_view key, std::string_view value) {
        return part == "paster-5" && key == "hide" && value == "1";
    };
    Group& layout = scene.add<Group>();
};

TEST_F(BakedShadowTest, EveryPartButAHiddenOneGetsABlurredShadowBehindIt) {
    // A turned part, to show that the offset is meant on the screen: the shadow still has to fall
    // straight down by 12.
    layout.child(2).setRotation(90);
    baked_shadows::create(scene, layout, hideMiddle, std::string(DIR), {.offsetx = 0, .offsety = 12});
    wait(300ms);
    // At 300 ms no shadow may be there; by 450 ms they are all in place.
    EXPECT_EQ(layout.child(0).asGroup()->numChildren(), 1) << "not before both waits";
    wait(150ms);
    EXPECT_EQ(layout.child(1).asGroup()->numChildren(), 1);
    for (int index : {0, 2}) {
        Group& part = *layout.child(index).asGroup();
        ASSERT_EQ(part.numChildren(), 2) << index;
        auto* shadow = part.child(0).as<RectShape>();
        ASSERT_TRUE(shadow && shadow->texture()) << "behind the part's own picture";
        EXPECT_THAT(shadow->localToContent() - part.localToContent(), IsNear(Vec2{0, 12}, 1e-9));
    }
    // Nothing of the work is left in the parent.
    EXPECT_EQ(scene.numChildren(), 1);
    // Black, and softest at its edges.
    const std::optional<Bitmap> shadow = renderer().capture(layout.child(0).asGroup()->child(0));
    ASSERT_TRUE(shadow);
    const Pixel middle = shadow->at(shadow->width() / 2, shadow->height() / 2);
    EXPECT_EQ(middle.r + middle.g + middle.b, 0);
    EXPECT_GT(middle.a, 60);
    // The corner must have less than a quarter of the middle's alpha, which a hard-edged copy
    // would not have.
    EXPECT_LT(shadow->at(1, 1).a, middle.a / 4);
}

TEST_F(BakedShadowTest, AScaledLayoutWithTurnedPartsGetsItsShadowsTurnedAndScaledBack) {
    layout.setScale(0.5);
    layout.child(0).setRotation(90);
    baked_shadows::create2(scene, layout, hideMiddle, std::string(DIR), {.offsetx = 0, .offsety = 12});
    // This variant is looked at sooner than the other: not finished at 200 ms, finished at 350 ms.
    wait(200ms);
    EXPECT_EQ(layout.child(0).asGroup()->numChildren(), 1) << "not before both waits";
    wait(150ms);
    EXPECT_EQ(layout.child(1).asGroup()->numChildren(), 1);
    Group& part = *layout.child(0).asGroup();
    ASSERT_EQ(part.numChildren(), 2);
    auto* shadow = part.child(0).as<RectShape>();
    ASSERT_TRUE(shadow && shadow->texture());
    // Turned back against the part, and scaled back against the layout, so that on the stage it lies level, at the
    // size at which it was captured; the offset turned too, so that the shadow falls down the screen.
    EXPECT_DOUBLE_EQ(shadow->rotation(), -90);
    EXPECT_EQ(shadow->scaleXY(), (Vec2{2, 2}));
    // In the part's own axes the offset is (12, 0). The part's turn of 90 makes that (0, 12), and
    // the layout's scale of 0.5 makes it (0, 6) on the stage.
    EXPECT_THAT(shadow->position(), IsNear(Vec2{12, 0}, 1e-9));
    EXPECT_THAT(shadow->localToContent() - part.localToContent(), IsNear(Vec2{0, 6}, 1e-9));
    const std::optional<Bitmap> pixels = renderer().capture(*shadow);
    ASSERT_TRUE(pixels);
    const Pixel middle = pixels->at(pixels->width() / 2, pixels->height() / 2);
    EXPECT_EQ(middle.r + middle.g + middle.b, 0);
    EXPECT_GT(middle.a, 40);
}

TEST_F(BakedShadowTest, SavingOnAFreshInstallMakesTheFoldersAndCallsBackForEachSavedPart) {
    EXPECT_FALSE(file_util::isDirectory("shadows"));
    std::vector<std::string> saved;
    // With empty settings no part is hidden, so the middle one is saved as well. The list is
    // captured by reference and filled during the later wait.
    baked_shadows::saveToFile(scene, layout, {}, std::string(DIR),
                              {.callBack = [&saved](const std::string& part) { saved.push_back(part); }});
    // Nothing is reported before the call returns; the parts follow in the order of the layout.
    EXPECT_TRUE(saved.empty());
    wait(250ms);
    EXPECT_THAT(saved, testing::ElementsAre("base", "paster-5", "paper-1-2"));
    for (const char* name : {"base", "paster-5", "paper-1-2"}) {
        const std::optional<Bitmap> picture =
            Bitmap::load(file_util::pathForFile(fmt::format("shadows/cards/{}.png", name)));
        ASSERT_TRUE(picture) << name;
        // Black, soft and widest in the middle.
        const Pixel middle = picture->at(picture->width() / 2, picture->height() / 2);
        EXPECT_EQ(middle.r + middle.g + middle.b, 0);
        EXPECT_GT(middle.a, 40);
        EXPECT_LT(picture->at(1, 1).a, middle.a / 4);
    }
}

TEST_F(BakedShadowTest, NoCallBackWhenTheFolderCannotBeMade) {
    file_util::makeDirP("shadows");
    // A plain file with the folder's name keeps the folder from being made. Two parts are not
    // hidden, so a call back that ignored the failure would be counted.
    file_util::write("shadows/cards", "a file in the way");
    int calls = 0;
    baked_shadows::saveToFile(scene, layout, hideMiddle, std::string(DIR),
                              {.callBack = [&calls](const std::string&) { ++calls; }});
    wait(250ms);
    EXPECT_EQ(calls, 0);
}

TEST_F(BakedShadowTest, AnObjectBecomesItsOwnSoftShadowInItsParent) {
    Group& holder = scene.add<Group>();
    holder.setPosition({300, 200});
    auto& card = holder.add<RectShape>(Vec2{150, 100}, Color{0, 0, 1});
    card.setPosition({40, 20});
    card.setScale(2);
    // The handle turns false once the object is gone, where the reference would be left dangling.
    const Handle<RectShape> original = &card;
    const int onStage = stage().numChildren();
    baked_shadows::makeShadowFromObject(card);
    wait(350ms);
    // Between the two waits the holder is empty: the object has already left it and the shadow has
    // not yet come.
    EXPECT_EQ(holder.numChildren(), 0) << "not before both waits";
    wait(100ms);
    EXPECT_FALSE(original) << "the object itself became the shadow";
    EXPECT_EQ(stage().numChildren(), onStage) << "nothing of the work is left on the stage";
    ASSERT_EQ(holder.numChildren(), 1);
    auto* shadow = holder.child(0).as<RectShape>();
    ASSERT_TRUE(shadow && shadow->texture());
    // As large as the object was on screen, and a margin; with its transform reset, at its parent's origin.
    EXPECT_EQ(shadow->size(), (Vec2{330, 230}));
    // The size is 150 * 2 + 30 by 100 * 2 + 30, so the scale of 2 is now in the pixels. The
    // position of (40, 20) is not carried over; a caller who wants the shadow there has to place
    // it.
    EXPECT_EQ(shadow->position(), Vec2{});
    EXPECT_EQ(shadow->rotation(), 0);
    // Black at half strength, and softest at its edges.
    const std::optional<Bitmap> pixels = renderer().capture(*shadow);
    ASSERT_TRUE(pixels);
    const Pixel middle = pixels->at(pixels->width() / 2, pixels->height() / 2);
    EXPECT_EQ(middle.r + middle.g + middle.b, 0);
    EXPECT_NEAR(middle.a, 128, 30);
    EXPECT_LT(pixels->at(1, 1).a, middle.a / 4);
}

}  // namespace
}  // namespace dz
