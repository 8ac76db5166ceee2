/*
 * Takes residents into their owning list and out again; the memory goes to `engine().retire`, so a
 * resident can still finish the call that removed it.
 */
#include "level/context/resident.h"

#include <algorithm>

#include "engine/engine.h"

namespace dz {

void Resident::removeSelf() {
    if (!isAlive()) return;
    // Expiring comes first, so that a nested call returns above instead of releasing the resident
    // twice.
    expire();
    if (list_) list_->release(*this);
    onRemove();
}

void ResidentList::clear() {
    while (!residents_.empty()) residents_.front()->removeSelf();
}

void ResidentList::adopt(std::unique_ptr<Resident> resident) {
    Resident& added = *residents_.emplace_back(std::move(resident));
    // Until now `list_` was null, so a resident that ended in its constructor has not been
    // released.
    added.list_ = this;
    // Its constructor may have found that there is nothing to do.
    if (!added.isAlive()) release(added);
}

Resident* ResidentList::filedUnder(const DisplayObject& target) const {
    const auto found = std::ranges::find(residents_, &target, &Resident::target);
    return found == residents_.end() ? nullptr : found->get();
}

void ResidentList::release(Resident& resident) {
    const auto found = std::ranges::find(residents_, &resident, &std::unique_ptr<Resident>::get);
    std::unique_ptr<Resident> released = std::move(*found);
    residents_.erase(found);
    engine().retire(std::move(released));
}

}  // namespace dz
