/*
 * Exercises layers, batches and parallax nodes by building their property dictionaries in code,
 * letting the static constructors turn these into display objects on the stage, and checking the
 * result. The helpers at the top write the nodes, which nest through their Children arrays just as
 * the made objects nest as parents and children. The layer tests cover lookup, generated names,
 * deferred sprite loading and removal. The parallax tests drive a node by hand with frame times in
 * milliseconds, so elapsed time is exact and the order of the frame calls matters.
 */
#include "level/plist/lh_layer.h"
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "graphics/texture_store.h"
#include "level/plist/lh_batch.h"
#include "level/plist/lh_bezier.h"
#include "level/plist/lh_bezier_track.h"
#include "level/plist/lh_events.h"
#include "level/plist/lh_parallax_node.h"
#include "level/plist/lh_sprite.h"
#include "support/engine/engine_test.h"
#include "support/level/plist_build.h"

namespace dz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An empty name leaves the UniqueName key out altogether, which is what makes the layer take a
// generated name.
LHDictionary layerNode(LHArray children, const std::string& name = "") {
    LHDictionary node = lhDict({{"NodeType", lhValue("LHLayer")}, {"Children", lhValue(std::move(children))}});
    if (!name.empty()) node.setObjectForKey(lhValue(name), "UniqueName");
    return node;
}

// The sheet name doubles as the batch's unique name: a batch made with "props" is found by
// batchWithUniqueName("props").
LHDictionary batchNode(LHArray children, const std::string& sheet = "props") {
    return lhDict({{"NodeType", lhValue("LHBatch")},
                   {"SheetName", lhValue(sheet)},
                   {"SheetImage", lhValue(sheet + ".png")},
                   {"Children", lhValue(std::move(children))}});
}

// The onLoad text decides what a layer makes of the node: "prop,track=300.png" gives a track,
// while "rotate,a=1" leaves a plain bezier.
LHDictionary bezierNode(const std::string& name, const std::string& onLoad) {
    // The control points lie at thirds of a level line, so the curve is straight and evenly paced:
    // halfway along it is at (450, 1000).
    const LHDictionary curve = lhDict({{"StartPoint", lhPoint({0, 1000})},
                                       {"StartControlPoint", lhPoint({300, 1000})},
                                       {"EndControlPoint", lhPoint({600, 1000})},
                                       {"EndPoint", lhPoint({900, 1000})}});
    return lhDict({{"NodeType", lhValue("LHBezier")},
                   {"CustomClassInfo",
                    lhValue(lhDict({{"ClassName", lhValue("Default")},
                                    {"ClassRepresentation", lhValue(lhDict({{"onLoad", lhValue(onLoad)}}))}}))},
                   {"TextureProperties", lhValue(lhDict({{"UniqueName", lhValue(name)},
                                                         {"IsDrawable", lhValue(true)},
                                                         {"Curves", lhValue(lhList({lhValue(curve)}))}}))}});
}

// Keeps the order of the list and writes "(gone)" for a handle whose object has been removed, so a
// stale entry shows up in a failed comparison instead of being dereferenced.
std::vector<std::string> names(const ObjectList& objects) {
    std::vector<std::string> list;
    for (const auto& object : objects) list.push_back(object ? levelObject(*object).lhUniqueName : "(gone)");
    return list;
}

class LHLayerTest : public EngineTest {};

TEST_F(LHLayerTest, LookupsKeepChildOrderAndTheirOwnScope) {
    const LHDictionary zOrdered = [] {
        LHDictionary crate = lhCrate("first");
        crate.setObjectForKey(lhValue(9), "ZOrder");
        return crate;
    }();
    // The two "dup" crates differ in tag and depth, so a lookup shows which one it reached. "deep"
    // and "boxed" share tag 5 with the outer "dup" to show how far a search by tag goes.
    const LHDictionary node =
        layerNode(lhList({
                      lhValue(zOrdered),
                      lhValue(layerNode(lhList({lhValue(lhCrate("dup", {}, 1)), lhValue(lhCrate("deep", {}, 5))}))),
                      lhValue(lhCrate("dup", {}, 5)),
                      lhValue(batchNode(lhList({lhValue(lhCrate("boxed", {}, 5)), lhValue(bezierNode("refused", "")),
                                                lhValue(lhCrate("boxed2"))}))),
                      lhValue(bezierNode("road", "prop,track=300.png")),
                      lhValue(bezierNode("line", "rotate,a=1")),
                      lhValue(lhDict({{"NodeType", lhValue("LHOther")}})),
                  }),
                  "MAIN_LAYER");
    LHLayer& layer = *LHLayer::layerWithDictionary(stage(), &node);

    // Seven entries give six children, because the unknown type LHOther makes nothing.
    EXPECT_EQ(layer.numChildren(), 6);
    EXPECT_EQ(levelObject(layer.child(0)).lhUniqueName, "first");  // its z order changes nothing
    ASSERT_EQ(layer.allLayers().size(), 1u);
    LHLayer& inner = *layer.allLayers().front();
    EXPECT_TRUE(inner.lhUniqueName.starts_with("UntitledLayer_"));
    EXPECT_EQ(layer.layerWithUniqueName(inner.lhUniqueName), &inner);

    // An earlier child layer's match comes before a later direct child.
    EXPECT_EQ(layer.spriteWithUniqueName("dup")->parent(), &inner);
    // A lookup by name goes down into child layers, unlike the lists below, which leave "deep"
    // out.
    EXPECT_TRUE(layer.spriteWithUniqueName("deep"));
    EXPECT_EQ(layer.spriteWithUniqueName("boxed")->parent(), layer.batchWithUniqueName("props"));
    // The list takes in the sprites of batches and the track, which counts as a sprite too, but
    // stops at child layers. The bezier inside the batch is missing because a batch makes sprites
    // only from its crates here.
    EXPECT_THAT(names(layer.allSprites()), ElementsAre("first", "dup", "boxed", "boxed2", "road"));
    EXPECT_THAT(names(layer.spritesWithTag(5)), ElementsAre("dup", "boxed"));
    EXPECT_EQ(layer.batchWithUniqueName("props")->allSprites().size(), 2u);

    ASSERT_EQ(layer.allBezierTracks().size(), 1u);
    EXPECT_EQ(layer.allBezierTracks().front()->lhUniqueName, "road");
    ASSERT_EQ(layer.allBeziers().size(), 1u);
    EXPECT_EQ(layer.allBeziers().front()->lhUniqueName, "line");
    EXPECT_FALSE(layer.bezierWithUniqueName("road"));
    // The inner layer was given no tag, and that is not the same as having tag 0.
    EXPECT_THAT(layer.layersWithTag(0), IsEmpty());
    inner.lhTag = 3;
    EXPECT_THAT(layer.layersWithTag(3), ElementsAre(&inner));
}

