/*
 * Loads plist scenes and checks the tree, joints, collisions, paths, walls and clean-up that
 * result. The test class starts physics and sets the level folder first, since most loads name a
 * scene without its folder. A load returns a loader that the test owns, and its options decide
 * whether bodies and joints are made, whether paths start and how far the scene is moved. Lookups
 * then go by unique name through the loader, to its own sprite list or to its main layer. Where a
 * test needs a scene that differs from the sampler, it edits the sampler's text and substitutes
 * the result under a new name before loading.
 */
#include "engine/display/rect_shape.h"
#include "engine/physics/physics.h"
#include "foundation/storage/assets_manager.h"
#include "level/load_level.h"
#include "level/load_level2.h"
#include "level/loader_manager.h"
#include "level/plist/lh_batch.h"
#include "level/plist/lh_bezier.h"
#include "level/plist/lh_bezier_track.h"
#include "level/plist/lh_events.h"
#include "level/plist/lh_layer.h"
#include "level/plist/lh_path_node.h"
#include "level/plist/lh_settings.h"
#include "level/plist/lh_sprite.h"
#include "level/role/game_role.h"
#include "support/engine/engine_test.h"
#include "support/level/plist_build.h"

namespace dz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

std::vector<std::string> jointNames(const std::vector<LHJoint*>& joints) {
    std::vector<std::string> names;
    for (const LHJoint* joint : joints) names.push_back(joint->lhUniqueName);
    return names;
}

class LevelHelperLoaderTest : public EngineTest {
protected:
    LevelHelperLoaderTest() {
        physics().start();
        load_level::setLevelPath("assets/levels", {.spritesPath = "assets/levels/sprites"});
    }

    std::unique_ptr<LevelHelperLoader> sampler(const LoadLevelOptions& options = {}) {
        return load_level::loadLevel("sampler", options);
    }

    // The scene must have an LHSprite of this name. The cast gives null for another type as well
    // as for a missing sprite, and the message carries the name so that a failure tells which
    // lookup it was.
    static LHSprite& sprite(const LevelHelperLoader& loader, std::string_view name) {
        auto* found = dynamic_cast<LHSprite*>(loader.spriteWithUniqueName(name));
        EXPECT_TRUE(found) << name;
        return *found;
    }
};

TEST_F(LevelHelperLoaderTest, TheAppProgrammeBuildsTheTreeAndNothingElse) {
    const auto loader = sampler();
    ASSERT_TRUE(loader->mainLayer());
    EXPECT_EQ(loader->layerWithUniqueName("MAIN_LAYER"), loader->mainLayer());
    EXPECT_EQ(loader->layer.get(), loader->mainLayer());
    EXPECT_EQ(loader->allLayers().back(), loader->mainLayer());
    // Physics is already running here, so a running world is not enough to give a level joints or
    // bodies. They come with the isPhysics option, or with the full programme of the next test.
    EXPECT_THAT(loader->loadedJoints, IsEmpty());
    EXPECT_FALSE(loader->loadedBackgroundObj);
    EXPECT_FALSE(sprite(*loader, "crate").body());
    // Sprites of the batch are among the level's, in child order.
    const ObjectList all = loader->allKestroSprites();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(levelObject(*all.front()).lhUniqueName, "floor");
    EXPECT_TRUE(std::ranges::any_of(all, [](const auto& s) { return levelObject(*s).lhUniqueName == "boxed"; }));
    EXPECT_EQ(loader->batchWithUniqueName("crates"), loader->allBatches().front());
}

