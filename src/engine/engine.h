#pragma once

#include <array>
#include <memory>

#include "engine/core/attachments.h"
#include "engine/core/millis.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/platform/directories.h"
#include "engine/platform/screen.h"

namespace dz {

class DisplayObject;
class Group;

struct EngineOptions {
    /// For tests and tools: a fixed seed and date, every writable folder below `root`, and repeatable work.
    static EngineOptions repeatable(Device device, const std::filesystem::path& root);

    Device device;
    Directories directories;
    /// When absent, these two come from the system's clock.
    std::optional<std::uint64_t> seed;
    std::optional<std::chrono::sys_seconds> startTime;
    /// For a clock that is stepped as fast as it goes: what other threads do for a frame is taken up a fixed number of
    /// frames later, finished or not, so that a run is the same on a busy machine as on an idle one.
    bool isRepeatable = false;
};

/// The places in a frame where a service does its work, in order. Touches, tweens and timers are the engine's own:
/// input, `Completions`, tweens, timers, `Physics`, `Frame`, `Canvases`, `Draw`, finalizing.
enum class Phase { Completions, Physics, Frame, Canvases, Draw };

enum class SystemEvent { Start, Suspend, Resume, Exit, Resize, BackKey };

/// The clock, the frame, the stage and every app-wide service. One exists at a time, made by `main`, a tool or a test,
/// and `engine()` reaches it.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs one frame of 1/60 s.
    void step();
    /// Runs frames until that much game time has passed.
    void advance(Millis time);

    /// Game time since the engine was made. It stands still within a frame.
    Millis now() const { return FRAME_TIME * static_cast<double>(frame_); }
    std::int64_t frame() const { return frame_; }
    /// The date and time of day.
    std::chrono::system_clock::time_point wallClock() const;
    Random& random() { return random_; }
    bool isRepeatable() const { return options_.isRepeatable; }

    const Device& device() const { return options_.device; }
    const Directories& directories() const { return options_.directories; }
    const Screen& screen() const { return screen_; }
    /// In bytes, where the documents are kept. Absent when the system cannot tell.
    std::optional<std::int64_t> freeSpace() const;
    Group& stage() { return *stage_; }

    /// The one `T` of this engine, made on first use. Services are destroyed newest first, after all display objects,
    /// so one whose destructor needs another asks for that one in its constructor.
    template <class T>
    T& service() {
        return services_.ensure<T>();
    }
    /// To ask whether a service exists, or to make one with arguments.
    Attachments& services() { return services_; }

    Signal<>& onPhase(Phase phase) { return phases_[static_cast<int>(phase)]; }
    /// Listens to every frame, after physics and in the order of registering.
    Ticket onFrame(const Owner& owner, Callback listener) {
        return onPhase(Phase::Frame).connect(owner, std::move(listener));
    }
    Subscription onFrame(Callback listener) { return onPhase(Phase::Frame).connect(std::move(listener)); }

    /// Queues an event for the start of the next frame.
    void post(SystemEvent event) { systemEvents_.push_back(event); }
    /// Takes the window's new size in pixels and posts `Resize`.
    void resize(int width, int height);
    /// Posts `Exit`. Once that has been delivered `hasExited` is true, and whoever steps the engine stops.
    void requestExit() { post(SystemEvent::Exit); }
    bool hasExited() const { return hasExited_; }
    Signal<SystemEvent> onSystemEvent;

    /// Hears the message of every exception that escapes a callback. If no listener answers true, the exception goes on
    /// to whoever steps the engine.
    Responders<const std::string&> onUnhandledError;
    /// Runs a callback of the app's, turning what it throws into the unhandled-error event.
    template <class Work>
    void guarded(Work&& work) {
        try {
            work();
        } catch (const std::exception& error) {
            if (!onUnhandledError.emit(error.what())) throw;
        }
    }

    /// Expires an object now and frees it at the end of the frame, so that it may be dropped from inside its own call.
    void retire(std::unique_ptr<Owner> object);
    /// The same for a display object that no group owns, such as the root of a canvas: it is finalized too.
    void finalizeLater(std::unique_ptr<DisplayObject> object);
    /// Finalizes and frees what has been removed. The frame ends with this; never call it from a callback.
    void finalizeRemoved();
    /// Emitted by it, after the finalizers: the last moment at which the removed objects may be looked at.
    Signal<> onBeforeFreeing;

private:
    void deliverSystemEvents();
    void run(Phase phase);

    EngineOptions options_;
    Screen screen_;
    Random random_;
    std::int64_t frame_ = 0;
    bool hasExited_ = false;
    std::vector<SystemEvent> systemEvents_;
    std::array<Signal<>, static_cast<int>(Phase::Draw) + 1> phases_;
    Attachments services_;
    std::unique_ptr<Group> stage_;
    std::vector<std::unique_ptr<DisplayObject>> removed_;
    std::vector<std::unique_ptr<Owner>> retired_;
};

/// Throws when no engine exists.
Engine& engine();

}  // namespace dz
