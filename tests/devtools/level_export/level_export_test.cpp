/*
 * Checks the level export as a whole by writing levels through the export page and reading the
 * results back. The main test turns the property-list level and the loaded export each into a flat
 * list of `Seen` records, walked parent first, and compares them in order; joints are compared as
 * sets of names. Inserted pieces get scene loaders of their own, which are kept until their joints
 * are counted and must be cleared before the next level. The other tests look at the written JSON,
 * damaged levels, names that lead out of the export folder, what closing the page gives back, and
 * the settings of joints.
 */
#include <filesystem>
#include <map>
#include <numbers>
#include <set>

#include "config/app_config.h"
#include "devtools/level_export/test_level_helper_export.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "foundation/log.h"
#include "foundation/storage/assets_manager.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "level/godot/godot_bezier_track.h"
#include "level/godot/godot_joint.h"
#include "level/godot/godot_loader.h"
#include "level/godot/godot_node.h"
#include "level/godot/godot_sprite.h"
#include "level/load_level.h"
#include "level/plist/lh_batch.h"
#include "level/plist/lh_bezier_track.h"
#include "level/plist/lh_layer.h"
#include "level/plist/lh_sprite.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

/// One object as a level shows it: its kind, name and place in its parent, and where its body is solid.
struct Seen {
    std::string kind, name;
    Vec2 position, scale;
    double rotation = 0;
    std::optional<BodyType> body;
    /// Of points spread over the object, those inside its body.
    std::vector<bool> solid;
    /// For a terrain, how high its body stands at points along the level: where a ray straight down meets it.
    std::vector<double> surface;

    /// Surfaces agree within a tenth of a unit: the two readers space their points along the curve alike, but not to
    /// the last digit.
    bool operator==(const Seen& other) const {
        const auto near = [](double a, double b) { return std::abs(a - b) < 0.1; };
        // All but the surface must be exactly equal, which works because seen() has rounded the
        // numbers. The surfaces must also have the same length, so one ray hit more or less makes
        // two terrains differ however close the rest is.
        return std::tie(kind, name, position, scale, rotation, body, solid) ==
                   std::tie(other.kind, other.name, other.position, other.scale, other.rotation, other.body,
                            other.solid) &&
               std::ranges::equal(surface, other.surface, near);
    }
};

// The test library calls this to describe records that do not match. A body type of -1 means that
// the object has no body.
void PrintTo(const Seen& seen, std::ostream* out) {
    *out << seen.kind << " " << seen.name << " at (" << seen.position.x << ", " << seen.position.y << ") scale ("
         << seen.scale.x << ", " << seen.scale.y << ") turned " << seen.rotation << " body "
         << (seen.body ? static_cast<int>(*seen.body) : -1) << " solid " << testing::PrintToString(seen.solid)
         << " surface " << testing::PrintToString(seen.surface);
}

/// Rounded, so that what was written and read back compares equal to what was built.
double rounded(double value) {
    // Three decimals are kept, so 1.23449 becomes 1.234. Adding 0.0 turns a negative zero, as from
    // -0.0001, into a plain one; the two compare equal, but would be printed differently.
    return std::round(value * 1000) / 1000 + 0.0;
}

/// Groups are compared by name: a scene export keeps what is in a group in the root's space, so the group itself stays
/// at the origin. A terrain stands at the centre of what it draws, and of an export's ground only the road is drawn,
/// so it is known by its name and its body.
Seen seen(std::string kind, std::string name, const DisplayObject& object) {
    // The body must be there before this is called, as an object without one simply gives a record
    // without type, solid points or surface. Fields that are not filled for a kind stay at zero
    // and so agree on both sides.
    Seen result{std::move(kind), std::move(name)};
    if (result.kind == "sprite") {
        const Vec2 at = object.localToContent();
        result.position = {rounded(at.x), rounded(at.y)};
        // The sign is dropped, so a mirrored sprite is not told apart by its scale. Its body still
        // is, where the solid points differ.
        result.scale = {rounded(std::abs(object.xScale())), rounded(std::abs(object.yScale()))};
        result.rotation = rounded(object.rotation());
    }
    if (const Body* body = object.body()) {
        result.body = body->type();
        if (result.kind == "terrain") {
            // Off the corners of the line, where a ray may pass between two edges that meet.
            for (double x = -283; x < 4000; x += 350) {
                for (const RayHit& hit : physics().rayCast({x, 0}, {x, 3000})) {
                    // Other bodies in the same world can be hit too, so only hits on this very
                    // object count. A ray that misses it adds nothing.
                    if (hit.object.get() == &object) result.surface.push_back(rounded(hit.position.y));
                }
            }
            return result;
        }
        // Around the body's own origin, which is the object's place however its parents lie, and past its edges.
        const Vec2 origin = body->massWorldCenter() - body->massLocalCenter();
        const Vec2 size = object.size();
        // For a width of 100 the columns are at -60, -30, 0, 30 and 60 from the origin, so the
        // outer ones lie beyond the half width of 50. The 25 answers are kept column by column,
        // and the grid does not turn with the object, so a body turned wrongly can show in them.
        for (double fx : {-0.6, -0.3, 0.0, 0.3, 0.6}) {
            for (double fy : {-0.6, -0.3, 0.0, 0.3, 0.6}) {
                result.solid.push_back(body->contains(origin + Vec2{fx * size.x, fy * size.y}));
            }
        }
    }
    return result;
}