TEST_F(LevelHelperLoaderTest, TheFullProgrammeBuildsEverythingWithProgressEvents) {
    std::vector<double> progress;
    const Owner listener;
    lhGlobalEvents().registerListener("LHLevelLoadingNotification", listener, [&](const LHEvent& event) {
        progress.push_back(std::get<double>(event.userInfo.at("progress")));
    });
    // Built directly on the stage, the loader has read its file but made no nodes yet.
    // OriginalInstantiateObjects does the rest, including the joints and the background that a
    // plain loadLevel leaves out.
    LevelHelperLoader loader(stage(), "sampler.plhs");
    loader.OriginalInstantiateObjects();
    // The list is matched in full and in order, so a stage that is dropped, added or reported
    // twice fails here. The first report is 0, before any work is counted, and the last is 1.
    EXPECT_THAT(progress, ElementsAre(0, 0.05, 0.6, 0.65, 0.7, 0.8, 0.9, 1));
    // The file's gravity points down the editor's way, which is up on screen.
    EXPECT_EQ(physics().settings().gravity, Vec2(0, -10));
    EXPECT_TRUE(loader.jointWithUniqueName("axle"));
    ASSERT_TRUE(loader.loadedBackgroundObj);
    EXPECT_EQ(&loader.mainLayer()->child(0), loader.loadedBackgroundObj.get());
    EXPECT_FALSE(loader.hasPhysicBoundaries());
    EXPECT_FALSE(loader.getPhysicBoundariesRect());
    EXPECT_FALSE(sprite(loader, "mover").isPathMovementPaused());
    loader.removeBackgroundColor();
    EXPECT_FALSE(loader.loadedBackgroundObj);
    loader.removeAllJoints();
}

TEST_F(LevelHelperLoaderTest, AMissingSceneThrowsWithItsName) {
    try {
        load_level::loadLevel("no_such_scene");
        FAIL() << "no throw";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("no_such_scene.plhs"));
    }
    // Unlike loadLevel, the constructor does not throw for a missing file. The failure shows in
    // isRead, after which instantiateObjects makes no main layer and a lookup by name gives null.
    // A caller that builds loaders this way has to ask isRead before it uses the tree.
    LevelHelperLoader empty(stage(), "no_such_scene.plhs");
    EXPECT_FALSE(empty.isRead());
    empty.instantiateObjects();
    EXPECT_FALSE(empty.mainLayer());
    EXPECT_FALSE(empty.spriteWithUniqueName("crate"));
}

TEST_F(LevelHelperLoaderTest, LayersWithTagForwardToTheMainLayer) {
    const auto loader = sampler();
    const LHDictionary node = lhDict({{"NodeType", lhValue("LHLayer")}, {"UniqueName", lhValue("inner")}});
    // The inner layer is added after the load, so the lookups below must also see layers that were
    // not in the file.
    loader->mainLayer()->addChildFromDictionary(node);
    LHLayer& inner = *loader->layerWithUniqueName("inner");
    inner.lhTag = 7;
    EXPECT_THAT(loader->layersWithTag(7), ElementsAre(&inner));
    EXPECT_THAT(loader->layersWithTag(8), IsEmpty());
}

TEST_F(LevelHelperLoaderTest, PhysicsMovesEverySpriteAndNamesItsLevel) {
    const auto still = sampler({.offset = {100, 0}});
    // Both loads are given the same offset of 100. Without physics it does not show in the crate's
    // own position, which makes this the unmoved place from which the second load's shift is
    // measured.
    const Vec2 at = sprite(*still, "crate").position();
    EXPECT_FALSE(sprite(*still, "crate").body());
    EXPECT_FALSE(levelObject(sprite(*still, "crate")).loaderID);
    still->removeSelf();

    const auto moved = sampler({.offset = {100, 0}, .isPhysics = true});
    LHSprite& crate = sprite(*moved, "crate");
    EXPECT_EQ(crate.position(), at + Vec2(100, 0));
    EXPECT_TRUE(crate.body());
    EXPECT_EQ(levelObject(crate).loaderID.get(), moved.get());
    EXPECT_EQ(levelObject(crate).levelName, "sampler.plhs");
    // A pattern may match any part of a name, so "axle" also finds "axle_back". With both ends
    // anchored, "^a.le$" has to cover the whole name and leaves one joint.
    EXPECT_THAT(jointNames(moved->jointsWithPattern("axle")), UnorderedElementsAre("axle", "axle_back"));
    EXPECT_THAT(jointNames(moved->jointsWithPattern("^a.le$")), ElementsAre("axle"));
    const size_t joints = moved->loadedJoints.size();
    // An unknown name must leave the list as it is. The count is taken beforehand so that removing
    // "hinge" can be seen to cost exactly one joint.
    moved->removeJoint("no such joint");
    EXPECT_EQ(moved->loadedJoints.size(), joints);
    moved->removeJoint("hinge");
    EXPECT_FALSE(moved->jointWithUniqueName("hinge"));
    EXPECT_EQ(moved->loadedJoints.size(), joints - 1);
    moved->removeAllJoints();
    EXPECT_THAT(moved->loadedJoints, IsEmpty());
}

