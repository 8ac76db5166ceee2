/*
 * Runs a small state machine on system events and a single timer. Starting leads straight to
 * opening, or on a real handheld to waiting, which a resize or the timer ends. Open is final,
 * since handle() ignores every event from then on.
 */
#include "app/start_gate.h"

#include "engine/engine.h"
#include "engine/time/timers.h"

namespace dz {
namespace {

constexpr Millis LONGEST_WAIT = 500ms;

// Not asked of pf(), whose answers are fixed at first use and depend on the screen's size.
bool isHandheld(const Device& device) {
    using enum Platform;
    return !device.isSimulator && (device.platform == Android || device.platform == Ios || device.platform == Ohos);
}

}  // namespace

StartGate::StartGate(Callback onOpen) : onOpen_(std::move(onOpen)) {
    engine().onSystemEvent.connect(*this, [this](SystemEvent event) { handle(event); });
    // Past the first frame the Start event may be over, so the gate starts itself. The 0 ms timer
    // puts that off until after the constructor, so onOpen does not run inside it.
    const bool hasMissedStart = engine().frame() > 0;
    if (hasMissedStart) timer_ = timers().after(*this, 0ms, [this] { start(); });
}

void StartGate::handle(SystemEvent event) {
    if (state_ == State::NotStarted && event == SystemEvent::Start) return start();
    if (state_ != State::Waiting) return;
    if (event == SystemEvent::Resize) open();
    // Time in the background does not count: resuming begins a full 500 ms again.
    if (event == SystemEvent::Suspend) timer_.cancel();
    if (event == SystemEvent::Resume) wait();
}

void StartGate::start() {
    isHandheld(engine().device()) ? wait() : open();
}

void StartGate::wait() {
    state_ = State::Waiting;
    timer_ = timers().after(*this, LONGEST_WAIT, [this] { open(); });
}

void StartGate::open() {
    state_ = State::Open;
    // After a resize the timer is still running and would otherwise open the gate a second time.
    timer_.cancel();
    onOpen_();
}

}  // namespace dz