// The names must be spelled as the property-list side spells lhJointType, since the two are
// compared as text. A kind that is not in the table becomes "other" and does not pass for one of
// the known kinds.
std::string jointKind(godot::JointKind kind) {
    using enum godot::JointKind;
    constexpr std::pair<godot::JointKind, std::string_view> NAMES[] = {
        {Distance, "distance"}, {Pivot, "pivot"}, {Piston, "piston"}, {Pulley, "pulley"},
        {Gear, "gear"},         {Wheel, "wheel"}, {Weld, "weld"},     {Friction, "friction"}};
    for (const auto& [known, name] : NAMES) {
        if (known == kind) return std::string(name);
    }
    return "other";
}

// Physics is started before a level is opened, as the tests build bodies and joints and cast rays.
// The console is redirected into `lines`, where pageLines() later finds what the page reported.
class LevelExportTest : public EngineTest {
protected:
    LevelExportTest() {
        physics().start();
        logger().setConsole([lines = lines](const std::string& line) { lines->push_back(line); });
    }

    // The list is emptied in place and not replaced, because the logger's callback writes to that
    // same list. After this call it holds only what was logged since the page began to open. What
    // the page prints to standard output is caught and dropped.
    std::unique_ptr<TestLevelHelperExport> open(std::vector<std::string> levels = TestLevelHelperExport::levelNames()) {
        lines->clear();
        testing::internal::CaptureStdout();
        auto page = TestBase::create<TestLevelHelperExport>(std::nullopt, std::move(levels));
        testing::internal::GetCapturedStdout();
        return page;
    }

    std::vector<std::string> pageLines() const {
        std::vector<std::string> said;
        for (const std::string& line : *lines) {
            // Other parts of the engine log to the same console, so the page's own lines are
            // picked out by their tag.
            if (line.find("[TestLevelHelperExport]") != std::string::npos) said.push_back(line);
        }
        return said;
    }

    /// The property-list level as the page built it, each object given the body that its own data describes.
    static void describePlist(const Group& group, std::vector<Seen>& out, std::set<std::string>& pieces) {
        for (DisplayObject& child : group.children()) {
            if (auto* layer = child.as<LHLayer>()) {
                out.push_back(seen("group", layer->lhUniqueName, *layer));
                if (const auto* fields = layer->find<LevelExportFields>()) pieces.insert(fields->insertedSceneName);
                describePlist(*layer, out, pieces);
            } else if (auto* batch = child.as<LHBatch>()) {
                out.push_back(seen("group", batch->lhUniqueName, *batch));
                describePlist(*batch, out, pieces);
            } else if (auto* sprite = child.as<LHSprite>(); sprite && !sprite->isLevelPlaceholder) {
                // The body is made before seen() is called, which would otherwise record the
                // sprite as having none.
                sprite->createPhysicObjectForSprite(*sprite->spriteInfo);
                out.push_back(seen("sprite", levelObject(*sprite).lhUniqueName, *sprite));
            } else if (auto* track = child.as<LHBezierTrack>()) {
                track->createPhysicObjectForSprite();
                out.push_back(seen("terrain", track->lhUniqueName, *track));
            }
        }
    }