TEST_F(LevelHelperLoaderTest, NameLookupsTakeTheLastOfTheLevelsSprites) {
    const auto loader = sampler();
    LHSprite& first = sprite(*loader, "crate");
    // The second sprite is built from the first one's own dictionary, so both are called "crate".
    // The loader's lookup gives the sprite added last to its list, while the main layer's gives
    // the first. For a repeated name the two lookups therefore disagree, and one can't simply be
    // swapped for the other.
    LHSprite& second = *LHSprite::spriteWithDictionary(*loader->mainLayer(), *first.spriteInfo);
    loader->addToSpritesList(second);
    EXPECT_EQ(loader->spriteWithUniqueName("crate"), &second);
    EXPECT_EQ(loader->mainLayer()->spriteWithUniqueName("crate"), &first);
    EXPECT_FALSE(loader->getSpriteByUniqueName("ghost"));
}

TEST_F(LevelHelperLoaderTest, TagPairCallbacksRunOnceWithTheirObjectsInOrder) {
    const auto loader = sampler({.isPhysics = true});
    loader->useLevelHelperCollisionHandling();
    LHSprite& ramp = sprite(*loader, "ramp");  // tag 2, fixtures "slope" (id 2) and "foot"
    LHSprite& floor = sprite(*loader, "floor");
    // Callbacks are picked by the tags of the two sprites. The ramp brings tag 2 from the scene,
    // and the floor needs tag 1 for the pair to apply.
    floor.ensure<LevelObject>().lhTag = 1;

    std::vector<std::string> calls;
    const auto record = [&](std::string which) {
        return [&calls, which](const LHCollision& c) {
            calls.push_back(fmt::format("{} {} {}:{} {}:{}", which, levelObject(*c.spriteA).lhUniqueName,
                                        c.lhFixtureNameA, c.lhFixtureIdA, c.lhFixtureNameB, c.lhFixtureIdB));
        };
    };
    // One registration serves both phases: the began event on the slope and the ended event on the
    // foot each produce a "began" line.
    loader->registerBeginOrEndCollisionCallbackBetweenTags(1, 2, record("began"));
    loader->registerPreCollisionCallbackBetweenTags(1, 2, record("pre"));
    // The event puts the ramp first, yet a callback registered for tags 1 and 2 receives the floor
    // as sprite A, because A follows the order of the registration. The last two numbers are the
    // elements struck on each side: 0 on the ramp lies in "slope" and 1 lies in "foot".
    const CollisionEvent rampFirst{ramp, floor, CollisionPhase::Began, 0, 0};
    loader->collision(rampFirst);
    loader->collision(CollisionEvent{ramp, floor, CollisionPhase::Ended, 1, 0});
    // The same pair with its tags turned round replaces the earlier callback instead of joining
    // it. The next event makes a single call, to "reversed", and now the ramp is sprite A.
    loader->registerBeginOrEndCollisionCallbackBetweenTags(2, 1, record("reversed"));
    loader->collision(rampFirst);
    loader->preCollision(rampFirst);
    loader->cancelPreCollisionCallbackBetweenTags(1, 2);
    // With its callback cancelled, the same event that was recorded a moment ago makes no call.
    // The post event has no callback registered and is silent too, so the list ends with the one
    // "pre" line.
    loader->preCollision(rampFirst);
    loader->postCollision(rampFirst);
    EXPECT_THAT(calls, ElementsAre("began floor deck:4 slope:2", "began floor deck:4 foot:0",
                                   "reversed ramp slope:2 deck:4", "pre floor deck:4 slope:2"));
}

