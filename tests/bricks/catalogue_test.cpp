/*
 * Checks how a piece's name leads to its type, picture, colour, scale and attachment, and what the
 * tables answer for names they do not hold. The plain tests call functions that work on the name
 * alone. The CatalogueTest cases run inside an engine, since they use the catalogue, the stage,
 * the layout or the app's configuration. Several feed the result of one step into the next, such
 * as an old name that is mapped and then made into a piece.
 */
#include "bricks/attachments/train_attachment_manager.h"
#include "bricks/catalogue/colors_config.h"
#include "bricks/catalogue/config.h"
#include "bricks/tables/blocks_compatibility.h"
#include "bricks/tables/car_sound_info.h"
#include "bricks/tables/course_info.h"
#include "bricks/tables/levels_setting.h"
#include "bricks/tables/polygon_exceptions.h"
#include "bricks/views/piece_factory.h"
#include "config/app_config.h"
#include "config/layout.h"
#include "foundation/json/json_reader.h"
#include "support/bricks/bricks_test.h"

namespace dz {
namespace {

using namespace testing;
using CatalogueTest = EngineTest;

TEST(BrickName, TellsTypeFolderAndFamily) {
    // The name is split at the dashes and empty parts are dropped, while an underscore stays
    // inside its part.
    EXPECT_THAT(getBlockInfo("a--b_c-d-"), ElementsAre("a", "b_c", "d"));
    EXPECT_EQ(whiteKey("pasters-racecar_deco-red-25"), "pasters-racecar_deco-white-25");
    EXPECT_EQ(getBlockType("equips-light-yellow-6"), BlockType::Block);
    EXPECT_EQ(getBlockType("equips-tire-1-3"), BlockType::Wheel);
    EXPECT_EQ(getBlockType("pasters-tire"), BlockType::Paster);
    // A name that matches no other type, even the empty one, counts as a block.
    EXPECT_EQ(getBlockType(""), BlockType::Block);
    EXPECT_EQ(getBlockThumbPath(getBlockPath("equips-light-yellow-6")),
              "assets/levels/blocks/images/blocks/equips-light-yellow-6.png");
    EXPECT_TRUE(isTreadWheel("equips-tire-tread-1"));
    EXPECT_TRUE(isTreadWheel("equips-tire-white-tread-2"));
    // The word alone is not enough: here it stands after the numbers, so a plain search for
    // "tread" would wrongly accept this name.
    EXPECT_FALSE(isTreadWheel("equips-tire-1-3-tread"));
    EXPECT_TRUE(pasterIsRoller("pasters-machine-red-roller2"));
    EXPECT_FALSE(pasterIsRoller("pasters-new-red-roller"));
}

TEST(OldNames, AreMappedOrDropped) {
    EXPECT_EQ(getRealName("equips-tire-6-1"), "equips-tire-1-3");
    // The last number need not survive: 12-7 becomes 12-3, another piece of the same style.
    EXPECT_EQ(getRealName("equips-tire-12-7"), "equips-tire-12-3");
    EXPECT_EQ(getRealName("pasters-stack2-nil-31"), "pasters-new-yanchong-2");
    EXPECT_EQ(getRealName("pasters-letter-nil-q"), "pasters-letter-nil-q");
    // A letter sticker with no known letter is dropped, while the unknown block name below passes
    // through unchanged.
    EXPECT_EQ(getRealName("pasters-letter-nil-qq"), std::nullopt);
    EXPECT_EQ(getRealName("blocks-anything-red-1"), "blocks-anything-red-1");
}

TEST_F(CatalogueTest, ColouredNamesShareTheirWhitePicture) {
    const auto red = catalogue().getColoredBlockInfo("equips-window-red-1");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->subDir, "blocks");
    EXPECT_EQ(red->color.color, Color::rgb(0xee3e00));
    // The path is that of the white picture; the red comes separately, as the colour checked
    // above.
    EXPECT_EQ(catalogue().getBlockPath2("equips-window-red-1").path,
              "assets/images/scene/draw/blocks/blocks/equips-window-white-1.png");
    // These names keep a picture of their own: a "nil" colour, no colour part at all, a sticker
    // whose red is not tinted, and a wheel.
    for (const char* own : {"blocks-block-nil-2", "blocks-block", "pasters-line_deco-red-2", "equips-tire-1-3"}) {
        EXPECT_FALSE(catalogue().getBlockPath2(own).isColored) << own;
    }
    EXPECT_EQ(getColorConfigColor("dark_red", "kou1"), "#7d0c00");
    EXPECT_EQ(getColorConfigColor("dark_red", "main"), std::nullopt);
}

TEST_F(CatalogueTest, SortsStickersAndOutlines) {
    EXPECT_EQ(polygonExceptions().size(), 90u);
    EXPECT_FALSE(catalogue().checkPolygonalBlock("blocks-block-black-1"));
    EXPECT_FALSE(catalogue().checkPolygonalBlock("pasters-letter-red-a"));
    EXPECT_TRUE(catalogue().checkPolygonalBlock("blocks-block-black-35"));
    EXPECT_TRUE(catalogue().isPinnedPaster(STICKER));
    // The literal is wrapped in std::string because a braced list in a range-for needs a single
    // element type.
    for (const std::string& name : {STRIPE, BAFFLE, WHEEL, std::string("pasters-machine-white-hammer")}) {
        EXPECT_FALSE(catalogue().isPinnedPaster(name)) << name;
    }
    EXPECT_TRUE(catalogue().pasterHasPhysics(BAFFLE));
    EXPECT_TRUE(catalogue().pasterHasPhysics("pasters-window-red-1"));
    EXPECT_FALSE(catalogue().pasterHasPhysics(STICKER));
}

TEST_F(CatalogueTest, ScalesFollowTheDevice) {
    EXPECT_EQ(catalogue().cellSize(), (Vec2{67, 50}));
    EXPECT_DOUBLE_EQ(catalogue().baseScale("equips-tire-tread-1"), 0.625);
    EXPECT_EQ(catalogue().offsetRange.min, 350);
    EXPECT_EQ(catalogue().scalablePasterInfo(STRIPE)->range.up, 1.6);

    // The scales depend on the device, so the engine is restarted for each one and the catalogue
    // is asked afresh instead of being kept in a variable.
    restartEngine(*Device::named("ipad"));
    EXPECT_EQ(catalogue().offsetRange.min, 150);

    restartEngine(*Device::named("phone"));
    EXPECT_DOUBLE_EQ(catalogue().getBlockScaleExt("equips-tire-tread-1"), 1.6675);
    // On the phone the stripe's limit follows the layout's width: an RW of 2732 would give 2.6 *
    // 2532 / 2732 - 1, about 1.41. The sticker checked after it has a fixed limit.
    EXPECT_DOUBLE_EQ(catalogue().scalablePasterInfo(STRIPE)->range.up, 2.6 * (layout().RW - 200) / 2732 - 1);
    EXPECT_EQ(catalogue().scalablePasterInfo("pasters-line-deco-15")->range.up, 0.65);
}

TEST_F(CatalogueTest, EveryStretchableStickerCanBeMade) {
    const ScalablePasters stripes = specialScalablePasters();
    EXPECT_EQ(stripes.size(), 57u);
    for (const auto& [name, info] : stripes) EXPECT_NO_THROW(createPieceView(stage(), name)) << name;
}

// Whatever wheel an old vehicle names, and whatever letter or digit, the loader finds a piece that it can make.
TEST_F(CatalogueTest, EveryOldWheelLetterAndDigitBecomesAPieceThatCanBeMade) {
    std::vector<std::string> old;
    // Styles 0 to 30 make 31 names; with the grey wheel, 26 letters and 10 digits the loop below
    // tries 68.
    for (int style = 0; style <= 30; ++style) old.push_back(fmt::format("equips-tire-{}-1", style));
    old.push_back("equips-tire-grey-5");
    for (char letter = 'a'; letter <= 'z'; ++letter) old.push_back(fmt::format("pasters-letter-nil-{}", letter));
    for (char digit = '0'; digit <= '9'; ++digit) old.push_back(fmt::format("pasters-number-nil-{}", digit));
    for (const std::string& name : old) {
        const std::optional<std::string> real = getRealName(name);
        // An assertion, not an expectation, because the next line dereferences the result.
        ASSERT_TRUE(real) << name;
        EXPECT_NO_THROW(createPieceView(stage(), *real)) << name << " becomes " << *real;
    }
    EXPECT_EQ(getRealName("equips-tire-grey-5"), "equips-tire-grey-3");
}

TEST_F(CatalogueTest, TablesFallBack) {
    EXPECT_EQ(levelGroupFor("test/crane").levels.at(2).levelId, "crane/300");
    // The index counts from one, so the entry at position 2 has index 3.
    EXPECT_EQ(levelGroupFor("test/crane").levels.at(2).index, 3);
    EXPECT_EQ(levelGroupFor(DEFAULT_LEVEL_TYPE).name, "default");

    const VehicleSound third = carSoundInfo()[2].engine;
    // A sound that can be played comes back as it is. An empty one, and one that names a file that
    // is not there, both give the first engine sound.
    EXPECT_EQ(playableEngineSound(third), third);
    EXPECT_EQ(playableEngineSound(VehicleSound{}).name, "assets/audios/engine/r_1");
    EXPECT_EQ(playableEngineSound(VehicleSound{{.name = "assets/audios/gone", .type = 3}, {}}).name,
              "assets/audios/engine/r_1");
}

TEST_F(CatalogueTest, CoursesAreTheFirstFourGroupsOrTheLast) {
    Json groups;
    // Five groups of one course each, so that the first four and the last have no group in common.
    for (const char* name : {"a", "b", "c", "d", "e"})
        groups.push(Json::array({Json::object({{"id", 1}, {"name", name}})}));
    EXPECT_THAT(CourseInfo(JsonReader(groups, "courses")).names, ElementsAre("a", "b", "c", "d"));
    // The flag is set before the second CourseInfo is built from the same groups, and turns the
    // choice from the first four to the last.
    appConfig().noGame = true;
    EXPECT_THAT(CourseInfo(JsonReader(groups, "courses")).names, ElementsAre("e"));
}

TEST_F(CatalogueTest, AttachmentsAreMadeByTheirRegisteredClass) {
    TrainAttachmentManager& table = attachmentTable();
    EXPECT_EQ(table.machineOf("pasters-machine-red-hammer")->levelType, "test/hammer");
    EXPECT_TRUE(table.has("equips-light-police-2"));
    EXPECT_FALSE(table.has(BRICK));
    // This has to come before the registration below: the name is known to the table, but no class
    // is registered yet for the action that it asks for.
    EXPECT_THAT([&] { table.createByName(stage(), nullptr, "pasters-car-light-red", ""); },
                ThrowsMessage<Error>("Equip action name SpinePlayer not exists"));

    AttachmentDefinition seen;
    for (const char* className : {"SpinePlayer", "kestro_particle_object"}) {
        table.registerClass(
            className, [&](Group & parent, LevelContext*, const AttachmentDefinition& definition) -> auto& {
                seen = definition;
                return parent.add<TrainAttachment>();
            });
    }
    const TrainAttachment& light =
        table.createByName(stage(), nullptr, "pasters-car-light-red", "", {.noIndicator = true});
    EXPECT_TRUE(light.isSpine && light.isAlarm && !light.isParticle && seen.options.noIndicator);
    EXPECT_EQ(light.alramName, "red");
    EXPECT_TRUE(table.createByName(stage(), nullptr, "pasters-truck-deco-3", "pipe.png").isParticle);
    // The picture passed as the fourth argument of createByName reaches the class through the
    // particle part of the definition.
    EXPECT_EQ(seen.particle->imagePath, "pipe.png");
}

}  // namespace
}  // namespace dz