    /// The export as the scene loader builds it, with every inserted piece built where it was kept.
    void describeExport(const Group& group, std::vector<Seen>& out) {
        for (DisplayObject& child : group.children()) {
            if (auto* node = child.as<GodotNode>()) {
                out.push_back(seen("group", levelObject(*node).lhUniqueName, *node));
                // A node without this data is a plain group whose children are already in the
                // tree. With it, the node stands for an inserted piece, whose contents have to be
                // built from the data first.
                if (!node->godotChildrenInfo) {
                    describeExport(*node, out);
                    continue;
                }
                auto& place = stage().add<Group>();
                // The piece's root stands where the node does, in a parent at the same place as the node's.
                place.setPosition(node->parent()->localToContent());
                pieceLoaders.push_back(std::make_unique<GodotLoader>(place, *node->godotChildrenInfo));
                // Describing this piece may add further loaders for pieces inside it. The
                // reference stays good even if the vector grows, because it refers to the loader
                // itself and not to the vector's slot.
                GodotLoader& piece = *pieceLoaders.back();
                // The bodies come first, since joints are made between bodies.
                piece.createPhysics();
                piece.createJoints();
                // Only the children of the piece's root are described, as the node above has
                // already given the record for the group.
                describeExport(piece.view(), out);
            } else if (auto* sprite = child.as<GodotSprite>()) {
                out.push_back(seen("sprite", levelObject(*sprite).lhUniqueName, *sprite));
            } else if (auto* track = child.as<GodotBezierTrack>()) {
                out.push_back(seen("terrain", levelObject(*track).lhUniqueName, *track));
            }
        }
    }

    using JointSet = std::set<std::tuple<std::string, std::string, std::string, std::string>>;

    /// The joints of a level and of the pieces it takes, as the property-list files make them.
    static JointSet plistJoints(const std::string& level, const std::set<std::string>& pieces) {
        JointSet joints;
        const auto take = [&](const std::string& folder, const std::string& name) {
            // The sprites' folder is named outright, because the pieces lie in a folder of their
            // own but share the sprites of the levels. The level path stays at the last folder
            // taken, so later code that loads a level has to set it again.
            load_level::setLevelPath(folder,
                                     {.spritesPath = TestLevelHelperExport::LEVEL_FOLDER + std::string("/sprites")});
            const auto loader = load_level::loadLevel(name, {.isPhysics = true});
            for (const auto& [jointName, joint] : loader->loadedJoints) {
                // A joint that was read but has no physics joint behind it is left out, just as
                // addJoints() leaves out one that lacks a body.
                if (!joint->kestroJoint) continue;
                joints.insert({jointName, joint->lhJointType, levelObject(*joint->lhSpriteA).lhUniqueName,
                               levelObject(*joint->lhSpriteB).lhUniqueName});
            }
            // Joints go before the objects they hold together, and each loader is gone before the
            // next piece is loaded.
            loader->removeAllJoints();
            loader->removeSelf();
        };
        const std::string folder = TestLevelHelperExport::LEVEL_FOLDER;
        take(folder, level);
        for (const std::string& piece : pieces) {
            // "levelstart" and "levelend" lie beside the levels, so a piece "levelstart" comes
            // from the level folder itself and "seesaw" from its pieces folder.
            const bool isEnd = piece == "levelstart" || piece == "levelend";
            take(isEnd ? folder : folder + "/pieces", piece);
        }
        return joints;
    }

    static void addJoints(const GodotLoader& loader, JointSet& joints) {
        for (const GodotJoint* joint : loader.allJoints()) {
            if (!joint->bodyA() || !joint->bodyB()) continue;
            joints.insert({joint->name(), jointKind(joint->type()), levelObject(*joint->bodyA()).lhUniqueName,
                           levelObject(*joint->bodyB()).lhUniqueName});
        }
    }

    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
    // Keeps the loaders of inserted pieces alive after describeExport() returns, so that their
    // joints can still be read. They pile up until a test takes them out.
    std::vector<std::unique_ptr<GodotLoader>> pieceLoaders;
};

