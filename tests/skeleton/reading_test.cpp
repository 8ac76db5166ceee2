/*
 * Checks how skeleton files and related text are read: that faulty input is refused with an error
 * naming the file and the item, and that good input gives the right geometry, animations and
 * settings. Faulty input comes both from a table of single mistakes and from real files with
 * random tokens swapped. What can be read is also posed where it matters, since a bad index or
 * number may only show itself then.
 */
#include "skeleton/animation/animation.h"

#include <regex>
#include <set>

#include "engine/core/random.h"
#include "skeleton/reading/spine_json_importer.h"
#include "support/skeleton/skeleton_test.h"

namespace dz {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SkeletonFile, EveryMistakeNamesTheFileAndTheItem) {
    // These helpers wrap a fragment in the smallest section that holds it; doubled braces are how
    // fmt writes literal ones.
    const auto attachment = [](std::string_view json) {
        return fmt::format(R"("skins": [{{"name": "default", "attachments": {{"s": {{"a": {}}}}}}}])", json);
    };
    const auto animation = [](std::string_view json) { return fmt::format(R"("animations": {{"go": {{{}}}}})", json); };
    // Each section is broken in one respect, paired with a part of the expected message. In the
    // weighted vertices the first number is the count of weights: [1, 7, ...] points to bone 7
    // where only bone 0 exists, and [2, ...] promises two weights but supplies one. A key without
    // a time counts as 0, so it may not follow one at 1. The last section has no value and is not
    // valid JSON at all.
    const std::pair<std::string, const char*> cases[] = {
        {R"("ik": [{"name": "k", "bones": ["leg"], "target": "root"}])", "IK bone not found: leg"},
        {R"("ik": [{"name": "k", "bones": [], "target": "root"}])", "ik[0].bones"},
        {R"("path": [{"name": "p", "bones": [], "target": "way"}])", "Path target slot not found: way"},
        {R"("path": [{"name": "p", "bones": [], "target": "s", "rotateMode": "odd"}])", "odd"},
        {R"("skins": [{"name": "x", "bones": ["leg"], "attachments": {}}])", "Skin bone not found:  leg"},
        {attachment(R"({"type": "blob"})"), "Unknown attachment type: blob (a)"},
        {attachment(R"({"width": 1})"), "height"},
        {attachment(R"({"type": "mesh", "parent": "b"})"), "Parent mesh not found: b"},
        {attachment(R"({"type": "mesh", "uvs": [0, 0], "vertices": [0, 0], "triangles": [0, 0, 1]})"), "triangles"},
        {attachment(R"({"type": "boundingbox", "vertexCount": 1, "vertices": [1, 7, 0, 0, 1]})"), "names no bone"},
        {attachment(R"({"type": "boundingbox", "vertexCount": 1, "vertices": [2, 0, 0, 0, 1]})"), "cut short"},
        {animation(R"("bones": {"leg": {}})"), "Bone not found: leg"},
        {animation(R"("bones": {"root": {"spin": []}})"), "Invalid timeline type for a bone: spin (root)"},
        {animation(R"("bones": {"root": {"rotate": [{"time": 1}, {}]}})"), "order of time"},
        {animation(R"("drawOrder": [{"offsets": [{"slot": "s", "offset": 1}]}])"), "drawOrder[0].offsets[0]"},
        {animation(R"("events": [{"name": "bang"}])"), "Event not found: bang"},
        {R"("events": )", "inline.json"},
    };
    for (const auto& [section, complaint] : cases) {
        const std::string json =
            R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}], )" + section + "}";
        EXPECT_THAT([&] { readSkeleton(json); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("inline.json"), HasSubstr(complaint))));
    }
    // Kept apart from the table because it needs its own bones: "b" exists, but a parent has to be
    // listed before its children.
    EXPECT_THAT([] { readSkeleton(R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})"); },
                ThrowsMessage<Error>(HasSubstr("Parent bone not found: b")));
}

