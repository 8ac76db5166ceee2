/*
 * Times painting with a simulated finger on three kinds of canvas. Each benchmark hands
 * `runPainting` a function that creates its canvas; the shared loop then moves the touch, steps
 * the engine and draws, so the three differ just in canvas and brush. Sizes are given in screen
 * pixels and converted to content units through `SCREEN`.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>

#include "engine/display/group.h"
#include "engine/engine.h"
#include "engine/input/touches.h"
#include "engine/render/renderer.h"
#include "fastest.h"
#include "painting/dual_render_texture.h"
#include "painting/presets/brush_presets.h"
#include "painting/snapshot_canvas.h"
#include "painting/test_canvas.h"

namespace dz {
namespace {

// A frame of painting at 1024 x 768: the finger moves on by 6 pixels along a wave over a canvas of most of the screen,
// and lifts to begin a new stroke every 120 frames.
constexpr Screen SCREEN{1024, 768};
constexpr int FRAMES_A_STROKE = 120;
constexpr double STEP_PIXELS = 6;

// x runs from 112 to below 912 and y from 184 to 584, inside the 900 x 700 canvas centred on the
// screen. At frame 134 the distance is 804, which wraps to 4, so the finger jumps back to the left
// in the middle of a stroke.
Vec2 fingerAt(int frame) {
    const double x = std::fmod(frame * STEP_PIXELS, 800.0);
    return SCREEN.toContent({112 + x, 384 + 200 * std::sin(frame * 0.05)});
}

// `makeCanvas` has to add its canvas as the stage's first child, since `child(0)` is what gets
// centred.
void runPainting(benchmark::State& state, const std::function<void(Group&, Vec2)>& makeCanvas) {
    const ScratchFolder folder;
    Engine running(EngineOptions::repeatable({}, folder.path()));
    const Vec2 size = Vec2{900, 700} / SCREEN.pixelsPerUnit();
    makeCanvas(stage(), size);
    stage().child(0).setPosition(SCREEN.toContent({512, 384}));
    // Drawn once before timing, so that the work of a first frame is not counted.
    renderer().drawFrame();
    int frame = 0;
    touches().press(0, fingerAt(frame));
    for (auto _ : state) {
        ++frame;
        if (frame % FRAMES_A_STROKE == 0) {
            // The release gets a step of its own before the same touch is pressed again, so every
            // 120th iteration steps the engine twice.
            touches().release(0);
            running.step();
            touches().press(0, fingerAt(frame));
        } else {
            touches().move(0, fingerAt(frame));
        }
        running.step();
        renderer().drawFrame();
    }
    touches().release(0);
    running.step();
}

void painting_discs(benchmark::State& state) {
    runPainting(state, [](Group& parent, Vec2 size) {
        SnapshotCanvas::create(parent, size, SoftCircleBrush(14 / SCREEN.pixelsPerUnit(), Color{0.2, 0.5, 0.9, 0.7}));
    });
}
BENCHMARK(painting_discs)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", fastest);

void painting_stroke_texture(benchmark::State& state) {
    runPainting(state, [](Group& parent, Vec2 size) {
        parent.add<TestCanvas>(size, presetBrush("default", 28 / SCREEN.pixelsPerUnit(), "3c8de8", 0.8));
    });
}
BENCHMARK(painting_stroke_texture)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", fastest);

void painting_over_a_drawing(benchmark::State& state) {
    runPainting(state, [](Group& parent, Vec2 size) {
        // Same brush as `painting_stroke_texture`, so the two figures differ by the canvas class
        // and its blend mode.
        auto& canvas = parent.add<DualRenderTexture>(
            size, nullptr, [](Vec2) { return true; },
            presetBrush("default", 28 / SCREEN.pixelsPerUnit(), "3c8de8", 0.8));
        canvas.setBlendMode(BlendMode::Multiply);
    });
}
BENCHMARK(painting_over_a_drawing)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", fastest);

}  // namespace
}  // namespace dz
