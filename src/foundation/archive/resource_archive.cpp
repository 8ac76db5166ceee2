/*
 * Reads one archive file through an index of paths, and adds entries at its end. The file is a
 * signature line, a count in hexadecimal and then the entries, each a path line, a decimal length
 * line and that many bytes. `readIndex` walks these to fill `index_`, `totalFiles_` and `end_`, on
 * which lookups, fetches and appends rely. Only positions are kept, so `fetchRaw` opens the file
 * again for the bytes, `fetch` deciphers them when there is a key, and the extracting methods hand
 * either result to `writeOut`.
 */
#include "foundation/archive/resource_archive.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>

#include "foundation/storage/cipher_adapter.h"
#include "foundation/storage/disk.h"

namespace dz {
namespace {

constexpr int DECIMAL = 10;
constexpr int HEXADECIMAL = 16;

/// Empty unless the line is there up to its line feed.
std::optional<std::string> readLine(std::istream& stream) {
    std::string line;
    // A last line without its line feed sets eof although it has text, which tells a line that was
    // cut short from a whole one.
    if (!std::getline(stream, line) || stream.eof()) return std::nullopt;
    return line;
}

// The whole line must be the number: "12x", an empty or missing line and a value beyond 32 bits
// give nothing. In base 16, "1f" gives 31.
std::optional<std::uint32_t> readNumberLine(std::istream& stream, int base) {
    const std::string line = readLine(stream).value_or("");
    const char* end = line.data() + line.size();
    std::uint32_t number = 0;
    const auto read = std::from_chars(line.data(), end, number, base);
    return read.ec == std::errc() && read.ptr == end ? std::optional(number) : std::nullopt;
}

// 0 when the size cannot be read, which makes the bounds checks in `fetchRaw` and `appendData`
// refuse.
std::uint64_t sizeOf(const std::filesystem::path& file) {
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

}  // namespace

ResourceArchive::ResourceArchive(std::filesystem::path file, ArchiveSettings settings)
    : file_(std::move(file)), settings_(std::move(settings)) {}

std::optional<ResourceArchive> ResourceArchive::load(std::filesystem::path file, ArchiveSettings settings,
                                                     Caller caller) {
    ResourceArchive archive(std::move(file), std::move(settings));
    if (!archive.readIndex("load", caller)) return std::nullopt;
    archive.settings_.say(fmt::format("Archive has a total of {} files.", archive.totalFiles_));
    return archive;
}

bool ResourceArchive::refresh(Caller caller) {
    if (!readIndex("refresh", caller)) return false;
    settings_.say(fmt::format("Refreshing a total of {} files.", totalFiles_));
    return true;
}

// Refuses before it changes a member, so a failed `refresh` keeps the earlier index and count.
bool ResourceArchive::readIndex(std::string_view operation, const Caller& caller) {
    std::ifstream stream(file_, std::ios::binary);
    if (!stream) return settings_.refuse("Could not open " + disk::lastError(file_), operation, caller);
    if (readLine(stream) != settings_.signature) {
        return settings_.refuse("File signature mismatch on " + file_.string(), operation, caller);
    }
    const auto count = readNumberLine(stream, HEXADECIMAL);
    if (!count) return settings_.refuse("No valid data found.", operation, caller);
    totalFiles_ = *count;
    readEntries(stream);
    return true;
}

void ResourceArchive::readEntries(std::istream& stream) {
    // The first entry starts right after the count line. With a count of 0 this stays the end, and
    // an append goes here.
    end_ = static_cast<std::uint64_t>(stream.tellg());
    for (std::size_t i = 0; i < totalFiles_; ++i) {
        // Skips the bytes of the entry before. Where the file was cut inside them, it is the next
        // `readLine` that finds nothing.
        stream.seekg(static_cast<std::streamoff>(end_));
        const auto path = readLine(stream);
        const auto length = readNumberLine(stream, DECIMAL);
        if (!path || !length) {
            if (!settings_.console) return;
            return settings_.console(fmt::format(
                "Warning: [ResourceArchive] No more data found. Is 'totalFiles' correct for {}?", file_.string()));
        }
        // With a path line at 20 that takes 6 bytes, and a length line "5" that takes 2, the bytes
        // start at 28 and the next entry at 33.
        const Entry entry{static_cast<std::uint64_t>(stream.tellg()), *length};
        end_ = entry.offset + entry.bytes;
        // A path that is indexed already keeps its first entry, so a second reading announces only
        // the new ones.
        if (index_.emplace(*path, entry).second)
            settings_.say(fmt::format("Found data: {}, bytes: {}", *path, *length));
    }
}

std::optional<std::uint64_t> ResourceArchive::size(std::string_view path) const {
    const auto found = index_.find(path);
    return found == index_.end() ? std::nullopt : std::optional(found->second.bytes);
}

// A failure of `fetchRaw` is passed on without another message, as it has been explained there.
std::optional<std::string> ResourceArchive::fetch(std::string_view path, Caller caller) const {
    std::optional<std::string> bytes = fetchRaw(path, caller);
    if (!bytes || !settings_.key) return bytes;
    bytes = cipher::decrypt(*bytes, *settings_.key);
    if (!bytes) settings_.refuse(fmt::format("Could not decipher {}", path), "fetch", caller);
    return bytes;
}

std::optional<std::string> ResourceArchive::fetchRaw(std::string_view path, Caller caller) const {
    const auto refuse = [&](const std::string& problem) {
        settings_.refuse(problem, "fetch", caller);
        return std::nullopt;
    };
    const auto found = index_.find(path);
    if (found == index_.end()) return refuse(fmt::format("File not found: {}", path));
    settings_.say("Opening archive");
    std::ifstream stream(file_, std::ios::binary);
    if (!stream) return refuse("Could not open " + disk::lastError(file_));

    // Checked first, so that a damaged length line cannot ask for gigabytes.
    const auto [offset, length] = found->second;
    if (offset + length > sizeOf(file_)) return refuse(fmt::format("The archive ends inside {}", path));
    std::string bytes(length, '\0');
    stream.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), std::ssize(bytes));
    if (!stream) return refuse("Could not read " + disk::lastError(file_));
    settings_.say(fmt::format("File fetched: {}", path));
    return bytes;
}

