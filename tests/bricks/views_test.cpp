/*
 * Exercises the views of bricks and pieces on a live engine: their bounds, hit areas, outlines,
 * stretching, colour variants and stickers pinned to machines. Some tests run on the plain engine
 * fixture. Others use one that links the resources into a scratch folder and adds invented
 * pictures and a simple machine class, and the pinning tests extend it with an editor that has
 * already placed a machine and a sticker. One list of layers feeds both the full-size block and
 * the palette thumbnail. Where a view reacts during a frame, the test steps the engine before it
 * looks.
 */
#include "bricks/attachments/machine_view.h"
#include "bricks/attachments/train_attachment_manager.h"
#include "bricks/building/operation_player.h"
#include "bricks/catalogue/config.h"
#include "bricks/storage/data_loader.h"
#include "bricks/storage/save.h"
#include "bricks/views/baffle_group.h"
#include "bricks/views/outline_group.h"
#include "bricks/views/pictures/colored_block.h"
#include "bricks/views/pictures/colored_block_thumb.h"
#include "bricks/views/pictures/nine_slice.h"
#include "bricks/views/piece_factory.h"
#include "bricks/views/scalable_image.h"
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/render/renderer.h"
#include "foundation/display/world.h"
#include "foundation/json/json_reader.h"
#include "foundation/storage/disk.h"
#include "graphics/image.h"
#include "support/bricks/bricks_test.h"

