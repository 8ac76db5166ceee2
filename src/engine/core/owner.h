#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "engine/core/error.h"

namespace dz {

/// A counted reference to the flag that says whether an Owner still lives. It outlasts the owner.
class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken& other) : state_(other.state_) {
        if (state_) ++state_->references;
    }
    LifeToken(LifeToken&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    LifeToken& operator=(LifeToken other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~LifeToken() {
        if (state_) release();
    }

    bool isAlive() const { return state_ && state_->isAlive; }

private:
    friend class Owner;
    struct State {
        int references = 1;
        bool isAlive = true;
    };
    static LifeToken create();
    void release();

    State* state_ = nullptr;
};

/// Whatever timers, tweens, listeners and requests can belong to, and a Handle can point at. They all end when it
/// expires, so a callback may capture `this` exactly when `this` is its owner. Derive from it, or hold one.
class Owner {
public:
    Owner() : life_(LifeToken::create()) {}
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { expire(); }

    bool isAlive() const { return life_.isAlive(); }
    const LifeToken& life() const { return life_; }

    /// Ends everything that belongs to this owner and empties its handles, ahead of its destruction.
    void expire() { life_.state_->isAlive = false; }
    /// Like `expire`, but the owner lives on and can start new things.
    void renew() {
        expire();
        life_ = LifeToken::create();
    }

private:
    LifeToken life_;
};

/// A weak pointer to an Owner: empty from the moment its target is removed, expires or is destroyed.
/// `T` need be complete only where a handle is made from a pointer.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), life_(target ? target->Owner::life() : LifeToken()) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

    T* get() const { return life_.isAlive() ? target_ : nullptr; }
    explicit operator bool() const { return life_.isAlive(); }
    /// Throws when empty.
    T& operator*() const {
        if (!life_.isAlive()) fail("use of an object that is gone");
        return *target_;
    }
    T* operator->() const { return &**this; }
    void reset() { *this = Handle(); }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    LifeToken life_;
};

}  // namespace dz
