/*
 * Checks which kind of rectangle `addVideoRect` gives for a file. A clip that plays becomes a
 * `VideoRect` at the asked position; one that can't be played becomes a `FakeVideoRect`, which
 * shows a still named after the video, or plain white without one. The cases put their files into
 * the temporary directory before adding the rectangle, then judge it by its type and by the pixels
 * drawn.
 */
#include "online/media/video_rect.h"

#include <fstream>

#include "engine/platform/read_file.h"
#include "engine/video/video_texture.h"
#include "online/media/fake_video_rect.h"
#include "support/engine/pixel_test.h"

namespace dz {
namespace {

constexpr Pixel SKY{0x2f, 0x9b, 0xf0, 255};

class VideoRectTest : public PixelTest {
protected:
    std::string resource(const std::string& path) const {
        // `value()` throws when the file can't be read, so a missing resource ends the case here
        // and not in a puzzling picture later.
        return readFile(engine().directories().resource / path).value();
    }

    void writeTemporary(const std::string& name, const std::string& bytes) {
        std::ofstream(engine().directories().temporary / name, std::ios::binary) << bytes;
    }

    VideoRectControls& add(const std::string& filename, Directory directory) {
        return addVideoRect(scene,
                            {.width = 80, .height = 45, .x = 3, .y = 4, .filename = filename, .baseDir = directory});
    }
};

TEST_F(VideoRectTest, AClipThatPlaysGetsAVideoRectangle) {
    VideoRectControls& rect = add("assets/videos/clip.ogv", Directory::Resource);
    auto* video = dynamic_cast<VideoRect*>(&rect);
    ASSERT_TRUE(video);
    EXPECT_EQ(video->position(), (Vec2{3, 4}));
    rect.play();
    step(30);
    EXPECT_GT(video->texture()->position(), 400ms);
    EXPECT_THAT(look().at(3, 4), Looks(SKY, 12));
}

TEST_F(VideoRectTest, AClipThatCannotPlayGivesItsStillOrAPlainRectangle) {
    const std::string clip = resource("assets/videos/clip.ogv");
    const struct {
        const char* name;
        std::string bytes;
        bool hasStill;
    } cases[] = {
        {"missing", "", true},
        {"cut", clip.substr(0, 300), true},
        {"text", "no video here", true},
        {"no still", "no video here", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The index comes from the address, so `each` must stay a reference. A stem of its own
        // keeps the case without a still from finding one left by an earlier case.
        const std::string stem = std::string("case_") + std::to_string(&each - cases);
        if (std::string_view(each.name) != "missing") writeTemporary(stem + ".ogv", each.bytes);
        if (each.hasStill) writeTemporary(stem + ".jpg", resource("assets/videos/clip.jpg"));

        VideoRectControls& rect = add(stem + ".ogv", Directory::Temporary);
        ASSERT_TRUE(dynamic_cast<FakeVideoRect*>(&rect));
        EXPECT_EQ(rect.shape().position(), (Vec2{0, 0})) << "a stand-in is not moved";
        rect.play();
        step(5);
        rect.reset();
        rect.stop();
        rect.dispose();
        EXPECT_THAT(look().at(0, 0), Looks(each.hasStill ? SKY : WHITE, 12));
        // A second point, where the still has another colour, tells the picture from a rectangle
        // filled with one colour.
        EXPECT_THAT(look().at(0, -20), Looks(each.hasStill ? Pixel{0x3b, 0x33, 0x55, 255} : WHITE, 12));
        // Otherwise this rectangle would still be in the scene when the next case looks at its
        // pixels.
        rect.shape().removeSelf();
        step();
    }
}

// The extension starts at the last dot that has at least one character on both sides. In "a.b."
// the final dot has nothing after it, so the one before counts and gives "a.jpg"; ".ogv" and
// "clip." have no such dot and get no still.
TEST_F(VideoRectTest, TheStillIsNamedAfterTheVideo) {
    const struct {
        const char* video;
        std::optional<std::string> still;
    } cases[] = {
        {"clip.ogv", "clip.jpg"}, {"a/b.c.ogv", "a/b.c.jpg"}, {"a.b.", "a.jpg"},  {"clip", std::nullopt},
        {".ogv", std::nullopt},   {"clip.", std::nullopt},    {"", std::nullopt}, {"x.y", "x.jpg"},
    };
    for (const auto& each : cases) EXPECT_EQ(FakeVideoRect::stillOf(each.video), each.still) << each.video;
}

}  // namespace
}  // namespace dz
