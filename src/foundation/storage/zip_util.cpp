/*
 * Packs files into a zip and unpacks one, each as a single job handed to the timers, which ends by
 * calling the success or the failure callback if one was given. Both directions hold the whole
 * content in memory: packing reads the sources before it opens the zip, and unpacking checks every
 * entry before it writes the first file. One unacceptable entry therefore rejects the archive with
 * nothing written.
 */
#include "foundation/storage/zip_util.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <memory>
#include <set>

#include "engine/time/timers.h"
#include "foundation/log.h"
#include "foundation/storage/file_util.h"
#include "foundation/storage/path_safety.h"
#include "foundation/text/string_ext.h"

namespace dz::zip_util {
namespace {

// A shared vehicle is four files and a megabyte or two.
constexpr zip_int64_t MAX_ENTRIES = 1000;
// Shared by all entries of one archive, not granted to each.
constexpr zip_uint64_t MAX_UNPACKED_BYTES = 128 << 20;

struct Entry {
    std::string name;
    std::string bytes;
};

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// Discarding is the cleanup, so a zip that is dropped before `zip_close` succeeds leaves no
// changes on the disk.
Zip openZip(const std::string& path, Directory directory, int flags) {
    return {zip_open(file_util::pathForFile(path, directory).c_str(), flags, nullptr), zip_discard};
}

bool addEntry(zip_t* zip, const Entry& entry) {
    // The final 0 leaves the bytes with the caller: the library neither copies nor frees them.
    zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
    if (source && zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_GUESS) >= 0) return true;
    // The zip takes over the source only when adding succeeds; until then it must be freed here.
    zip_source_free(source);
    return false;
}

bool pack(const CompressOptions& options) {
    // The library reads these only when the zip is closed.
    std::vector<Entry> entries;
    // Reading comes before opening, so a missing source leaves an existing zip as it was.
    // `entries` is also declared before `zip` and so outlives it. Entries keep only the file name,
    // so a/x.png and b/x.png collide and the second add fails.
    for (const std::string& path : options.srcFiles) {
        std::optional<std::string> bytes = file_util::read(path, options.srcBaseDir);
        if (!bytes) return false;
        entries.push_back({pathinfo(path).filename, std::move(*bytes)});
    }
    Zip zip = openZip(options.zipFile, options.zipBaseDir, ZIP_CREATE | ZIP_TRUNCATE);
    if (!zip || entries.empty()) return false;
    for (const Entry& entry : entries) {
        if (!addEntry(zip.get(), entry)) return false;
    }
    if (zip_close(zip.get()) != 0) return false;
    zip.release();  // Closing has freed it.
    return true;
}

bool isSafeName(std::string_view name) {
    // A colon in second place marks a Windows drive, as in "C:x", which has no leading slash for
    // `staysInFolder` to catch.
    const bool hasDrive = name.find(':') == 1;
    return !name.empty() && !hasDrive && staysInFolder(name);
}

bool isLink(zip_t* zip, zip_uint64_t index) {
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(zip, index, 0, nullptr, &attributes);
    // Zips made on Unix keep the file mode in the upper 16 bits.
    return S_ISLNK(attributes >> 16);
}

std::optional<Entry> readEntry(zip_t* zip, zip_uint64_t index, zip_uint64_t maxSize) {
    zip_stat_t info;
    // The stated size is checked before that much memory is set aside for it.
    if (zip_stat_index(zip, index, 0, &info) != 0 || info.size > maxSize) return std::nullopt;
    if (!isSafeName(info.name) || isLink(zip, index)) return std::nullopt;

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, index, 0), zip_fclose);
    Entry entry{info.name, std::string(info.size, '\0')};
    if (!file || zip_fread(file.get(), entry.bytes.data(), info.size) != std::ssize(entry.bytes)) return std::nullopt;
    // Reading on to the end verifies the checksum, and that the stated size was true.
    char beyond = 0;
    if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return entry;
}

bool isAllowed(const UncompressOptions& options, const std::string& name) {
    return options.onlyNames.empty() || std::ranges::find(options.onlyNames, name) != options.onlyNames.end();
}

std::optional<std::vector<Entry>> readEntries(const UncompressOptions& options) {
    const Zip zip = openZip(options.zipFile, options.zipBaseDir, ZIP_RDONLY);
    if (!zip) return std::nullopt;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count > MAX_ENTRIES) return std::nullopt;

    std::vector<Entry> entries;
    std::set<std::string> seen;
    zip_uint64_t allowance = MAX_UNPACKED_BYTES;
    for (zip_int64_t i = 0; i < count; ++i) {
        std::optional<Entry> entry = readEntry(zip.get(), static_cast<zip_uint64_t>(i), allowance);
        // A repeated name is refused, since the later entry would overwrite the earlier one.
        if (!entry || !isAllowed(options, entry->name) || !seen.insert(entry->name).second) return std::nullopt;
        // Can't wrap below zero, because `readEntry` refuses anything larger than the allowance.
        // After an entry of 100 MiB, 28 MiB remain, and one of 30 MiB fails.
        allowance -= entry->bytes.size();
        entries.push_back(std::move(*entry));
    }
    return entries;
}

std::optional<std::vector<std::string>> unpack(const UncompressOptions& options) {
    const auto entries = readEntries(options);
    if (!entries) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& [name, bytes] : *entries) {
        // Joined without a slash, so `dstFolder` must end in one unless it is empty.
        const std::string path = options.dstFolder + name;
        // For an entry "sub/" the dirname is the folder itself, so this already makes it and
        // nothing is left to write.
        if (!file_util::makeDirP(pathinfo(path).dirname, options.dstBaseDir)) return std::nullopt;
        if (name.ends_with('/')) continue;
        // A failure here leaves the files written earlier in place.
        if (!file_util::write(path, bytes, options.dstBaseDir)) return std::nullopt;
        names.push_back(name);
    }
    return names;
}

void reportFailure(std::string_view message, const Callback& onError) {
    logger().error(message);
    if (onError) onError();
}

}  // namespace

Ticket compress(const Owner& owner, CompressOptions options, Callback onDone, Callback onError) {
    // Captures copies, so the job doesn't depend on the caller's arguments still being there when
    // it runs.
    return timers().after(owner, 0ms, [=] {
        if (!pack(options)) return reportFailure("Zip error", onError);
        logger().debug("event.name:zip event.type:compress");
        if (onDone) onDone();
    });
}

Ticket uncompress(const Owner& owner, UncompressOptions options, Unpacked onDone, Callback onError) {
    return timers().after(owner, 0ms, [=] {
        const auto names = unpack(options);
        if (!names) return reportFailure("Unzip error", onError);
        logger().debug("event.name:zip event.type:uncompress " + string_ext::join(*names, " "));
        // Passes on the names of files only, relative to `dstFolder`. An archive without entries
        // counts as success, with an empty list.
        if (onDone) onDone(*names);
    });
}

}  // namespace dz::zip_util
