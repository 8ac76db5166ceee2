#include <sstream>

#include "engine/display/rect_shape.h"
#include "engine/physics/physics.h"
#include "foundation/storage/assets_manager.h"
#include "level/load_level.h"
#include "level/plist/lh_bezier.h"
#include "level/plist/lh_bezier_track.h"
#include "level/plist/lh_fixture.h"
#include "support/engine/engine_test.h"
#include "support/level/plist_build.h"

namespace dz {
namespace {

using testing::HasSubstr;

/// The elements of a filter's three keys as a file gives them; an empty one leaves its key out.
struct Entries {
    std::string category = "<integer>1</integer>";
    std::string mask = "<integer>65535</integer>";
    std::string group = "<integer>0</integer>";

    std::string text() const {
        std::string out;
        for (const auto& [key, element] : {std::pair{"Category", category}, {"Mask", mask}, {"Group", group}}) {
            if (!element.empty()) out += fmt::format("<key>{}</key>\n{}\n", key, element);
        }
        return out;
    }
};

LHDictionary dictionary(const std::string& entries) {
    std::istringstream file("<dict>\n" + entries + "</dict>\n");
    return LHDictionary::initWithContentOfFile(file);
}

/// A line from (-1000, 1000) to (1000, 1000), as a plain bezier or, with a road, a track.
LHDictionary lineNode(const Entries& filter, bool isTrack) {
    const std::string custom = isTrack ? "<key>CustomClassInfo</key>\n<dict>\n<key>ClassName</key>\n"
                                         "<string>Default</string>\n<key>ClassRepresentation</key>\n<dict>\n"
                                         "<key>onLoad</key>\n<string>prop,track=300.png</string>\n</dict>\n</dict>\n"
                                       : "";
    return dictionary(fmt::format(
        "{}<key>NodeType</key>\n<string>LHBezier</string>\n<key>PhysicsProperties</key>\n<dict>\n{}"
        "<key>Density</key>\n<real>0</real>\n<key>Friction</key>\n<real>1</real>\n<key>Restitution</key>\n"
        "<real>0</real>\n<key>Type</key>\n<integer>0</integer>\n</dict>\n<key>TextureProperties</key>\n<dict>\n"
        "<key>Curves</key>\n{}<key>IsDrawable</key>\n<true/>\n<key>UniqueName</key>\n<string>floor</string>\n"
        "</dict>\n",
        custom, filter.text(), lhCurves({{-1000, 1000}, {1000, 1000}})));
}

/// A box entry of a sprite 2000 wide and 40 high.
LHDictionary fixtureEntry(const Entries& filter) {
    return dictionary(filter.text() +
                      "<key>LHWidth</key>\n<real>2000</real>\n<key>LHHeight</key>\n<real>40</real>\n"
                      "<key>LHShapePositionOffset</key>\n<string>{0, 0}</string>\n");
}

class LHFilterTest : public EngineTest {
protected:
    LHFilterTest() {
        physics().start();
        load_level::setLevelPath("assets/levels", {.spritesPath = "assets/levels/sprites"});
    }

    enum class Kind { Fixture, Bezier, Track, Wall };

    /// A static floor of that kind with the filter's entries, and where its top is, under nothing else.
    Vec2 floor(Kind kind, const Entries& filter) {
        switch (kind) {
            case Kind::Fixture: {
                auto& sprite = stage().add<RectShape>(Vec2{2000, 40});
                sprite.setPosition({0, 1020});
                std::vector<LHFixtureDescription> elements;
                LHFixture::fixtureWithDictionary(fixtureEntry(filter), sprite, elements);
                std::vector<Fixture> fixtures;
                for (const LHFixtureDescription& element : elements) fixtures.push_back(toFixture(element));
                physics().addBody(sprite, BodyType::Static, fixtures);
                return {0, 1000};
            }
            case Kind::Bezier:
                LHBezier::bezierWithDictionary(stage(), lineNode(filter, false), std::nullopt);
                return {0, 1000};
            case Kind::Track: {
                const LHDictionary node = lineNode(filter, true);
                LHBezierTrack& track = LHBezierTrack::bezierWithDictionary(stage(), node, *detectTrack(node));
                track.createViewWithHole();
                track.createPhysicObjectForSprite();
                return {0, 1000};
            }
            case Kind::Wall: {
                std::string scene = *assets().read("assets/levels/sampler.plhs");
                const std::string author = "<string>LevelHelper</string>\n";
                scene.insert(scene.find(author) + author.size(),
                             "<key>WBInfo</key>\n<dict>\n" + filter.text() +
                                 "<key>WBRect</key>\n<string>{{0, 0}, {4000, 2048}}</string>\n</dict>\n");
                assets().substitute("assets/levels/walled.plhs", scene);
                walled_.push_back(load_level::loadLevel("walled", {.offset = {100, 0}, .isPhysics = true}));
                // Right of the sampler's own sprites.
                return {4050, 2048};
            }
        }
        return {};
    }

