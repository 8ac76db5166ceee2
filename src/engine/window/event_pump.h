#pragma once

#include <cstdint>
#include <map>

union SDL_Event;

namespace dz {

class Window;

/// Turns what happens to the window into the engine's touches, keys and system events. Owned by the main loop.
class EventPump {
public:
    explicit EventPump(Window& window) : window_(window) {}

    void pump();
    bool isMinimized() const { return isMinimized_; }
    /// Sleeps until the window is restored or closed.
    void waitWhileMinimized();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void setMinimized(bool isMinimized);

    Window& window_;
    bool isMinimized_ = false;
    bool isClosing_ = false;
    /// The system's numbers for fingers on a touch screen, and ours.
    std::map<std::int64_t, int> fingers_;
    int lastFinger_ = 0;
};

}  // namespace dz
