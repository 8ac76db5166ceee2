/*
 * Creates sprites from sheet documents and level nodes and checks their geometry, names, shared
 * pictures and frame animations. A document entry becomes a node dictionary, a sprite is made from
 * the node, and the sprite keeps that node so that a body can be built later by a separate call.
 * Sheets come from a shared texture store, which several tests clear or bypass to see who shares
 * what. The animation tests use a whole scene and step the stage, while listeners on the lamp
 * record frames and ends.
 */
#include "level/plist/lh_sprite.h"

#include "engine/physics/physics.h"
#include "foundation/storage/assets_manager.h"
#include "level/plist/lh_animation_node.h"
#include "level/plist/lh_helpers.h"
#include "level/plist/sh_document_loader.h"
#include "support/level/plist_scene.h"

namespace dz {
namespace {

using testing::ElementsAre;

LHObject text(const std::string& value) {
    return LHObject::init(value, LH_OBJECT_TYPE::STRING_TYPE);
}

/// The sampler document's entry of a sprite, as a node of a scene of its own.
LHDictionary crateNode(const std::string& extraTexture = {}) {
    LHDictionary node = *SHDocumentLoader::sharedInstance().dictionaryForSpriteNamed("crate", "props", "sampler.pshs");
    // A new entry under a key releases the old one, which would empty the document's own.
    LHDictionary copy;
    for (const auto& [key, value] : node.objects()) {
        // TextureProperties is left out here and rebuilt below as a dictionary of its own. Copying
        // its handle would let the Scale edit reach the document that later tests read.
        if (key != "TextureProperties") copy.setObjectForKey(value, key);
    }
    // The node carries the name of its document, which is where its sheet and frames are looked
    // up.
    copy.setObjectForKey(text("sampler.pshs"), "SHSceneName");
    LHDictionary texture;
    for (const auto& [key, value] : node.dictForKey("TextureProperties")->objects())
        texture.setObjectForKey(value, key);
    // Any non-empty argument switches the scale on. Its wording is not used.
    if (!extraTexture.empty()) texture.setObjectForKey(text("{0.5, 2}"), "Scale");
    copy.setObjectForKey(LHObject::init(texture, LH_OBJECT_TYPE::LH_DICT_TYPE), "TextureProperties");
    return copy;
}

class LHSpriteTest : public EngineTest {
protected:
    LHSpriteTest() { physics().start(); }

