#pragma once

#include <utility>

namespace dz {

/// A switch that starts on, and answers each toggle with the value of the state it has entered.
template <class T>
class Toggler {
public:
    Toggler(T offValue, T onValue) : offValue_(std::move(offValue)), onValue_(std::move(onValue)) {}

    const T& toggle() {
        on_ = !on_;
        return on_ ? onValue_ : offValue_;
    }
    bool on() const { return on_; }

private:
    T offValue_;
    T onValue_;
    bool on_ = true;
};

}  // namespace dz
