#pragma once

#include <memory>

#include "engine/display/display_object.h"

namespace dz {

/// A behaviour hung on a display object, its target, which owns it. An object has at most one of each class; the
/// functions of `component` add, find and switch them. Disabling keeps the callbacks, so that enabling resumes.
class Component : public Owner {
public:
    DisplayObject& target() const { return target_; }

    /// Starts listening. Harmless when it is listening already.
    virtual void enable() = 0;
    virtual void disable() = 0;

protected:
    explicit Component(DisplayObject& target) : target_(target) {}

    /// The way from one stage point to another, in the coordinates of the target's parent.
    Vec2 stepInParent(Vec2 from, Vec2 to) const;

private:
    DisplayObject& target_;
};

/// `component::add<Button>(object, {.onRelease = ...})`. Each is harmless on an object without that component.
namespace component {

template <class T>
struct Slot {
    std::unique_ptr<T> component;
};

/// Disables the component and frees it at the end of the frame, so that it may remove itself.
void retire(std::unique_ptr<Component> component);

template <class T>
T* get(const DisplayObject& object) {
    const auto* slot = object.find<Slot<T>>();
    return slot ? slot->component.get() : nullptr;
}

/// Makes and enables a `T`. If the object has one, answers that as it is and ignores the options.
template <class T>
T& add(DisplayObject& object, typename T::Options options = {}) {
    if (T* existing = get<T>(object)) return *existing;
    auto made = std::make_unique<T>(object, std::move(options));
    made->enable();
    return *(object.ensure<Slot<T>>().component = std::move(made));
}

template <class T>
void enable(const DisplayObject& object) {
    if (T* found = get<T>(object)) found->enable();
}

template <class T>
void disable(const DisplayObject& object) {
    if (T* found = get<T>(object)) found->disable();
}

template <class T>
void remove(DisplayObject& object) {
    if (get<T>(object)) retire(std::move(object.find<Slot<T>>()->component));
}

}  // namespace component
}  // namespace dz
