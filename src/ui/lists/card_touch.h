#pragma once

#include "engine/display/display_object.h"

namespace dz {

/// A touch on the copy of a card that has been pulled out of a list.
struct CardTouch : TouchEvent {
    /// The made-up beginning that hands a finger to the copy. It lies on the card's origin, not under the finger.
    bool fake = false;
};

using CardTouchListener = std::function<bool(DisplayObject& copy, const CardTouch&)>;

namespace ui {

inline CardTouch fakeBegan(const DisplayObject& card, DisplayObject& copy, const TouchEvent& pull) {
    const Vec2 origin = card.localToContent();
    return {{pull.id, TouchPhase::Began, origin, origin, pull.time, &copy}, true};
}

/// The drag handler of a copy.
struct CardListening {
    Subscription subscription;
};

/// Makes `listener` the copy's drag handler, in place of any earlier one, for as long as `owner` lives.
inline void setCardTouchListener(DisplayObject& copy, const Owner& owner, CardTouchListener listener) {
    copy.ensure<CardListening>().subscription = copy.touchSignal().connect(
        owner, [&copy, listener](const TouchEvent& event) { return listener(copy, {event}); });
}

inline void clearCardTouchListener(DisplayObject& copy) {
    copy.detach<CardListening>();
}

}  // namespace ui
}  // namespace dz
