/*
 * Resolves paths within an app directory to places on the disk, and then looks at, reads, writes,
 * moves or removes what is there. `pathForFile` is the gate: a path that leads out becomes an
 * empty one, on which the system calls fail. Reads from the resource directory go to the assets
 * manager, while disk reads first pass `isFileOfItsFolder`. Copies and moves are built on `read`
 * and `disk::replace`, and tree removal on the parent-first order of `dirRecursive`. The only
 * state kept here is the read counter, shared under a mutex.
 */
#include "foundation/storage/file_util.h"

#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <ranges>
#include <sstream>

#include "config/app_config.h"
#include "config/build_settings.h"
#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/render/bitmap.h"
#include "foundation/collections/table_ext.h"
#include "foundation/log.h"
#include "foundation/storage/assets_manager.h"
#include "foundation/storage/digest.h"
#include "foundation/storage/disk.h"
#include "foundation/storage/path_safety.h"
#include "foundation/text/string_ext.h"

namespace dz::file_util {
namespace {

namespace fs = std::filesystem;

// Follows links, so a link to a file counts as regular. A failed lookup doesn't throw but gives a
// type such as `not_found`, which fails the callers' comparisons.
fs::file_type typeOf(const fs::path& path) {
    std::error_code ignored;
    return fs::status(path, ignored).type();
}

/// A folder itself, as opposed to a link to one.
bool isRealFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(fs::symlink_status(path, ignored));
}

// The system lists names in no set order, hence the sort. An error ends the walk, and the names
// gathered up to then are still returned.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error); !error && it != end(it); it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

// `folder` is the place on the disk and `path` the name to report for it. A folder is recorded
// before the walk goes into it, which `removeDirRecursive` relies on. With a/b/c.txt, listing "a"
// gives the folders a, a/b and the file a/b/c.txt.
void list(const fs::path& folder, const std::string& path, Listing& listing) {
    listing.folders.push_back(path);
    for (const std::string& name : namesIn(folder)) {
        // An empty root adds no slash, which would otherwise make its children look absolute.
        std::string child = path.empty() ? name : path + '/' + name;
        if (isRealFolder(folder / name)) {
            list(folder / name, child, listing);
        } else {
            listing.files.push_back(std::move(child));
        }
    }
}

// Guards both the pointer and the map it points to, since reads may come from several threads.
std::mutex counting;
std::map<std::string, int>* counted = nullptr;

void countRead(const fs::path& file) {
    const std::scoped_lock lock(counting);
    // Normalized, so that two spellings of one path share a count.
    if (counted) ++(*counted)[file.lexically_normal().string()];
}

/// What stands in a file's place that is no regular file of its folder, for the log.
std::string whatStandsAt(const fs::path& file, fs::file_type type) {
    switch (type) {
        case fs::file_type::fifo: return "a pipe";
        case fs::file_type::block:
        case fs::file_type::character: return "a device";
        case fs::file_type::socket: return "a socket";
        case fs::file_type::directory: return "a folder";
        case fs::file_type::symlink:
            // `typeOf` follows the whole chain of links, so the call below never gets a link again
            // and the recursion stops after one level. A link to a regular file is described as
            // leading out because `read` asks only after `isFileOfItsFolder` has refused it.
            if (typeOf(file) == fs::file_type::not_found) return "a link that leads nowhere";
            if (typeOf(file) == fs::file_type::regular) return "a link that leads out of its folder";
            return "a link to " + whatStandsAt(file, typeOf(file));
        default: return "no regular file";
    }
}

}  // namespace

// The path is made relative and normalized before it is joined: "/a/../b/" becomes "b/" and then
// "b", while "a/../../x" becomes "../x" and is refused. An empty path or "." stands for the
// directory itself.
fs::path pathForFile(std::string_view path, Directory directory) {
    fs::path relative = fs::path(path).relative_path().lexically_normal();
    // A trailing slash must go: with it, the system would follow a link at the end of the path
    // instead of looking at the link itself.
    if (!relative.has_filename()) relative = relative.parent_path();
    const fs::path& base = engine().directories().of(directory);
    if (relative.empty() || relative == ".") return base;
    // Normalizing leaves any remaining ".." at the front, so testing the first step is enough. A
    // zero byte would end the path early in a system call, which would then act on another file
    // than the one named.
    if (*relative.begin() == ".." || path.find('\0') != std::string_view::npos) return {};
    return base / relative;
}

bool exists(std::string_view path, Directory directory) {
    if (directory == Resource && assets().exists(path)) return true;
    const fs::file_type type = typeOf(pathForFile(path, directory));
    return type == fs::file_type::regular || type == fs::file_type::directory;
}

bool isPresent(std::string_view path, Directory directory) {
    if (directory == Resource && assets().exists(path)) return true;
    const fs::path file = pathForFile(path, directory);
    std::error_code ignored;
    return !file.empty() && fs::exists(fs::symlink_status(file, ignored));
}