namespace dz {
namespace {

using namespace testing;
namespace fs = std::filesystem;
using ViewsTest = EngineTest;

TEST_F(ViewsTest, BlockStandsOnItsCornerHoweverItIsDrawn) {
    const Vec2 cell = catalogue().cellSize();
    for (const std::string& name : {CAB, std::string("equips-light-red-2")}) {
        for (const BlockViewOptions options : {BlockViewOptions{}, {.useTexture = true}, {.useThumb = true}}) {
            BlockView& block = createMeshBlock(stage(), name, cell, options);
            const Vec2 size = getBlockWH(name, cell);
            EXPECT_THAT(block.contentBounds(), IsNear(Rect::around({}, size)));
            // The content is centred on the origin while the block's own position is the corner at
            // least x and greatest y, so a 100 by 50 block would report (-50, 25).
            EXPECT_THAT(block.position(), IsNear(Vec2{-size.x, size.y} / 2));
            EXPECT_TRUE(block.contains({0, 20}));
            // Four units in from the opposite corner is within the bounds and still a miss, so
            // hits follow the shape and not its rectangle.
            EXPECT_FALSE(block.contains(Vec2{size.x, -size.y} / 2 + Vec2{-4, 4}));
        }
    }
    EXPECT_THAT(BlockView::shownSize({272, 204}, cell), IsNear(Vec2{268, 200}));
    // A brick claims a point far beyond its picture, unlike the pieces above, so its contains
    // cannot serve as a bounds check.
    EXPECT_TRUE(createMeshBlock(stage(), BRICK, cell).contains({9000, 9000}));
}

TEST_F(ViewsTest, FlattenedBrickLooksLikeTheLayeredOne) {
    for (const bool useTexture : {false, true}) {
        const Bitmap look =
            renderer().capture(createMeshBlock(stage(), "blocks-block-blue-7", {67, 50}, {useTexture})).value();
        const Pixel middle = look.at(look.width() / 2, look.height() / 2);
        // Both drawings are held to the same colour ranges and not compared with each other, so
        // small differences in blending pass.
        EXPECT_THAT((std::array<int, 4>{middle.r, middle.g, middle.b, middle.a}),
                    ElementsAre(Le(20), AllOf(Ge(150), Le(175)), Ge(225), 255));
    }
}

TEST_F(ViewsTest, MissingPictureThrowsAndAddsNothing) {
    EXPECT_THROW(createMeshBlock(stage(), "blocks-gone-red-1", {67, 50}), Error);
    EXPECT_THROW(createPieceView(stage(), "pasters-gone-red-1"), Error);
    EXPECT_EQ(createBlockIcon2(stage(), "pasters-gone-red-1"), nullptr);
    // Has to come before the next icon, which is created on the stage. The null result above must
    // leave nothing behind either.
    EXPECT_EQ(stage().numChildren(), 0);
    EXPECT_NEAR(createBlockIcon2(stage(), "pasters-truck-deco-3")->contentHeight(), 256, 1e-6);
}

TEST_F(ViewsTest, OutlineStaysEightUnitsLargerAndHitsFollowThePicture) {
    auto& wheel = stage().add<OutlineGroup>(WHEEL);
    wheel.setScaleXY({-0.3, 0.3});
    wheel.scaleOutline();
    // Sizes here are in stage units, so the 8 must not shrink with the wheel: at a scale of 0.3 it
    // takes about 26.7 of the wheel's own units to show 8.
    EXPECT_THAT(wheel.selectedOutline()->contentSize(), IsNear(wheel.view().contentSize() + Vec2{8, 8}));
    EXPECT_GT(wheel.selectedOutline()->xScale(), 0);
    const double radius = wheel.view().contentWidth() / 2;
    EXPECT_TRUE(wheel.contains({radius * 0.8, 0}));
    // 0.9 of the radius along both axes is about 1.27 radii from the centre: inside the square
    // bounds but outside the round wheel.
    EXPECT_FALSE(wheel.contains({radius * 0.9, radius * 0.9}));

    auto& scene = stage().add<Group>();
    wheel.updateCalibrateLine(true, &scene);
    EXPECT_NEAR(scene.child(0).contentBounds().yMin, radius, 1e-6);
    wheel.removeSelf();
    // The line lives in another group, so it does not go with the wheel's own children; a frame
    // has to pass before the scene is checked.
    step();
    EXPECT_EQ(scene.numChildren(), 0);
}

TEST_F(ViewsTest, StripeStretchesAlongOneAxisAndKeepsItsEnds) {
    auto& sliced = *createPieceView(stage(), "pasters-line-deco-3").as<ScalableImage>();
    const auto& mesh = *sliced.view().as<NineSlice>();
    // Reads the mesh afresh on each call. Mesh units times xScale give the drawn width of the end
    // column, so the mesh must narrow its end as the scale grows.
    const auto endWidth = [&] { return (mesh.vertex(1).x - mesh.vertex(0).x) * sliced.xScale(); };
    const double before = endWidth();
    sliced.scale(3, 3);
    // Both factors are 3, yet y ends at a third of x: only the long axis is stretched.
    EXPECT_THAT(sliced.scaleXY(), IsNear(Vec2{1.5, 0.5}));
    EXPECT_NEAR(endWidth(), before, 1e-6);

    auto& upright = *createPieceView(stage(), "pasters-line-deco-15").as<ScalableImage>();
    upright.scale(2, 2);
    EXPECT_NEAR(upright.getScale(), 1, 1e-9);
    EXPECT_THAT(upright.view().as<Shape>()->fillScale(), IsNear(Vec2{1, 0.5}));

    const Rect onScreen = upright.contentBounds();
    auto& enlarged = stage().add<Group>();
    enlarged.setScale(2);
    // Under a parent of scale 2 the object's own scale must be halved for its bounds to stay put.
    display::changeParent(upright, enlarged);
    EXPECT_THAT(upright.contentBounds(), IsNear(onScreen));
}

TEST_F(ViewsTest, BaffleLayersFollowItAnywhereAndGoWithIt) {
    const int listenersBefore = engine().onPhase(Phase::Frame).listenerCount();
    auto& home = stage().add<Group>();
    auto& front = stage().add<Group>();
    auto& baffle = *createPieceView(home, BAFFLE).as<BaffleGroup>();
    const int listeners = engine().onPhase(Phase::Frame).listenerCount();
    baffle.insertTargetTypeTo(front, OrderType::Top);
    ASSERT_EQ(front.numChildren(), 2);
    baffle.setPosition({900, 700});
    baffle.setScale(0.8);
    baffle.setAlpha(0.5);
    // The layers are now children of another group and inherit nothing from the baffle, so its
    // position, scale and alpha are compared after a frame.
    step();
    EXPECT_THAT(front.child(0).contentBounds(), IsNear(baffle.view().contentBounds()));
    EXPECT_EQ(front.child(0).alpha(), 0.5);

    int grabs = 0;
    // Adds 1 only when the callback is handed this baffle. The running sum is also the answer to
    // the touch, so it turns true with the first grab.
    baffle.makeTopTouchable([&](BaffleGroup& master, const TouchEvent&) { return grabs += &master == &baffle; });
    const Rect box = baffle.view().contentBounds();
    press({box.center().x, box.yMax - 20});
    EXPECT_EQ(grabs, 0) << "under the arch is the wheel's place";
    press({box.center().x, box.yMin + 40}, 1);
    EXPECT_EQ(grabs, 1);

    home.removeSelf();
    step();
    EXPECT_EQ(front.numChildren(), 0);
    EXPECT_GT(listeners, listenersBefore);
    // The frame listener has to go as well: left behind, it would run for a baffle that is gone.
    EXPECT_EQ(engine().onPhase(Phase::Frame).listenerCount(), listeners - 1);
}

// Each entry is a name with optional settings after a semicolon, then x and y, then an optional
// width and height. For dark_red, dcol1-red replaces dcol1-default, secret is hidden and
// dcol2-blue drops out for lack of a default, which leaves shape1, dcol1-red, rim and odd. Blue
// has no dcol1 variant, so it keeps that default and gains dcol2-blue.
constexpr const char* TRICKY_LAYERS = R"([["shape1", 0, 0], ["dcol1-default", 1, 0], ["rim;tcol=kou1", 2, 0, 7, 9],
    ["dcol1-red", 3, 0], ["secret;hide=0", 4, 0], ["dcol2-blue", 5, 0], ["odd;tcol=main", 6, 0]])";
