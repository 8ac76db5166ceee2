/*
 * Passes key events and typed text on to listeners as signals, each emitted inside the engine's
 * guard.
 */
#include "engine/input/keys.h"

#include "engine/engine.h"

namespace dz {

void Keys::send(const KeyEvent& event) {
    engine().guarded([&] { onKey.emit(event); });
}

void Keys::type(const std::string& text) {
    engine().guarded([&] { onText.emit(text); });
}

Keys& keys() {
    return engine().service<Keys>();
}

}  // namespace dz
