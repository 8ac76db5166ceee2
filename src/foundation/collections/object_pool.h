#pragma once

#include <vector>

#include "foundation/collections/table_ext.h"

namespace dz {

/// A list without duplicates, in the order of adding.
template <class T>
class ObjectPool {
public:
    /// False when the object is there already.
    bool add(T object) {
        if (contains(objects_, object)) return false;
        objects_.push_back(std::move(object));
        return true;
    }
    bool remove(const T& object) { return removeElement(objects_, object); }
    const std::vector<T>& objects() const { return objects_; }

private:
    std::vector<T> objects_;
};

}  // namespace dz
