#include "ui/lists/fingers.h"

#include "foundation/touch/touch_manager.h"

namespace dz {

void Fingers::hold(const TouchEvent& event) {
    // A finger whose focus was taken away never reports its end.
    std::erase_if(positions_, [&](const auto& each) { return touchManager().getFocusTarget(each.first) != &holder_; });
    move(event);
    touchManager().setFocus(holder_, event.id);
}

void Fingers::release(TouchId id) {
    positions_.erase(id);
    if (touchManager().canFocus(id, holder_)) touchManager().unsetFocus(id);
}

Vec2 Fingers::average() const {
    Vec2 sum;
    for (const auto& [id, position] : positions_) sum += position;
    return positions_.empty() ? sum : sum / count();
}

}  // namespace dz