bool fileExists(std::string_view path, Directory directory) {
    const fs::path file = pathForFile(path, directory);
    // Asks the disk only, unlike `exists`, which also accepts entries of the archive.
    return typeOf(file) == fs::file_type::regular && ::access(file.c_str(), R_OK) == 0;
}

bool isDirectory(std::string_view path, Directory directory) {
    return typeOf(pathForFile(path, directory)) == fs::file_type::directory;
}

bool isRealFolder(std::string_view path, Directory directory) {
    return isRealFolder(pathForFile(path, directory));
}

bool isLink(std::string_view path, Directory directory) {
    std::error_code ignored;
    return fs::is_symlink(fs::symlink_status(pathForFile(path, directory), ignored));
}

bool isFileOfItsFolder(std::string_view path, Directory directory) {
    if (directory == Resource && assets().exists(path)) return true;
    const fs::path file = pathForFile(path, directory);
    if (typeOf(file) != fs::file_type::regular) return false;
    std::error_code error;
    const fs::path target = fs::canonical(file, error);
    const fs::path folder = fs::canonical(file.parent_path(), error);
    // Both paths have their links resolved before they are compared. If /d/a/x links to /d/b/y,
    // the relative path is "../b/y" and is refused; a link to /d/a/sub/y gives "sub/y" and passes.
    // A folder that is itself reached through a link does no harm, as both sides resolve alike.
    return !error && staysInFolder(target.lexically_relative(folder).native());
}

bool dirExists(std::string_view path, Directory directory) {
    return isDirectory(path, directory) && ::access(pathForFile(path, directory).c_str(), X_OK) == 0;
}

bool filesAllExists(const std::vector<std::string>& paths, Directory directory) {
    // `all_of` is true for an empty list, hence the separate test.
    return !paths.empty() && std::ranges::all_of(paths, [&](const auto& path) { return exists(path, directory); });
}

std::optional<Attributes> getAttributes(std::string_view path, Directory directory) {
    const fs::path file = pathForFile(path, directory);
    std::error_code error;
    Attributes attributes{typeOf(file), 0, fs::last_write_time(file, error)};
    // Asked for regular files only: for a folder it may report an error, which would lose the
    // whole answer.
    if (attributes.mode == fs::file_type::regular) attributes.size = fs::file_size(file, error);
    return error ? std::nullopt : std::optional(attributes);
}

std::optional<std::string> read(std::string_view path, Directory directory) {
    if (directory == Resource) return assets().read(path);
    const fs::path file = pathForFile(path, directory);
    std::error_code ignored;
    const fs::file_status found = fs::symlink_status(file, ignored);
    // A missing file is an ordinary answer and isn't logged; only something present but refused
    // is.
    if (file.empty() || !fs::exists(found)) return std::nullopt;
    // A file that came from outside the app may be anything: it is never opened unless it is the folder's own.
    if (!isFileOfItsFolder(path, directory)) {
        logger().info(fmt::format("not reading {}, which is {}", path, whatStandsAt(file, found.type())));
        return std::nullopt;
    }
    // Counted before the open, so an attempt that then fails counts too.
    countRead(file);
    return disk::read(file);
}

ReadCount::ReadCount() {
    const std::scoped_lock lock(counting);
    // There is one pointer for the whole program: a second counter would take the reads away from
    // the first.
    require(!counted, "reads are being counted already");
    counted = &counts_;
}

ReadCount::~ReadCount() {
    // Waits for a count in progress on another thread, so that no reader touches the map once it
    // is gone.
    const std::scoped_lock lock(counting);
    counted = nullptr;
}

std::map<std::string, int> ReadCount::counts() const {
    const std::scoped_lock lock(counting);
    return counts_;
}