// The names above without their settings, in the same order. The palette test takes frame numbers
// from the positions, so dcol1-red is 3.
constexpr std::array TRICKY_PICTURES = {"shape1", "dcol1-default", "rim", "dcol1-red", "secret", "dcol2-blue", "odd"};
const std::string HAMMER = "pasters-machine-red-hammer";

/// A machine of one square part that takes stickers.
class SquareMachine : public MachineView {
public:
    // part_ already exists here, because its initialiser runs before this body.
    SquareMachine() { part_.add<RectShape>(Vec2{400, 400}); }

private:
    // Null means that the point lies off the square. The part stays owned by the machine as its
    // child.
    Group* pinnablePartAt(Vec2 point) override { return part_.contentBounds().contains(point) ? &part_ : nullptr; }

    Group& part_ = add<Group>();
};

/// An engine on a copy of the resources, with made-up pieces added.
class MadeUpPiecesTest : public Test {
protected:
    MadeUpPiecesTest() {
        EngineOptions options = EngineOptions::repeatable({}, folder_.path());
        // Folders are made and files are linked. A folder is visited before its contents, so the
        // parent of each link already exists.
        for (const auto& entry : fs::recursive_directory_iterator(options.directories.resource)) {
            const fs::path twin = resources_ / entry.path().lexically_relative(options.directories.resource);
            entry.is_directory() ? void(fs::create_directories(twin)) : fs::create_symlink(entry, twin);
        }
        options.directories.resource = resources_;
        engine_.emplace(std::move(options));

        const std::string dictionaryFile = "assets/images/blocks_dictionary.json";
        Json dictionary = parseJson(disk::read(resources_ / dictionaryFile).value()).value();
        // Only a white picture is added, marked as tinted, while the tests place the red name.
        dictionary.edit("pasters/large").set("pasters-machine-white-hammer", "tint");
        addFile(dictionaryFile, dictionary.dump());
        addPicture("assets/levels/godot/machines/pasters-machine-white-hammer.png", {400, 400});
        attachmentTable().registerClass(
            "Machine", [](Group & parent, auto*, auto&) -> auto& { return parent.add<SquareMachine>(); });
    }

    void addFile(const std::string& path, std::string_view bytes) {
        fs::create_directories((resources_ / path).parent_path());
        // The path may be a link to a real resource, and a write through it would change the
        // original.
        fs::remove(resources_ / path);
        // A failure here ends only this function; the caller goes on.
        ASSERT_TRUE(disk::write(resources_ / path, bytes));
    }
    void addPicture(const std::string& path, PixelSize size) {
        addFile(path, Bitmap(size.width, size.height, {255, 255, 255, 255}).encodePng());
        // The size is registered by hand so that lookups agree with the new bitmap.
        images().setImageInfo(path, Vec2(size.width, size.height));
    }

private:
    // Order matters from here down: the path comes from the folder, and the engine, declared last,
    // is destroyed before the folder it reads from.
    ScratchFolder folder_;
    fs::path resources_ = folder_.path() / "resources";
    // Runs as an initialiser, so the folder exists before the constructor body links files into
    // it.
    bool isMade_ = fs::create_directories(resources_);
    std::optional<Engine> engine_;
};