    // Turns a missing sprite into an exception, so tests can work with a reference and need no
    // null check of their own.
    LHSprite& make(const LHDictionary& node) {
        LHSprite* sprite = LHSprite::spriteWithDictionary(stage(), node);
        if (!sprite) throw Error("no sprite");
        return *sprite;
    }
};

TEST_F(LHSpriteTest, ADocumentEntryBecomesASheetFrameThatKeepsItsNodeForItsBody) {
    LHSprite* crate = createSpriteFromSHDocument(stage(), "crate", "props", "sampler.pshs");
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->size(), Vec2(80, 80));
    EXPECT_EQ(crate->shSceneName, "sampler.pshs");
    // rfind with position 0 matches at the very start alone, so this is a test for the prefix.
    EXPECT_EQ(levelObject(*crate).lhUniqueName.rfind("UntitledSprite_", 0), 0u);
    ASSERT_TRUE(crate->spriteInfo);
    // Creating the sprite does not create its body, even with physics running. The kept node is
    // what the next call builds it from.
    EXPECT_FALSE(crate->body());
    crate->createPhysicObjectForSprite(*crate->spriteInfo);
    ASSERT_TRUE(crate->body());
    EXPECT_TRUE(crate->body()->isDynamic());
    EXPECT_FALSE(createSpriteFromSHDocument(stage(), "crate", "props", ""));
    EXPECT_FALSE(createSpriteFromSHDocument(stage(), "nothing", "props", "sampler.pshs"));
    // The two failed attempts must not leave a half-made child on the stage.
    EXPECT_EQ(stage().numChildren(), 1);
}

TEST_F(LHSpriteTest, TakesItsPlaceScaleFlipsAndNameFromItsNode) {
    LHDictionary node = crateNode("scaled");
    // This handle shares its entries with the node, so the three edits below show up in the sprite
    // without being stored back.
    LHDictionary texture = *node.dictForKey("TextureProperties");
    texture.setObjectForKey(LHObject::init(true, LH_OBJECT_TYPE::BOOL_TYPE), "FlipX");
    texture.setObjectForKey(LHObject::init(12.5, LH_OBJECT_TYPE::FLOAT_TYPE), "Angle");
    texture.setObjectForKey(text("{300, 200}"), "Position");
    LHSprite& sprite = make(node);
    // FlipX negates the x scale, so 0.5 becomes -0.5. The stored lhScaleWidth has the sign too.
    EXPECT_EQ(sprite.scaleXY(), Vec2(-0.5, 2));
    EXPECT_EQ(sprite.lhScaleWidth, -0.5);
    EXPECT_EQ(sprite.lhScaleHeight, 2);
    EXPECT_EQ(sprite.rotation(), 12.5);
    EXPECT_EQ(sprite.position(), Vec2(300, 200));

    // Without a name of its own a sprite gets a numbered one. The prefix has 15 characters, so
    // substr(15) leaves the number, which goes up by one for each sprite.
    node.removeObjectForKey("UniqueName");
    const std::string first = levelObject(make(node)).lhUniqueName;
    const std::string second = levelObject(make(node)).lhUniqueName;
    EXPECT_EQ(std::stoi(second.substr(15)), std::stoi(first.substr(15)) + 1);
}

TEST_F(LHSpriteTest, SpritesOfOneSheetShareItsPictureUntilTheStoreIsCleared) {
    LHSprite& first = make(crateNode());
    LHSprite& second = make(crateNode());
    EXPECT_EQ(first.sequences().front().sheet, second.sequences().front().sheet);
    // Clearing affects later sprites: they load a new sheet, while the first two go on using the
    // one they hold.
    textureStore().clearTextures();
    LHSprite& third = make(crateNode());
    EXPECT_NE(third.sequences().front().sheet, first.sequences().front().sheet);
    const std::string key =
        SHDocumentLoader::sharedInstance().sheetKey("props", "sampler.pshs", "assets/levels/sprites/props.png");
    EXPECT_EQ(textureStore().getSheet(key), third.sequences().front().sheet);
    // This way of creating a sprite bypasses the store and gets a sheet of its own.
    EXPECT_NE(LHSprite::mySpriteWithDictionary(stage(), crateNode())->sequences().front().sheet,
              third.sequences().front().sheet);
}

TEST_F(LHSpriteTest, DocumentsThatShareAPictureEachShowTheirOwnFrames) {
    std::string flat = *assets().read("assets/levels/sprites/sampler.pshs");
    const std::string square = "<string>{{128, 4}, {80, 80}}</string>";
    // Guards the replacement below: if the rectangle were not found, replace() would throw for its
    // position.
    ASSERT_NE(flat.find(square), std::string::npos);
    flat.replace(flat.find(square), square.size(), "<string>{{128, 4}, {80, 40}}</string>");
    assets().substitute("assets/levels/sprites/flat.pshs", flat);
    LHSprite* crate = createSpriteFromSHDocument(stage(), "crate", "props", "sampler.pshs");
    LHSprite* flatCrate = createSpriteFromSHDocument(stage(), "crate", "props", "flat.pshs");
    ASSERT_TRUE(crate && flatCrate);
    EXPECT_EQ(crate->size(), Vec2(80, 80));
    EXPECT_EQ(flatCrate->size(), Vec2(80, 40));
    // Both documents use one picture but cut it differently, so the document has to be part of the
    // sheet's key. Otherwise the second crate would show up 80 high.
    EXPECT_NE(crate->sequences().front().sheet, flatCrate->sequences().front().sheet);
    EXPECT_EQ(createSpriteFromSHDocument(stage(), "crate", "props", "flat.pshs")->sequences().front().sheet,
              flatCrate->sequences().front().sheet);
}

TEST_F(LHSpriteTest, CaptureDocumentsGivePlaceholdersAndTagDocumentsMarks) {
    const std::string entry = *assets().read("assets/levels/sprites/sampler.pshs");
    assets().substitute("assets/levels/sprites/_tags.pshs", entry);
    // This document is in the sprites folder and in the capture folder, and its sprite becomes a
    // half-transparent placeholder. The second one is in the sprites folder alone and gives a tag.
    assets().substitute("assets/levels/zcapture/_tags.pshs", entry);
    assets().substitute("assets/levels/sprites/_tags2.pshs", entry);
    LHDictionary node = crateNode();
    node.setObjectForKey(text("_tags.pshs"), "SHSceneName");
    LHSprite& placeholder = make(node);
    EXPECT_TRUE(placeholder.isLevelPlaceholder);
    EXPECT_EQ(placeholder.alpha(), 0.5);
    EXPECT_TRUE(placeholder.isVisible());
    node.setObjectForKey(text("_tags2.pshs"), "SHSceneName");
    LHSprite& tag = make(node);
    EXPECT_TRUE(tag.isLevelTag);
    EXPECT_FALSE(tag.isLevelPlaceholder);
    EXPECT_EQ(tag.size(), Vec2(80, 80));
}

TEST_F(LHSpriteTest, ReadsItsPathDefaultsAndCustomClass) {
    PlistScene scene(stage());
    const LHSprite& mover = scene.sprite("mover");
    EXPECT_EQ(mover.lhPathUniqueName, "track");
    EXPECT_EQ(mover.pathDefaultSpeed, 2);
    EXPECT_TRUE(mover.pathDefaultRelativeMove);
    EXPECT_TRUE(mover.pathDefaultStartAtLaunch);
    const LHSprite& crate = scene.sprite("crate");
    // Without a path the name is empty and the speed keeps its default of 0.2.
    EXPECT_EQ(crate.lhPathUniqueName, "");
    EXPECT_EQ(crate.pathDefaultSpeed, 0.2);
    EXPECT_EQ(scene.sprite("ramp").userInfoClassName(), "Default");
    EXPECT_EQ(scene.sprite("ramp").userInfo()->at("onLoad"), "print,text=ramp");
    EXPECT_EQ(scene.sprite("ramp").userInfo()->size(), 18u);
    EXPECT_FALSE(crate.userInfo());
    EXPECT_EQ(levelObject(scene.sprite("ramp")).lhTag, 2);
}

class LHAnimationTest : public LHSpriteTest {
protected:
    LHAnimationTest() {
        // Registered on the sprite itself, so events of other sprites are not counted here.
        lamp.events.registerListener("LHAnimationHasEndedPerSpriteNotification", owner,
                                     [this](const LHEvent&) { ++ends; });
        lamp.events.registerListener("LHAnimationFramePerSpriteNotification", owner, [this](const LHEvent& event) {
            frames.push_back(lamp.currentAnimationFrame());
            // Most recent notes are kept: a frame without any must not wipe out those an earlier
            // frame brought.
            if (!event.userInfo.empty()) notes = event.userInfo;
        });
    }