TEST_F(LevelHelperLoaderTest, AHitNamesTheFixtureWhoseElementsItStruckWhenFixturesHaveSeveral) {
    const auto loader = sampler({.isPhysics = true});
    loader->useLevelHelperCollisionHandling();
    LHSprite& ramp = sprite(*loader, "ramp");
    LHSprite& floor = sprite(*loader, "floor");
    floor.ensure<LevelObject>().lhTag = 1;

    // Three fixtures of two, one and three triangles: six elements of one body.
    const auto value = [](auto content, LH_OBJECT_TYPE type) { return LHObject::init(std::move(content), type); };
    LHArray fixtures;
    struct Made {
        const char* name;
        int tag, triangles;
    };
    for (const auto& [name, tag, triangles] : {Made{"front", 1, 2}, Made{"top", 2, 1}, Made{"back", 3, 3}}) {
        LHArray polygons;
        for (int i = 0; i < triangles; ++i) {
            LHArray polygon;
            for (const Vec2 corner : {Vec2{0, 0}, Vec2{10, 0}, Vec2{0, 10}}) {
                // Shifting by 20 keeps the triangles apart, as each is 10 wide: the first spans x
                // 0 to 10, the second 20 to 30 and the third 40 to 50.
                const Vec2 at = corner + Vec2{20.0 * i, 0};
                // Doubled braces in the format print as single ones, so a corner becomes a pair of
                // numbers inside one pair of braces, the text form in which points are stored.
                polygon.addObject(value(fmt::format("{{{}, {}}}", at.x, at.y), LH_OBJECT_TYPE::STRING_TYPE));
            }
            polygons.addObject(value(polygon, LH_OBJECT_TYPE::LH_ARRAY_TYPE));
        }
        LHDictionary fixture;
        fixture.setObjectForKey(value(std::string(name), LH_OBJECT_TYPE::STRING_TYPE), "Name");
        fixture.setObjectForKey(value(std::to_string(tag), LH_OBJECT_TYPE::INT_TYPE), "Tag");
        fixture.setObjectForKey(value(1.0, LH_OBJECT_TYPE::FLOAT_TYPE), "Density");
        fixture.setObjectForKey(value(polygons, LH_OBJECT_TYPE::LH_ARRAY_TYPE), "Fixture");
        fixtures.addObject(value(fixture, LH_OBJECT_TYPE::LH_DICT_TYPE));
    }
    // The new shapes go into a copy of the ramp's own properties, so the rest of its physics
    // settings stay as the scene gave them when the body is built again.
    LHDictionary properties = *ramp.lhPhysicalInfo;
    properties.setObjectForKey(value(fixtures, LH_OBJECT_TYPE::LH_ARRAY_TYPE), "SH_ComplexShapes");
    ramp.buildBody(properties);
    ASSERT_TRUE(ramp.body());
    std::vector<std::pair<int, int>> ranges;
    for (const LHFixture& fixture : *ramp.lhFixtures)
        ranges.emplace_back(fixture.kestroMinFixtureIdForThisObject, fixture.kestroMaxFixtureIdForThisObject);
    // Ranges count elements from 1 and run on through the whole body. "front" has two triangles
    // and takes 1 to 2, "top" has one and takes 3, and "back" has three and takes 4 to 6.
    EXPECT_THAT(ranges, ElementsAre(std::pair(1, 2), std::pair(3, 3), std::pair(4, 6)));

    std::vector<std::string> struck;
    loader->registerBeginOrEndCollisionCallbackBetweenTags(1, 2, [&struck](const LHCollision& c) {
        struck.push_back(fmt::format("{}:{}", c.lhFixtureNameB, c.lhFixtureIdB));
    });
    // Events count elements from 0 while the ranges count from 1. Element 2 is thus number 3,
    // which falls into the range of "top", and element 3 is number 4, the first of "back". Taking
    // the element for the fixture's index would name the wrong fixture from element 1 on.
    for (int element = 0; element < 6; ++element)
        loader->collision(CollisionEvent{ramp, floor, CollisionPhase::Began, element, 0});
    EXPECT_THAT(struck, ElementsAre("front:1", "front:1", "top:2", "back:3", "back:3", "back:3"));
}

