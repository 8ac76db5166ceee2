#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/directories.h"
#include "foundation/storage/path_info.h"

/// Files and folders, named by "/"-separated paths within one of the app's directories. A path that leads out of its
/// directory names nothing. Failures are false or empty answers.
namespace dz::file_util {

using enum Directory;

/// Empty when the path leads out of the directory.
std::filesystem::path pathForFile(std::string_view path, Directory directory = Documents);

/// A file, a folder, or an entry of the resource archive.
bool exists(std::string_view path, Directory directory = Documents);
/// Anything at all: an entry of the resource archive, or anything on the disk, a pipe or a device too, and a link
/// counted as itself, whether or not it leads anywhere.
bool isPresent(std::string_view path, Directory directory = Documents);
/// A readable file on the disk.
bool fileExists(std::string_view path, Directory directory = Resource);
bool isDirectory(std::string_view path, Directory directory = Documents);
/// A folder itself on the disk, not a link to one.
bool isRealFolder(std::string_view path, Directory directory = Documents);
/// A link on the disk, whether or not it leads anywhere.
bool isLink(std::string_view path, Directory directory = Documents);
/// A file of the folder that holds it: an entry of the resource archive, or a regular file on the disk, itself or by a
/// link that leads to one within that folder. No pipe, device or folder, and nothing that lies elsewhere.
bool isFileOfItsFolder(std::string_view path, Directory directory = Documents);
/// A folder that can be entered.
bool dirExists(std::string_view path, Directory directory = Documents);
/// False for an empty list.
bool filesAllExists(const std::vector<std::string>& paths, Directory directory = Documents);

struct Attributes {
    std::filesystem::file_type mode;
    std::uintmax_t size;  ///< 0 for anything but a file.
    std::filesystem::file_time_type modification;
};
std::optional<Attributes> getAttributes(std::string_view path, Directory directory = Documents);

/// A resource is read from the archive when there is one. Anything else on the disk is read only when it is a regular
/// file of its folder (`isFileOfItsFolder`): a pipe, a device, a socket, a folder or a link that leads out of the
/// folder is never opened, and is named in the log.
std::optional<std::string> read(std::string_view path, Directory directory = Documents);

/// While it lives, counts each file on the disk that `read` opens, by its full path: how a test tells how often a step
/// reads each file. One at a time.
class ReadCount {
public:
    ReadCount();
    ReadCount(const ReadCount&) = delete;
    ReadCount& operator=(const ReadCount&) = delete;
    ~ReadCount();

    /// Each file opened so far, and how many times.
    std::map<std::string, int> counts() const;

private:
    std::map<std::string, int> counts_;
};
std::optional<std::vector<std::string>> readLines(std::string_view path, Directory directory = Documents);

// Each of these is true only when all of it was done. Folders must exist beforehand.
bool write(std::string_view path, std::string_view bytes, Directory directory = Documents);
bool append(std::string_view path, std::string_view bytes, Directory directory = Documents);
/// A target that exists is replaced in one step, and stays whole on failure.
bool copy(std::string_view source, Directory sourceDirectory, std::string_view target, Directory targetDirectory);
/// The source stays unless the target is complete.
bool move(std::string_view source, Directory sourceDirectory, std::string_view target, Directory targetDirectory);
/// Copies a picture. One from outside the documents is written as PNG, whatever it was.
bool copyResourceImageFile(std::string_view source, Directory sourceDirectory, std::string_view target,
                           Directory targetDirectory);
bool rename(std::string_view oldPath, std::string_view newPath, Directory directory = Documents);
/// Keeps whatever stands at the path under the first free name "<path>.<label>N", N from 1: a name where nothing at all
/// stands (`isPresent`), so that nothing is written over, a pipe or a link that leads nowhere either. The name that it
/// took, or nothing when the move failed.
std::optional<std::string> moveAside(std::string_view path, std::string_view label, Directory directory = Documents);
bool deleteFile(std::string_view path, Directory directory = Documents);

/// Makes one new folder in a parent that exists.
bool makeDirectory(std::string_view parent, std::string_view name, Directory directory = Documents);
/// Makes the folder and whatever is missing above it; true also when it was there.
bool makeDirP(std::string_view path, Directory directory = Documents);
/// Removes an empty folder.
bool removeDirectory(std::string_view path, Directory directory = Documents);
/// Removes a tree or one file, going on past what cannot be removed. Links are removed, never followed, and a path
/// with a ".." in it is refused.
void removeDirRecursive(std::string_view path, Directory directory = Documents, bool keepRoot = false);

struct Listing {
    std::vector<std::string> files;
    /// The root first, and every folder before those inside it.
    std::vector<std::string> folders;
};
/// A link counts as a file.
Listing dirRecursive(std::string_view path, Directory directory = Documents);

/// The names in a folder, sorted; with a suffix, those that end in it in either case.
std::optional<std::vector<std::string>> getFilesInDirectory(std::string_view path, Directory directory = Documents,
                                                            std::string_view suffix = {});

/// The digest that the web service checks: MD5 of the build's prefix and the file, in hexadecimal.
std::optional<std::string> calculateMD5(std::string_view path, Directory directory = Documents);

}  // namespace dz::file_util
