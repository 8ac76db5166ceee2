/*
 * Plays a short clip on a rectangle and checks its pictures, its stop events and the life of its
 * texture. The fixture reads the frame number back from the rendered pixels and collects the
 * completed flags in stops and the log lines in log. Stopping and releasing are separate moments:
 * the event comes first and the texture goes a step later, so the tests hold their own reference
 * to see both. With the preserve option the texture stays and the clip rewinds instead.
 */
#include "graphics/movie_rect.h"

#include "engine/video/video.h"
#include "foundation/log.h"
#include "support/engine/pixel_test.h"

namespace dz {
namespace {

using testing::ElementsAre;

// 24 pictures a second; 72 of them make a clip of three seconds.
constexpr Millis CLIP_INTERVAL{1000.0 / 24};
constexpr Millis CLIP_LENGTH = CLIP_INTERVAL * 72;

class MovieRectTest : public PixelTest {
protected:
    MovieRectTest() {
        logger().setConsole([this](const std::string& line) { log.push_back(line); });
    }
    // The hook captures this fixture, so it must be off before the members it writes to are gone.
    ~MovieRectTest() override { logger().setConsole({}); }

    /// The clip at a tenth of its size, filling most of the view.
    MovieRect& addRect(MovieRectOptions options = {}) {
        options.width = 102.4;
        options.height = 57.6;
        options.filename = "assets/videos/clip.ogv";
        options.listener = [this](const MovieEvent& event) {
            EXPECT_EQ(event.name, "movie");
            EXPECT_EQ(event.phase, "stopped");
            stops.push_back(event.completed);
        };
        return scene.add<MovieRect>(std::move(options));
    }

    /// The frame number that the clip writes in squares along its top, as it is seen on the screen.
    int shownCode() {
        const View view = look();
        int code = 0;
        for (int bit = 0; bit < 8; ++bit) {
            // Eight squares of 12.8 span the width of 102.4 and are sampled at their middles, the
            // lowest bit at the left. Bright first and third squares would read 1 + 4 = 5.
            const Pixel pixel = view.at(-51.2 + 6.4 + 12.8 * bit, -28.8 + 4.8);
            if (pixel.r + pixel.g + pixel.b > 3 * 160) code |= 1 << bit;
        }
        return code;
    }

    /// The picture due after that many frames of play: the first of them moves the clip by nothing.
    static int dueAfter(int frames) { return static_cast<int>(std::floor((frames - 1) * FRAME_TIME / CLIP_INTERVAL)); }

