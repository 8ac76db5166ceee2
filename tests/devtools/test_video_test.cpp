/*
 * Plays clips on two developer pages and checks that they run and that their textures are released
 * after closing. The tests hold a shared pointer to a texture, so that it can still be asked once
 * the page has dropped it. Release is looked for two frames after the page has gone.
 */
#include "devtools/test_video.h"
#include "devtools/test_video_to_texture_plugin.h"

#include "engine/audio/audio.h"
#include "engine/video/video_texture.h"
#include "foundation/log.h"
#include "graphics/movie_rect.h"
#include "online/media/fake_video_rect.h"
#include "online/media/video_rect.h"
#include "support/engine/engine_test.h"
#include "support/engine/find_objects.h"

namespace dz {
namespace {

class TestVideoTest : public EngineTest {};

TEST_F(TestVideoTest, ThePagePlaysTheClipBesideItsStillAndLetsGoOfItWhenClosed) {
    const auto page = TestBase::create<TestVideo>();
    auto* playing = dynamic_cast<VideoRect*>(page->player);
    ASSERT_TRUE(playing) << "the baked clip plays, and is no stand-in";
    EXPECT_TRUE(dynamic_cast<FakeVideoRect*>(findNamed("dev_video_still", *page->layer)));
    EXPECT_EQ(findNamed("dev_video", *page->layer), playing);

    const std::shared_ptr<VideoTexture> texture = playing->texture();
    // Thirty frames must carry the clip past 400 ms, which shows that it moves on and does not
    // merely report that it plays.
    step(30);
    EXPECT_TRUE(playing->isPlaying());
    EXPECT_GT(texture->position(), 400ms);

    page->removeSelf();
    step(2);
    EXPECT_TRUE(texture->isReleased());
}

TEST_F(TestVideoTest, TheTexturePageLoopsOnFreshTexturesAndItsBackButtonStopsItAfterARoundAndCloses) {
    std::vector<std::string> lines;
    logger().setConsole([&lines](const std::string& line) { lines.push_back(line); });
    const auto page = TestBase::create<TestVideoToTexturePlugin>();
    EXPECT_EQ(audio().volume(TestVideoToTexturePlugin::CHANNEL), 1);
    MovieRect& player = *page->player;
    // Holding the first texture also keeps its address from being used again, so the comparison
    // below really tells two textures apart.
    const std::shared_ptr<VideoTexture> first = player.texture();
    // Long enough for the first round to end and the next to begin on another texture.
    wait(3500ms);
    ASSERT_TRUE(player.isPlaying());
    EXPECT_NE(player.texture(), first);
    EXPECT_TRUE(first->isReleased());
    const std::shared_ptr<VideoTexture> second = player.texture();

    tap(*findNamed("dev_back", *page->layer));
    EXPECT_TRUE(page->isRemoved());
    // A full round was seen before the tap, so the last line reports true although the second
    // round was cut short.
    EXPECT_EQ(lines.back(), "[INFO][TestVideoToTexturePlugin]Video watched to end? true");
    step(2);
    EXPECT_TRUE(second->isReleased());
    // The callback refers to the local vector, so it is taken off before the vector goes.
    logger().setConsole({});
}

TEST_F(TestVideoTest, TheTexturePageClosedMidRoundReportsNothingAndLetsGoOfItsTexture) {
    std::vector<std::string> lines;
    logger().setConsole([&lines](const std::string& line) { lines.push_back(line); });
    const auto page = TestBase::create<TestVideoToTexturePlugin>();
    const std::shared_ptr<VideoTexture> texture = page->player->texture();
    step(30);
    page->removeSelf();
    step(2);
    EXPECT_TRUE(texture->isReleased());
    // Closing before the first round ends must add no line about the video having been watched.
    EXPECT_EQ(lines.size(), 1u) << "the banner alone";
    logger().setConsole({});
}

}  // namespace
}  // namespace dz