// A final newline adds no empty line: "a\nb\n" gives two lines. An empty file gives an empty list,
// which differs from nothing for a failed read. A "\r" before the newline stays in the line.
std::optional<std::vector<std::string>> readLines(std::string_view path, Directory directory) {
    const std::optional<std::string> text = read(path, directory);
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    std::istringstream stream(*text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Empties an existing file before writing, so a failure can leave it incomplete; `copy` goes
// through `disk::replace` instead.
bool write(std::string_view path, std::string_view bytes, Directory directory) {
    return disk::write(pathForFile(path, directory), bytes);
}

bool append(std::string_view path, std::string_view bytes, Directory directory) {
    return disk::append(pathForFile(path, directory), bytes);
}

bool copy(std::string_view source, Directory sourceDirectory, std::string_view target, Directory targetDirectory) {
    appConfig().errorMsg = source;
    const std::optional<std::string> bytes = read(source, sourceDirectory);
    // The source is wholly in memory before the target is touched, so copying a file onto itself
    // works.
    return bytes && disk::replace(pathForFile(target, targetDirectory), *bytes);
}

bool move(std::string_view source, Directory sourceDirectory, std::string_view target, Directory targetDirectory) {
    if (!copy(source, sourceDirectory, target, targetDirectory)) return false;
    // Deleting the source here would delete the only copy. The resolved paths are compared, so
    // "a//b" and "a/b" count as the same.
    const bool isOntoItself = pathForFile(source, sourceDirectory) == pathForFile(target, targetDirectory);
    // A failed delete gives false although the target is complete, so both files may then exist.
    return isOntoItself || deleteFile(source, sourceDirectory);
}

bool copyResourceImageFile(std::string_view source, Directory sourceDirectory, std::string_view target,
                           Directory targetDirectory) {
    if (sourceDirectory == Documents) return copy(source, sourceDirectory, target, targetDirectory);
    const std::optional<Bitmap> picture = Bitmap::decode(read(source, sourceDirectory).value_or(""));
    // No picture and no encoded bytes both end as an empty string, and the target is then left
    // untouched.
    const std::string png = picture ? picture->encodePng() : "";
    return !png.empty() && disk::replace(pathForFile(target, targetDirectory), png);
}

// Replaces a file that already stands at the new path, so a caller that must keep it has to look
// first, as `moveAside` does.
bool rename(std::string_view oldPath, std::string_view newPath, Directory directory) {
    std::error_code error;
    fs::rename(pathForFile(oldPath, directory), pathForFile(newPath, directory), error);
    return !error;
}

// For "a.db" and the label "bad", with a.db.bad1 taken, the result is a.db.bad2. Only a taken name
// moves the search on; a failed rename ends it, so a path that leads nowhere can't keep the loop
// running.
std::optional<std::string> moveAside(std::string_view path, std::string_view label, Directory directory) {
    for (int number = 1;; ++number) {
        std::string aside = fmt::format("{}.{}{}", path, label, number);
        if (isPresent(aside, directory)) continue;
        return rename(path, aside, directory) ? std::optional(std::move(aside)) : std::nullopt;
    }
}

// Removes a link itself and not what it leads to, and fails on a folder.
bool deleteFile(std::string_view path, Directory directory) {
    return ::unlink(pathForFile(path, directory).c_str()) == 0;
}

// False also when the folder is already there, unlike `makeDirP`.
bool makeDirectory(std::string_view parent, std::string_view name, Directory directory) {
    std::error_code ignored;
    return fs::create_directory(pathForFile(std::string(parent) + '/' + std::string(name), directory), ignored);
}

bool makeDirP(std::string_view path, Directory directory) {
    std::error_code ignored;
    fs::create_directories(pathForFile(path, directory), ignored);
    // `create_directories` returns false when there was nothing to make, so the answer comes from
    // looking afterwards.
    return isDirectory(path, directory);
}

bool removeDirectory(std::string_view path, Directory directory) {
    return ::rmdir(pathForFile(path, directory).c_str()) == 0;
}

void removeDirRecursive(std::string_view path, Directory directory, bool keepRoot) {
    // Tests the path as given, so even "a/../b", which `pathForFile` would accept as "b", is
    // refused.
    if (contains(string_ext::fastSplit(path, '/'), "..")) return;
    if (!isRealFolder(pathForFile(path, directory))) {
        // A link or a single file is removed alone. With `keepRoot`, a link to a folder stays, and
        // so do that folder's contents.
        if (!keepRoot || !isDirectory(path, directory)) deleteFile(path, directory);
        return;
    }
    const Listing listing = dirRecursive(path, directory);
    for (const std::string& file : listing.files) deleteFile(file, directory);
    // `rmdir` takes only empty folders, so files go first and then folders from the deepest up: a,
    // a/b, a/b/c are removed as a/b/c, a/b, a. `keepRoot` drops the first entry, which is the
    // root.
    for (const std::string& folder : listing.folders | std::views::drop(keepRoot ? 1 : 0) | std::views::reverse) {
        removeDirectory(folder, directory);
    }
}

Listing dirRecursive(std::string_view path, Directory directory) {
    // Otherwise "a/" would give children named "a//b".
    if (path.ends_with('/')) path.remove_suffix(1);
    Listing listing;
    // A link to a folder is followed when it is the root, but not when it is met inside the tree.
    if (isDirectory(path, directory)) list(pathForFile(path, directory), std::string(path), listing);
    return listing;
}

std::optional<std::vector<std::string>> getFilesInDirectory(std::string_view path, Directory directory,
                                                            std::string_view suffix) {
    if (!isDirectory(path, directory)) return std::nullopt;
    std::vector<std::string> names = namesIn(pathForFile(path, directory));
    // An empty suffix matches every name. Subfolders are kept in the result as well.
    std::erase_if(names, [ending = string_ext::upper(suffix)](const std::string& name) {
        return name == ".DS_Store" || !string_ext::upper(name).ends_with(ending);
    });
    return names;
}

std::optional<std::string> calculateMD5(std::string_view path, Directory directory) {
    const std::optional<std::string> bytes = read(path, directory);
    // The prefix is fed in first and the file's bytes directly after it; swapping them would
    // change the digest.
    if (bytes) return string_ext::toHex(digest::md5({buildSettings().digestPrefix, *bytes}));
    logger().error(fileExists(path, directory) ? "Error: read error!" : "Error: file does not exist");
    return std::nullopt;
}

}  // namespace dz::file_util
