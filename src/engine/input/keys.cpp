#include "engine/input/keys.h"

#include "engine/engine.h"

namespace dz {

void Keys::send(const KeyEvent& event) {
    engine().guarded([&] { onKey.emit(event); });
}

Keys& keys() {
    return engine().service<Keys>();
}

}  // namespace dz
