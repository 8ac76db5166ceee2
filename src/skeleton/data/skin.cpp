/*
 * Keeps a skin's attachments by slot and then by key, where setting a key again replaces its
 * attachment.
 */
#include "skeleton/data/skin.h"

namespace dz {
namespace {

// Lets a slot without attachments answer with a reference, and lookups add nothing to the skin.
const Skin::Entries NO_ENTRIES;

}  // namespace

void Skin::setAttachment(int slot, const std::string& key, AttachmentRef attachment) {
    slots_[slot][key] = std::move(attachment);
}

AttachmentRef Skin::getAttachment(int slot, std::string_view key) const {
    const Entries& ofSlot = entries(slot);
    const auto found = ofSlot.find(key);
    return found != ofSlot.end() ? found->second : nullptr;
}

const Skin::Entries& Skin::entries(int slot) const {
    const auto found = slots_.find(slot);
    return found != slots_.end() ? found->second : NO_ENTRIES;
}

std::optional<std::string> Skin::keyOf(int slot, const AttachmentRef& attachment) const {
    for (const auto& [key, entry] : entries(slot)) {
        // Compares pointers, so an equal copy is not found. Of several keys, the first in
        // alphabetical order wins.
        if (entry == attachment) return key;
    }
    return std::nullopt;
}

}  // namespace dz
