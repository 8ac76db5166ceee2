// How a Pass records boxes and triangles.

#include "engine/render/gl/fold.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/gl/kept_mesh.h"
#include "engine/render/gl/material.h"
#include "engine/render/gl/pass.h"

namespace dz::gl {
namespace {

/// A draw of fewer pixels gains less from skipping the blend, or its clear parts, than from sharing a draw call.
constexpr double LARGE_DRAW_PIXELS = 160 * 160;
/// Triangles of at least so many vertices whose owner says when they change, and which have not changed since they
/// were last drawn, keep their buffers between frames and are drawn apart, with their transform: below it, the draw
/// call of their own costs more than working out and copying their vertices into a batch that other draws share.
constexpr std::size_t KEPT_VERTICES = 128;
/// How many of a mesh's triangles are measured to choose its level of detail.
constexpr std::size_t TRIANGLES_MEASURED = 16;

double areaOf(const Rect& r) {
    return r.width() * r.height();
}
bool hasArea(const Rect& r) {
    return r.width() > 0 && r.height() > 0;
}

/// The part of the object's UV square that shows the given part of the texture.
Rect partShowing(const Rect& inTexture, const Rect& region) {
    if (region == UNIT_SQUARE) return inTexture;
    const auto toObject = Transform::onto(region).inverse();
    return toObject ? toObject->apply(inTexture).intersected(UNIT_SQUARE) : UNIT_SQUARE;
}

std::array<Vertex, 4> quadOf(const Rect& part, const Transform& uvToPosition, const Material& material) {
    const auto corners = part.corners();
    const auto positions = uvToPosition.applyToCorners(part);
    const auto uvs = material.toSurface.applyToCorners(part);
    std::array<Vertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i] = Vertex::at(positions[i], uvs[i], material.colorAt(corners[i]));
    }
    return quad;
}

Pixel times(Pixel a, Pixel b) {
    const auto product = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

Vec2 uvOf(const Triangles& triangles, std::size_t index) {
    if (!triangles.uvs.empty()) return triangles.uvs[index];
    return (triangles.positions[index] - triangles.bounds.topLeft()) / triangles.bounds.size();
}

/// Appends the vertices of the triangles, placed by the transform, with the UVs and colours that the material gives.
template <class Vertices>
void appendVertices(Vertices& into, const Triangles& triangles, const Material& material, const Transform& toPosition) {
    for (std::size_t i = 0; i < triangles.positions.size(); ++i) {
        const Vec2 uv = uvOf(triangles, i);
        const Pixel color = triangles.colors.empty() ? material.colorAt(uv) : material.colorAt(uv, triangles.colors[i]);
        into.push_back(Vertex::at(toPosition.apply(triangles.positions[i]), material.toSurface.apply(uv), color));
    }
}

Usage usageOf(const Triangles& triangles, const Placement& placement) {
    double uvArea = 0, area = 0;
    const std::size_t stride = 3 * (triangles.indices.size() / 3 / TRIANGLES_MEASURED + 1);
    for (std::size_t i = 0; i + 2 < triangles.indices.size(); i += stride) {
        const int a = triangles.indices[i], b = triangles.indices[i + 1], c = triangles.indices[i + 2];
        const auto& at = triangles.positions;
        area += std::abs((at[b] - at[a]).cross(at[c] - at[a]));
        uvArea += std::abs((uvOf(triangles, b) - uvOf(triangles, a)).cross(uvOf(triangles, c) - uvOf(triangles, a)));
    }
    const auto isInside = [](Vec2 uv) { return UNIT_SQUARE.grown(1e-4).contains(uv); };
    return {.uvsPerPixel = area > 0 ? std::sqrt(uvArea / area) / placement.scale() : 0,
            .staysInUnitSquare = std::ranges::all_of(triangles.uvs, isInside),
            .alpha = placement.alpha};
}

bool liesOff(const Rect& clip, const Vertex& a, const Vertex& b, const Vertex& c) {
    return std::max({a.x, b.x, c.x}) < clip.xMin || std::min({a.x, b.x, c.x}) > clip.xMax ||
           std::max({a.y, b.y, c.y}) < clip.yMin || std::min({a.y, b.y, c.y}) > clip.yMax;
}

/// Whether a quad of the material is turned so that its picture's edges need smoothing.
bool showsTurnedEdge(const Material& material, bool isUpright) {
    return !isUpright && material.coverage && material.coverage->reachesEdge &&
           !material.state.program->hasVertexKernel();
}

/// What a picture layer shows, when it was made from a gradient that the folds can work out.
std::optional<LayerGradient> gradientOf(const Paint& paint, const Transform& uvToPosition) {
    const RadialGradient* gradient = paint.picture.texture->radialGradient();
    if (!gradient) return std::nullopt;
    auto layer = layerGradient(*gradient);
    const auto toUv = uvToPosition.inverse();
    if (!layer || !toUv) return std::nullopt;
    // As the material takes the object's UVs into the picture's.
    const Transform moved = paint.uvTransform ? *paint.uvTransform : Transform();
    layer->toGradient = layer->toGradient * Transform::onto(paint.picture.uv) * moved * *toUv;
    return layer;
}

}  // namespace