TEST_F(LevelHelperLoaderTest, PausingResumesOnlyWhatItPaused) {
    const auto loader = sampler({.startAllPaths = true});
    LHSprite& mover = sprite(*loader, "mover");
    LHSprite& lamp = sprite(*loader, "lamp");
    ASSERT_FALSE(mover.isPathMovementPaused());
    // The mover already runs because of startAllPaths, but the lamp has to be started by hand.
    // Both kinds of motion must be running before the pause, or the resume would have nothing to
    // prove.
    lamp.playAnimation();
    loader->setPaused(true);
    EXPECT_TRUE(mover.isPathMovementPaused());
    EXPECT_TRUE(lamp.isAnimationPaused());
    loader->setPaused(false);
    EXPECT_FALSE(mover.isPathMovementPaused());
    EXPECT_FALSE(lamp.isAnimationPaused());

    // The lamp is now paused before the level is. Resuming the level must leave it paused and
    // restart the mover, so a pause has to keep track of what it stopped itself.
    lamp.pauseAnimation();
    loader->setPaused(true);
    loader->setPaused(false);
    EXPECT_TRUE(lamp.isAnimationPaused());
    EXPECT_FALSE(mover.isPathMovementPaused());
}

TEST_F(LevelHelperLoaderTest, SpritesOnRequestComeFromTheFileOrTheDocument) {
    const auto loader = sampler();
    // A request makes another sprite of that name under the main layer and does not return the one
    // already there. The layer's lookup still finds the older sprite, so keep the returned pointer
    // to reach the new one. A name that the scene does not have gives null.
    LHSprite* again = loader->createSpriteWithUniqueName("boxed");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->parent(), loader->mainLayer());
    EXPECT_NE(again, loader->mainLayer()->spriteWithUniqueName("boxed"));
    EXPECT_FALSE(loader->createSpriteWithUniqueName("ghost"));

    EXPECT_FALSE(LevelHelperLoader::createSpriteFromSHDocument(stage(), "crate", "props", ""));
    EXPECT_TRUE(LevelHelperLoader::createSpriteFromSHDocument(stage(), "crate", "props", "sampler.pshs"));
    // Made twice, because a second request for the same sprite and animation must succeed just as
    // the first did.
    for (int i = 0; i < 2; ++i) {
        LHSprite* lamp =
            loader->createAnimatedSpriteFromSHDocument("lamp_1", "lamp", "sampler.pshs", "blink", {"glow"});
        ASSERT_TRUE(lamp);
        EXPECT_EQ(lamp->animationName(), "blink");
        EXPECT_EQ(lamp->parent(), loader->mainLayer());
    }
}

TEST_F(LevelHelperLoaderTest, APathIsTakenFromTheSpritesOwnSceneAndRunsOnce) {
    const auto first = sampler();
    const auto second = sampler();
    LHSprite& mover = sprite(*second, "mover");
    mover.prepareMovementOnPathWithUniqueName("track");
    ASSERT_TRUE(mover.lhPathNode);
    // Both loaders read the same file, so their tracks have equal points, and the inequality below
    // can hold only if identity is compared. The path node shares the points of the bezier in its
    // sprite's own scene, even though another loaded scene has a path of the same name.
    EXPECT_EQ(mover.lhPathNode->pathPoints, second->bezierWithUniqueName("track")->lhPathPoints);
    EXPECT_NE(mover.lhPathNode->pathPoints, first->bezierWithUniqueName("track")->lhPathPoints);

    // Prepared twice, it still moves as one node moves it.
    LHSprite& once = sprite(*first, "mover");
    once.prepareMovementOnPathWithUniqueName("track");
    // This is the mover's second preparation, while the other sprite has had one. If the earlier
    // node went on running, two nodes would push the mover and it would not travel the same
    // distance as its twin.
    mover.prepareMovementOnPathWithUniqueName("track");
    for (LHSprite* s : {&once, &mover}) {
        s->setPathMovementRelative(true);
        s->startPathMovement();
    }
    // The positions are read after the start, so a jump made by starting would not be counted as
    // travel.
    const Vec2 startOnce = once.position(), startTwice = mover.position();
    step(30);
    EXPECT_NEAR(lh_Distance(mover.position(), startTwice), lh_Distance(once.position(), startOnce), 1e-6);
    // Two sprites standing still would also cover equal distances, so this makes sure that they
    // moved.
    EXPECT_GT(lh_Distance(once.position(), startOnce), 1);

    mover.prepareMovementOnPathWithUniqueName("ghost");
    EXPECT_TRUE(mover.lhPathNode);  // an unknown path changes nothing
    // An orientation of 3 and a start point of 2 are refused, and the values stay at 0.
    mover.setPathMovementOrientation(3);
    EXPECT_EQ(mover.pathMovementOrientation(), 0);
    mover.setPathMovementStartPoint(2);
    EXPECT_EQ(mover.pathMovementStartPoint(), 0);
    mover.setPathMovementFlipYAtEnd(true);
    EXPECT_TRUE(mover.pathMovementFlipYAtEnd());
    LHSprite& crate = sprite(*first, "crate");
    // A sprite without a path answers with -1 and an empty name and needs no check beforehand.
    EXPECT_EQ(crate.pathMovementCurrentPoint(), -1);
    EXPECT_EQ(crate.pathUniqueName(), "");
}

