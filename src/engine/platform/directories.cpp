#include "engine/platform/directories.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/error.h"

namespace dz {
namespace {

namespace fs = std::filesystem;

constexpr const char* APP_FOLDER = "dozomat";

/// XDG says that a relative path in a variable is to be ignored.
fs::path pathFrom(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? fs::path(value) : fallback;
}

/// Programs lie in `bin`, built or installed, and resources in `share` beside it.
fs::path resourceFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / APP_FOLDER;
}

/// The folder's name depends on the user's language, and is kept as XDG_PICTURES_DIR="$HOME/Bilder".
fs::path picturesFolder(const fs::path& home) {
    constexpr std::string_view KEY = "XDG_PICTURES_DIR=\"", HOME = "$HOME/";
    std::ifstream file(pathFrom("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(KEY)) continue;
        const std::string value = line.substr(KEY.size(), line.rfind('"') - KEY.size());
        return home / (value.starts_with(HOME) ? value.substr(HOME.size()) : value);
    }
    return home / "Pictures";
}

}  // namespace

Directories Directories::standard() {
    const fs::path home = pathFrom("HOME", fs::current_path());
    const fs::path cache = pathFrom("XDG_CACHE_HOME", home / ".cache") / APP_FOLDER;
    return {.resource = resourceFolder(),
            .documents = pathFrom("XDG_DATA_HOME", home / ".local/share") / APP_FOLDER / "documents",
            .temporary = cache / "temporary",
            .caches = cache / "caches",
            .pictures = picturesFolder(home)};
}

Directories Directories::under(const fs::path& root) {
    return {resourceFolder(), root / "documents", root / "temporary", root / "caches", root / "pictures"};
}

const fs::path& Directories::of(Directory directory) const {
    switch (directory) {
        case Directory::Resource: break;
        case Directory::Documents: return documents;
        case Directory::Temporary: return temporary;
        case Directory::Caches: return caches;
        case Directory::Pictures: return pictures;
    }
    return resource;
}

fs::path Directories::resolve(std::string_view path, Directory directory) const {
    return of(directory) / fs::path(path).relative_path();
}

void Directories::create() const {
    // A folder that cannot be made shows later as a failed save, which the app knows how to report.
    std::error_code ignored;
    // Emptying a link would empty whatever it points at.
    if (fs::is_symlink(temporary, ignored)) fs::remove(temporary, ignored);
    for (const fs::path& folder : {documents, temporary, caches}) fs::create_directories(folder, ignored);
    fs::permissions(temporary, fs::perms::owner_all, ignored);
}

ScratchFolder::ScratchFolder() {
    std::string name = fs::temp_directory_path() / "dozomat-XXXXXX";
    require(mkdtemp(name.data()), "cannot make the folder {}", name);
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace dz
