#pragma once

#include <filesystem>
#include <string_view>

namespace dz {

enum class Directory { Resource, Documents, Temporary, Caches, Pictures };

/// Where the app's folders lie on this machine.
struct Directories {
    /// The user's own, by the XDG rules. The temporary folder is private to the app, since start-up empties it.
    static Directories standard();
    /// Every writable folder below `root`, for tests and tools.
    static Directories under(const std::filesystem::path& root);

    const std::filesystem::path& of(Directory directory) const;
    /// The path is taken as relative even when it begins with "/".
    std::filesystem::path resolve(std::string_view path, Directory directory) const;
    /// Makes the documents, temporary and caches folders where they are missing.
    void create() const;

    std::filesystem::path resource;
    std::filesystem::path documents;
    std::filesystem::path temporary;
    std::filesystem::path caches;
    std::filesystem::path pictures;
};

/// A fresh folder of the system's temporary space that goes, with all in it, when this value does.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace dz