TEST_F(LevelHelperLoaderTest, AStartPointOrOrientationOfTheFileOutOfRangeIsRefusedAsTheSettersRefuseIt) {
    std::string scene = *assets().read("assets/levels/sampler.plhs");
    for (const auto& [key, value] : {std::pair{"PathStartPoint", "2"}, {"PathOrientation", "5"}}) {
        const std::string zero = fmt::format("<key>{}</key>\n<integer>0</integer>", key);
        // If the scene's text changed and the key with its 0 were not found, nothing could be put
        // in its place. Stopping here names the key that is missing.
        ASSERT_NE(scene.find(zero), std::string::npos) << key;
        scene.replace(scene.find(zero), zero.size(), fmt::format("<key>{}</key>\n<integer>{}</integer>", key, value));
    }
    assets().substitute("assets/levels/astray.plhs", scene);
    const auto loader = load_level::loadLevel("astray");
    LHSprite& mover = sprite(*loader, "mover");
    // Capturing begins after the load, so the console text holds what the preparation of the path
    // prints and nothing from reading the scene.
    testing::internal::CaptureStdout();
    mover.prepareMovementOnPathWithUniqueName("track");
    const std::string console = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(mover.lhPathNode);
    EXPECT_EQ(mover.pathMovementStartPoint(), 0);
    EXPECT_EQ(mover.pathMovementOrientation(), 0);
    // The path keeps its own order.
    EXPECT_EQ(mover.lhPathNode->pathPoints, loader->bezierWithUniqueName("track")->lhPathPoints);
    EXPECT_THAT(console, testing::HasSubstr("start path movement points are 0 and 1"));
    EXPECT_THAT(console, testing::HasSubstr("orientation"));
}

