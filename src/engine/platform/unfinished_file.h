#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dz {

/// What ends the name of a file while it is written, until it takes the file's place: a write that is cut short leaves
/// such a file, never a part of the file itself, and start-up removes them throughout the documents.
inline constexpr std::string_view UNFINISHED_SUFFIX = "@tmp";

/// "<file>@tmp".
inline std::filesystem::path unfinishedFileOf(const std::filesystem::path& file) {
    return file.native() + std::string(UNFINISHED_SUFFIX);
}

}  // namespace dz
