#include "engine/window/main_loop.h"

#include <thread>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/platform/heap.h"
#include "engine/render/renderer.h"
#include "engine/window/desktop_host.h"
#include "engine/window/event_pump.h"
#include "engine/window/window.h"

namespace dz {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto STEP = std::chrono::duration_cast<Clock::duration>(FRAME_TIME);
/// A step may run this early. Otherwise a 60 Hz monitor, which wakes us a hair before or after it is due, would get
/// now no step and now two.
constexpr auto SLACK = STEP / 4;
/// Time lost beyond this many steps, to loading or to a hopelessly slow machine, is not made up for.
constexpr int MAX_STEPS_PER_DRAW = 6;

void runFrames(Window& window) {
    EventPump events(window);
    auto due = Clock::now();
    while (!engine().hasExited()) {
        if (events.isMinimized()) {
            events.waitWhileMinimized();
            due = Clock::now();
        }
        if (Clock::now() < due - SLACK) std::this_thread::sleep_until(due);
        events.pump();

        int steps = 0;
        do {
            engine().step();
            due += STEP;
        } while (Clock::now() >= due + SLACK && ++steps < MAX_STEPS_PER_DRAW && !engine().hasExited());
        due = std::max(due, Clock::now() - STEP);

        if (!engine().hasExited()) engine().guarded([] { renderer().drawFrame(); });
    }
}

}  // namespace

int runInWindow(const std::string& title, const std::function<std::unique_ptr<Owner>()>& start) {
    tuneHeapForPictures();
    try {
        std::unique_ptr<Window> window = Window::open(title);
        const auto [width, height] = window->pixelSize();
        Device device = Device::host();
        device.pixelWidth = std::min(width, height);
        device.pixelHeight = std::max(width, height);

        Engine engine({.device = device, .directories = Directories::standard()});
        renderer().useWindow(std::move(window));
        audio().setOutput(openSpeakers());
        host().onRequest = answerAsDesktop;
        const std::unique_ptr<Owner> app = start();
        runFrames(*renderer().window());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", title, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace dz
