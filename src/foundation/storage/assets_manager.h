#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/json_reader.h"

namespace dz {

class ResourceArchive;
struct ArchiveSettings;
struct BuildSettings;

/// The one way to read a packaged file. A release build keeps pictures and data in an archive, which the app opens
/// as it starts; otherwise they lie loose in the resource directory. Sounds, fonts and pages are always loose.
class AssetsManager {
public:
    static constexpr std::string_view ARCHIVE_NAME = "data.bin";

    /// What the build's archive is written and read with.
    static ArchiveSettings archiveSettings(const BuildSettings& build);

    AssetsManager();
    ~AssetsManager();

    bool isArchived() const { return archive_ != nullptr; }
    /// Null while the files lie loose.
    const ResourceArchive* currentArchive() const { return archive_.get(); }
    /// Does nothing unless the build's resources are archived. Throws when the file is missing or is no archive.
    void openArchive();
    /// Pictures come from it too.
    void setCurrentArchive(ResourceArchive archive);

    /// With an archive, only what that holds: there is no falling back on loose files.
    std::optional<std::string> read(std::string_view path) const;
    /// Whether `read` knows the path.
    bool exists(std::string_view path) const;
    /// The bytes that `read` would give, or an archive's stored bytes, without reading them; nothing when `read`
    /// knows no such file.
    std::optional<std::uintmax_t> size(std::string_view path) const;
    /// Serves these bytes as the data file at `path` from now on. For tests and tools.
    void substitute(std::string path, std::string bytes) { substitutes_[std::move(path)] = std::move(bytes); }

private:
    std::unique_ptr<ResourceArchive> archive_;
    std::map<std::string, std::string, std::less<>> substitutes_;
};

AssetsManager& assets();

/// A packaged file that must be there; throws an Error that names it otherwise.
std::string readPackagedFile(std::string_view path);

/// The same for a JSON file, ready for checked reading.
JsonReader readPackagedJson(std::string_view path);

}  // namespace dz