TEST_F(MadeUpPiecesTest, LayersAreChosenAndTintedByColour) {
    addFile("tricky/list.json", fmt::format("[0, 0, {}]", TRICKY_LAYERS));
    for (const char* picture : TRICKY_PICTURES) addPicture(fmt::format("tricky/{}.png", picture), {10, 10});
    const Color body{0.1, 0.2, 0.3};
    const auto layersOf = [](const Group& group) {
        std::vector<std::string> names;
        for (const DisplayObject& layer : group.children()) names.push_back(layer.find<LayerData>()->name);
        return names;
    };

    auto& darkRed = stage().add<ColoredBlock>("tricky", ColorEntry{"dark_red", body}, ColoredBlockOptions{.scale = 2});
    EXPECT_THAT(layersOf(darkRed), ElementsAre("shape1", "dcol1-red", "rim", "odd"));
    // At scale 2 the layer's x of 3 becomes 6 and its 10 by 10 picture becomes 20 by 20.
    EXPECT_THAT(darkRed.child(1).contentBounds(), IsNear(Rect::around({6, 0}, {20, 20})));
    EXPECT_EQ(darkRed.child(0).as<Shape>()->fillColor(), body);
    EXPECT_EQ(darkRed.child(2).as<Shape>()->fillColor(), Color::rgb(0x7d0c00));
    EXPECT_EQ(darkRed.child(3).as<Shape>()->effect(), nullptr);
    EXPECT_THAT(layersOf(stage().add<ColoredBlock>("tricky", ColorEntry{"blue", body})),
                ElementsAre("shape1", "dcol1-default", "rim", "dcol2-blue", "odd"));
}

TEST_F(ViewsTest, PaletteThumbnailChangesFramesWithItsColour) {
    std::vector<Rect> frames;
    ColoredBlockThumb::FrameIndex index;
    for (const char* picture : TRICKY_PICTURES) {
        // The number is stored before the push, while size() is still n. Frame n then starts at x
        // = 10n and is n + 1 high, so heights tell frames apart: frame 1 is 10 by 2 and frame 3 is
        // 10 by 4.
        index[fmt::format("key/{}", picture)] = static_cast<int>(frames.size());
        frames.push_back(Rect::at({10.0 * frames.size(), 0}, {10, 1.0 + frames.size()}));
    }
    const ImageSheet sheet(Texture::fromBitmap(Bitmap(70, 10)), frames);
    auto& thumb =
        stage().add<ColoredBlockThumb>("key", parseLayerList(JsonReader::parse(TRICKY_LAYERS, "list")), frames, index);
    thumb.setFillAndColor(sheet, Color{1, 0, 0}, "red");
    const Shape& variant = *thumb.child(1).as<Shape>();
    EXPECT_EQ(variant.fill().picture.uv, sheet.frame(3).uv);
    // The picture comes from frame 3 but the size stays that of the default's frame 1, so a change
    // of colour does not resize the layer.
    EXPECT_EQ(variant.size(), (Vec2{10, 2}));
    EXPECT_EQ(thumb.child(2).size(), (Vec2{7, 9}));
    // dcol1-red gets no child of its own, so child 3 is secret and child 4 is dcol2-blue, which
    // red does not match.
    EXPECT_FALSE(thumb.child(3).isVisible() || thumb.child(4).isVisible());
    thumb.setFillAndColor(sheet, Color{0, 0, 1}, "blue");
    EXPECT_TRUE(thumb.child(4).isVisible());
    EXPECT_EQ(thumb.child(0).as<Shape>()->fillColor(), (Color{0, 0, 1}));
}

// Members are built in the order written, so the machine is down before the sticker is dropped on
// it. The machine is held by a handle, which reads as null once the piece is gone; the sticker is
// a plain reference and must not be used after its removal.
class PinningTest : public MadeUpPiecesTest {
protected:
    TestEditor editor;
    const Vec2 spot = TestEditor::corner(15, 15);
    Handle<Piece> machine = editor.place(HAMMER, spot);
    OutlineGroup& sticker = *editor.place(STICKER, spot + Vec2{40, 20})->as<OutlineGroup>();
};

