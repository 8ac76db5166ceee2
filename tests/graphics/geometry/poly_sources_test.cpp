/*
 * Builds outlines from pictures, path files, sprite frames and text files, all written by the
 * tests into a scratch folder that the engine reads as its resources. The fixture lists two
 * pictures, one L-shaped and one fully clear, and each test writes what else it needs before
 * asking for an outline. Areas and hit tests then tell a traced outline from a fallback box.
 */
#include "engine/render/bitmap.h"
#include "graphics/geometry/poly.h"
#include "support/engine/engine_test.h"

#include <fstream>

namespace dz {
namespace {

using testing::ElementsAre;

/// An engine whose packaged files are the test's own.
class PolySourcesTest : public testing::Test {
protected:
    // The members are built before this body runs, so the engine is already up when write() asks
    // it for its directories.
    PolySourcesTest() {
        write("assets/image_info.json",
              R"({"assets/images/ell.png": [100, 60], "assets/images/clear.png": [100, 60]})");
        // Twice as many pixels as it is listed with. The top right quarter is clear.
        Bitmap ell(200, 120);
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < (y < 60 ? 100 : 200); ++x) ell.at(x, y).a = 255;
        }
        write("assets/images/ell.png", ell.encodePng());
        write("assets/images/clear.png", Bitmap(100, 60).encodePng());
    }

    void write(const std::string& path, const std::string& bytes) {
        const auto file = engine().directories().resolve(path, Directory::Resource);
        // The stream is a temporary that closes at the end of its statement, so the file is
        // complete before anything reads it.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

private:
    EngineOptions options() const {
        EngineOptions options = EngineOptions::repeatable({}, folder_.path());
        options.directories.resource = folder_.path() / "packaged";
        return options;
    }

    // Must stay above the engine: options() reads this folder's path while the engine is being
    // built, and the folder has to outlive it.
    ScratchFolder folder_;
    Engine engine_{options()};
};

TEST_F(PolySourcesTest, ATracedConcavePictureHitTestsAndTriangulatesToItsArea) {
    const Poly poly = Poly::createByImage("assets/images/ell.png", 16, stage(), 2, 3);
    // The listed size counts, not the pixels: 100 * 2 by 60 * 3, centred on the origin.
    EXPECT_EQ(poly.getBounds(), (Rect{-100, -90, 100, 90}));
    EXPECT_TRUE(poly.contains({-50, -50}));
    EXPECT_FALSE(poly.contains({50, -50}));
    double area = 0;
    for (const auto& triangle : poly.triangulate()) area += geometry::signedArea(triangle);
    EXPECT_EQ(area, 200 * 180 * 0.75);

    // The size passed last replaces the listed one: 10 * 10 * 0.75 = 75.
    EXPECT_EQ(Poly::createByImage2("assets/images/ell.png", 16, stage(), 1, 1, {10, 10}).polygon().area(), 75);
    EXPECT_THAT([] { Poly::genOutlineByImage("unlisted.png", 16); }, testing::ThrowsMessage<Error>("unlisted.png"));
}

// What is prepared is read and traced at once, so that the frame that needs the outline does not decode the picture.
TEST_F(PolySourcesTest, APreparedPictureIsTracedAsItWasThenAndAnUnlistedOneIsLeftAlone) {
    Poly::prepareByImage("assets/images/ell.png", 16);
    Poly::prepareByImage("unlisted.png", 16);
    write("assets/images/ell.png", Bitmap(200, 120).encodePng());
    const Poly poly = Poly::createByImage("assets/images/ell.png", 16, stage(), 2, 3);
    EXPECT_TRUE(poly.contains({-50, -50}));
    // Had the file been read again, the now clear picture would have fallen back on its box, which
    // holds this point.
    EXPECT_FALSE(poly.contains({50, -50}));
}

TEST_F(PolySourcesTest, AnUntraceablePictureFallsBackOnItsPathFileOrItsScaledBox) {
    // This has to run before the path file is written, while the scaled box is the only fallback.
    EXPECT_EQ(Poly::createByImage("assets/images/clear.png", 16, stage(), 2, 3).getBounds(),
              (Rect{-100, -90, 100, 90}));

    // The first arm is long enough for a second sample, half way along.
    write("assets/path/clear.txt", "[[[[0,0],[16.7,0],[0,0]], [[80,0],[80,0],[63.3,0]], [[0,50],[0,50],[0,50]]]]");
    // The inner points 16.7 and 63.3 lie evenly about the middle of the arm, so its extra sample
    // falls at 40, doubled to 80 by the scale.
    EXPECT_THAT(Poly::genOutlineByImage("assets/images/clear.png", 16, 2).vertices,
                ElementsAre(Vec2{0, 0}, IsNear(Vec2{80, 0}), Vec2{160, 0}, Vec2{0, 100}));
}

TEST_F(PolySourcesTest, ASpriteIsOutlinedByItsFirstFrame) {
    write("assets/images/ell.json", R"({"sheet": {"frames": [{"x": 80, "y": 40, "width": 40, "height": 40},
                                                            {"x": 120, "y": 0, "width": 40, "height": 20}]}})");
    write("assets/images/animations/step.json", R"({"sheet": "ell", "sequence": {"frames": [1]}})");
    write("assets/images/animations/clear.json", R"({"sheet": "ell", "sequence": {"frames": [2]}})");

    // Frames count from one. The first covers x 80 to 120 and y 40 to 80, so the clear quarter of
    // the picture takes 20 by 20 out of its 40 by 40; the second lies wholly in the clear part.
    const Poly step = Poly::createBySprite("assets/images/animations/step", 4, stage(), 2);
    EXPECT_EQ(step.polygon().area(), 80 * 80 * 0.75);
    EXPECT_EQ(step.wh(), (Vec2{40, 40}));
    EXPECT_EQ(Poly::createBySprite("assets/images/animations/clear", 4, stage(), 2).getBounds(),
              (Rect{-40, -20, 40, 20}));
    EXPECT_EQ(Poly::createByBox("assets/images/animations/step", stage()).polygon().area(), 1600);
}

TEST_F(PolySourcesTest, ReadsPolygonTextFiles) {
    write("areas.txt", "0,0;9,0;;9,9||20,0,x;29.5,0;20,9|\n");
    // Empty points and empty polygons are skipped and a third field is ignored. The scale applies
    // to the fraction too: 29.5 becomes 59.
    const auto polys = Poly::createOffset("areas.txt", stage(), 2);
    ASSERT_EQ(polys.size(), 2u);
    EXPECT_THAT(polys[1].vertices(), ElementsAre(Vec2{40, 0}, Vec2{59, 0}, Vec2{40, 18}));

    write("broken.txt", "0,0;9");
    EXPECT_THROW(Poly::createOffset("broken.txt", stage()), Error);
}

}  // namespace
}  // namespace dz