    std::vector<bool> stops;
    std::vector<std::string> log;
};

TEST_F(MovieRectTest, ThePicturesFollowTheClockAndPauseHoldsThem) {
    MovieRect& rect = addRect();
    EXPECT_EQ(shownCode(), 0);
    step(10);
    EXPECT_EQ(shownCode(), 0) << "not playing yet";

    rect.play();
    int played = 0;
    for (const int frames : {1, 3, 5, 12, 30}) {
        step(frames);
        played += frames;
        EXPECT_EQ(shownCode(), dueAfter(played)) << played;
    }
    rect.pause();
    step(120);
    EXPECT_EQ(shownCode(), dueAfter(played));
    rect.play();
    step(6);
    // 51 frames of play moved the clip by 50 frame times; the six after the pause bring it to 57.
    EXPECT_EQ(shownCode(), dueAfter(played + 7)) << "on by one frame's time, not by the pause";
    EXPECT_TRUE(stops.empty());
}

TEST_F(MovieRectTest, TheEndStopsOnceAndReleasesTheTexture) {
    MovieRect& rect = addRect();
    rect.play();
    rect.play();
    const auto texture = rect.texture();
    // The first frame adds no time, so the end comes only after the full length has passed. The
    // time limit of the loop below keeps a clip that never ends from hanging the test.
    wait(CLIP_LENGTH);
    EXPECT_TRUE(stops.empty());
    while (stops.empty() && engine().now() < 2 * CLIP_LENGTH) step();
    EXPECT_THAT(stops, ElementsAre(true));
    EXPECT_FALSE(rect.isPlaying());
    EXPECT_FALSE(texture->isReleased()) << "a millisecond later";
    step();
    EXPECT_TRUE(texture->isReleased());
    EXPECT_FALSE(rect.texture());

    // The end was already reported, so this stop must add no second event.
    rect.stop();
    rect.play();
    step(30);
    EXPECT_THAT(stops, ElementsAre(true));
    EXPECT_EQ(log.size(), 1u) << "a play without a texture is refused, once";

    MovieRect& other = addRect();
    other.play();
    step(3);
    other.stop();
    other.play();
    // stop already bars a new play, although the texture is still there until a later step.
    EXPECT_FALSE(other.isPlaying()) << "refused also in the millisecond before the texture goes";
    EXPECT_EQ(log.size(), 2u);
    step(30);
    EXPECT_THAT(stops, ElementsAre(true, false));
    EXPECT_FALSE(other.texture());
}

TEST_F(MovieRectTest, ALoopStartsAgainOnAFreshTextureReleasesTheOldOneAndCountsAsPlayedToItsEnd) {
    MovieRect& rect = addRect({.loop = true});
    rect.play();
    const auto first = rect.texture();
    wait(CLIP_LENGTH);
    while (rect.texture() == first && engine().now() < 2 * CLIP_LENGTH) step();
    EXPECT_NE(rect.texture(), first);
    EXPECT_FALSE(first->isReleased());
    step();
    EXPECT_TRUE(first->isReleased());
    EXPECT_TRUE(rect.isPlaying());
    EXPECT_LE(shownCode(), 1);
    step(30);
    EXPECT_EQ(shownCode(), 12);
    EXPECT_TRUE(stops.empty());

    rect.pause();
    const auto paused = rect.texture();
    rect.reset();
    EXPECT_EQ(rect.texture(), paused) << "a reset while paused does nothing";
    rect.stop();
    EXPECT_THAT(stops, ElementsAre(true)) << "it had played to its end";
}

TEST_F(MovieRectTest, APreservedRectangleStopsEachTimeItIsPlayedAgain) {
    MovieRect& rect = addRect({.preserve = true});
    rect.play();
    step(30);
    rect.stop();
    rect.stop();
    // The second stop finds nothing playing and stays silent.
    EXPECT_THAT(stops, ElementsAre(false));
    EXPECT_EQ(shownCode(), 0) << "back at the start";

    for (int round = 0; round < 2; ++round) {
        rect.play();
        step(12);
        EXPECT_EQ(shownCode(), dueAfter(12)) << "from the start, and the first frame moves it by nothing";
        wait(CLIP_LENGTH);
    }
    EXPECT_THAT(stops, ElementsAre(false, true, true));
    EXPECT_TRUE(rect.texture());
    // A preserved texture outlives the stops, so dispose is what lets it go.
    rect.dispose();
    step();
    EXPECT_FALSE(rect.texture());
}

TEST_F(MovieRectTest, RemovalReleasesTheTextureAMillisecondLater) {
    MovieRect& rect = addRect({.x = 5, .y = 7});
    EXPECT_EQ(rect.position(), (Vec2{5, 7}));
    // Given x without y, the rectangle stays at the origin.
    EXPECT_EQ(addRect({.x = 5}).position(), (Vec2{0, 0}));
    rect.play();
    step(5);
    const auto texture = rect.texture();
    rect.dispose();
    rect.removeSelf();
    step();
    EXPECT_FALSE(texture->isReleased()) << "finalized at the end of the frame";
    // The first step takes the object away at its end and the second runs the delayed release.
    // Removal does not count as a stop, so no event arrives.
    step();
    EXPECT_TRUE(texture->isReleased());
    EXPECT_TRUE(stops.empty());
}

TEST_F(MovieRectTest, AClipThatCannotPlayIsOneClearError) {
    EXPECT_THROW(
        scene.add<MovieRect>(MovieRectOptions{.width = 10, .height = 10, .filename = "assets/videos/none.ogv"}), Error);
}

}  // namespace
}  // namespace dz
