// The walk over the tree, with its clips and masks.

#include "engine/render/gl/pass.h"

#include "engine/display/group.h"
#include "engine/display/rect_shape.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/gl/material.h"
#include "engine/render/gl/offscreen.h"

namespace dz::gl {
namespace {

/// Layers come in multiples of this, so that one which changes size a little finds its surface again.
constexpr int LAYER_STEP = 64;

// Halves go up, so 2.5 becomes 3 and -0.5 becomes 0. Boxes that share an edge still share it once
// rounded, while a sliver from 0.2 to 0.4 loses its area.
Rect nearestPixels(const Rect& r) {
    return {std::floor(r.xMin + 0.5), std::floor(r.yMin + 0.5), std::floor(r.xMax + 0.5), std::floor(r.yMax + 0.5)};
}

bool hasArea(const Rect& r) {
    return r.width() > 0 && r.height() > 0;
}

// Rounds up to the step: 64 stays 64, and 65 becomes 128. The cast drops nothing, as the areas
// passed in already have whole sides.
int layerSide(double length) {
    return (static_cast<int>(length) + LAYER_STEP - 1) / LAYER_STEP * LAYER_STEP;
}

/// A walk over many objects would wait on the memory of each, which lie apart; asking for those a few children ahead
/// hides most of that.
constexpr std::size_t PREFETCH_AHEAD = 8;
/// As much as a box with its paint takes, such as a picture. Reading past an object's end is harmless.
constexpr std::size_t PREFETCH_BYTES = sizeof(RectShape);
constexpr std::size_t CACHE_LINE = 64;

void prefetch(const DisplayObject& object) {
    const auto* bytes = reinterpret_cast<const char*>(&object);
    for (std::size_t offset = 0; offset < PREFETCH_BYTES; offset += CACHE_LINE) __builtin_prefetch(bytes + offset);
}

}  // namespace

// Alpha multiplies down the tree. A mask without a texture counts as none, and a mask's position
// is in the object's own coordinates, so it moves with the object.
void Pass::drawObject(const DisplayObject& object, const Placement& parent) {
    if (!object.isVisible() || object.alpha() <= 0) return;
    const Placement placement{parent.toPixels * object.transform(), parent.alpha * object.alpha()};
    const Mask* mask = object.mask();
    if (!mask || !mask->texture) return object.draw(*this, placement);

    const Transform maskBox = Transform::from(mask->position, mask->rotation, mask->scale) *
                              Transform::onto(Rect::around({}, mask->texture->size()));
    drawMasked([&](Pass& pass, const Placement& apart) { object.draw(pass, apart); }, placement, maskBox,
               mask->texture);
}

// A turned box is judged by its upright bounds, so this may say yes to one that lies just outside
// the clip.
bool Pass::shows(const Rect& box, const Placement& placement) const {
    return placement.toPixels.apply(box).overlaps(clip_);
}

void Pass::drawChildren(const Group& group, const Placement& placement) {
    const auto& children = group.children().list;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (i + PREFETCH_AHEAD < children.size()) prefetch(*children[i + PREFETCH_AHEAD]);
        drawObject(*children[i], placement);
    }
}

// An upright box only narrows the clip. A turned one cannot be written as a clip rectangle, so it
// becomes a mask without a texture.
void Pass::drawChildrenClipped(const Group& group, const Rect& box, const Placement& placement) {
    if (!placement.toPixels.isUpright()) {
        const auto children = [&](Pass& pass, const Placement& apart) { pass.drawChildren(group, apart); };
        return drawMasked(children, placement, Transform::onto(box), nullptr);
    }
    const Rect inside = nearestPixels(placement.toPixels.apply(box)).intersected(clip_);
    if (!hasArea(inside)) return;
    // Nested clips can only shrink, and the outer one must be back before the next sibling is
    // drawn.
    const Rect outside = std::exchange(clip_, inside);
    drawChildren(group, placement);
    clip_ = outside;
}

void Pass::drawMasked(const Content& content, const Placement& placement, const Transform& maskBox,
                      const TextureRef& mask) {
    const Transform maskToPixels = placement.toPixels * maskBox;
    const Rect area = nearestPixels(maskToPixels.apply(UNIT_SQUARE).grown(1)).intersected(clip_);
    // There is no inverse when the mask is squashed flat, and then nothing shows.
    const auto pixelsToMask = maskToPixels.inverse();
    if (!hasArea(area) || !pixelsToMask) return;

    const PixelSize size{layerSide(area.width()), layerSide(area.height())};
    const Rect layerInPixels = Rect::at(area.topLeft(), Vec2(size.width, size.height));
    DrawList layerDraws;
    Pass layerPass(gpu_, layerDraws, size);
    // The layer's origin is the area's top left corner. The content takes the alpha here, so the
    // final quad stays white.
    content(layerPass, {Transform::from(-area.topLeft(), 0, {1, 1}) * placement.toPixels, placement.alpha});
    if (layerDraws.batches().empty()) return;

    // The mask is spread over the whole layer, which may reach past its square.
    const Material maskMaterial(gpu_, {.picture = {mask}},
                                {.uvsPerPixel = pixelsToMask->meanScale(), .staysInUnitSquare = false});
    // This must follow the content, since it keeps or removes what is already in the layer.
    cover(layerDraws, size,
          {.program = &gpu_.program(Gpu::Plain::Mask),
           .samplers = {mask ? maskMaterial.state.samplers[0] : gpu_.white()},
           .blend = Blend::KeepByAlpha},
          {}, WHITE, *pixelsToMask * Transform::onto(layerInPixels));
    // Layers nested in the content are drawn by now and left only their quads in this list.
    const SurfaceRef layer = gpu_.scratch(size);
    gpu_.draw(layerDraws, layer.get(), size, Color{0, 0, 0, 0});

    // Only the used part of the layer is shown: an area 100 wide in a layer 128 wide ends at u =
    // 0.78125. Texels thus match pixels one to one, and nearest filtering is exact.
    std::array<Vertex, 4> quad;
    for (int i = 0; const Vec2 corner : area.corners()) {
        quad[i++] = Vertex::at(corner, (corner - area.topLeft()) / layerInPixels.size(), WHITE);
    }
    const DrawState state{.program = &gpu_.program(Gpu::Plain::Picture),
                          .samplers = {Sampler(*layer, {.filter = TextureFilter::Nearest})},
                          .clip = clip_};
    draws_.batchFor(state, {}, area).addQuad(quad);
}

}  // namespace dz::gl
