/*
 * Supplies the liquid that concrete is poured as, and turns it into a still picture once it sets.
 * `addSystem` and `particleAt` provide the live particles. `pave` works out an area from the
 * region's box, has `silhouette` copy the particles there into a canvas, and fills a tiled
 * rectangle with it. The live layer and the canvas both get their system from `addSystem`, so the
 * cast has the same settings and particle picture as the wet concrete.
 */
#include "vehicle/machines/parts/concrete.h"

#include "engine/display/group.h"
#include "engine/display/rect_shape.h"
#include "engine/particles/liquid_system.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "graphics/image.h"
#include "graphics/shader.h"

namespace dz::concrete {
namespace {

constexpr const char* PARTICLE_PICTURE = "assets/images/particles/particle.png";
constexpr const char* PAVING_PICTURE = "assets/levels/godot/ground/new/road_texture/road-brick-ground2.png";
constexpr const char* GREY = "#989696";
constexpr double IMAGE_RADIUS = 8;
constexpr double LIFETIME = 36000;  // seconds
/// How far paving may stand out above its region, and below.
constexpr double PAVING_OVERHANG = 32;

/// The particles in the area, drawn once and for all.
CanvasRef silhouette(const LiquidSystem& wet, const Rect& area) {
    CanvasRef canvas = Canvas::create(area.size());
    LiquidSystem& cast = addSystem(canvas->cache());
    cast.setPaused(true);
    // The copied particles keep their coordinates, so the system is shifted to bring the area's
    // centre to the canvas's origin.
    cast.setPosition(-area.center());
    for (const LiquidParticle& particle : wet.particles()) {
        // A particle centred up to 8 outside the area still shows its rim inside, hence the grown
        // area.
        if (area.grown(IMAGE_RADIUS).contains(particle.position)) cast.createParticle(particle);
    }
    canvas->invalidateCache();
    return canvas;
}

}  // namespace

LiquidSystem& addSystem(Group& layer) {
    const LiquidSettings settings{.radius = 6, .viscousStrength = 0.8, .powderStrength = 0.2};
    // The paving that the concrete sets into comes later.
    renderer().foresee(shader::composites::TEXTURE_TILING);
    return layer.add<LiquidSystem>(settings, textures().require(PARTICLE_PICTURE), IMAGE_RADIUS);
}

LiquidParticle particleAt(Vec2 position) {
    return {.position = position,
            .flags = {.powder = true, .viscous = true},
            .color = Color::fromHex(GREY),
            .lifetime = LIFETIME};
}

Rect boxInParent(const DisplayObject& region) {
    // The region must have a parent. A parent transform without an inverse, such as one of scale
    // 0, counts as the identity.
    return region.parent()->contentTransform().inverse().value_or(Transform{}).apply(region.contentBounds());
}

void pave(DisplayObject& region, const LiquidSystem& wet) {
    const Rect box = boxInParent(region);
    // Only the height grows: a box of 100 by 40 gives an area of 100 by 104.
    const Rect area = Rect::around(box.center(), box.size() + Vec2{0, 2 * PAVING_OVERHANG});
    Group& parent = *region.parent();
    auto& paving = parent.add<RectShape>(area.size());
    // `add` alone would not put the paving behind the region; taking over the region's index does.
    parent.insert(parent.indexOf(region), paving);
    paving.setName("paving");
    paving.setPosition(area.center());
    paving.setFill(silhouette(wet, area), textures().require(PAVING_PICTURE));

    // The pattern is fixed to the level, so that patches side by side match.
    const Vec2 tile = images().requireImageInfo(PAVING_PICTURE);
    // With a tile 200 wide, an area from x 300 to 700 repeats it 400 / 200 = 2 times and starts
    // 300 / 200 = 1.5 tiles in.
    paving.setEffect(shader::composites::TEXTURE_TILING)
        ->set("tilingX", area.width() / tile.x)
        .set("tilingY", area.height() / tile.y)
        .set("offsetX", area.xMin / tile.x)
        .set("offsetY", area.yMin / tile.y);
}

}  // namespace dz::concrete
