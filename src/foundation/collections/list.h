#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/error.h"

namespace dz {

/// A double-ended queue whose ends are checked. With `push` and `pop` it is first in, first out.
template <class T>
class List {
public:
    void pushleft(T value) { queue_.push_front(std::move(value)); }
    void pushright(T value) { queue_.push_back(std::move(value)); }
    void push(T value) { pushright(std::move(value)); }

    std::optional<T> popleft() {
        if (isEmpty()) return std::nullopt;
        std::optional<T> value = std::move(queue_.front());
        queue_.pop_front();
        return value;
    }
    std::optional<T> pop() { return popleft(); }
    /// The newest element.
    std::optional<T> get() const { return isEmpty() ? std::nullopt : std::optional<T>(queue_.back()); }

    // These three throw when the list is empty.
    T popright() {
        T value = std::move(getRight());
        queue_.pop_back();
        return value;
    }
    T& getLeft() { return filled().front(); }
    T& getRight() { return filled().back(); }

    /// Visits from the right, newest first, until `visit` answers true.
    template <class Visit>
    void each(Visit visit) const {
        for (auto it = queue_.rbegin(); it != queue_.rend() && !visit(*it);) ++it;
    }
    /// The same from the left.
    template <class Visit>
    void reverseEach(Visit visit) const {
        for (auto it = queue_.begin(); it != queue_.end() && !visit(*it);) ++it;
    }

    std::vector<T> toArray() const { return {queue_.begin(), queue_.end()}; }
    int size() const { return static_cast<int>(queue_.size()); }
    bool isEmpty() const { return queue_.empty(); }
    void clear() { queue_.clear(); }

private:
    std::deque<T>& filled() {
        require(!isEmpty(), "list is empty");
        return queue_;
    }

    std::deque<T> queue_;
};

}  // namespace dz
