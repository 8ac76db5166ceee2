#pragma once

#include <map>
#include <string_view>

#include "skeleton/data/attachment.h"

namespace dz {

/// One outfit of a skeleton: for each slot, the attachments that it can show, each under a key. Part of the skeleton
/// data.
class Skin {
public:
    using Entries = std::map<std::string, AttachmentRef, std::less<>>;

    explicit Skin(std::string name) : name(std::move(name)) {}

    void setAttachment(int slot, const std::string& key, AttachmentRef attachment);
    /// Null when there is none.
    AttachmentRef getAttachment(int slot, std::string_view key) const;
    const Entries& entries(int slot) const;
    /// The key under which the slot has this very attachment.
    std::optional<std::string> keyOf(int slot, const AttachmentRef& attachment) const;

    std::string name;
    // The bones and constraints that require a skin and are active under this one.
    std::vector<int> bones;
    std::vector<int> ikConstraints;
    std::vector<int> transformConstraints;
    std::vector<int> pathConstraints;

private:
    std::map<int, Entries> slots_;
};

}  // namespace dz
