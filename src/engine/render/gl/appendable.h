#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

namespace dz::gl {

/// A growable array of plain values, which a frame fills by the thousand and clears for the next. Unlike a vector's,
/// its appends are small enough to be inlined, and they never initialize what the caller then overwrites.
template <class T>
requires std::is_trivially_copyable_v<T>
class Appendable {
public:
    Appendable() = default;
    Appendable(const Appendable& other) { append(other); }
    Appendable(Appendable&& other) noexcept
        : items_(std::move(other.items_)),
          size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0)) {}
    Appendable& operator=(Appendable other) noexcept {
        std::swap(items_, other.items_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
        return *this;
    }
    ~Appendable() = default;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    /// Keeps the memory.
    void clear() { size_ = 0; }

    T* data() { return items_.get(); }
    const T* data() const { return items_.get(); }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }
    T& operator[](std::size_t i) { return items_[i]; }
    const T& operator[](std::size_t i) const { return items_[i]; }
    const T& front() const { return items_[0]; }

    /// Makes room for `count` more at the end, and answers the first of them for the caller to fill in.
    T* extend(std::size_t count) {
        if (capacity_ - size_ < count) grow(size_ + count);
        return data() + std::exchange(size_, size_ + count);
    }
    void push_back(const T& item) { *extend(1) = item; }
    void append(std::span<const T> items) {
        if (!items.empty()) std::memcpy(extend(items.size()), items.data(), items.size_bytes());
    }
    void append(std::initializer_list<T> items) { append(std::span(items.begin(), items.size())); }

    bool operator==(const Appendable& other) const { return std::ranges::equal(*this, other); }

private:
    // Apart, so that what calls `extend` stays small.
    [[gnu::noinline]] void grow(std::size_t needed) {
        capacity_ = std::max({needed, 2 * capacity_, MIN_CAPACITY});
        auto larger = std::make_unique_for_overwrite<T[]>(capacity_);
        if (size_ > 0) std::memcpy(larger.get(), data(), size_ * sizeof(T));
        items_ = std::move(larger);
    }

    static constexpr std::size_t MIN_CAPACITY = 64;

    std::unique_ptr<T[]> items_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace dz::gl
