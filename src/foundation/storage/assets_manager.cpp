/*
 * Looks packaged files up in a fixed order: substituted bytes first, then the open archive, and
 * loose files only when no archive is open. read, exists and size each spell that order out, so a
 * change to one belongs in all three. In an archived build openArchive has to come before the
 * first lookup, because until then lookups go to the loose files.
 */
#include "foundation/storage/assets_manager.h"

#include "config/build_settings.h"
#include "engine/engine.h"
#include "engine/render/texture_cache.h"
#include "foundation/archive/resource_archive.h"
#include "foundation/storage/disk.h"
#include "foundation/storage/file_util.h"

namespace dz {
namespace {

/// As the archive spells it, so that "a/./b" and "a/c/../b" find what they would find among loose files.
std::string entryPath(std::string_view path) {
    // For example "/a//b/../c" first loses its root and then becomes "a/c".
    return std::filesystem::path(path).relative_path().lexically_normal().generic_string();
}

}  // namespace

ArchiveSettings AssetsManager::archiveSettings(const BuildSettings& build) {
    ArchiveSettings settings;
    // An empty build key leaves settings.key as ArchiveSettings initialises it.
    if (!build.archiveKey.empty()) settings.key = build.archiveKey;
    return settings;
}

AssetsManager::AssetsManager() = default;
// Defined here because deleting the archive through unique_ptr needs the complete type, which the
// header only declares.
AssetsManager::~AssetsManager() = default;

void AssetsManager::openArchive() {
    if (!buildSettings().isAssetsArchived) return;
    const std::filesystem::path file = engine().directories().resource / ARCHIVE_NAME;
    std::optional<ResourceArchive> archive = ResourceArchive::load(file, archiveSettings(buildSettings()));
    require(archive, "cannot open the resource archive {}", file.string());
    setCurrentArchive(std::move(*archive));
}

void AssetsManager::setCurrentArchive(ResourceArchive archive) {
    // Destroys any earlier archive, so a pointer taken from currentArchive before this call must
    // not be used after it.
    archive_ = std::make_unique<ResourceArchive>(std::move(archive));
    // Going through read lets substitutes apply to pictures too. The reader holds this, so the
    // manager must outlive its use.
    textures().setResourceReader([this](const std::string& path) { return read(path); });
}

std::optional<std::string> AssetsManager::read(std::string_view path) const {
    // Matched as spelled, before entryPath normalises anything: bytes substituted at "a/b" are not
    // found under "a/./b".
    if (const auto found = substitutes_.find(path); found != substitutes_.end()) return found->second;
    if (archive_) return archive_->fetch(entryPath(path));
    return disk::read(file_util::pathForFile(path, Directory::Resource));
}

bool AssetsManager::exists(std::string_view path) const {
    if (substitutes_.contains(path)) return true;
    if (archive_) return archive_->exists(entryPath(path));
    return file_util::fileExists(path, Directory::Resource);
}

std::optional<std::uintmax_t> AssetsManager::size(std::string_view path) const {
    if (const auto found = substitutes_.find(path); found != substitutes_.end()) return found->second.size();
    if (archive_) return archive_->size(entryPath(path));
    const std::optional<file_util::Attributes> attributes = file_util::getAttributes(path, Directory::Resource);
    // A directory can have attributes too, but read could give no bytes for it.
    if (!attributes || attributes->mode != std::filesystem::file_type::regular) return std::nullopt;
    return attributes->size;
}

AssetsManager& assets() {
    return engine().service<AssetsManager>();
}

std::string readPackagedFile(std::string_view path) {
    // Checked apart from the read, so that a missing file and an unreadable one give different
    // errors.
    require(assets().exists(path), "{}: no such packaged file", path);
    std::optional<std::string> bytes = assets().read(path);
    require(bytes, "{}: the packaged file is damaged", path);
    return std::move(*bytes);
}

JsonReader readPackagedJson(std::string_view path) {
    return JsonReader::parse(readPackagedFile(path), std::string(path));
}

}  // namespace dz
