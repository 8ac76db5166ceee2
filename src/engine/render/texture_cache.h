#pragma once

#include <functional>
#include <map>

#include "engine/core/millis.h"
#include "engine/core/ticket.h"
#include "engine/platform/directories.h"
#include "engine/render/texture.h"

namespace dz {

/// Shares textures by directory and path. One that nothing shows any more lingers for a few seconds, so that sparks
/// and flip-books are not decoded over and over. Owned by the Engine.
class TextureCache {
public:
    using Reader = std::function<std::optional<std::string>(const std::string& path)>;

    TextureCache();

    /// Null when the picture is missing or damaged. A file that the app has rewritten is loaded afresh.
    TextureRef load(const std::string& path, Directory directory = Directory::Resource);
    /// The same, but throws an Error that names the picture.
    TextureRef require(const std::string& path, Directory directory = Directory::Resource);

    /// Serves the resource directory from somewhere other than files. An empty reader goes back to files.
    void setResourceReader(Reader reader);

    /// Forgets one picture, so that it is decoded anew next time. What shows it goes on doing so. False when it was not
    /// cached.
    bool release(const std::string& path, Directory directory = Directory::Resource);
    /// Frees at once what nothing holds. What is on screen stays.
    void releaseUnused();
    /// Does so once the objects removed by now are gone, at the start of the frame after next: for a scene that is
    /// left, whose pictures would otherwise linger beside those of the next.
    void releaseUnusedSoon();
    /// How many of the cached textures something holds.
    int usedCount() const;
    /// Those textures.
    std::vector<TextureRef> used() const;
    /// What all the cached textures take once decoded.
    double pixelBytes() const;

private:
    struct Entry {
        TextureRef texture;
        std::size_t contentHash = 0;
        Millis lastUsed{};
    };

    std::optional<std::string> read(const std::string& path, Directory directory) const;
    void sweep();

    std::map<std::pair<Directory, std::string>, Entry> entries_;
    Reader resourceReader_;
    /// The frame after which `releaseUnusedSoon` frees what nothing holds.
    std::optional<std::int64_t> releasingAfter_;
    Subscription sweeping_;
};

TextureCache& textures();

}  // namespace dz
