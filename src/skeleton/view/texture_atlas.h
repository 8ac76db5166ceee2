#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/mesh.h"
#include "engine/platform/directories.h"
#include "engine/render/image_sheet.h"

namespace dz {

class DisplayObject;
class Group;
class SkeletonExt;
class Slot;
struct Attachment;
struct RegionAttachment;

struct AtlasRegion {
    std::string name;
    bool rotate = false;
    Vec2 xy;
    Vec2 size;
    std::optional<std::array<int, 4>> splits;
    std::optional<std::array<int, 4>> pad;
    Vec2 orig;
    Vec2 offset;
    int index = -1;
};

struct AtlasPage {
    /// Its picture's file.
    std::string name;
    std::optional<Vec2> size;
    std::string format;
    std::pair<std::string, std::string> filter;
    std::string wrap;
    std::vector<AtlasRegion> regions;
    ImageSheetRef sheet;
};

/// The pages of a texture atlas as the skeleton tool writes it beside a skeleton, each an image sheet whose frames are
/// its regions, and part factories that draw an attachment from the region of its name.
///
/// The text: an empty line starts a page, whose name, optional `size`, `format`, `filter` and `repeat` lines follow;
/// any other line names a region of the last page, followed by `rotate`, `xy`, `size`, optional `split` and `pad`,
/// `orig`, `offset` and `index`. Lines are told apart by their order, not by their words.
class TextureAtlas {
public:
    struct Entry {
        /// Its place in its page, counted from 1.
        int frame = 0;
        const AtlasRegion* region = nullptr;
        const AtlasPage* page = nullptr;
    };

    /// Throws for a region before the first page.
    static std::vector<AtlasPage> parse(std::string_view text);
    /// Reads "<folder><file>" and makes the pages' sheets from the pictures beside it. A missing file is logged as
    /// "Error: <name>.atlas doesn't exist!" and throws.
    static TextureAtlas load(const std::string& fileName, std::string folder = "/",
                             Directory directory = Directory::Resource);

    /// Null when no region has that name. A later page's region of the same name wins.
    const Entry* find(std::string_view name) const;
    const std::vector<AtlasPage>& pages() const { return pages_; }

    /// A rectangle at (0, 0) of the attachment's size, filled with its region, turned for a rotated one; with its
    /// default fill when there is no such region.
    DisplayObject& createImage(Group& parent, const RegionAttachment& attachment) const;
    /// For a rotated region, each texture coordinate (u, v) becomes (v, 1 - u).
    Mesh& createMesh(Group& parent, const Attachment& attachment, MeshData mesh) const;
    /// Makes the skeleton draw its parts by these two. The atlas must outlast the skeleton.
    void setupImageFunctions(SkeletonExt& skeleton) const;

    TextureAtlas(TextureAtlas&&) = default;
    TextureAtlas& operator=(TextureAtlas&&) = default;
    TextureAtlas(const TextureAtlas&) = delete;

private:
    TextureAtlas() = default;

    std::vector<AtlasPage> pages_;
    std::map<std::string, Entry, std::less<>> regions_;
};

}  // namespace dz
