#include "engine/core/attachments.h"

#include <algorithm>

namespace dz {

// A value's destructor may use the others, so each leaves the list before it is destroyed.

bool Attachments::detachNewest() {
    if (entries_.empty()) return false;
    erase(entries_.back().tag);
    return true;
}

void Attachments::clearAttachments() {
    while (detachNewest()) continue;
}

void* Attachments::lookUp(const void* tag) const {
    for (const Entry& entry : entries_) {
        if (entry.tag == tag) return entry.value.get();
    }
    return nullptr;
}

void* Attachments::store(const void* tag, Value value) {
    erase(tag);
    entries_.push_back({tag, std::move(value)});
    return entries_.back().value.get();
}

void Attachments::erase(const void* tag) {
    const auto entry = std::ranges::find(entries_, tag, &Entry::tag);
    if (entry == entries_.end()) return;
    const Value value = std::move(entry->value);
    entries_.erase(entry);
}

}  // namespace dz
