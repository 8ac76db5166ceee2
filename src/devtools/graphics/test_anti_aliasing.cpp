#include "devtools/graphics/test_anti_aliasing.h"

#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/render/texture_cache.h"

namespace dz {

void TestTestAntiAliasing::init(const std::optional<DevPageOptions>&) {
    const Layout& screen = layout();
    layer->add<RectShape>(Vec2{screen.RW, screen.RH}).setPosition(screen.center());
    auto& shown = layer->add<RectShape>(textures().require(PICTURE));
    shown.setPosition(screen.center());
    shown.setName("dev_body");
    picture = shown;
    transMgr.add(shown, {.time = TURN_TIME, .rotation = END_ROTATION, .xScale = END_SCALE, .yScale = END_SCALE});
}

TextureRef TestTestAntiAliasing::createRepeatedTexture(const std::string& path) {
    // A copy of its own, since the wrap belongs to a texture and the cached one is shared.
    TextureRef repeated = Texture::fromBitmap(textures().require(path)->bitmap());
    repeated->setWrap(TextureWrap::Repeat, TextureWrap::Repeat);
    return repeated;
}

}  // namespace dz
