#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>

#include "foundation/archive/archive_format.h"

namespace dz {

/// The index of one archive file, which is opened anew for every request. The app's own is kept by AssetsManager.
/// Failures are empty or false answers, explained on the settings' console.
class ResourceArchive {
public:
    using Caller = std::source_location;

    /// An archive that was cut short opens with the entries that it still has.
    static std::optional<ResourceArchive> load(std::filesystem::path file, ArchiveSettings settings = {},
                                               Caller caller = Caller::current());

    const ArchiveSettings& settings() const { return settings_; }
    bool exists(std::string_view path) const { return index_.contains(path); }
    /// The stored length of an entry, without reading it.
    std::optional<std::uint64_t> size(std::string_view path) const;
    /// What the file says it holds.
    std::size_t totalFiles() const { return totalFiles_; }

    std::optional<std::string> fetch(std::string_view path, Caller caller = Caller::current()) const;
    /// The stored bytes, not deciphered.
    std::optional<std::string> fetchRaw(std::string_view path, Caller caller = Caller::current()) const;

    /// Writes an entry into a folder, under the last part of its path.
    bool extract(std::string_view path, const std::filesystem::path& folder, Caller caller = Caller::current()) const;
    bool extractRaw(std::string_view path, const std::filesystem::path& folder,
                    Caller caller = Caller::current()) const;

    // For tools: the app never changes its archive.
    bool appendData(std::string_view path, std::string_view bytes, Caller caller = Caller::current());
    bool appendFile(std::string_view path, const std::filesystem::path& file, Caller caller = Caller::current());
    /// Indexes what others have appended.
    bool refresh(Caller caller = Caller::current());

private:
    struct Entry {
        std::uint64_t offset;
        std::uint64_t bytes;
    };

    ResourceArchive(std::filesystem::path file, ArchiveSettings settings);

    bool readIndex(std::string_view operation, const Caller& caller);
    void readEntries(std::istream& stream);
    bool writeOut(std::string_view path, const std::optional<std::string>& bytes, const std::filesystem::path& folder,
                  const Caller& caller) const;

    std::filesystem::path file_;
    ArchiveSettings settings_;
    std::size_t totalFiles_ = 0;
    std::map<std::string, Entry, std::less<>> index_;
    std::uint64_t end_ = 0;  ///< Just past the last counted entry.
};

}  // namespace dz
