#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/directories.h"
#include "foundation/json/json.h"
#include "foundation/storage/file_util.h"

/// The few file and folder operations that keeping snapshots needs, apart from the app's `Data` store: the documents
/// folder is the default, and JSON is stored plain.
namespace dz::data_manager {

/// Whether the file can be opened for reading.
bool doesFileExist(std::string_view name, Directory directory = Directory::Documents);
/// Makes the folder inside `parent`, when the parent is there.
bool newAFloder(std::string_view name, std::string_view parent = "", Directory directory = Directory::Documents);
bool hasFloder(std::string_view path, Directory directory = Directory::Documents);
/// Every file below the path, and the folders: the path first, each before what it holds. One trailing "/" is ignored.
file_util::Listing dir_recursive(std::string_view path, Directory directory = Directory::Documents);
/// Deletes the files below the folder, then its folders deepest first, and the folder itself unless `keepRoot`.
void deleteTargetDirectory(std::string_view path, Directory directory = Directory::Documents, bool keepRoot = false);

/// The whole file from the documents, "" when it is missing.
std::string read(std::string_view name);
bool write(std::string_view name, std::string_view bytes);
bool save(std::string_view name, const Json& table);
/// The file's JSON; when it is missing and a default is given, the default is saved and read back.
std::optional<Json> load(std::string_view name, const std::optional<Json>& fallback = {});

}  // namespace dz::data_manager