TEST_F(LevelHelperLoaderTest, ASceneWithBoundariesGetsItsWallsWhenItIsLoadedWithPhysics) {
    std::string scene = *assets().read("assets/levels/sampler.plhs");
    const std::string author = "<string>LevelHelper</string>\n";
    // The insertion point is computed from this find. For a missing marker, npos plus the length
    // would wrap round to a small index and the walls would land in the wrong part of the text.
    ASSERT_NE(scene.find(author), std::string::npos);
    // Walls around the screen's rectangle, a little wider on the right.
    scene.insert(scene.find(author) + author.size(),
                 "<key>WBInfo</key>\n<dict>\n<key>Category</key>\n<integer>1</integer>\n<key>Density</key>\n"
                 "<real>1</real>\n<key>Friction</key>\n<real>0.5</real>\n<key>Group</key>\n<integer>0</integer>\n"
                 "<key>Mask</key>\n<integer>65535</integer>\n<key>Restitution</key>\n<real>0</real>\n"
                 "<key>TagBottom</key>\n<integer>7</integer>\n<key>TagLeft</key>\n<integer>4</integer>\n"
                 "<key>TagRight</key>\n<integer>5</integer>\n<key>TagTop</key>\n<integer>6</integer>\n"
                 "<key>WBRect</key>\n<string>{{0, 0}, {4000, 2048}}</string>\n</dict>\n");
    assets().substitute("assets/levels/walled.plhs", scene);
    const auto walls = [](const LevelHelperLoader& loader) {
        std::map<std::string, int> tags;
        for (const DisplayObject& child : loader.mainLayer()->children()) {
            // Walls count only when they have a body. An empty map therefore means that nothing
            // stands in the way, whatever nodes the layer may hold, and a wall without a tag shows
            // up as -1.
            if (child.name().starts_with("LH_PHYSIC_BOUNDARIES_") && child.body()) {
                EXPECT_EQ(child.body()->type(), BodyType::Static);
                tags[child.name()] = levelObject(child).lhTag.value_or(-1);
            }
        }
        return tags;
    };
    const auto still = load_level::loadLevel("walled");
    // The scene reports its boundaries even when it is loaded without physics, but the walls
    // themselves are then not made.
    ASSERT_TRUE(still->hasPhysicBoundaries());
    EXPECT_THAT(walls(*still), IsEmpty());
    still->removeSelf();

    const auto loader = load_level::loadLevel("walled", {.offset = {100, 0}, .isPhysics = true});
    EXPECT_EQ(walls(*loader), (std::map<std::string, int>{{"LH_PHYSIC_BOUNDARIES_BOTTOM", 7},
                                                          {"LH_PHYSIC_BOUNDARIES_LEFT", 4},
                                                          {"LH_PHYSIC_BOUNDARIES_RIGHT", 5},
                                                          {"LH_PHYSIC_BOUNDARIES_TOP", 6}}));
    // The floor of the scene, moved with it, holds what falls onto it.
    auto& box = stage().add<RectShape>(Vec2{40, 40});
    // The walls' rectangle spans x 0 to 4000 and is moved by 100, so it ends at 4100. At 4050 the
    // box is above the moved floor but would miss an unmoved one. The floor stays at y 2048, and a
    // box 40 high comes to rest with its middle 20 above that, at 2028.
    box.setPosition({4050, 1900});
    physics().addBody(box, BodyType::Dynamic);
    wait(2s);
    EXPECT_NEAR(box.y(), 2048 - 20, 4);  // less the bodies' skins
}

TEST_F(LevelHelperLoaderTest, DestroyTakesTheLevelAwayOnce) {
    const size_t mainLayers = LHSettings::sharedInstance().allLHMainLayers.size();
    auto loader = sampler({.isPhysics = true});
    const Handle<LHLayer> layer = loader->layer;
    // Main layers are also listed in settings shared by all levels. The list must grow by one here
    // and shrink again on destroy, or it would keep an entry for a layer that is gone.
    EXPECT_EQ(LHSettings::sharedInstance().allLHMainLayers.size(), mainLayers + 1);
    loader->removeAllJoints();
    loader->destroy();
    EXPECT_FALSE(layer);
    EXPECT_EQ(LHSettings::sharedInstance().allLHMainLayers.size(), mainLayers);
    EXPECT_EQ(stage().numChildren(), 0);
    // The level is already gone. Removing it again and then running the destructor must both find
    // nothing left to do.
    loader->removeSelf();
    loader.reset();
}

TEST_F(LevelHelperLoaderTest, TheRoadLevelComesAndGoesLeavingNothingBehind) {
    LoaderManager manager;
    // These counts are taken with the manager in place, so its own layers are not mistaken for
    // something a level left behind.
    const int children = stage().numChildren();
    const int bodies = physics().bodyCount();
    const int joints = physics().jointCount();
    const size_t mainLayers = LHSettings::sharedInstance().allLHMainLayers.size();
    for (int round = 0; round < 20; ++round) {
        LevelHelperLoader& loader =
            manager.addLoader(load_level::loadLevel("test/plist_road", {.isPhysics = true, .startAllPaths = true}));
        loader.createParallaxes();
        ASSERT_TRUE(manager.carPosMark && manager.endPosMark);
        EXPECT_EQ(levelObject(*manager.carPosMark).lhUniqueName, "start");
        EXPECT_EQ(levelObject(*manager.endPosMark).lhUniqueName, "goal");
        EXPECT_EQ(loader.mainLayer()->parent(), &manager.layer(LevelLayer::Front));
        auto& ground = dynamic_cast<LHBezierTrack&>(*loader.spriteWithUniqueName("ground"));
        ASSERT_TRUE(ground.holes);
        ASSERT_EQ(ground.holes->size(), 1u);
        // The track's hole is the scene's own bezier and not a copy of it, so the two must be the
        // same object.
        EXPECT_EQ(ground.holes->front().get(), loader.bezierWithUniqueName("cave"));
        EXPECT_TRUE(ground.body() && ground.ground() && ground.track());
        const Vec2 balloon = loader.spriteWithUniqueName("balloon")->position();
        const Vec2 cloud = loader.spriteWithUniqueName("cloud_1")->position();
        step(20);
        EXPECT_NE(loader.spriteWithUniqueName("balloon")->position(), balloon);
        EXPECT_LT(loader.spriteWithUniqueName("cloud_1")->x(), cloud.x);
        // The same two calls as in a switch, but with no new level added in between, so that
        // nothing of this one is kept and the next round starts from an empty manager.
        manager.clearPhysics();
        manager.clear();
    }
    EXPECT_EQ(stage().numChildren(), children);
    EXPECT_EQ(physics().bodyCount(), bodies);
    EXPECT_EQ(physics().jointCount(), joints);
    EXPECT_EQ(LHSettings::sharedInstance().allLHMainLayers.size(), mainLayers);
    EXPECT_EQ(manager.layer(LevelLayer::Front).numChildren(), 0);
}

