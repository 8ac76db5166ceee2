/*
 * Measures what frames cost and sums it up for a report. Work passed to charge adds to the current
 * frame, endFrame files that frame as covered or open, and takeFigures formats what has gathered
 * and starts a new tally. Timings, pixels and kernels are reported mainly for open frames, so that
 * loading behind a curtain does not distort them. The origin set last is what slow frames are
 * blamed on.
 */
#include "playtest/frame_meter.h"

#include <ctime>

#include "engine/display/group.h"
#include "engine/engine.h"

namespace dz::playtest {
namespace {

Millis readClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    // The sum converts without a cast because Millis has a floating-point count: 2 s and 500000 ns
    // give 2000.5 ms.
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double percentile(const std::vector<double>& sorted, double share) {
    // Takes the nearest entry without interpolating, so the input must be in ascending order. With
    // 10 entries a share of 0.5 gives round(4.5) = 5, the sixth, and 0.99 gives round(8.91) = 9,
    // the last.
    return sorted.empty() ? 0 : sorted[std::lround(share * static_cast<double>(sorted.size() - 1))];
}

/// A cover that has begun to fade hides nothing any more.
bool isScreenCovered() {
    for (const DisplayObject& child : stage().children()) {
        const bool isCover = child.name() == "loading curtain" || child.name() == "splash";
        if (isCover && child.isVisible() && child.alpha() >= 1) return true;
    }
    return false;
}

}  // namespace

FrameMeter::Cost FrameMeter::readClocks() {
    // The second clock counts the calling thread alone, so charge has to be called on the main
    // thread for that figure to mean what its name says.
    return {readClock(CLOCK_MONOTONIC), readClock(CLOCK_THREAD_CPUTIME_ID), readClock(CLOCK_PROCESS_CPUTIME_ID)};
}

void FrameMeter::listBlendedDraws(int count) {
    blendedListed_ = count;
    renderer().listBlendedDraws(count > 0);
}

void FrameMeter::charge(const std::function<void()>& work) {
    const Cost before = readClocks();
    work();
    const Cost after = readClocks();
    // Added, not assigned, since a frame may be charged several times: 5 ms and then 7 ms make 12.
    // A charge inside another would count its work twice.
    frame_.wall += after.wall - before.wall;
    frame_.mainThread += after.mainThread - before.mainThread;
    frame_.allThreads += after.allThreads - before.allThreads;
}

void FrameMeter::endFrame(const Drawing& drawing) {
    const Cost cost = std::exchange(frame_, {});
    // While a frame is being made, the screen still shows the one before it.
    const bool isCovered = std::exchange(wasCovered_, isScreenCovered());
    (isCovered ? tally_.coveredFrames : tally_.openFrames).push_back(cost.wall.count());
    if (!isCovered) {
        tally_.openProcessorTime += cost.allThreads;
        // Has to stand before maxPixels is raised below; afterwards no frame could exceed the
        // maximum, and the list would never be filled.
        if (blendedListed_ > 0 && drawing.pixels.blended > tally_.maxPixels.blended) {
            tally_.worstBlended = renderer().blendedDraws();
            std::ranges::sort(tally_.worstBlended, std::greater{}, &BlendedDraw::pixels);
            // The smaller of the two sizes keeps resize from adding blank entries: with 5 wanted
            // and 3 drawn, 3 remain.
            tally_.worstBlended.resize(std::min<std::size_t>(tally_.worstBlended.size(), blendedListed_));
            tally_.worstBlendedFrame = engine().frame();
            tally_.worstBlendedOrigin = origin_;
        }
        tally_.maxPixels.blended = std::max(tally_.maxPixels.blended, drawing.pixels.blended);
        tally_.maxPixels.opaque = std::max(tally_.maxPixels.opaque, drawing.pixels.opaque);
        tally_.openSubmitTime += drawing.submitTime;
        tally_.maxSubmitTime = std::max(tally_.maxSubmitTime, drawing.submitTime);
        tally_.openKernelsCompiled += drawing.kernelsCompiled;
    }
    // Unlike the figures above, this maximum includes covered frames.
    tally_.maxDrawCalls = std::max(tally_.maxDrawCalls, drawing.drawCalls);

    if (reportAbove_ && cost.wall > *reportAbove_) {
        fmt::print(stderr, "frame {}{}: {:.0f} ms (processor: {:.0f} on the main thread, {:.0f} in all) at {}\n",
                   engine().frame(), isCovered ? ", covered" : "", cost.wall.count(), cost.mainThread.count(),
                   cost.allThreads.count(), origin_);
    }
}

std::string FrameMeter::takeFigures() {
    // The names bind to the fields of Tally by position, so they must follow the order of its
    // declaration.
    auto [open, covered, processorTime, maxDrawCalls, maxPixels, submitTime, maxSubmitTime, kernelsCompiled,
          worstBlended, worstBlendedFrame, worstBlendedOrigin] = std::exchange(tally_, {});
    // At least 1, so that the averages below come to 0 instead of dividing by zero when no frame
    // was open.
    const double openCount = std::max<double>(open.size(), 1);
    if (!worstBlended.empty())
        fmt::print(stderr, "blended most in frame {} at {}\n", worstBlendedFrame, worstBlendedOrigin);
    for (const BlendedDraw& draw : worstBlended) {
        const auto [xMin, yMin, xMax, yMax] = draw.bounds;
        fmt::print(stderr, "blended: {:.2f} MP, {} of a {}x{} picture, {:.0f} {:.0f} to {:.0f} {:.0f} in {}\n",
                   draw.pixels / 1e6, draw.kernel, draw.picture.width, draw.picture.height, xMin, yMin, xMax, yMax,
                   draw.target.width > 0 ? fmt::format("a {}x{} surface", draw.target.width, draw.target.height)
                                         : std::string("the screen"));
    }
    std::ranges::sort(open);
    std::ranges::sort(covered);
    // Gives the fields without the enclosing braces. Processor and submit times are averages over
    // open frames: 120 ms over 10 frames reads 12.00.
    return fmt::format(R"("frames": {}, "frame_ms_p50": {:.2f}, "frame_ms_p99": {:.2f}, "frame_ms_max": {:.2f}, )"
                       R"("frame_cpu_ms": {:.2f}, "covered_frames": {}, "covered_ms_max": {:.2f}, )"
                       R"("draw_calls_max": {}, "blended_mpx": {:.2f}, "opaque_mpx": {:.2f}, "submit_ms": {:.3f}, )"
                       R"("submit_ms_max": {:.3f}, "kernels_compiled": {})",
                       open.size(), percentile(open, 0.5), percentile(open, 0.99), percentile(open, 1),
                       processorTime.count() / openCount, covered.size(), percentile(covered, 1), maxDrawCalls,
                       maxPixels.blended / 1e6, maxPixels.opaque / 1e6, submitTime.count() / openCount,
                       maxSubmitTime.count(), kernelsCompiled);
}

}  // namespace dz::playtest
