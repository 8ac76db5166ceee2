/*
 * Sets a playing video rectangle and a still rectangle of the same clip side by side, equal in
 * size and each with a caption below. The playing one is kept in a public member so that other
 * code can reach its controls.
 */
#include "devtools/test_video.h"

#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/display/text.h"
#include "online/media/fake_video_rect.h"
#include "online/media/video_rect.h"

namespace dz {
namespace {

/// The clip's own 16 : 9, a little larger than its pixels.
constexpr Vec2 SHOWN_SIZE{1200, 675};
constexpr double GAP = 100;
constexpr double CAPTION_SIZE = 56;
constexpr double CAPTION_GAP = 70;
constexpr Color BACKGROUND = Color::grey(0.3);

void addCaption(Group& layer, const std::string& text, Vec2 under) {
    auto& caption = layer.add<Text>(TextOptions{.text = text, .fontSize = CAPTION_SIZE});
    // The caption hangs below the picture's lower edge: 337.5 for half the height plus 70 makes
    // 407.5 under its centre.
    caption.setPosition({under.x, under.y + SHOWN_SIZE.y / 2 + CAPTION_GAP});
}

}  // namespace

void TestVideo::init(const std::optional<DevPageOptions>&) {
    const Layout& screen = layout();
    layer->add<RectShape>(Vec2{screen.R - screen.L, screen.B - screen.T}, BACKGROUND).setPosition(screen.center());

    // Each centre lies (1200 + 100) / 2 = 650 from the middle, which leaves exactly the gap of 100
    // between the two pictures.
    const Vec2 left{screen.CX - (SHOWN_SIZE.x + GAP) / 2, screen.CY};
    const Vec2 right{screen.CX + (SHOWN_SIZE.x + GAP) / 2, screen.CY};
    player = &addVideoRect(
        *layer,
        {.width = SHOWN_SIZE.x, .height = SHOWN_SIZE.y, .x = left.x, .y = left.y, .filename = CLIP, .loop = true});
    player->shape().setName("dev_video");
    player->play();
    addCaption(*layer, "clip.ogv, looping", left);

    auto& still =
        layer->add<FakeVideoRect>(MovieRectOptions{.width = SHOWN_SIZE.x, .height = SHOWN_SIZE.y, .filename = CLIP});
    still.setPosition(right);
    still.setName("dev_video_still");
    addCaption(*layer, "its still, where a clip cannot play", right);
}

}  // namespace dz