    /// Whether a box of that filter, dropped from just above, comes to rest on the floor.
    bool holds(Vec2 top, const CollisionFilter& filter) {
        auto& box = stage().add<RectShape>(Vec2{40, 40});
        box.setPosition(top - Vec2{0, 100});
        physics().addBody(box, BodyType::Dynamic, Fixture{.filter = filter});
        wait(1500ms);
        return std::abs(box.y() - (top.y - 20)) < 5;
    }

    void clear() {
        for (auto& loader : walled_) loader->removeSelf();
        walled_.clear();
        while (stage().numChildren() > 0) stage().child(0).removeSelf();
    }

    std::vector<std::unique_ptr<LevelHelperLoader>> walled_;
};

TEST_F(LHFilterTest, FixturesBeziersTracksAndWallsReadOneFilterAndAllBitsMeanEveryCategoryButForSprites) {
    struct Case {
        const char* what;
        Entries floor;
        CollisionFilter box;
        bool holds;        ///< On a bezier, a track or a wall.
        bool spriteHolds;  ///< On a sprite's fixture.
    };
    const Case cases[] = {
        // All bits, as editors often write them.
        {"category and mask -1",
         {.category = "<integer>-1</integer>", .mask = "<integer>-1</integer>"},
         {},
         true,
         true},
        // Every category, past the first four too: what drills scatter, or a load for the forks. A sprite's fixture
        // meets the first four only.
        {"mask 65535, box of category 8", {}, {.categoryBits = 8}, true, true},
        {"mask 65535, box of category 16", {}, {.categoryBits = 16}, true, false},
        {"mask 65535, box of category 128", {}, {.categoryBits = 128}, true, false},
        {"mask -1, box of category 16", {.mask = "<integer>-1</integer>"}, {.categoryBits = 16}, true, false},
        // Only all bits are narrowed, and a mask that is refused takes the engine's own, every category.
        {"mask 65534, box of category 32", {.mask = "<integer>65534</integer>"}, {.categoryBits = 32}, true, true},
        {"mask absent, box of category 32", {.mask = ""}, {.categoryBits = 32}, true, true},
        // A group of 65535 is -1, whose members never meet.
        {"group 65535, box of group -1", {.group = "<integer>65535</integer>"}, {.groupIndex = -1}, false, false},
        {"group -1, box of group -1", {.group = "<integer>-1</integer>"}, {.groupIndex = -1}, false, false},
        // A mask of -32768 is the last category alone.
        {"mask -32768, box of category 32768",
         {.mask = "<integer>-32768</integer>"},
         {.categoryBits = 32768},
         true,
         true},
        {"mask -32768, box of category 1", {.mask = "<integer>-32768</integer>"}, {}, false, false},
    };
    for (const auto& [kind, name] : {std::pair{Kind::Fixture, "fixture"},
                                     {Kind::Bezier, "bezier"},
                                     {Kind::Track, "track"},
                                     {Kind::Wall, "wall"}}) {
        for (const Case& test : cases) {
            testing::internal::CaptureStdout();
            const Vec2 top = floor(kind, test.floor);
            const bool held = holds(top, test.box);
            testing::internal::GetCapturedStdout();
            EXPECT_EQ(held, kind == Kind::Fixture ? test.spriteHolds : test.holds) << name << ": " << test.what;
            clear();
        }
    }
}

TEST_F(LHFilterTest, FilterNumbersAreSixteenBitPatternsAndAnythingElseIsNamedAndTakesTheDefault) {
    struct Case {
        std::string element;
        std::uint16_t category, mask;
        std::int16_t group;
        bool isNamed;
        std::uint16_t spriteMask;  ///< A sprite's fixture meets the first four categories where the others meet all.
    };
    const Case cases[] = {
        {"<integer>-1</integer>", 65535, 65535, -1, false, 15},
        {"<integer>-32768</integer>", 32768, 32768, -32768, false, 32768},
        {"<integer>65535</integer>", 65535, 65535, -1, false, 15},
        {"<integer>32768</integer>", 32768, 32768, -32768, false, 32768},
        {"<integer>255</integer>", 255, 255, 255, false, 255},
        {"<integer>0</integer>", 0, 0, 0, false, 0},
        {"<real>-0</real>", 0, 0, 0, false, 0},
        {"<real>3</real>", 3, 3, 3, false, 3},
        // Refused, naming the key: the engine's default is taken, for a sprite's fixture too.
        {"<integer>-32769</integer>", 1, 65535, 0, true, 65535},
        {"<integer>65536</integer>", 1, 65535, 0, true, 65535},
        {"<real>1.5</real>", 1, 65535, 0, true, 65535},
        {"<integer>x</integer>", 1, 65535, 0, true, 65535},
        {"<string>x</string>", 1, 65535, 0, true, 65535},
        {"<real>1e300</real>", 1, 65535, 0, true, 65535},
        {"<real>-1e300</real>", 1, 65535, 0, true, 65535},
        {"<true/>", 1, 65535, 0, true, 65535},
        {"", 1, 65535, 0, true, 65535},
    };
    auto& sprite = stage().add<RectShape>(Vec2{10, 10});
    for (const Case& test : cases) {
        for (const char* key : {"Category", "Mask", "Group"}) {
            Entries entries;
            (std::string_view(key) == "Category" ? entries.category
             : std::string_view(key) == "Mask"   ? entries.mask
                                                 : entries.group) = test.element;
            const CollisionFilter expected{std::string_view(key) == "Category" ? test.category : std::uint16_t{1},
                                           std::string_view(key) == "Mask" ? test.mask : std::uint16_t{65535},
                                           std::string_view(key) == "Group" ? test.group : std::int16_t{0}};
            const std::string where = fmt::format("{} {}", key, test.element.empty() ? "absent" : test.element);
            // The entries' own mask, all bits, meets only the first four categories on a sprite.
            CollisionFilter forSprite = expected;
            forSprite.maskBits = std::string_view(key) == "Mask" ? test.spriteMask : std::uint16_t{15};

            testing::internal::CaptureStdout();
            std::vector<LHFixtureDescription> elements;
            const LHFixture fixture = LHFixture::fixtureWithDictionary(fixtureEntry(entries), sprite, elements);
            const std::string fixtureConsole = testing::internal::GetCapturedStdout();
            ASSERT_EQ(fixture.fixtureShape.size(), 1u);
            EXPECT_EQ(fixture.fixtureShape.front().filter, forSprite) << where;
            EXPECT_EQ(fixtureConsole.find(key) != std::string::npos, test.isNamed) << where << ": " << fixtureConsole;

            testing::internal::CaptureStdout();
            const LHDictionary node = lineNode(entries, true);
            LHBezierTrack& track = LHBezierTrack::bezierWithDictionary(stage(), node, *detectTrack(node));
            track.createViewWithHole();
            const std::string trackConsole = testing::internal::GetCapturedStdout();
            ASSERT_TRUE(track.lhFixture) << where;
            // A track of no group of its own keeps apart from the other tracks.
            CollisionFilter forTrack = expected;
            if (forTrack.groupIndex == 0) forTrack.groupIndex = -11;
            EXPECT_EQ(track.lhFixture->filter, forTrack) << where;
            if (test.isNamed) {
                EXPECT_THAT(trackConsole, HasSubstr(key)) << where;
            }
            track.removeSelf();
        }
    }
}

}  // namespace
}  // namespace dz
