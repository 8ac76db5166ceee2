#pragma once

#include <optional>
#include <vector>

namespace dz::polygon {

/// The default order of the containers here: -1 when a comes before b by the items' own order, 1 when after, else 0.
struct NaturalOrder {
    template <class T>
    int operator()(const T& a, const T& b) const {
        return a < b ? -1 : (b < a ? 1 : 0);
    }
};

/// A binary heap in an array, the least item by the comparator on top. An item never passes one that compares equal to
/// it, and of two equal children the left one rises, so equal items keep the order that the sifting gives them.
template <class T, class Compare = NaturalOrder>
class HeapQueue {
public:
    explicit HeapQueue(std::vector<T> items = {}, Compare compare = {})
        : data_(std::move(items)), compare_(std::move(compare)) {
        for (std::size_t i = data_.size() / 2 + 1; i-- > 0;) siftDown(i);
    }

    void push(T item) {
        data_.push_back(std::move(item));
        siftUp(data_.size() - 1);
    }

    /// The top item, taken off; none when the queue is empty.
    std::optional<T> pop() {
        if (data_.empty()) return std::nullopt;
        T top = std::move(data_.front());
        if (data_.size() > 1) {
            data_.front() = std::move(data_.back());
            data_.pop_back();
            siftDown(0);
        } else {
            data_.pop_back();
        }
        return top;
    }

    /// The top item, left in place.
    const T* peek() const { return data_.empty() ? nullptr : &data_.front(); }
    std::size_t length() const { return data_.size(); }
    bool empty() const { return data_.empty(); }

private:
    void siftUp(std::size_t i) {
        T item = std::move(data_[i]);
        while (i > 0) {
            const std::size_t parent = (i - 1) >> 1;
            if (compare_(item, data_[parent]) >= 0) break;
            data_[i] = std::move(data_[parent]);
            i = parent;
        }
        data_[i] = std::move(item);
    }

    void siftDown(std::size_t i) {
        if (i >= data_.size()) return;
        const std::size_t half = data_.size() >> 1;
        T item = std::move(data_[i]);
        while (i < half) {
            std::size_t child = (i << 1) + 1;
            const std::size_t right = child + 1;
            if (right < data_.size() && compare_(data_[right], data_[child]) < 0) child = right;
            if (compare_(data_[child], item) >= 0) break;
            data_[i] = std::move(data_[child]);
            i = child;
        }
        data_[i] = std::move(item);
    }

    std::vector<T> data_;
    Compare compare_;
};

}  // namespace dz::polygon