TEST_F(LHLayerTest, UnnamedNodesCountOnAcrossLevels) {
    const LHDictionary node = layerNode(lhList({}));
    const LHDictionary unnamedBatch = lhDict({{"NodeType", lhValue("LHBatch")}});
    const std::string a = LHLayer::layerWithDictionary(stage(), &node)->lhUniqueName;
    const std::string b = LHLayer::layerWithDictionary(stage(), &node)->lhUniqueName;
    // Both names have the same prefix, so the underscore found in the first also marks where the
    // number starts in the second. Only the difference is checked, since earlier layers may have
    // moved the count on.
    EXPECT_EQ(std::stoi(b.substr(a.rfind('_') + 1)), std::stoi(a.substr(a.rfind('_') + 1)) + 1);
    EXPECT_TRUE(LHBatch::batchWithDictionary(stage(), &unnamedBatch)->lhUniqueName.starts_with("UntitledBatch_"));
    // A batch without a Children key is still made, just empty.
    EXPECT_EQ(LHBatch::batchWithDictionary(stage(), &unnamedBatch)->numChildren(), 0);
    EXPECT_FALSE(LHLayer::layerWithDictionary(stage(), nullptr));
}

TEST_F(LHLayerTest, DynamicLoadNotesSpritesAndMakesNoRoads) {
    const LHDictionary node =
        layerNode(lhList({lhValue(lhCrate("a")), lhValue(batchNode(lhList({lhValue(lhCrate("b"))}))),
                          lhValue(bezierNode("road", "prop,track=300.png"))}));
    // The store's list outlives a single layer, so the new entries are counted from its present
    // size.
    const size_t noted = textureStore().dynamicLoadedSprites.size();
    // The switches are static and separate for layers and batches. Both must be set for "b" to be
    // deferred as well, and both must be turned off again or later loads would make no sprites.
    LHLayer::setDynamicLoad(true);
    LHBatch::setDynamicLoad(true);
    LHLayer& layer = *LHLayer::layerWithDictionary(stage(), &node);
    LHLayer::setDynamicLoad(false);
    LHBatch::setDynamicLoad(false);

    EXPECT_THAT(layer.allSprites(), IsEmpty());
    EXPECT_THAT(layer.allBezierTracks(), IsEmpty());
    // The road's node is not dropped: while loading dynamically it becomes a plain bezier.
    EXPECT_EQ(layer.allBeziers().size(), 1u);
    ASSERT_EQ(textureStore().dynamicLoadedSprites.size(), noted + 2);
    // Each noted sprite keeps the parent it will belong to, in file order: "a" goes to the layer
    // and "b" to the batch.
    EXPECT_EQ(textureStore().dynamicLoadedSprites[noted].parent.get(), &layer);
    EXPECT_EQ(textureStore().dynamicLoadedSprites[noted + 1].parent.get(), layer.allBatches().front());
    // The standard constructors are back.
    EXPECT_EQ(LHLayer::layerWithDictionary(stage(), &node)->allSprites().size(), 3u);
}

