/*
 * Builds a line of memory, object and frame figures, and keeps it on the screen.
 * `showMemoryUsageOnScreenTop` gives a live label the `Sampler` as its source, which counts a
 * frame at each call and composes new text once a second has passed.
 */
#include "foundation/debug/memory_usage.h"

#include <fmt/format.h>
#include <malloc.h>

#include "config/layout.h"
#include "engine/engine.h"
#include "engine/render/texture_cache.h"
#include "foundation/debug/overlays.h"
#include "foundation/display/display_ext.h"

namespace dz {
namespace {

constexpr double KILOBYTE = 1024;
constexpr double MEGABYTE = KILOBYTE * KILOBYTE;

/// Measures against the real clock: the engine's own makes every second sixty frames long.
class Sampler {
public:
    Handle<DisplayObject> label;

    // Must be called once per frame, as the calls are what it counts. In between samples it
    // repeats the last text, which spares a walk through the whole display tree in every frame.
    std::string countFrame() {
        ++frames_;
        if (const auto now = Clock::now(); now - sampledAt_ >= 1s) {
            sampledAt_ = now;
            text_ = describe(std::exchange(frames_, 0));
        }
        return text_;
    }

private:
    using Clock = std::chrono::steady_clock;

    static std::string describe(int frameRate) {
        return fmt::format("{} objects:{} FPS: {}", getMemoryUsage(), getDisplayObjectsNum(stage()), frameRate);
    }

    Clock::time_point sampledAt_ = Clock::now();
    int frames_ = 0;
    // Shows the nominal rate until the first second has been counted.
    std::string text_ = describe(FRAMES_PER_SECOND);
};

}  // namespace

std::string getMemoryUsage() {
    // Large blocks are mapped on their own and missing from `uordblks`, so `hblkhd` is added.
    const struct mallinfo2 heap = mallinfo2();
    return fmt::format("system:{:.0f}KB texture:{:.3f}MB", (heap.uordblks + heap.hblkhd) / KILOBYTE,
                       textures().pixelBytes() / MEGABYTE);
}

int getDisplayObjectsNum(DisplayObject& object) {
    return static_cast<int>(getAllChildren(object).size());
}

void showMemoryUsageOnScreenTop() {
    auto& sampler = engine().service<Sampler>();
    if (sampler.label) return;
    // The callback refers to the service's one sampler, which must outlive the label.
    sampler.label = showLiveText({layout().CX - 50, layout().T + 15}, 30, Color::fromHex("#ff0000aa"),
                                 [&sampler] { return sampler.countFrame(); });
    sampler.label->setAlpha(0.5);
}

}  // namespace dz