    /// Plays until the animation stops by itself, for at most ten seconds.
    void playOut() {
        // The bound of 600 steps makes an animation that never pauses fail the checks afterwards,
        // not hang the test.
        for (int i = 0; i < 600 && !lamp.isAnimationPaused(); ++i) step();
    }

    PlistScene scene{stage()};
    // Refers into scene, so scene must be declared first.
    LHSprite& lamp = scene.sprite("lamp");
    int ends = 0;
    std::vector<int> frames;
    std::map<std::string, LHScalar, std::less<>> notes;
};

TEST_F(LHAnimationTest, TheMainAnimationComesLastAndIsPreparedPaused) {
    ASSERT_EQ(lamp.lhAnimationNodes.size(), 2u);
    EXPECT_EQ(lamp.lhAnimationNodes[0]->lhUniqueName, "glow");
    EXPECT_EQ(lamp.animationName(), "blink");
    EXPECT_TRUE(lamp.isAnimationPaused());
    EXPECT_EQ(lamp.currentAnimationFrame(), 1);
    EXPECT_EQ(lamp.numberOfFrames(), 3);
    ASSERT_EQ(lamp.sequences().size(), 2u);
    // The sequences put the main animation first, while the animation nodes put it last, so one
    // index must not be used for both.
    const LHSpriteSequence& blink = lamp.sequences()[0];
    EXPECT_EQ(blink.name, "blink");
    EXPECT_EQ(blink.loopCount, 3);
    // The sequence counts in milliseconds and the node in seconds: 400 against 0.4.
    EXPECT_NEAR(blink.time.count(), 400, 1e-9);
    EXPECT_EQ(lamp.sequences()[1].loopCount, 0);
    EXPECT_NEAR(lamp.lhActiveAnimNode->animationTime(), 0.4, 1e-12);
    // Each frame takes every sheet frame of its name, in sheet order; a name the sheet lacks gives none.
    const SheetFrameTable sheet{.frames = {{{}, "lamp_3"}, {{}, "lamp_1"}, {{}, "lamp_3"}}};
    EXPECT_THAT(lamp.lhActiveAnimNode->frameTableFromSheetImageOptionsBasedOnNames(sheet), ElementsAre(2, 1, 3));

    lamp.setAnimationFrame(3);
    lamp.setNextFrameAndLoop();
    EXPECT_EQ(lamp.currentAnimationFrame(), 1);
    lamp.setPreviousFrameAndLoop();
    EXPECT_TRUE(lamp.isAnimationAtLastFrame());
    // Frames count from 1, so 0 is out of range and leaves the current frame 3 in place.
    lamp.setAnimationFrame(0);
    EXPECT_EQ(lamp.currentAnimationFrame(), 3);

    // An unknown name clears the active animation: the name is empty, the frame is -1, and playing
    // does nothing.
    lamp.prepareAnimationNamed("none");
    EXPECT_EQ(lamp.animationName(), "");
    EXPECT_EQ(lamp.currentAnimationFrame(), -1);
    lamp.playAnimation();
    EXPECT_TRUE(lamp.isAnimationPaused());
}

TEST_F(LHAnimationTest, PlaysItsRepetitionsEveryTimeItIsStarted) {
    for (int round = 0; round < 2; ++round) {
        // Three ends are expected in both rounds, so the repetitions must start from zero again
        // with each play.
        ends = 0;
        lamp.playAnimation();
        playOut();
        EXPECT_EQ(ends, 3) << round;
        EXPECT_EQ(lamp.currentAnimationFrame(), 1);
    }
    // Frame 1 is already showing at the start and is not reported, so the record begins with 2.
    EXPECT_THAT(std::vector(frames.begin(), frames.begin() + 4), ElementsAre(2, 3, 1, 2));
    EXPECT_EQ(notes.at("sound"), LHScalar(std::string("tick")));
    EXPECT_EQ(notes.at("step"), LHScalar(1.0));
}

// Three frames in 0.4 seconds make about eight steps each. Three steps before the pause and two
// after are five, still frame 1, and six more make eleven, which is frame 2. Counting the two
// paused seconds would move it on too early.
TEST_F(LHAnimationTest, APauseDoesNotCountTowardsTheFrame) {
    lamp.playAnimation();
    step(3);
    lamp.pauseAnimation();
    wait(2s);
    lamp.playAnimation();
    step(2);
    EXPECT_EQ(lamp.currentAnimationFrame(), 1);
    step(6);
    EXPECT_EQ(lamp.currentAnimationFrame(), 2);
}

TEST_F(LHAnimationTest, ALoopingAnimationEndsEveryPassAndNeverStops) {
    lamp.prepareAnimationNamed("glow");
    EXPECT_EQ(lamp.sequence(), "glow");
    lamp.playAnimation();
    wait(1s);
    EXPECT_FALSE(lamp.isAnimationPaused());
    // Each pass reports an end although the animation goes on, so an end event does not mean that
    // the sprite has stopped.
    EXPECT_GE(ends, 5);
}

TEST_F(LHAnimationTest, RemovingTheSpriteStopsItsEvents) {
    int global = 0;
    lhGlobalEvents().registerListener("LHAnimationFrameGlobalNotification", owner, [&](const LHEvent&) { ++global; });
    lamp.playAnimation();
    // Ten steps are enough for one frame change, which proves that the listener works before its
    // silence is tested.
    step(10);
    EXPECT_GT(global, 0);
    lamp.removeSelf();
    // Reset after the removal, so the count covers later steps alone. The lamp reference must not
    // be used from here on.
    global = 0;
    step(60);
    EXPECT_EQ(global, 0);
}

}  // namespace
}  // namespace dz
