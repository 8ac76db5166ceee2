/*
 * Runs the world frame by frame and owns its stage, services and clock. Each step delivers system
 * events and touches, then advances tweens and timers, then runs the phases up to drawing. Objects
 * removed on the way are only marked as expired and queued; the end of the step finalizes and
 * frees them. The free functions at the top reach the one running engine, which the constructor
 * registers and the destructor withdraws last.
 */
#include "engine/engine.h"

#include "engine/display/group.h"
#include "engine/input/touches.h"
#include "engine/render/canvas.h"
#include "engine/time/timers.h"
#include "engine/time/tweens.h"

namespace dz {
namespace {

using std::chrono::system_clock;

Engine* current = nullptr;

}  // namespace

Engine& engine() {
    if (!current) fail("no engine is running");
    return *current;
}

Group& stage() {
    return engine().stage();
}

Touches& touches() {
    return engine().service<Touches>();
}

Timers& timers() {
    return engine().service<Timers>();
}

Tweens& tweens() {
    return engine().service<Tweens>();
}

EngineOptions EngineOptions::repeatable(Device device, const std::filesystem::path& root) {
    using namespace std::chrono;
    // With a fixed seed and starting time, the wall clock starts from the same noon on every run.
    return {std::move(device), Directories::under(root), 1, sys_days(2030y / June / 1) + 12h, true};
}

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      screen_{device().pixelHeight, device().pixelWidth, device().safeInsets, device().cornerRadius},
      random_(options_.seed.value_or(system_clock::now().time_since_epoch().count())),
      stage_(std::make_unique<Group>()) {
    require(!current, "an engine is already running");
    // Registered before the services are made, because the calls below find the engine through
    // this pointer.
    current = this;
    directories().create();
    // Made first, so that they outlast every service that uses them.
    touches();
    timers();
    tweens();
    post(SystemEvent::Start);
}

Engine::~Engine() {
    // Nothing can be done about an error now, and it must not leave a destructor.
    const Subscription swallowErrors = onUnhandledError.connect([](const std::string& message) {
        fmt::print(stderr, "error while shutting down: {}\n", message);
        return true;
    });
    onBeforeFreeing.clear();  // nobody is told of contacts that end with the world
    for (const auto& object : stage_->childHandles()) object->takeOut();
    finalizeRemoved();
    // Canvases are emptied while the services still exist, and the pass after this runs the
    // finalizers of what they held.
    service<CanvasList>().emptyAll();
    finalizeRemoved();
    // Callbacks hold on to things that need their services to let go.
    timers().cancelAll();
    tweens().cancelAll();
    for (Signal<>& phase : phases_) phase.clear();
    while (services_.detachNewest()) finalizeRemoved();
    // The stage goes while the engine can still be found, in case a destructor asks for it.
    stage_.reset();
    current = nullptr;
}

void Engine::step() {
    ++frame_;
    deliverSystemEvents();
    touches().deliverQueued();
    run(Phase::Completions);
    tweens().advance();
    timers().fireDue();
    // Drawing is the last phase, so it shows what the events, tweens and timers of this frame have
    // changed.
    for (const Phase phase : {Phase::Physics, Phase::Frame, Phase::Canvases, Phase::Draw}) run(phase);
    finalizeRemoved();
}

void Engine::advance(Millis time) {
    const Millis end = now() + time;
    while (!hasReached(now(), end)) step();
}

void Engine::run(Phase phase) {
    guarded([&] { onPhase(phase).emit(); });
}

void Engine::deliverSystemEvents() {
    // The queue is taken whole, so an event added by a listener waits for the next step.
    for (const SystemEvent event : std::exchange(systemEvents_, {})) {
        if (hasExited_) return;
        if (event == SystemEvent::Suspend) touches().cancelAll();
        // Set before the listeners are told, so they already find the engine exited. Events behind
        // it in the queue are dropped.
        hasExited_ = event == SystemEvent::Exit;
        guarded([&] { onSystemEvent.emit(event); });
    }
}

void Engine::resize(int width, int height) {
    // A side of 0 or less is raised to 1.
    screen_.width = std::max(width, 1);
    screen_.height = std::max(height, 1);
    post(SystemEvent::Resize);
}

system_clock::time_point Engine::wallClock() const {
    if (!options_.startTime) return system_clock::now();
    // Simulated time is added to the start, so this clock moves only as the engine steps.
    return *options_.startTime + std::chrono::duration_cast<system_clock::duration>(now());
}

std::optional<std::int64_t> Engine::freeSpace() const {
    if (device().freeSpace) return device().freeSpace;
    std::error_code error;
    const auto space = std::filesystem::space(directories().documents, error);
    return error ? std::nullopt : std::optional<std::int64_t>(space.available);
}

void Engine::retire(std::unique_ptr<Owner> object) {
    if (!object) return;
    // Expires at once, though the memory stays until the queues are next worked off.
    object->expire();
    retired_.push_back(std::move(object));
}

void Engine::finalizeLater(std::unique_ptr<DisplayObject> object) {
    if (!object) return;
    object->expireTree();
    removed_.push_back(std::move(object));
}

void Engine::finalizeRemoved() {
    while (!removed_.empty() || !retired_.empty()) {
        // Finalizers remove more, and may look at anything that went in this frame: nothing is freed until all have
        // run.
        std::vector<std::unique_ptr<DisplayObject>> finalized;
        while (!removed_.empty()) {
            // Swapping the list out first lets a finalizer add to it without disturbing this loop;
            // the outer loop picks up what was added.
            for (auto& object : std::exchange(removed_, {})) finalized.emplace_back(std::move(object))->finalizeTree();
            // Inside the loop, because listeners may remove objects too, and these must be
            // finalized before anything is freed.
            guarded([this] { onBeforeFreeing.emit(); });
        }
        // Emptied through a temporary, so a destructor that retires another object adds to a fresh
        // list, which the next round takes.
        std::exchange(retired_, {}).clear();
        // The objects themselves are freed when the list goes out of scope, after every tree in it
        // has been released.
        for (const auto& object : finalized) object->releaseTree();
    }
}

}  // namespace dz
