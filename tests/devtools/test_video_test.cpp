#include "devtools/test_video.h"

#include "engine/video/video_texture.h"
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
    step(30);
    EXPECT_TRUE(playing->isPlaying());
    EXPECT_GT(texture->position(), 400ms);

    page->removeSelf();
    step(2);
    EXPECT_TRUE(texture->isReleased());
}

}  // namespace
}  // namespace dz
