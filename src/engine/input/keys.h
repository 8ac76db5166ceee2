#pragma once

#include <string>

#include "engine/core/signal.h"

namespace dz {

enum class KeyPhase { Down, Up };

struct KeyEvent {
    /// In lower case: "q", "left", "space".
    std::string keyName;
    KeyPhase phase = KeyPhase::Down;
    bool isCtrlDown = false;
    bool isCommandDown = false;
};

/// The keyboard, for text fields and developers' shortcuts. The back key is a system event instead. A service of the
/// engine.
struct Keys {
    /// From the window or a test, between frames.
    void send(const KeyEvent& event);
    /// Characters that have been typed, in UTF-8.
    void type(const std::string& text);

    Signal<const KeyEvent&> onKey;
    Signal<const std::string&> onText;
};

Keys& keys();

}  // namespace dz
