/*
 * Thin wrappers over `file_util`, with JSON storing built on top of them: `save` and `load` go
 * through `write` and `read`, which take no directory.
 */
#include "graphics/android_ext/data_manager.h"

namespace dz::data_manager {

bool doesFileExist(std::string_view name, Directory directory) {
    return file_util::fileExists(name, directory);
}

bool newAFloder(std::string_view name, std::string_view parent, Directory directory) {
    return file_util::makeDirectory(parent, name, directory);
}

bool hasFloder(std::string_view path, Directory directory) {
    return file_util::isDirectory(path, directory);
}

file_util::Listing dir_recursive(std::string_view path, Directory directory) {
    return file_util::dirRecursive(path, directory);
}

void deleteTargetDirectory(std::string_view path, Directory directory, bool keepRoot) {
    if (hasFloder(path, directory)) file_util::removeDirRecursive(path, directory, keepRoot);
}

std::string read(std::string_view name) {
    // A file that can't be read and an empty one look the same to the caller.
    return file_util::read(name).value_or("");
}

bool write(std::string_view name, std::string_view bytes) {
    return file_util::write(name, bytes);
}

bool save(std::string_view name, const Json& table) {
    return write(name, table.dump());
}

std::optional<Json> load(std::string_view name, const std::optional<Json>& fallback) {
    if (!doesFileExist(name)) {
        // A default that can't be saved isn't returned either. One that can is read back below, so
        // the first load goes through the same parsing as later ones.
        if (!fallback || !save(name, *fallback)) return std::nullopt;
    }
    return parseJson(read(name));
}

}  // namespace dz::data_manager
