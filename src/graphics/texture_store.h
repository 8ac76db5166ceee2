#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace dz {

/// Keeps textures loaded, by name, for the length of a scene or a level. Letting go of one never blanks an object that
/// shows it. One for the app.
class MyLHSharedInfo {
public:
    using Condition = std::function<bool(const std::string& path, const Texture& texture)>;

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
    void clearTextures() { textures_.clear(); }

private:
    std::map<std::string, TextureRef, std::less<>> textures_;
};

MyLHSharedInfo& textureStore();

}  // namespace dz
