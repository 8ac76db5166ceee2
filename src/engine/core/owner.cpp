#include "engine/core/owner.h"

#include <memory>
#include <new>
#include <vector>

namespace dz {
namespace {

/// Slots of one size taken from blocks that are never given back, and reused last freed first. The flags of objects
/// made one after another lie side by side, eight to a line of memory, instead of each in an allocation of its own
/// beside its object: a pass over many objects that asks each whether it lives then reads a few lines of flags.
template <class T>
class Slots {
public:
    T* take() {
        if (!free_) grow();
        Slot* slot = free_;
        free_ = slot->next;
        return new (slot->value) T();
    }
    void give(T* value) {
        value->~T();
        Slot* slot = reinterpret_cast<Slot*>(value);
        slot->next = free_;
        free_ = slot;
    }

private:
    static constexpr size_t BLOCK = 4096;
    union Slot {
        Slot* next;
        alignas(T) unsigned char value[sizeof(T)];
    };

    void grow() {
        Slot* block = blocks_.emplace_back(std::make_unique<Slot[]>(BLOCK)).get();
        // Linked so that the block is handed out from its start.
        for (size_t i = BLOCK; i-- > 0;) {
            block[i].next = free_;
            free_ = &block[i];
        }
    }

    Slot* free_ = nullptr;
    std::vector<std::unique_ptr<Slot[]>> blocks_;
};

/// The slots outlive every token, those of static objects too, so they are never destroyed.
template <class T>
Slots<T>& slotsOf() {
    static auto& slots = *new Slots<T>();
    return slots;
}

}  // namespace

// Counted by hand: the game has one thread, and handles are copied too often to pay for shared_ptr's atomics.
LifeToken LifeToken::create() {
    LifeToken token;
    token.state_ = slotsOf<State>().take();
    return token;
}

void LifeToken::release() {
    if (--state_->references == 0) slotsOf<State>().give(state_);
}

}  // namespace dz
