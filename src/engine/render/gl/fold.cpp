#include "engine/render/gl/fold.h"

#include "engine/render/gl/gpu.h"
#include "engine/render/gl/offscreen.h"

namespace dz::gl {
namespace {

Rect whole(PixelSize target) {
    return Rect::at({}, Vec2(target.width, target.height));
}

Rgba toRgba(Pixel pixel) {
    return {pixel.r / 255.0F, pixel.g / 255.0F, pixel.b / 255.0F, pixel.a / 255.0F};
}

bool isOpaque(const Rgba& color) {
    return color[3] >= 1;
}

bool mayLieBeneath(Blend blend) {
    return blend == Blend::Normal || blend == Blend::Replace;
}

/// Whether the quad whose six indices begin there is an upright rectangle that covers the target, clip and all.
bool coversTarget(const Batch& batch, std::size_t firstIndex, PixelSize target) {
    const Rect all = whole(target);
    if (batch.state.clip.united(all) != batch.state.clip) return false;
    const unsigned first = batch.indices[firstIndex];
    const unsigned pattern[] = {first, first + 1, first + 2, first, first + 2, first + 3};
    if (first + 3 >= batch.vertices.size()) return false;
    for (std::size_t i = 0; i < 6; ++i) {
        if (batch.indices[firstIndex + i] != pattern[i]) return false;
    }
    std::array<Vec2, 4> corners;
    for (unsigned i = 0; i < 4; ++i) {
        const Vertex& vertex = batch.vertices[first + i];
        corners[i] = batch.state.toPixels.apply(Vec2{vertex.x, vertex.y});
    }
    // Going round, each side is upright or level.
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % 4];
        if ((a.x == b.x) == (a.y == b.y)) return false;
    }
    const Rect box = Rect::enclosing(corners);
    return box.united(all) == box;
}

/// Whether the batch is one quad over the whole target in one colour.
bool isLayer(const Batch& batch, PixelSize target) {
    if (batch.indices.size() != 6 || batch.vertices.size() != 4 || !coversTarget(batch, 0, target)) return false;
    const Pixel color = batch.vertices[0].color;
    return std::ranges::all_of(batch.vertices, [&](const Vertex& vertex) { return vertex.color == color; });
}

/// The colour of a batch that is one quad over the whole target in one flat colour, which a clear gives as well.
std::optional<Rgba> flatColorOf(const Batch& batch, const Program& flat, PixelSize target) {
    if (batch.state.program != &flat || !isLayer(batch, target)) return std::nullopt;
    return toRgba(batch.vertices[0].color);
}

/// Whether an opaque draw of the batch covers the whole target.
bool hidesAllBeneath(const Batch& batch, PixelSize target) {
    if (batch.state.blend != Blend::Replace || batch.bounds.united(whole(target)) != batch.bounds) return false;
    for (std::size_t i = 0; i + 6 <= batch.indices.size(); i += 6) {
        if (coversTarget(batch, i, target)) return true;
    }
    return false;
}

/// The last batch that hides what lies beneath it.
std::optional<std::size_t> lastCover(std::span<const Batch> batches, PixelSize target) {
    for (std::size_t i = batches.size(); i-- > 0;) {
        if (hidesAllBeneath(batches[i], target)) return i;
    }
    return std::nullopt;
}

/// From the first shown, up to the first batch that a layer cannot be folded into.
std::size_t endOfFoldable(std::span<const Batch> batches, std::size_t first) {
    std::size_t end = first;
    while (end < batches.size() && mayLieBeneath(batches[end].state.blend)) ++end;
    return end;
}

/// The UVs of the quad's picture at each place on the target.
std::optional<Transform> pixelsToUv(const Batch& batch) {
    const auto at = [&](int i) {
        const Vertex& vertex = batch.vertices[i];
        return std::pair{batch.state.toPixels.apply(Vec2{vertex.x, vertex.y}), Vec2{vertex.u, vertex.v}};
    };
    const auto [p0, uv0] = at(0);
    const auto [p1, uv1] = at(1);
    const auto [p3, uv3] = at(3);
    const Transform places{p1.x - p0.x, p1.y - p0.y, p3.x - p0.x, p3.y - p0.y, p0.x, p0.y};
    const Transform uvs{uv1.x - uv0.x, uv1.y - uv0.y, uv3.x - uv0.x, uv3.y - uv0.y, uv0.x, uv0.y};
    const auto fromPlaces = places.inverse();
    if (!fromPlaces) return std::nullopt;
    const Transform toUv = uvs * *fromPlaces;
    const auto [p2, uv2] = at(2);
    const Vec2 error = toUv.apply(p2) - uv2;
    if (std::abs(error.x) + std::abs(error.y) > 1e-4) return std::nullopt;
    return toUv;
}

}  // namespace