TEST_F(LevelExportTest, EveryExportLoadsAsTheLevelItWasMadeFromObjectByObject) {
    const auto page = open();
    EXPECT_THAT(pageLines(), ElementsAreArray({testing::EndsWith("[TestLevelHelperExport]ok!!!")}));
    const std::vector<std::string> names = TestLevelHelperExport::levelNames();
    // The loop below takes child i for the level names[i], so the counts have to agree before it
    // starts.
    ASSERT_EQ(page->levels()->numChildren(), static_cast<int>(names.size()));

    int joints = 0, pieces = 0, bodies = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        std::vector<Seen> original;
        std::set<std::string> inserted;
        const auto& main = *page->levels()->child(static_cast<int>(i)).as<LHLayer>();
        // The level's own root goes in first by hand, on both sides, since the describing
        // functions start with the children.
        original.push_back(seen("group", main.lhUniqueName, main));
        describePlist(main, original, inserted);

        GodotLoader exported(stage(), *TestLevelHelperExport::exportPath(names[i]), {.baseDir = Directory::Documents});
        exported.createPhysics();
        exported.createJoints();
        std::vector<Seen> loaded{seen("group", levelObject(exported.view()).lhUniqueName, exported.view())};
        describeExport(exported.view(), loaded);
        EXPECT_THAT(loaded, ElementsAreArray(original));

        JointSet madeJoints;
        // The joints of the export and of its pieces go into one set. The pieces have loaders only
        // after describeExport() has run, so this cannot come before it.
        addJoints(exported, madeJoints);
        for (const auto& piece : pieceLoaders) addJoints(*piece, madeJoints);
        EXPECT_EQ(madeJoints, plistJoints(names[i], inserted));

        joints += static_cast<int>(madeJoints.size());
        pieces += static_cast<int>(pieceLoaders.size());
        bodies += static_cast<int>(std::ranges::count_if(loaded, [](const Seen& s) { return s.body.has_value(); }));
        // The member is emptied at once while the loop goes through the old loaders. Were any
        // left, the next level would count this level's joints as its own.
        for (auto& piece : std::exchange(pieceLoaders, {})) {
            piece->removeAllJoints();
            // The parent is the group that describeExport() put on the stage for this piece, so
            // the piece goes together with its place.
            piece->view().parent()->removeSelf();
        }
        exported.removeAllJoints();
        exported.removeSelf();
    }
    // The set has something of every kind: every level its start and end, some a nested insertion.
    EXPECT_GT(pieces, 2 * static_cast<int>(names.size()));
    EXPECT_GT(joints, 0);
    EXPECT_GT(bodies, 0);
}

// Unlike the test above, this one reads the JSON as written, so it also sees settings that a
// comparison of names and kinds would let pass.
TEST_F(LevelExportTest, TheExportsKeepTheEditorsJointSettingsAndTheTexturesTheyName) {
    const auto page = open({"level03", "level02"});
    const Json cart = *data().loadJson(*TestLevelHelperExport::exportPath("level03"));
    const Json& joints = cart["layout"][0]["joints"];
    ASSERT_EQ(joints.size(), 2U);
    const Json& axle = joints[0];
    EXPECT_EQ(axle["type"].text(), "wheel");
    EXPECT_EQ(axle["node_a"].text(), "../cart");
    EXPECT_DOUBLE_EQ(axle["motorSpeed"].number(), -5000);
    EXPECT_DOUBLE_EQ(axle["maxMotorTorque"].number(), 20000);
    EXPECT_EQ(axle["anchor_a"], Json::array({-80, -60}));

    // The see-saw's hinge is a joint of its piece, kept on the piece's group.
    const Json seesaw = *data().loadJson(*TestLevelHelperExport::exportPath("level02"));
    EXPECT_FALSE(seesaw["layout"][0].has("joints"));
    const Json* piece = nullptr;
    // The group is found by the scene it inserts, "seesaw". Its own name is that of the spot where
    // it was inserted, "seesaw_spot", and the action that inserted it is still in its custom_info.
    for (const Json& child : seesaw["layout"][0]["children"].items()) {
        if (child["scene_name"].text() == "seesaw") piece = &child;
    }
    ASSERT_TRUE(piece);
    EXPECT_EQ((*piece)["name"].text(), "seesaw_spot");
    EXPECT_EQ((*piece)["custom_info"], Json::object({{"onLoad", "level_insert,name=seesaw"}}));
    const Json& hinge = (*piece)["joints"][0];
    EXPECT_EQ(hinge["type"].text(), "pivot");
    EXPECT_EQ(hinge["rotationLimit"], Json::array({-15, 15}));

    // The pictures are looked for beside the exported levels in Documents, not among the assets.
    for (const char* texture : {"track/300.png", "ground/100.png"}) {
        EXPECT_TRUE(file_util::fileExists(fmt::format("levels_export/vesu_brinoth/{}", texture), Directory::Documents))
            << texture;
    }
}