TEST_F(SkeletonTest, ADamagedShippedFileIsReadOrRefusedByName) {
    // Numbers and names of a tread, a driving wheel and a friend are swapped for odd values, a few at a time. Each
    // result is either read, and then posed by every animation, or refused with an error that names the file.
    Random random(11);
    const std::string_view odd[] = {"-1", "0",  "1e30", "3.5",  R"("zz")",  R"("")",
                                    "[]", "{}", "null", "true", R"("root")"};
    // Matches numbers and quoted strings, keys included. Digits inside a string are not matched
    // separately, because the match starts at the opening quote and takes the whole string.
    const std::regex token(R"(-?\d+(\.\d+)?(e-?\d+)?|"[^"]*")");
    int refused = 0;
    for (const char* path :
         {"assets/images/components/1/export/skeleton.json", "assets/images/components/steam/export/skeleton.json",
          "assets/spine/shape2/dog/export/skeleton.json"}) {
        const std::string source = readPackagedFile(path);
        std::vector<std::pair<size_t, size_t>> tokens;
        for (auto at = std::sregex_iterator(source.begin(), source.end(), token); at != std::sregex_iterator(); ++at)
            tokens.emplace_back(at->position(), at->length());
        for (int round = 0; round < 200; ++round) {
            // Sorted from the highest position down: a replacement of another length shifts only
            // the text behind it, so the positions still to come stay right. Drawing the same
            // token twice leaves one entry, so fewer may be swapped than drawn.
            std::set<std::pair<size_t, size_t>, std::greater<>> chosen;
            for (int count = random.integer(1, 4); count > 0; --count) chosen.insert(random.pick(tokens));
            // Each round starts from the undamaged text, so the damage does not pile up.
            std::string text = source;
            for (const auto& [at, length] : chosen) text.replace(at, length, random.pick(odd));
            // Only Error is accepted as a refusal; an exception of another type leaves the test
            // and fails it. An Error thrown while posing counts as well, provided it names the
            // file.
            try {
                const SkeletonDataRef data = readSkeleton(text);
                Skeleton skeleton(data);
                skeleton.scale.y = -1;
                for (const AnimationRef& animation : data->animations) {
                    for (const double time : {0.0, 0.3, 5.0}) {
                        animation->apply(skeleton, {.time = time});
                        skeleton.updateWorldTransform();
                    }
                }
            } catch (const Error& error) {
                ++refused;
                ASSERT_THAT(error.what(), HasSubstr("inline.json")) << path << " " << round;
            }
        }
    }
    // Out of 600 attempts, enough must be refused to show that the swaps really do damage.
    EXPECT_GT(refused, 100);
}

TEST(SkeletonFile, WeightedAndLinkedMeshesAreScaledAndDeformed) {
    // Everything is read at twice its size. The vertex is held half by the root at (20, 40) and
    // half by "far", which puts it at (200 + 60, 80), so it rests at (140, 60). "heir" is listed
    // before the mesh it borrows from, so parents must be found regardless of order.
    const auto data = readSkeleton(R"({"bones": [{"name": "root"}, {"name": "far", "parent": "root", "x": 100}],
        "slots": [{"name": "s", "bone": "root", "attachment": "heir"}],
        "skins": [{"name": "default", "attachments": {"s": {
            "heir": {"type": "linkedmesh", "parent": "own"}, "rebel": {"type": "mesh", "parent": "own", "deform": false},
            "own": {"type": "mesh", "uvs": [0.25, 0], "triangles": [], "vertices": [2, 0, 10, 20, 0.5, 1, 30, 40, 0.5]}}}}],
        "animations": {"go": {"deform": {"default": {"s": {"own": [{}, {"time": 1, "offset": 3, "vertices": [8]}]}}}}}})",
                                   2);
    Skeleton skeleton(data);
    skeleton.updateWorldTransform();
    std::vector<Vec2> vertices;
    // Offset 3 is the y of the second weight. Its change of 8 is doubled to 16, is halfway there
    // at 0.5 s and counts with weight 0.5, which adds 4. "heir" follows its parent's deform and
    // reaches 64; "rebel" opts out and stays at 60.
    for (const auto& [mesh, y] : {std::pair{"heir", 64.0}, {"rebel", 60.0}}) {
        skeleton.setAttachment("s", mesh);
        // Applied after the mesh is put on, since the deform acts on the mesh the slot holds at
        // that moment.
        data->findAnimation("go")->apply(skeleton, {.time = 0.5});
        skeleton.slots[0].computeWorldVertices(vertices);
        EXPECT_THAT(vertices, ElementsAre(IsNear(Vec2{140, y}))) << mesh;
    }
}