std::optional<Rect> Pass::reach(const Rect& box, const Paint& paint, const Placement& placement) const {
    // There is no telling how far a vertex kernel moves things; as far as the object is large will do.
    const bool mayMove = paint.effect && paint.effect->definition().hasVertexKernel;
    const Rect pixels = placement.toPixels.apply(mayMove ? box.grown(std::max(box.width(), box.height())) : box);
    if (!pixels.overlaps(clip_) || pixels.width() == 0 || pixels.height() == 0) return std::nullopt;
    if (paint.color.a <= 0 && !paint.effect && !paint.gradient) return std::nullopt;
    return pixels.intersected(clip_);
}

Material& Pass::boxMaterial(const Paint& paint, const Usage& usage) {
    const bool isReused = run_ && run_->key && run_->key->fits(gpu_, paint, usage) && run_->material.isCurrent();
    if (!isReused)
        run_.emplace(BoxRun{.key = Material::keyOf(gpu_, paint, usage), .material = Material(gpu_, paint, usage)});
    return run_->material;
}

bool Pass::continuesRun(const Paint& paint, const Usage& usage, bool isUpright) const {
    if (!run_ || run_->recorded != draws_.recorded() || !(run_->clip == clip_)) return false;
    return !showsTurnedEdge(run_->material, isUpright) && run_->key->fits(gpu_, paint, usage) &&
           run_->material.isCurrent();
}

Batch& Pass::batchFor(Material& material, const Rect& pixels, bool isOpaque, bool isLayer) {
    material.state.clip = clip_;
    if (material.keepsOpacity) material.state.blend = isOpaque ? Blend::Replace : Blend::Normal;
    return isLayer ? draws_.batchApart(material.state, material.values, pixels)
                   : draws_.batchFor(material.state, material.values, pixels);
}

bool Pass::coversTarget(const Rect& pixels) const {
    const Rect target = Rect::at({}, Vec2(target_.width, target_.height));
    return clip_ == target && pixels.united(target) == pixels;
}

void Pass::drawBox(const Rect& box, const Paint& paint, const Placement& placement) {
    const auto pixels = reach(box, paint, placement);
    if (!pixels) return;
    const bool isUpright = placement.toPixels.isUpright();
    if (!isUpright && !paint.picture.texture && !paint.effect) {
        constexpr int QUAD[] = {0, 1, 2, 0, 2, 3};
        return drawOutlined({.positions = box.corners(), .indices = QUAD, .bounds = box}, paint, placement);
    }

    Transform uvToPosition = placement.toPixels * Transform::onto(box);
    const Usage usage{.uvsPerPixel = 1 / uvToPosition.meanScale(), .alpha = placement.alpha};
    const bool isLarge = areaOf(*pixels) > LARGE_DRAW_PIXELS;
    if (!isLarge && continuesRun(paint, usage, isUpright)) {
        // Straight into the batch: a quad that was just written and read back whole would wait for its writes.
        Vertex* quad = draws_.continueLast(*pixels).addQuad();
        const auto positions = uvToPosition.applyToCorners(run_->part);
#pragma GCC unroll 4
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const Vertex& like = run_->quad[i];
            quad[i] = Vertex::at(positions[i], {like.u, like.v}, like.color);
        }
        run_->recorded = draws_.recorded();
        return;
    }

    Material& material = boxMaterial(paint, usage);
    Rect part = UNIT_SQUARE;
    const bool isLayer =
        isUpright && !material.state.program->hasVertexKernel() && coversTarget(uvToPosition.apply(UNIT_SQUARE));
    if (material.state.program->hasVertexKernel()) {
        material.state.toPixels = placement.toPixels;
        uvToPosition = Transform::onto(box);
    } else if (material.coverage) {
        // A translucent gradient over the whole target, folded into what lies beneath it, costs nothing anywhere.
        const bool mayFold = isLayer && !material.hasOpaquePicture && !paint.gradient &&
                             paint.picture.texture->radialGradient() &&
                             material.state.program == &gpu_.program(Gpu::Plain::Picture) &&
                             material.state.blend == Blend::Normal && mayFoldOver(draws_, target_);
        // Patches meet in T-junctions, which only upright edges draw without cracks.
        if (isLarge && isUpright && !material.coverage->patches.empty() && !mayFold)
            return drawPatches(box, paint, material, placement);
        if (!mayFold) part = partShowing(material.coverage->visible, paint.picture.uv);
        if (!hasArea(part)) return;
    }
    const auto quad = quadOf(part, uvToPosition, material);
    const bool isOpaque = isLarge && material.hasOpaquePicture;
    Batch& batch = batchFor(material, *pixels, isOpaque, isLayer);
    batch.addQuad(quad);
    if (isLayer && material.state.program == &gpu_.program(Gpu::Plain::Picture)) {
        batch.gradient = gradientOf(paint, uvToPosition);
    }
    // A box may join an earlier batch than the last, past others that it does not overlap; the next box of the run
    // might overlap them, so only a box that went into the last batch can be continued.
    const bool isInLastBatch = &batch == &draws_.batches().back();
    if (showsTurnedEdge(material, isUpright)) {
        addFringe(batchFor(material, pixels->grown(2), false), quad);
    } else if (run_->key && !isOpaque && isInLastBatch && !isLayer) {
        run_->recorded = draws_.recorded();
        run_->clip = clip_;
        run_->part = part;
        run_->quad = quad;
    }
}

