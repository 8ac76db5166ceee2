/*
 * Drains SDL's event queue on each pump and passes the events on: mouse and finger positions to
 * the touches, in content coordinates, keys and typed text to the keys, and changes of size or
 * visibility to the engine. Closing and minimizing are also kept as flags, which decide how long
 * `waitWhileMinimized` goes on. That wait handles events by the same path as the pump, so nothing
 * that arrives meanwhile is lost.
 */
#include "engine/window/event_pump.h"

#include <SDL.h>

#include "engine/dialogs/alert.h"
#include "engine/dialogs/text_field.h"
#include "engine/engine.h"
#include "engine/input/keys.h"
#include "engine/input/touches.h"
#include "engine/window/window.h"

namespace dz {
namespace {

// Fingers on a touch screen are numbered from 1 up, so the mouse shares its number with none of
// them.
constexpr int MOUSE_FINGER = 0;

/// Back closes an alert or leaves a text field, as it does on a phone; only otherwise does the app hear of it.
void goBack() {
    if (Alert* alert = Alert::topmost()) return alert->answer(Alert::DISMISSED);
    if (TextField::focused()) return TextField::clearFocus();
    engine().post(SystemEvent::BackKey);
}

void handleKey(const SDL_KeyboardEvent& key) {
    const bool isDown = key.type == SDL_KEYDOWN;
    // Repeats pass only while a text field has the focus; for everything else a held key is one
    // press.
    if (key.repeat && !TextField::focused()) return;
    if (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK) {
        // Going back waits for the release, so holding the key down goes back once.
        if (!isDown) engine().guarded(goBack);
        return;
    }
    // Names go out in lower case: SDL's "Left" is sent as "left".
    std::string name = SDL_GetKeyName(key.keysym.sym);
    for (char& letter : name) letter = static_cast<char>(SDL_tolower(letter));
    keys().send({.keyName = std::move(name),
                 .phase = isDown ? KeyPhase::Down : KeyPhase::Up,
                 .isCtrlDown = (key.keysym.mod & KMOD_CTRL) != 0,
                 .isCommandDown = (key.keysym.mod & KMOD_GUI) != 0});
}

}  // namespace

void EventPump::pump() {
    const bool wantsText = TextField::focused();
    // Checked before the events are read, so a field that gains the focus during this pump starts
    // text input at the next one.
    if (wantsText != static_cast<bool>(SDL_IsTextInputActive())) wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void EventPump::waitWhileMinimized() {
    // With a time-out, because a signal does not wake the wait.
    constexpr int CHECK_INTERVAL_MS = 200;
    // A restore or maximize clears the first flag and a quit sets the second, so closing a
    // minimized window ends the wait too.
    while (isMinimized_ && !isClosing_) {
        if (SDL_Event event; SDL_WaitEventTimeout(&event, CHECK_INTERVAL_MS)) handle(event);
    }
}

void EventPump::handle(const SDL_Event& event) {
    const auto onStage = [this](int x, int y) {
        // With 2 pixels per point, a click at (100, 50) enters `toContent` as (200, 100).
        return engine().screen().toContent(Vec2(x, y) * window_.pixelsPerPoint());
    };
    switch (event.type) {
        case SDL_QUIT: isClosing_ = true; return engine().requestExit();
        case SDL_WINDOWEVENT: return handleWindow(event);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                touches().press(MOUSE_FINGER, onStage(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION: return touches().move(MOUSE_FINGER, onStage(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) touches().release(MOUSE_FINGER);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event.key);
        case SDL_TEXTINPUT: return keys().type(event.text.text);
    }
}

void EventPump::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return engine().resize(window_.pixelSize().width, window_.pixelSize().height);
        case SDL_WINDOWEVENT_MINIMIZED: return setMinimized(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return setMinimized(false);
        case SDL_WINDOWEVENT_FOCUS_LOST: fingers_.clear(); return touches().cancelAll();
    }
}

void EventPump::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad is a mouse
    const Screen& screen = engine().screen();
    // SDL gives finger positions as fractions of the window: 0.5 on a screen 1080 wide becomes
    // 540.
    const Vec2 position = screen.toContent({touch.x * screen.width, touch.y * screen.height});
    if (event.type == SDL_FINGERDOWN) return touches().press(fingers_[touch.fingerId] = ++lastFinger_, position);

    const auto known = fingers_.find(touch.fingerId);
    // Losing the focus cancels the touches and empties the map, so a finger still down from before
    // is ignored until it is put down anew.
    if (known == fingers_.end()) return;
    touches().move(known->second, position);
    if (event.type == SDL_FINGERUP) touches().release(fingers_.extract(known).mapped());
}

void EventPump::setMinimized(bool isMinimized) {
    // Restored and maximized both land here; `exchange` returns the earlier state, so Suspend and
    // Resume are posted only on a real change.
    if (std::exchange(isMinimized_, isMinimized) == isMinimized) return;
    engine().post(isMinimized ? SystemEvent::Suspend : SystemEvent::Resume);
}

}  // namespace dz
