#pragma once

#include <filesystem>
#include <set>
#include <vector>

#include "foundation/archive/archive_format.h"
#include "foundation/storage/path_info.h"

namespace dz {

struct ArchiveRecipe {
    std::filesystem::path baseDir;
    /// Relative to `baseDir`, or absolute.
    std::filesystem::path output = "data.bin";

    // What to pack: the first of these three that is given decides. A folder is packed in the order of its paths.
    std::optional<std::vector<std::string>> fileList;
    /// Extensions from the first dot on, without it: "png", but "b.png" for a.b.png.
    std::optional<std::set<std::string>> include;
    /// Extensions from the last dot on, without it.
    std::set<std::string> exclude;
    /// Leaves out a file that `include` takes, given the parts of its full path and that path.
    std::function<bool(const PathInfo&, const std::string&)> excludeCheck;

    /// Is asked the question when the archive exists already. Without it, that is overwritten.
    std::function<bool(const std::string& question)> confirmOverwrite;
};

/// Packs a folder. On failure an earlier archive stays as it was.
bool writeArchive(const ArchiveRecipe& recipe, const ArchiveSettings& settings = {},
                  std::source_location caller = std::source_location::current());

}  // namespace dz