void Pass::drawPatches(const Rect& box, const Paint& paint, Material& material, const Placement& placement) {
    using Kind = Coverage::Kind;
    const Transform uvToPixels = placement.toPixels * Transform::onto(box);
    const Rect pixels = uvToPixels.apply(partShowing(material.coverage->visible, paint.picture.uv));
    const bool mayFlatten = !paint.effect && !paint.secondPicture;
    Material flat(gpu_, {.color = paint.color, .blendMode = paint.blendMode}, {.alpha = placement.alpha});

    for (const Coverage::Patch& patch : material.coverage->patches) {
        const Rect part = partShowing(patch.uv, paint.picture.uv);
        if (!hasArea(part) || !uvToPixels.apply(part).overlaps(clip_)) continue;
        const bool isFlat = mayFlatten && (patch.kind == Kind::FlatOpaque || patch.kind == Kind::Flat);
        auto quad = quadOf(part, uvToPixels, material);
        if (isFlat) {
            for (Vertex& corner : quad) corner.color = times(corner.color, patch.color);
        }
        batchFor(isFlat ? flat : material, pixels, patch.kind <= Kind::Opaque).addQuad(quad);
    }
}

void Pass::drawTriangles(const Triangles& triangles, const Paint& paint, const Placement& placement) {
    const auto pixels = reach(triangles.bounds, paint, placement);
    if (!pixels || triangles.indices.empty()) return;
    Material material(gpu_, paint, usageOf(triangles, placement));
    const bool staysLocal = material.state.program->hasVertexKernel();
    if (staysLocal) material.state.toPixels = placement.toPixels;
    const Transform toPosition = staysLocal ? Transform() : placement.toPixels;

    const bool isOpaque = material.hasOpaquePicture && triangles.colors.empty() && areaOf(*pixels) > LARGE_DRAW_PIXELS;
    if (triangles.revision && triangles.colors.empty() && triangles.positions.size() >= KEPT_VERTICES) {
        const std::shared_ptr<KeptMesh>& kept = gpu_.kept(*triangles.revision);
        auto look = material.vertexLook();
        if (kept->isSteady(triangles, look))
            return drawKept(triangles, kept, std::move(look), material, placement, *pixels, isOpaque);
    }
    Batch& batch = batchFor(material, *pixels, isOpaque);
    const auto first = static_cast<unsigned>(batch.vertices.size());
    appendVertices(batch.vertices, triangles, material, toPosition);
    for (std::size_t i = 0; i + 2 < triangles.indices.size(); i += 3) {
        const unsigned a = first + triangles.indices[i], b = first + triangles.indices[i + 1],
                       c = first + triangles.indices[i + 2];
        if (!staysLocal && liesOff(clip_, batch.vertices[a], batch.vertices[b], batch.vertices[c])) continue;
        batch.indices.append({a, b, c});
    }
}

void Pass::drawKept(const Triangles& triangles, const std::shared_ptr<KeptMesh>& kept, Material::VertexLook look,
                    Material& material, const Placement& placement, const Rect& pixels, bool isOpaque) {
    if (!kept->isCurrent(triangles, look)) {
        std::vector<Vertex> vertices;
        vertices.reserve(triangles.positions.size());
        // In the owner's coordinates: the batch takes the transform.
        appendVertices(vertices, triangles, material, Transform());
        kept->upload(std::move(vertices), triangles.indices, triangles, std::move(look));
        gpu_.noteKeptUpload();
    }
    // GL clips its triangles, to the scissor as to the target.
    material.state.toPixels = placement.toPixels;
    Batch& batch = batchFor(material, pixels, isOpaque, true);
    batch.kept = kept;
    batch.keptUpload = kept->uploads();
}

}  // namespace dz::gl