TEST_F(LevelExportTest, ADamagedLevelIsNamedOnceAndTheOthersAreStillWritten) {
    // The text breaks off inside the dictionary, so it cannot be read as a property list. It has
    // to be in place before open(), which does the export.
    assets().substitute("assets/levels/import_brinoth/level05.plhs", "<plist>\n<dict>\n<key>Author</key>\n");
    const auto page = open();
    const std::vector<std::string> said = pageLines();
    // The one line is about level05, so the closing "ok!!!" of a full success is not logged.
    ASSERT_EQ(said.size(), 1U);
    EXPECT_THAT(said[0], testing::HasSubstr("[TestLevelHelperExport]level05, "));
    for (const std::string& name : TestLevelHelperExport::levelNames()) {
        // One comparison covers both sides: the file must be missing for level05 and there for
        // each other level.
        EXPECT_EQ(file_util::fileExists(*TestLevelHelperExport::exportPath(name), Directory::Documents),
                  name != "level05")
            << name;
    }
    EXPECT_EQ(page->levels()->numChildren(), 20);
}

TEST_F(LevelExportTest, ALevelNameThatLeadsOutOfTheExportFolderWritesNothing) {
    // The names are refused for their form, not for where they would end up: "./level01" would
    // stay inside the folder and still gives no path, as does the empty name.
    for (const char* name : {"..", "../level01", "/level01", "a/../../level01", "", "./level01"}) {
        EXPECT_FALSE(TestLevelHelperExport::exportPath(name)) << name;
    }
    EXPECT_EQ(TestLevelHelperExport::exportPath("level07"), "levels_export/vesu_brinoth/export/level07.json");

    const auto page = open({"../level01", "/level01", "level01"});
    // As many lines as there are refused names; the third level is exported in spite of them.
    EXPECT_THAT(pageLines(), testing::SizeIs(2));
    std::vector<std::string> written;
    const std::filesystem::path documents = engine().directories().documents;
    // The whole Documents folder is searched, not just the export folder. A name like "../level01"
    // taken as it is would give levels_export/vesu_brinoth/level01.json, which would turn up here.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(documents)) {
        if (entry.path().extension() == ".json") written.push_back(entry.path().lexically_relative(documents));
    }
    EXPECT_THAT(written, ElementsAreArray({"levels_export/vesu_brinoth/export/level01.json"}));
}

TEST_F(LevelExportTest, ClosedThePageTakesItsLevelsAndGivesTheRoadsTheirFolderBack) {
    // Read before the page is opened, because opening it changes this setting for the whole
    // program.
    const std::string roads = appConfig().game.roadAssetsDir;
    auto page = open({"level01", "level02"});
    EXPECT_EQ(appConfig().game.roadAssetsDir, TestLevelHelperExport::ROAD_ASSETS);
    page->removeSelf();
    step();
    EXPECT_EQ(appConfig().game.roadAssetsDir, roads);
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(LevelExportTest, JointsOfEveryKindTakeTheSettingsThatThePlayReaderGivesThem) {
    const auto page = open({});
    // The sampler lies outside the set that the page exports, so the page is opened without levels
    // and the path is set here, before the level is loaded.
    load_level::setLevelPath("assets/levels", {.spritesPath = "assets/levels/sprites"});
    const auto sampler = load_level::loadLevel("sampler");
    const std::optional<Json> joints = page->jointsToData(*sampler);
    ASSERT_TRUE(joints);
    std::map<std::string, Json> byName;
    for (const Json& joint : joints->items()) byName[joint["name"].text()] = joint;
    // "nobody" names a sprite that is not there.
    EXPECT_FALSE(byName.contains("nobody"));
    // A map keeps one joint for each name, so equal sizes prove that no two joints share a name
    // and that none was lost from the checks below.
    EXPECT_EQ(byName.size(), joints->size());

    const Json& axle = byName.at("axle");
    EXPECT_EQ(axle["type"].text(), "wheel");
    EXPECT_NEAR(axle["motorSpeed"].number(), -180, 1e-9);
    EXPECT_NEAR(axle["maxMotorTorque"].number(), 50, 1e-9);
    // The anchor on the car of scale (2, 1).
    EXPECT_EQ(axle["anchor_a"], Json::array({40, 90}));
    EXPECT_EQ(byName.at("hinge")["motorSpeed"].number(), -3);
    EXPECT_EQ(byName.at("slider")["type"].text(), "piston");
    EXPECT_EQ(byName.at("slider")["limit"], Json::array({-20, 30}));
    EXPECT_EQ(byName.at("gears")["type"].text(), "gear");
    // A joint whose kind has no counterpart is still written, only without a type.
    EXPECT_FALSE(byName.at("odd").has("type"));
    // The path goes through the group that holds the sprite. A sprite directly under the root has
    // a shorter one, such as "../cart" in level03.
    EXPECT_EQ(byName.at("rope")["node_b"].text(), "../crates/boxed");
    sampler->removeSelf();
}

}  // namespace
}  // namespace dz
