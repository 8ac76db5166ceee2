#include "engine/core/owner.h"

#include <memory>

namespace dz {

// Counted by hand: the game has one thread, and handles are copied too often to pay for shared_ptr's atomics.
LifeToken LifeToken::create() {
    LifeToken token;
    token.state_ = std::make_unique<State>().release();
    return token;
}

void LifeToken::release() {
    if (--state_->references == 0) std::default_delete<State>()(state_);
}

}  // namespace dz
