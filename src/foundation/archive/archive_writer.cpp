/*
 * Packs files of a folder into one archive, which is built whole in memory and written only after
 * the last file has been read. The paths come from the recipe's list or, without one, from a
 * recursive walk filtered by extension. A refusal before the final write therefore leaves an
 * earlier archive as it was.
 */
#include "foundation/archive/archive_writer.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/storage/disk.h"

namespace dz {
namespace {

namespace fs = std::filesystem;

bool isWanted(const ArchiveRecipe& recipe, const std::string& fullPath) {
    const PathInfo parts = pathinfo(fullPath);
    // Without a dot, `rfind` gives `npos`, and adding 1 wraps it to 0, so a file with no extension
    // is looked up as the empty string; ".png" is looked up as "png".
    if (!recipe.include) return !recipe.exclude.contains(parts.extname.substr(parts.extname.rfind('.') + 1));
    // With an include list the exclude list is not consulted, and a file without an extension is
    // left out.
    if (parts.extname.empty() || !recipe.include->contains(parts.extname.substr(1))) return false;
    return !recipe.excludeCheck || !recipe.excludeCheck(parts, fullPath);
}

/// Sorted, so that the same folder always gives the same bytes.
std::optional<std::vector<std::string>> listFolder(const ArchiveRecipe& recipe) {
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::recursive_directory_iterator it(recipe.baseDir, error); !error && it != end(it); it.increment(error)) {
        if (it->is_regular_file(error) && isWanted(recipe, it->path().generic_string())) {
            paths.push_back(it->path().lexically_relative(recipe.baseDir).generic_string());
        }
    }
    // A walk that broke off gives no list at all, so part of a folder is not taken for the whole.
    if (error) return std::nullopt;
    std::ranges::sort(paths);
    return paths;
}

}  // namespace

bool writeArchive(const ArchiveRecipe& recipe, const ArchiveSettings& settings, std::source_location caller) {
    const auto refuse = [&](const std::string& problem) { return settings.refuse(problem, "writeArchive", caller); };
    if (recipe.baseDir.empty()) return refuse("Parameter 'baseDir' must be provided.");
    if (!archive_format::isValidPath(settings.signature)) return refuse("File Signature must be a valid string.");
    // A given list keeps its own order and skips the extension filter.
    auto paths = recipe.fileList ? recipe.fileList : listFolder(recipe);
    if (!paths) return refuse("Could not open " + disk::lastError(recipe.baseDir));

    const fs::path output = (recipe.baseDir / recipe.output).lexically_normal();
    const std::string name = output.filename().string();
    // Otherwise an archive left in the folder by an earlier run would be packed into the new one.
    // This comes before the header, which states the number of paths.
    std::erase_if(*paths, [&](const std::string& path) {
        // Normalized as `output` is, so that "./out.bin" in a list still matches "out.bin".
        const fs::path file = (recipe.baseDir / path).lexically_normal();
        return file == output || file == disk::temporaryFor(output);
    });
    if (std::error_code error; recipe.confirmOverwrite && fs::exists(output, error)) {
        // Declining is the caller's choice and no error, so nothing is reported.
        if (!recipe.confirmOverwrite(fmt::format("File '{}' already exists.", name))) return false;
    }

    settings.say("Creating binary archive ...");
    std::string archive = archive_format::header(settings.signature, paths->size());
    for (const std::string& path : *paths) {
        const fs::path file = recipe.baseDir / path;
        if (!archive_format::isValidPath(path)) return refuse("Bad name: " + path);
        settings.say("appending: " + file.string());
        const std::optional<std::string> bytes = disk::read(file);
        if (!bytes) return refuse("Could not open " + disk::lastError(file));
        archive += archive_format::entry(path, *bytes, settings.key);
    }
    if (!disk::replace(output, archive)) return refuse("Could not open " + disk::lastError(output));
    settings.say(fmt::format("Archive '{}' successfully created. Contains {} files.", name, paths->size()));
    return true;
}

}  // namespace dz
