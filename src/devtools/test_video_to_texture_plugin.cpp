/*
 * Plays a looping clip through a movie rectangle on a sound channel of its own and logs each event
 * it sends. A back button stops the movie and then removes the page with all it shows.
 */
#include "devtools/test_video_to_texture_plugin.h"

#include "config/asset_paths.h"
#include "config/layout.h"
#include "engine/audio/audio.h"
#include "engine/display/rect_shape.h"
#include "graphics/image.h"
#include "graphics/movie_rect.h"
#include "ui/buttons/button_group.h"

namespace dz {
namespace {

/// The clip's own 16 : 9.
constexpr Vec2 SHOWN_SIZE{1200, 675};
constexpr const char* BACK_IMAGE = "/scene/common/ui2-back-1.png";
constexpr double BACK_PRESS_SCALE = 0.95;
constexpr Color BACKGROUND = Color::grey(0.3);

}  // namespace

void TestVideoToTexturePlugin::init(const std::optional<DevPageOptions>&) {
    const Layout& screen = layout();
    layer->add<RectShape>(screen.size(), BACKGROUND).setPosition(screen.center());
    auto& movie =
        layer->add<MovieRect>(MovieRectOptions{.width = SHOWN_SIZE.x,
                                               .height = SHOWN_SIZE.y,
                                               .x = screen.CX,
                                               .y = screen.CY,
                                               .filename = CLIP,
                                               .loop = true,
                                               .listener = [this](const MovieEvent& event) { onMovieEvent(event); },
                                               .channel = CHANNEL});
    movie.setName("dev_video_texture");
    // The handle is set before play(), so the back button can find the movie from the start.
    player = movie;
    audio().setVolume(CHANNEL, 1);
    movie.play();

    auto& back = ui::newButton(
        *layer,
        {.image = image(BACK_IMAGE), .position = screen.center(), .overScale = BACK_PRESS_SCALE, .onRelease = [this] {
             // The movie is stopped while it is still on the layer, because clearSelf() takes it
             // off. The handle is tested in case the movie has already gone.
             if (player) player->stop();
             clearSelf();
         }});
    back.setName("dev_back");
}

void TestVideoToTexturePlugin::onMovieEvent(const MovieEvent& event) {
    log("name", event.name, "phase", event.phase, "completed", event.completed);
    // The completed flag is spelled out only for the "stopped" phase, where it tells a clip that
    // ran out from one that was cut short.
    if (event.phase == "stopped") log("Video watched to end? " + std::string(event.completed ? "true" : "false"));
}

void TestVideoToTexturePlugin::clearSelf() {
    // The layer is emptied before the page removes itself, and is skipped if it no longer exists.
    if (layer) layer->removeChildren();
    removeSelf();
}

}  // namespace dz
