#include "graphics/texture_store.h"

#include "engine/engine.h"
#include "foundation/collections/table_ext.h"
#include "foundation/display/paints.h"
#include "foundation/log.h"

namespace dz {

void MyLHSharedInfo::addTexture(std::string path, TextureRef texture) {
    textures_.erase(path);
    if (texture) textures_.emplace(std::move(path), std::move(texture));
}

TextureRef MyLHSharedInfo::getTexture(std::string_view path) const {
    return dictGet(textures_, path);
}

void MyLHSharedInfo::removeTexture(const Texture& texture) {
    std::erase_if(textures_, [&texture](const auto& entry) { return entry.second.get() == &texture; });
}

void MyLHSharedInfo::removeHandle(const TextureRef& handle) {
    std::erase_if(textures_, [&handle](const auto& entry) {
        return !entry.second.owner_before(handle) && !handle.owner_before(entry.second);
    });
}

void MyLHSharedInfo::preLoadTextures(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (!textures_.contains(path)) addTexture(path, loadPaint({path}));
    }
}

void MyLHSharedInfo::clearPreload(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) textures_.erase(path);
}

void MyLHSharedInfo::clearTexturesByCondition(const Condition& shouldGo) {
    std::erase_if(textures_, [&shouldGo](const auto& entry) {
        if (!shouldGo(entry.first, *entry.second)) return false;
        logger().debug("Release preload texture: " + entry.first);
        return true;
    });
}

MyLHSharedInfo& textureStore() {
    return engine().service<MyLHSharedInfo>();
}

}  // namespace dz