TEST_F(LevelHelperLoaderTest, AClonedTrackTakesItsOverridesAndSharesItsHoles) {
    const auto loader = load_level::loadLevel("test/plist_road");
    auto& ground = dynamic_cast<LHBezierTrack&>(*loader->spriteWithUniqueName("ground"));
    // The overrides belong to the copy alone. "nophysic" leaves it without a fixture, while the
    // original keeps its own and still has no such entry in its options. The list of holes is
    // shared between the two, so a change to it would reach both tracks.
    LHBezierTrack& copy = loader->cloneBezeirTrack(ground, {{"nophysic", "1"}, {"track", "300.png"}});
    EXPECT_EQ(copy.holes, ground.holes);
    EXPECT_FALSE(copy.lhFixture);
    EXPECT_TRUE(ground.lhFixture);
    EXPECT_TRUE(copy.ground() && copy.track());
    EXPECT_EQ(copy.ground()->indices().size(), ground.ground()->indices().size());
    EXPECT_FALSE(copy.lhInitPosition);
    EXPECT_EQ(ground.lhProp.text("nophysic"), "");
}

TEST_F(LevelHelperLoaderTest, ARoleLoadsALevelOfAFolderWithPhysics) {
    const auto loader = GameRole::loadLevel("assets/levels/blocks", "layout1");
    const ObjectList sprites = loader->allKestroSprites();
    ASSERT_FALSE(sprites.empty());
    for (const auto& sprite : sprites) {
        EXPECT_EQ(levelObject(*sprite).loaderID.get(), loader.get());
        EXPECT_EQ(levelObject(*sprite).levelName, "layout1.plhs");
    }
    // Loading through a role also changes settings that all levels share: images are now looked
    // for in this folder's sprites.
    EXPECT_EQ(levelHelperSettings().imagesSubfolder, "assets/levels/blocks/sprites");
}

TEST_F(LevelHelperLoaderTest, TheSceneEntriesLoadWithoutLevelFields) {
    load_level::setLevelPath("assets/levels/blocks");
    std::vector<std::unique_ptr<LevelHelperLoader>> loaders;
    loaders.push_back(load_level::load("assets/levels", "sampler", {.spritesPath = "assets/levels/sprites"}));
    // The other entry reads from the folders set last.
    loaders.push_back(dz::load("ignored", "sampler"));
    for (const auto& loader : loaders) {
        ASSERT_TRUE(loader->layer);
        EXPECT_EQ(loader->layer.get(), loader->mainLayer());
        EXPECT_EQ(loader->members.size(), loader->allSprites().size());
        EXPECT_FALSE(loader->members.empty());
        // These entries leave allKestroSprites empty. Code that walks a scene loaded this way has
        // to use members or allSprites, which agree in size, while lookups by name go on working.
        EXPECT_THAT(loader->allKestroSprites(), IsEmpty());
        EXPECT_EQ(loader->spriteWithUniqueName("crate"), loader->mainLayer()->spriteWithUniqueName("crate"));
    }
}

}  // namespace
}  // namespace dz
