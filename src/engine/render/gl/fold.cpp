#include "engine/render/gl/fold.h"

#include "engine/render/gl/gpu.h"
#include "engine/render/gl/offscreen.h"
#include "engine/render/radial_gradient.h"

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
        firstDrawn_ = hidden_ = *cover;
        clear_.reset();
        // A flat cover is a clear, which the GL does for a fraction of what it spends on a quad over every tile.
        if (const auto color = flatColorOf(batches[*cover], *flat, target)) {
            clear_ = color;
            ++firstDrawn_;
        }
    }
    if (isOpaqueClear) plan(gpu, batches, target, isWindow, endOfFoldable(batches, firstDrawn_));
}

void Folding::plan(Gpu& gpu, std::span<const Batch> batches, PixelSize target, bool isWindow, std::size_t end) {
    const Program* flat = &gpu.program(Gpu::Plain::Color);
    const Program* picture = &gpu.program(Gpu::Plain::Picture);
    const Transform fragmentToPixels = isWindow ? Transform{1, 0, 0, -1, 0, double(target.height)} : Transform{};

    leftOut_.assign(end, false);
    Fold fold;
    bool isFolding = false;
    std::size_t lowest = end;
    // From the top down, so that each layer met lies beneath those already met, as far as the first draw beneath them.
    for (std::size_t i = end; i-- > firstDrawn_;) {
        const Batch& batch = batches[i];
        const bool mayBeLayer = batch.state.blend == Blend::Normal && isLayer(batch, target);
        if (mayBeLayer && batch.state.program == flat) {
            const Rgba color = toRgba(batch.vertices[0].color);
            Rgba& into = fold.hasGradient ? fold.beneath : fold.above;
            into = under(into, color);
            leftOut_[i] = true;
            isFolding = true;
            lowest = i;
            // Whatever lies beneath an opaque one shows as that.
            if (!fold.hasGradient && isOpaque(fold.above)) {
                firstDrawn_ = hidden_ = i + 1;
                clear_ = fold.above;
                return;
            }
        } else if (mayBeLayer && batch.state.program == picture && batch.gradient && !fold.hasGradient) {
            // The picture's colour is the gradient's, so the tint scales it.
            LayerGradient& gradient = gradient_.emplace(*batch.gradient);
            const Rgba tint = toRgba(batch.vertices[0].color);
            for (std::size_t c = 0; c < 4; ++c) gradient.color[c] *= tint[c];
            gradient.toGradient = gradient.toGradient * fragmentToPixels;
            fold.hasGradient = true;
            leftOut_[i] = true;
            isFolding = true;
            lowest = i;
        } else if (isFolding) {
            break;
        }
    }
    if (!isFolding) return;
    copyFold_ = fold;
    if (lowest > firstDrawn_) {
        // What lies beneath the layers often covers the target several times over, and a fold costs every pixel of
        // each draw that takes it: so those draws go as they are onto a surface of their own, with the clear, and
        // only the copy of it onto the target takes the layers. Layers lower down, beneath some of those draws, are
        // folded into a copy of their own.
        auto below = std::make_shared<Folding>();
        below->firstDrawn_ = firstDrawn_;
        below->end_ = lowest;
        below->clear_ = clear_;
        below->into_ = gpu.scratch(target);
        below->plan(gpu, batches, target, false, lowest);
        cover(copy_, target,
              {.program = picture,
               .samplers = {Sampler(*below->into_, {.filter = TextureFilter::Nearest})},
               .blend = Blend::Replace},
              {}, WHITE);
        below_ = std::move(below);
        firstDrawn_ = lowest;
        clear_.reset();
        return;
    }
    if (!clear_) return;
    if (!fold.hasGradient) {
        clear_ = under(fold.above, *clear_);
        return;
    }
    // Nothing but the clear lies beneath, and it cannot take a gradient: a cover in its colour takes its place.
    const auto byte = [](float share) { return static_cast<std::uint8_t>(share * 255 + 0.5F); };
    const Rgba color = *clear_;
    cover(copy_, target, {.program = flat, .blend = Blend::Replace}, {},
          Pixel{byte(color[0]), byte(color[1]), byte(color[2]), byte(color[3])});
    clear_.reset();
}

std::size_t Folding::hidden() const {
    return below_ ? std::max(hidden_, below_->hidden()) : hidden_;
}

Folding Folding::forCopy() const {
    return copy_.batches().empty() ? Folding() : foldingAll(copyFold_, gradient_);
}

Folding Folding::foldingAll(const Fold& fold, const std::optional<LayerGradient>& gradient) {
    Folding folding;
    folding.fold_ = fold;
    folding.gradient_ = gradient;
    return folding;
}

std::optional<LayerGradient> layerGradient(const RadialGradient& gradient) {
    const auto& stops = gradient.stops;
    if (stops.empty() || gradient.radii.x <= 0 || gradient.radii.y <= 0) return std::nullopt;
    LayerGradient layer{.color = {float(gradient.color.r), float(gradient.color.g), float(gradient.color.b), 1},
                        .base = float(stops.front().opacity)};
    std::size_t ramps = 0;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const auto [from, before] = stops[i - 1];
        const auto [to, after] = stops[i];
        if (after == before) continue;
        if (ramps == layer.rises.size()) return std::nullopt;
        // A step is a ramp too steep for any pixel to see.
        layer.starts[ramps] = float(from);
        layer.scales[ramps] = to > from ? float(1 / (to - from)) : 1e6F;
        layer.rises[ramps] = float(after - before);
        ++ramps;
    }
    // From UVs to where the ellipse of the radii lies at distance 1.
    const auto [x, y] = gradient.center;
    const auto [width, height] = gradient.radii;
    layer.toGradient = Transform{1 / width, 0, 0, 1 / height, -x / width, -y / height};
    return layer;
}

int Folding::drawCalls(const DrawList& draws) const {
    int count = static_cast<int>(copy_.batches().size()) + (below_ ? below_->drawCalls(draws) : 0);
    for (std::size_t i = 0; i < draws.batches().size(); ++i) count += isDrawn(i) ? 1 : 0;
    return count;
}

}  // namespace dz::gl