TEST_F(PinningTest, StickerOnAMachineIsShownByACopyThatFlipsWithIt) {
    ASSERT_TRUE(sticker.isPinned());
    EXPECT_FALSE(sticker.isVisible());
    EXPECT_THAT(sticker.pinnedCopy()->contentBounds(), IsNear(sticker.contentBounds()));
    sticker.flipScale(-1, 1);
    // World scale takes in the scales of the copy's parents, so it can be compared with the
    // sticker's own mirrored scale.
    EXPECT_THAT(getWorldScale(*sticker.pinnedCopy()), IsNear(Vec2{-0.5, 0.5}));

    editor.place(WHEEL, TestEditor::corner(30, 15));
    EXPECT_THAT(machine->getPinnedObjects(), SizeIs(1)) << "every drop pins it again";
    const SavedVehicle document = getSavedData(editor.vehicle);
    EXPECT_TRUE(piecesOf(loadSimpleCar(stage(), document)).back()->isPinned());
    EXPECT_THAT(pieceNames(loadSimpleCarBody(stage(), document)), IsEmpty());
}

TEST_F(PinningTest, TouchOnTheCopyGoesToTheSticker) {
    bool wantsTouch = false;
    sticker.onTouch([&](const TouchEvent&) { return wantsTouch; });
    for (const int finger : {0, 1}) {
        // The sticker starts out hidden, so a press at its position has to arrive through the
        // copy.
        touches().press(finger, sticker.position());
        engine().step();
        // A refused touch leaves the copy in place; an accepted one swaps it for the sticker
        // itself.
        EXPECT_EQ(sticker.isVisible(), wantsTouch);
        EXPECT_NE(sticker.pinnedCopy()->isVisible(), wantsTouch);
        wantsTouch = true;
    }
}

TEST_F(PinningTest, StickerIsReleasedWhenABrickComesBetween) {
    editor.place(BRICK, TestEditor::corner(14, 16));
    EXPECT_TRUE(sticker.isVisible() && !sticker.isPinned());
    EXPECT_THAT(machine->getPinnedObjects(), IsEmpty());
}

TEST_F(PinningTest, StickerIsReleasedWhenItsMachineIsReplaced) {
    Piece& second = editor.take(HAMMER, {});
    editor.dragTo(second, TestEditor::corner(30, 15));
    editor.drop(second, TouchPhase::Cancelled);
    // The earlier machine is gone even though the drop was cancelled, and its sticker has to
    // outlive it.
    EXPECT_FALSE(machine);
    EXPECT_TRUE(sticker.isVisible() && !sticker.isPinned());
}

TEST_F(PinningTest, RemovedStickerLeavesNoTraceOnTheMachine) {
    // Held by a handle because removing the sticker destroys the copy at once, with no step in
    // between.
    const Handle<Group> copy = sticker.pinnedCopy();
    sticker.removeSelf();
    EXPECT_FALSE(copy);
    EXPECT_THAT(machine->getPinnedObjects(), IsEmpty());
}

TEST_F(PinningTest, AReplayedMachineLeavesItsStickerBehindWhenItMoves) {
    auto& player = stage().add<OperationPlayer>();
    // Ids follow the order of the Add operations from 0: the machine is 0 and the sticker 1, as
    // used by Order, findObject and Move.
    player.setData({.data = {operation::Add{HAMMER, BlockType::Paster, machine->scaleXY(), spot},
                             operation::Add{STICKER, BlockType::Paster, {0.5, 0.5}, sticker.position()},
                             operation::Order{.ids = {0, 1}}}});
    player.play();
    engine().advance(1s);
    Piece& replayed = *player.findObject(1);
    ASSERT_TRUE(replayed.isPinned());
    // Moves the machine alone; 900 units away it no longer lies under the sticker.
    player.read(operation::Move{0, spot + Vec2{900, 0}});
    engine().advance(1s);
    EXPECT_TRUE(replayed.isVisible() && !replayed.isPinned());
}

}  // namespace
}  // namespace dz