TEST_F(LHLayerTest, RemovalTakesEachNodeWithItsOwnCleanUp) {
    const LHDictionary node =
        layerNode(lhList({lhValue(lhCrate("a")), lhValue(layerNode(lhList({lhValue(lhCrate("b"))}))),
                          lhValue(batchNode(lhList({lhValue(lhCrate("c"))})))}));
    LHLayer& layer = *LHLayer::layerWithDictionary(stage(), &node);
    // Handles turn false once their object is gone, so they can be tested after the removal, where
    // a plain reference would dangle.
    const Handle<LHSprite> deep = layer.spriteWithUniqueName("b");
    const Handle<LHSprite> boxed = layer.spriteWithUniqueName("c");
    const Handle<LHLayer> handle = layer;
    ASSERT_TRUE(deep && boxed);
    layer.removeSelf();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(deep);
    EXPECT_FALSE(boxed);
    EXPECT_EQ(stage().numChildren(), 0);
}

class LHParallaxTest : public EngineTest {
protected:
    // The fixture owns the node, and a second call replaces it, so the returned reference holds
    // only until then.
    LHParallaxNode& node(bool continuous, int direction = 0, double speed = 0) {
        made = LHParallaxNode::parallaxWithDictionary(lhDict({{"UniqueName", lhValue("p")},
                                                              {"ContinuousScrolling", lhValue(continuous)},
                                                              {"Direction", lhValue(direction)},
                                                              {"Speed", lhValue(speed)}}),
                                                      nullptr);
        return *made;
    }
    DisplayObject& box(Vec2 at) {
        auto& shape = stage().add<RectShape>(Vec2{100, 100});
        shape.setPosition(at);
        return shape;
    }
    std::unique_ptr<LHParallaxNode> made;
};

TEST_F(LHParallaxTest, FollowingSpritesMoveByTheirRatioOfTheNodesMoves) {
    LHParallaxNode& parallax = node(false, 0, 50);
    // Without continuous scrolling the speed stays 1, whether it comes from the dictionary or from
    // setSpeed.
    EXPECT_EQ(parallax.speed, 1);
    DisplayObject& sprite = box({200, 300});
    parallax.addChild(&sprite, {0.5, 0});
    parallax.setSpeed(9);
    EXPECT_EQ(parallax.speed, 1);
    parallax.enterFrame(1000);  // the first frame only notes the time
    parallax.setPosition({100, 40});
    parallax.enterFrame(1016);
    // The node moved by (100, 40) and the ratio is (0.5, 0), so the sprite moves by (50, 0).
    EXPECT_EQ(sprite.position(), Vec2(250, 300));
    // Each move of the node is applied once: a frame without a new one leaves the sprite where it
    // is.
    parallax.enterFrame(1032);
    EXPECT_EQ(sprite.position(), Vec2(250, 300));
}

TEST_F(LHParallaxTest, DriftingSpritesComeBackRoundTheScreens) {
    const double W = layout().RW;
    LHParallaxNode& parallax = node(true, 1, 100);
    DisplayObject& sprite = box({60, 500});
    DisplayObject& far = box({1.5 * W, 500});
    parallax.addChild(&sprite, {1, 0});
    parallax.addChild(&far, {0, 0});
    EXPECT_EQ(parallax.screenNumberOnTheLeft, -1);
    EXPECT_EQ(parallax.screenNumberOnTheRight, 2);
    parallax.setPosition({500, 0});
    // A continuously scrolling node ignores setPosition, as time alone moves its sprites.
    EXPECT_EQ(parallax.position, Vec2());

    std::vector<Handle<DisplayObject>> movedBack;
    const Owner listener;
    lhGlobalEvents().registerListener("LHParallaxSpriteMovedBackNotification", listener,
                                      [&](const LHEvent& event) { movedBack.push_back(event.object); });
    parallax.enterFrame(1000);
    EXPECT_EQ(sprite.x(), 60);
    parallax.enterFrame(1100);
    EXPECT_NEAR(sprite.x(), 50, 1e-9);  // 100 a second to the left
    EXPECT_THAT(movedBack, IsEmpty());
    parallax.setPaused(true);
    // A paused frame moves nothing but still notes the time. Otherwise the next frame would cover
    // 4.9 s and carry the sprite 490 to the left instead of 100.
    parallax.enterFrame(5000);
    parallax.setPaused(false);
    parallax.enterFrame(6000);  // 1 s more: its right edge passes 0
    // From 50 the sprite moves 100 left to -50, where its right edge is at 0, and is then put two
    // screen widths further right.
    EXPECT_NEAR(sprite.x(), 2 * W - 50, 1e-6);
    EXPECT_THAT(movedBack, ElementsAre(&sprite));
    // A ratio of 0 keeps a sprite still even while the node scrolls.
    EXPECT_EQ(far.x(), 1.5 * W);
}

TEST(LHParallaxBounds, AreTheUprightBoxAroundTheTurnedOne) {
    EXPECT_EQ(LHParallaxNode::getBounds(100, 50, 0), Vec2(100, 50));
    const Vec2 turned = LHParallaxNode::getBounds(100, 50, std::numbers::pi / 2);
    // The angle is in radians, and a quarter turn swaps width and height. The tolerance is needed
    // because the cosine of the rounded half pi is not exactly 0.
    EXPECT_NEAR(turned.x, 50, 1e-9);
    EXPECT_NEAR(turned.y, 100, 1e-9);
}

}  // namespace
}  // namespace dz
