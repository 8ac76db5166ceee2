#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The list operations that the standard library lacks or makes wordy. Positions count from 0.
namespace dz {

template <class List, class Value>
std::optional<std::size_t> indexOf(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    if (found == std::end(list)) return std::nullopt;
    return static_cast<std::size_t>(std::distance(std::begin(list), found));
}

template <class List, class Value>
bool contains(const List& list, const Value& value) {
    return indexOf(list, value).has_value();
}

/// Removes the first occurrence only, where std::erase removes all. False when there is none.
template <class List, class Value>
bool removeElement(List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

/// Removes one occurrence of each of the values.
template <class List, class Values>
void removeElements(List& list, const Values& values) {
    for (const auto& value : values) removeElement(list, value);
}

/// Takes out the element at a position, if there is one.
template <class T>
std::optional<T> removeAt(std::vector<T>& list, std::size_t index) {
    if (index >= list.size()) return std::nullopt;
    std::optional<T> removed = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return removed;
}

/// `count` elements from `start` on, going round as often as it takes.
template <class T>
std::vector<T> wraprange(const std::vector<T>& list, std::size_t start, std::size_t count) {
    std::vector<T> result;
    for (std::size_t i = 0; i < count && !list.empty(); ++i) result.push_back(list[(start + i) % list.size()]);
    return result;
}

/// A map of texts as "key=value, key=value".
template <class Map>
std::string concatPairs(const Map& map, std::string_view separator = ", ", std::string_view pairSeparator = "=",
                        bool withKeys = true, bool withValues = true) {
    std::string text;
    for (const auto& [key, value] : map) {
        if (!text.empty()) text += separator;
        if (withKeys) text += key;
        if (withKeys && withValues) text += pairSeparator;
        if (withValues) text += value;
    }
    return text;
}

/// What a map holds under a key, or the fallback.
template <class Map, class Key>
typename Map::mapped_type dictGet(const Map& map, const Key& key, typename Map::mapped_type fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? std::move(fallback) : found->second;
}

}  // namespace dz
