// The engine's real window and main loop, with a red square at the top left that reports what reaches it.

#include "engine/display/group.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "engine/input/keys.h"
#include "engine/window/main_loop.h"

namespace dz {
namespace {

void report(const std::string& line) {
    std::puts(line.c_str());
    // Flushed after each line, because stdout into a pipe is buffered in blocks and a waiting
    // reader would otherwise see nothing for a long time.
    std::fflush(stdout);
}

std::unique_ptr<Owner> start() {
    auto& square = stage().add<RectShape>(Vec2{600, 600}, Color{1, 0, 0});
    square.setPosition({400, 400});
    square.onTap([](const TapEvent& tap) {
        report(fmt::format("tap {:.0f} {:.0f}", tap.position.x, tap.position.y));
        return true;
    });
    square.onTouch([](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::Began) report("began");
        if (touch.phase == TouchPhase::Cancelled) report("cancelled");
        return false;
    });
    keys().onKey.connect(square, [](const KeyEvent& key) {
        // Only the release is reported, so a key held down adds no lines meanwhile.
        if (key.phase == KeyPhase::Up) report("key " + key.keyName);
    });
    engine().onSystemEvent.connect(square, [](SystemEvent event) {
        if (event == SystemEvent::Resize)
            report(fmt::format("size {} {}", engine().screen().width, engine().screen().height));
        if (event == SystemEvent::BackKey) report("back");
        if (event == SystemEvent::Exit) report("exit");
    });
    engine().onFrame(square, [] {
        // The equality holds for a single frame count, so the line comes once, about half a second
        // in: at 60 frames per second, on frame 30.
        if (engine().frame() == FRAMES_PER_SECOND / 2) report("running");
    });
    // The stage holds the square, so there is no owner to hand to the main loop.
    return nullptr;
}

}  // namespace
}  // namespace dz

int main() {
    return dz::runInWindow("probe", dz::start);
}