// Hands `caller` on, since the default argument would name this place instead of the one that
// asked.
bool ResourceArchive::extract(std::string_view path, const std::filesystem::path& folder, Caller caller) const {
    return writeOut(path, fetch(path, caller), folder, caller);
}

bool ResourceArchive::extractRaw(std::string_view path, const std::filesystem::path& folder, Caller caller) const {
    return writeOut(path, fetchRaw(path, caller), folder, caller);
}

bool ResourceArchive::writeOut(std::string_view path, const std::optional<std::string>& bytes,
                               const std::filesystem::path& folder, const Caller& caller) const {
    // Whichever fetch came back empty has said why. An entry of length 0 does have a value, and
    // goes on to be written.
    if (!bytes) return false;
    // Folders inside the archive are dropped: "ui/a.png" and "map/a.png" have the same target.
    const std::filesystem::path target = folder / std::filesystem::path(path).filename();
    if (!disk::write(target, *bytes)) {
        return settings_.refuse("Could not open " + disk::lastError(target), "extract", caller);
    }
    settings_.say("Data extraction complete: " + target.string());
    return true;
}

bool ResourceArchive::appendData(std::string_view path, std::string_view bytes, Caller caller) {
    const auto refuse = [&](const std::string& problem) { return settings_.refuse(problem, "appendData", caller); };
    // Read anew, so that the name check and `end_` take in what others have appended.
    if (!readIndex("appendData", caller)) return false;
    if (exists(path)) return refuse(fmt::format("Append Data failed, name already exists: {}", path));
    if (!archive_format::isValidPath(path)) return refuse(fmt::format("Append Data failed, bad name: {}", path));
    // The index is smaller than the count when entries are missing or share a path, as with 3
    // counted and 2 indexed. An `end_` beyond the file's size means that the last entry was cut
    // short.
    if (index_.size() != totalFiles_ || end_ > sizeOf(file_)) return refuse("Append Data failed, damaged archive");

    // The count is written last: until then, readers ignore the new bytes.
    std::fstream stream(file_, std::ios::binary | std::ios::in | std::ios::out);
    // Starts at `end_`, not at the end of the file, so that it overwrites what an append without
    // its count has left there.
    stream.seekp(static_cast<std::streamoff>(end_)) << archive_format::entry(path, bytes, settings_.key) << std::flush;
    // Goes over the old header in place, and so relies on the new one being just as long.
    stream.seekp(0) << archive_format::header(settings_.signature, totalFiles_ + 1) << std::flush;
    if (!stream) return refuse("Could not open " + disk::lastError(file_));
    settings_.say(fmt::format("Added data: {}", path));
    return readIndex("appendData", caller);
}

bool ResourceArchive::appendFile(std::string_view path, const std::filesystem::path& file, Caller caller) {
    const std::optional<std::string> bytes = disk::read(file);
    if (!bytes) return settings_.refuse("Failed to open file " + disk::lastError(file), "appendFile", caller);
    if (!appendData(path, *bytes, caller)) return false;
    settings_.say(fmt::format("Added file: {}", path));
    return true;
}

}  // namespace dz