Rgba under(const Rgba& layer, const Rgba& x) {
    const float kept = 1 - layer[3];
    return {kept * x[0] + layer[0] * x[3], kept * x[1] + layer[1] * x[3], kept * x[2] + layer[2] * x[3], x[3]};
}

bool mayFoldOver(const DrawList& draws, PixelSize target) {
    const auto batches = draws.batches();
    return endOfFoldable(batches, lastCover(batches, target).value_or(0)) == batches.size();
}

Folding::Folding(Gpu& gpu, const DrawList& draws, PixelSize target, bool isWindow, std::optional<Color> clearColor) {
    if (clearColor) {
        const auto [r, g, b, a] = *clearColor;
        clear_ = Rgba{float(r * a), float(g * a), float(b * a), float(a)};
    }
    const auto batches = draws.batches();
    // What lies beneath a cover does not show, nor does the clear. Folding needs the target opaque, which only an
    // opaque clear promises.
    const bool isOpaqueClear = clear_ && isOpaque(*clear_);
    const Program* flat = &gpu.program(Gpu::Plain::Color);
    if (const auto cover = lastCover(batches, target)) {
        firstDrawn_ = *cover;
        clear_.reset();
        // A flat cover is a clear, which the GL does for a fraction of what it spends on a quad over every tile.
        if (const auto color = flatColorOf(batches[*cover], *flat, target)) {
            clear_ = color;
            ++firstDrawn_;
        }
    }
    if (!isOpaqueClear) return;
    const std::size_t end = endOfFoldable(batches, firstDrawn_);

    const Program* picture = &gpu.program(Gpu::Plain::Picture);
    const auto samplesOtherwise = [&](const Sampler& layer, std::size_t below) {
        for (std::size_t i = firstDrawn_; i < below; ++i) {
            for (const Sampler& sampler : batches[i].state.samplers) {
                if (sampler.surface == layer.surface && !(sampler.sampling == layer.sampling)) return true;
            }
        }
        return false;
    };
    const Transform fragmentToPixels = isWindow ? Transform{1, 0, 0, -1, 0, double(target.height)} : Transform{};

    leftOut_.assign(end, false);
    foldOf_.assign(end, -1);
    Fold fold;
    bool isFolding = false;
    // From the top down, so that each layer met lies beneath those already met.
    for (std::size_t i = end; i-- > firstDrawn_;) {
        const Batch& batch = batches[i];
        const bool mayBeLayer = batch.state.blend == Blend::Normal && isLayer(batch, target);
        if (mayBeLayer && batch.state.program == flat) {
            const Rgba color = toRgba(batch.vertices[0].color);
            Rgba& into = fold.hasPicture ? fold.beneath : fold.above;
            into = under(into, color);
            leftOut_[i] = true;
            isFolding = true;
            // Whatever lies beneath an opaque one shows as that.
            if (!fold.hasPicture && isOpaque(fold.above)) {
                firstDrawn_ = i + 1;
                clear_ = fold.above;
                return;
            }
            continue;
        }
        if (mayBeLayer && batch.state.program == picture && !fold.hasPicture) {
            const auto toUv = pixelsToUv(batch);
            if (toUv && !samplesOtherwise(batch.state.samplers[0], i)) {
                picture_ = FoldPicture{.picture = batch.state.samplers[0],
                                       .tint = toRgba(batch.vertices[0].color),
                                       .fragmentToUv = *toUv * fragmentToPixels};
                fold.hasPicture = true;
                leftOut_[i] = true;
                isFolding = true;
                continue;
            }
        }
        if (!isFolding) continue;
        if (folds_.empty() || folds_.back() != fold) folds_.push_back(fold);
        foldOf_[i] = static_cast<int>(folds_.size()) - 1;
    }
    if (!isFolding || !clear_) return;
    if (!fold.hasPicture) {
        clear_ = under(fold.above, *clear_);
        return;
    }
    // The cover takes the place of the clear.
    const auto byte = [](float share) { return static_cast<std::uint8_t>(share * 255 + 0.5F); };
    const Rgba color = *clear_;
    cover(clearCover_, target, {.program = flat, .blend = Blend::Replace}, {},
          Pixel{byte(color[0]), byte(color[1]), byte(color[2]), byte(color[3])});
    if (folds_.empty() || folds_.back() != fold) folds_.push_back(fold);
    clear_.reset();
}

Folding Folding::forClearCover() const {
    Folding folding;
    if (folds_.empty()) return folding;
    folding.folds_ = {folds_.back()};
    folding.foldOf_ = {0};
    folding.picture_ = picture_;
    return folding;
}

int Folding::drawCalls(const DrawList& draws) const {
    int count = static_cast<int>(clearCover_.batches().size());
    for (std::size_t i = 0; i < draws.batches().size(); ++i) count += isDrawn(i) ? 1 : 0;
    return count;
}

}  // namespace dz::gl
