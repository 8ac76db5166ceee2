#pragma once

#include "graphics/geometry/polygon/heap_queue.h"

#include <list>

namespace dz::polygon {

/// A list kept in ascending order by the comparator, in which a new item goes after the items equal to it. Items can
/// also be placed by hand next to one present, which may break the order; the list trusts the caller there.
template <class T, class Compare = NaturalOrder>
class SortedList {
public:
    using Position = typename std::list<T>::iterator;

    explicit SortedList(Compare compare = {}) : compare_(std::move(compare)) {}
    template <class Items>
    SortedList(const Items& items, Compare compare = {}) : compare_(std::move(compare)) {
        for (const T& item : items) insert(item);
    }

    Position insert(T item) {
        auto at = items_.end();
        while (at != items_.begin() && compare_(*std::prev(at), item) > 0) --at;
        return items_.insert(at, std::move(item));
    }
    Position insertBefore(T item, Position ref) { return items_.insert(ref, std::move(item)); }
    Position insertAfter(T item, Position ref) { return items_.insert(std::next(ref), std::move(item)); }

    /// Takes the item out and returns the one before it, the list being a ring: the last item when the first goes,
    /// the new first when the last goes, `end()` when the list is left empty.
    Position remove(Position at) {
        const bool wasFirst = at == items_.begin();
        const bool wasLast = std::next(at) == items_.end();
        const auto before = wasFirst ? std::prev(items_.end()) : std::prev(at);
        items_.erase(at);
        if (items_.empty()) return items_.end();
        if (wasLast) return items_.begin();
        return wasFirst ? std::prev(items_.end()) : before;
    }

    /// The first item equal to `item`, or `end()`.
    Position find(const T& item) {
        for (auto at = items_.begin(); at != items_.end(); ++at) {
            if (compare_(*at, item) == 0) return at;
        }
        return items_.end();
    }

    Position begin() { return items_.begin(); }
    Position end() { return items_.end(); }
    const T& head() const { return items_.front(); }
    const T& tail() const { return items_.back(); }
    std::size_t length() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

private:
    std::list<T> items_;
    Compare compare_;
};

}  // namespace dz::polygon
