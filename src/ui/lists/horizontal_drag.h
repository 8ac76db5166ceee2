#pragma once

#include "ui/components/routed_component.h"

namespace dz {

/// For a cell of a horizontal list. It holds a finger until that has clearly set off: a pull upwards goes to the
/// callback, and any other is given away to the list underneath.
class HorizontalDrag : public RoutedComponent {
public:
    struct Options {
        /// Answers true to have the finger let go; otherwise it is asked again at the next move.
        TouchListener onDragUp;
    };

    HorizontalDrag(DisplayObject& target, Options options)
        : RoutedComponent(target), onDragUp_(std::move(options.onDragUp)) {}

private:
    bool touch(const RoutedTouch& event) override;
    bool givesUp(const TouchEvent& move) const;

    TouchListener onDragUp_;
};

}  // namespace dz
