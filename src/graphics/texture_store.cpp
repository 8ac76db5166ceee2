/*
 * Holds shared references to textures and sheets under string keys, so that they stay loaded
 * between uses. Dropping an entry gives up only the store's own share. Textures come in through
 * `addTexture`, directly or from the preload calls, and leave by path, by identity or by a
 * condition. A sheet's frame table and its name index are stored as one entry, so they are
 * replaced and dropped together.
 */
#include "graphics/texture_store.h"

#include "engine/display/group.h"
#include "engine/engine.h"
#include "foundation/collections/table_ext.h"
#include "foundation/display/paints.h"
#include "foundation/log.h"

namespace dz {

void MyLHSharedInfo::addTexture(std::string path, TextureRef texture) {
    // Erased first because `emplace` would leave an existing entry as it is; it also means that
    // adding null removes the path.
    textures_.erase(path);
    if (texture) textures_.emplace(std::move(path), std::move(texture));
}

TextureRef MyLHSharedInfo::getTexture(std::string_view path) const {
    return dictGet(textures_, path);
}

void MyLHSharedInfo::removeTexture(const Texture& texture) {
    std::erase_if(textures_, [&texture](const auto& entry) { return entry.second.get() == &texture; });
}

// Compares ownership, not the texture's address: two handles match when neither orders before the
// other, as copies of one handle do.
void MyLHSharedInfo::removeHandle(const TextureRef& handle) {
    std::erase_if(textures_, [&handle](const auto& entry) {
        return !entry.second.owner_before(handle) && !handle.owner_before(entry.second);
    });
}

void MyLHSharedInfo::preLoadTextures(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        // A picture that fails to load leaves no entry, so the next call tries it again.
        if (!textures_.contains(path)) addTexture(path, loadPaint({path}));
    }
}

void MyLHSharedInfo::clearPreload(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) textures_.erase(path);
}

// The condition runs in the middle of the erasure and must not change the store itself.
void MyLHSharedInfo::clearTexturesByCondition(const Condition& shouldGo) {
    std::erase_if(textures_, [&shouldGo](const auto& entry) {
        if (!shouldGo(entry.first, *entry.second)) return false;
        logger().debug("Release preload texture: " + entry.first);
        return true;
    });
}

void MyLHSharedInfo::preload(const std::optional<std::vector<std::string>>& paths) {
    // An empty list loads nothing; only a missing one falls back to `preloadList`.
    preLoadTextures(paths ? *paths : preloadList);
}

void MyLHSharedInfo::clearTextures() {
    textures_.clear();
    sheets.clear();
    sheetOptions.clear();
}

void MyLHSharedInfo::addSheet(std::string key, ImageSheetRef sheet) {
    sheets.insert_or_assign(std::move(key), std::move(sheet));
}

ImageSheetRef MyLHSharedInfo::getSheet(std::string_view key) const {
    return dictGet(sheets, key);
}

void MyLHSharedInfo::addSheetOptions(std::string key, SheetFrameTable options,
                                     std::map<std::string, int, std::less<>> frameIndex) {
    sheetOptions.insert_or_assign(std::move(key), SheetOptions{std::move(options), std::move(frameIndex)});
}

// The pointer leads into the map's own entry: it survives other additions, but not `clearSheets`
// or `clearTextures`.
const SheetFrameTable* MyLHSharedInfo::getSheetOptions(std::string_view key) const {
    const auto found = sheetOptions.find(key);
    return found == sheetOptions.end() ? nullptr : &found->second.options;
}

std::optional<int> MyLHSharedInfo::getFrameIndex(std::string_view key, std::string_view spriteName) const {
    const auto found = sheetOptions.find(key);
    if (found == sheetOptions.end()) return std::nullopt;
    const auto frame = found->second.frameIndex.find(spriteName);
    if (frame == found->second.frameIndex.end()) return std::nullopt;
    return frame->second;
}

void MyLHSharedInfo::clearSheets() {
    sheets.clear();
    sheetOptions.clear();
}

void MyLHSharedInfo::addDynamicLoadedSprite(std::string nodeType, std::any info, Group* parent) {
    dynamicLoadedSprites.push_back({std::move(nodeType), std::move(info), parent});
}

MyLHSharedInfo& textureStore() {
    return engine().service<MyLHSharedInfo>();
}

}  // namespace dz
