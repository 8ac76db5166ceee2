#include <benchmark/benchmark.h>
#include <cstdlib>

#include "engine/display/group.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "engine/platform/read_file.h"
#include "engine/render/renderer.h"
#include "engine/video/video.h"
#include "fastest.h"

namespace dz {
namespace {

// One picture of the baked clip, 1024 x 576.
constexpr const char* CLIP = "assets/videos/clip.ogv";
/// The frames are drawn on a screen this small, so that what a frame adds to the decode is the picture's upload, not
/// the drawing (which `video_draw` measures).
constexpr int SCREEN_SIDE = 64;

/// The floor: the decoder alone, reading the next picture into colour planes, the form that the texture takes.
void video_decode(benchmark::State& state) {
    const ScratchFolder folder;
    Engine running(EngineOptions::repeatable({}, folder.path()));
    auto bytes = readFile(engine().directories().resolve(CLIP, Directory::Resource));
    const auto decoder = bytes ? openClip(std::make_shared<const std::string>(std::move(*bytes))) : nullptr;
    if (!decoder) return state.SkipWithError("the clip is not there");
    YuvPicture picture(decoder->size());
    for (auto _ : state) {
        if (!decoder->decode()) {
            decoder->rewind();
            decoder->decode();
        }
        decoder->convert(picture);
        benchmark::DoNotOptimize(picture.y(0));
    }
}
BENCHMARK(video_decode)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", fastest);

Device tinyScreen() {
    Device device;
    device.pixelWidth = device.pixelHeight = SCREEN_SIDE;
    return device;
}

/// An engine that shows the clip over its whole screen, drawn once.
///
/// The software GL wakes a thread on every core for each frame, though a screen this small is one tile of its
/// rasterizer, and those wakings slow the video's reader on the cores beside it by a third or more: here GL rasterizes
/// the frame on the thread that finishes it, so that what a frame adds to the decode is the video's. A GL on a graphics
/// card ignores the setting; one in the environment is kept, so `LP_NUM_THREADS=15` measures with the default.
struct Showing {
    Showing() {
        if (!texture) return;
        const Rect screen = engine().screen().bounds();
        stage().add<RectShape>(TextureRef(texture->texture()), screen.size()).setPosition(screen.center());
        // GL opens with the first frame and reads the setting then; the other benchmarks' engines keep the default.
        const bool isChosen = std::getenv("LP_NUM_THREADS") != nullptr;
        if (!isChosen) setenv("LP_NUM_THREADS", "0", 1);
        renderer().drawFrame();
        if (!isChosen) unsetenv("LP_NUM_THREADS");
    }

    ScratchFolder folder;
    Engine running{EngineOptions::repeatable(tinyScreen(), folder.path())};
    std::shared_ptr<VideoTexture> texture = video().newTexture(CLIP);
};

/// The same picture through a video texture, shown in a rectangle: decoded into colour planes (on the video's own
/// thread), uploaded and drawn on the tiny screen, turned into colours as it is drawn.
void video_frame(benchmark::State& state) {
    const Showing showing;
    VideoTexture* texture = showing.texture.get();
    if (!texture) return state.SkipWithError("the clip is not there");
    const Millis interval = 1000ms / 24.0;
    texture->play();
    for (auto _ : state) {
        texture->advance(interval);
        if (!texture->isActive()) {
            texture->stop();
            texture->play();
        }
        texture->invalidate();
        renderer().drawFrame();
    }
}
BENCHMARK(video_frame)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", fastest);

/// What `video_frame` spends besides the video: the same frame drawn again, with no new picture to upload.
void video_draw(benchmark::State& state) {
    const Showing showing;
    if (!showing.texture) return state.SkipWithError("the clip is not there");
    for (auto _ : state) renderer().drawFrame();
}
BENCHMARK(video_draw)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", fastest);

}  // namespace
}  // namespace dz
