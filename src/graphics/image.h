#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/sprite.h"
#include "engine/platform/directories.h"

namespace dz {

/// A packaged picture at the size that the image-info table lists for it. Made by `images().newImageRect`.
class SizedImage : public RectShape {
public:
    SizedImage(std::string path, Vec2 info);

    const std::string& imageFilePath() const { return imageFilePath_; }
    /// The listed size.
    Vec2 info() const { return info_; }
    /// A fresh image of the same picture.
    SizedImage& clone(Group& parent) const { return parent.add<SizedImage>(imageFilePath_, info_); }

private:
    std::string imageFilePath_;
    Vec2 info_;
};

/// An image sheet whose frames have names.
struct NamedSheet {
    ImageSheetRef sheet;
    /// Counted from 0, though its file counts from 1.
    std::map<std::string, int, std::less<>> frameIndex;

    /// Throws when no frame has that name.
    int indexOf(std::string_view frameName) const;
};

/// The first frame of an animation.
struct SheetInfo {
    ImageSheetRef sheet;
    int frameIndex = 0;
    Rect frame;
};

/// The factory of the app's pictures, and the keeper of their sizes. Paths are within the resource directory.
/// For tiled fills see repeat_fill.h.
class Image {
public:
    static constexpr std::string_view IMAGE_INFO_FILE = "assets/image_info.json";

    /// The picture's size, if it is listed: also the test of whether a packaged picture exists.
    std::optional<Vec2> getImageInfo(std::string_view path);
    /// Lists a picture that the bake did not.
    void setImageInfo(std::string path, Vec2 size);
    /// Throws "cannot find [<path>] in image info data".
    Vec2 requireImageInfo(std::string_view path);

    /// Throws, and makes nothing, when the picture is not listed or cannot be loaded.
    SizedImage& newImageRect(Group& parent, std::string_view path);

    /// Shows the picture of the same file name in another folder, if that is listed. `folder` ends with "/".
    void changeFill(SizedImage& image, std::string_view folder);
    void recursiveChangeFill(Group& group, std::string_view folder);

    // A sheet is a JSON file {"sheet": {"frames": [...], ...}, "frameIndex": {...}} and the packaged PNG of the same
    // path. These throw when either is missing or broken.

    NamedSheet loadSheet(std::string_view jsonPath, Directory directory = Directory::Resource);
    Sprite& newSprite(Group& parent, std::string_view jsonPath, std::vector<SpriteSequence> sequences,
                      Directory directory = Directory::Resource);
    RectShape& createImageFrame(Group& parent, std::string_view frameName, std::string_view jsonPath,
                                Directory directory = Directory::Resource);
    enum class SheetLoading {
        /// For the rest of the run.
        Kept,
        /// Until `clearLazyLoadedImageSheet`, and then again from its files at the next use.
        Lazy,
    };
    /// Names the sheet by its picture, and keeps it. Once lazy, a sheet stays lazy.
    RectShape& createSingleImageFromSheet(Group& parent, std::string_view frameName, std::string_view imagePath,
                                          SheetLoading loading = SheetLoading::Kept);
    /// Lets go of the lazily loaded sheets; their entries stay.
    void clearLazyLoadedImageSheet();

    /// A sheet kept by its picture's path.
    struct KeptSheet {
        /// The picture's path less ".png", with dots for slashes.
        std::string path;
        std::string imageName;
        /// Empty while a lazy sheet is not loaded.
        std::optional<NamedSheet> sheetMsg;
        bool lazyLoad = false;
    };
    const KeptSheet* keptSheet(std::string_view imagePath) const;
    /// From "<path>.json", which holds {"sheet": name, "sequence": {"frames": [...]}}. The sheet lies in the same
    /// folder, less any "animations/".
    SheetInfo getSheetInfo(std::string_view animationPath);

    // The texture store, which is emptied whenever a scene hides. Nothing here blanks what is on screen.

    /// One texture for each file name, whatever the directory. Null when the picture cannot be loaded.
    TextureRef loadRepeatTexture(const std::string& fileName, Directory directory = Directory::Resource);
    void cacheTexture(std::string name, TextureRef texture);
    TextureRef getCachedTexture(std::string_view name) const;
    /// Lets go of the caller's reference and the store's.
    void releaseTexture(TextureRef& texture);
    /// Also frees the decoded pictures that nothing shows.
    void clearCachedTexture();
    void clearSharedInfoTexture();

private:
    using Sizes = std::map<std::string, Vec2, std::less<>>;

    Sizes& list();

    std::optional<Sizes> list_;
    std::map<std::string, KeptSheet, std::less<>> imageSheetHashtable_;
};

Image& images();

}  // namespace dz