TEST(SkeletonData, AddedAnimationsReplaceOnlyEachOtherAndStayOutOfTheSource) {
    const auto source =
        readSkeleton(R"({"skeleton": {"config": "a"}, "bones": [{"name": "root"}], "animations": {"go": {}}})");
    SkeletonData copy = SkeletonData::clone(*source);
    const AnimationRef second = Animation::createEmpty("go");
    copy.addAnimation(Animation::createEmpty("go"));
    copy.addAnimation(second);
    // The second addition takes the place of the first, while the animation that came from the
    // source stays in the list under the same name.
    EXPECT_THAT(copy.animations, ElementsAre(source->findAnimation("go"), second));
    // The dictionary answers with the added animation and knows nothing of those read from the
    // file, so the source finds none.
    EXPECT_EQ(copy.findAnimationInDict("go"), second);
    EXPECT_FALSE(source->findAnimationInDict("go"));
    EXPECT_EQ(copy.config, "");
}

TEST(CustomData, ReadsPairsAndLists) {
    // Empty pieces are skipped, so "body" is the first real one and becomes the name. A pair
    // without a key or without a value is dropped, leaving k, attach and link, and a second equals
    // sign ends the value: "v=w" gives "v".
    const CustomData record = CustomData::parse(";;body;;k=v=w;=x;y=;attach=a_b;link=a,b_c");
    EXPECT_EQ(record.name, "body");
    EXPECT_EQ(record.values.size(), 3u);
    EXPECT_EQ(record.get("k"), "v");
    EXPECT_THAT(record.list("attach"), ElementsAre("a", "b"));
    // A comma takes precedence as the separator, so the underscore in "b_c" survives; without a
    // comma, underscores split the list.
    EXPECT_THAT(record.list("link"), ElementsAre("a", "b_c"));
}

TEST_F(SkeletonTest, TheImporterListsPicturesOfBothSkinForms) {
    const std::string entries = R"({"w;image=tyre": {"wheel": {"x": 20, "y": 35, "width": 4, "height": 5}}})";
    // Skins may be an object keyed by name or an array of objects; the same entries must give the
    // same result in both.
    for (const std::string& skins : {R"({"default": )" + entries + "}", R"([{"attachments": )" + entries + "}]"}) {
        assets().substitute("a/export/psd.json", R"({"skeleton": {"config": "m=steel"},
            "slots": [{"name": "w;image=tyre", "attachment": "wheel"}], "skins": )" +
                                                     skins + "}");
        const SpineJsonImporter importer("a/export/psd.json");
        std::vector<std::string> paths;
        importer.eachAttachment([&](const std::string& path, const auto&) { paths.push_back(path); });
        // The image named in the slot's own text replaces the attachment name "wheel" in the path.
        EXPECT_THAT(paths, ElementsAre("a/images/tyre.png"));
        // The y coordinate changes sign on import.
        EXPECT_EQ(importer.attachments[0].position, (Vec2{20, -35}));
        // The long name also finds a value stored under the short key "m".
        EXPECT_EQ(importer.getConfigValue("material", {}), "steel");
    }
}

}  // namespace
}  // namespace dz
