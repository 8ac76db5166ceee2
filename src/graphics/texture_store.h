#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/owner.h"
#include "engine/core/rect.h"
#include "engine/render/image_sheet.h"
#include "engine/render/texture.h"

namespace dz {

class Group;

/// One frame of a sprite document's sheet: its box in the sheet's picture and the name of the sprite it shows.
struct SheetFrame {
    Rect box;
    std::string spriteName;

    bool operator==(const SheetFrame&) const = default;
};

/// What a sheet's picture is cut into, as image sheets and frame animations take it.
struct SheetFrameTable {
    std::vector<SheetFrame> frames;
    /// Of the whole picture, in the units of the boxes.
    Vec2 contentSize;

    bool operator==(const SheetFrameTable&) const = default;
};

/// A sprite node that a scene loaded in its dynamic mode noted instead of building it.
struct DynamicLoadedSprite {
    std::string nodeType;
    /// The node's dictionary, for the scene reader that built the note.
    std::any info;
    Handle<Group> parent;
};

/// Keeps textures loaded, by name, for the length of a scene or a level, and the image sheets and sheet frame tables
/// that property-list scenes share. Letting go of one never blanks an object that shows it. One for the app.
class MyLHSharedInfo {
public:
    using Condition = std::function<bool(const std::string& path, const Texture& texture)>;
    /// A sheet's frame table with the frame number (from 1) of each sprite name; the later frame wins.
    struct SheetOptions {
        SheetFrameTable options;
        std::map<std::string, int, std::less<>> frameIndex;
    };

    /// Takes the place of an earlier one under that path. Null is not kept.
    void addTexture(std::string path, TextureRef texture);
    /// Null when there is none.
    TextureRef getTexture(std::string_view path) const;
    /// Under whatever paths it is kept.
    void removeTexture(const Texture& texture);
    /// Only the entries that are this very handle: a texture kept again since under a fresh handle stays.
    void removeHandle(const TextureRef& handle);

    /// Loads the packaged pictures that are not kept yet.
    void preLoadTextures(const std::vector<std::string>& paths);
    void clearPreload(const std::vector<std::string>& paths);
    void clearTexturesByCondition(const Condition& shouldGo);
    /// `preLoadTextures` or `clearPreload` with the list, or with `preloadList` when none is given.
    void preload(const std::optional<std::vector<std::string>>& paths = {});
    void clearPreload() { clearPreload(preloadList); }
    /// Drops the textures, the sheets and the frame tables.
    void clearTextures();

    /// By the caller's key, since sheets over one picture may cut it into different frames.
    void addSheet(std::string key, ImageSheetRef sheet);
    ImageSheetRef getSheet(std::string_view key) const;
    void addSheetOptions(std::string key, SheetFrameTable options, std::map<std::string, int, std::less<>> frameIndex);
    /// Null when the key is not registered.
    const SheetFrameTable* getSheetOptions(std::string_view key) const;
    /// Nothing when the key or the name is not registered.
    std::optional<int> getFrameIndex(std::string_view key, std::string_view spriteName) const;
    /// Drops the sheets and frame tables; textures stay.
    void clearSheets();

    void addDynamicLoadedSprite(std::string nodeType, std::any info, Group* parent);
    const std::vector<DynamicLoadedSprite>& getAllSprites() const { return dynamicLoadedSprites; }

    /// The default names of `preload` and `clearPreload`.
    std::vector<std::string> preloadList;
    std::map<std::string, ImageSheetRef, std::less<>> sheets;
    std::map<std::string, SheetOptions, std::less<>> sheetOptions;
    /// Grows for the whole run.
    std::vector<DynamicLoadedSprite> dynamicLoadedSprites;

private:
    std::map<std::string, TextureRef, std::less<>> textures_;
};

MyLHSharedInfo& textureStore();

}  // namespace dz
