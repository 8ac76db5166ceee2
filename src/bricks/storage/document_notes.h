#pragma once

#include <string_view>

#include <fmt/format.h>

#include "foundation/log.h"

namespace dz {

/// Tells the log what reading a stored document left out, changed or refused, by the file and the key: "<file>: <key>:
/// <what>". Says nothing of a document of no file.
class DocumentNotes {
public:
    explicit DocumentNotes(std::string_view fileName) : fileName_(fileName) {}

    void operator()(std::string_view key, std::string_view what) const {
        if (!fileName_.empty()) logger().info(fmt::format("{}: {}: {}", fileName_, key, what));
    }

private:
    std::string_view fileName_;
};

}  // namespace dz
