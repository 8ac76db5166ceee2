#pragma once

#include <algorithm>

#include "engine/render/gl/draw_list.h"
#include "engine/render/paint.h"

namespace dz::gl {

class Gpu;
struct Coverage;

/// What a draw tells about itself, so that its paint can be made ready for it.
struct Usage {
    /// How far one pixel reaches in UVs, averaged over both axes.
    double uvsPerPixel = 0;
    bool staysInUnitSquare = true;
    double alpha = 1;
};

/// A Paint made ready for one draw: textures uploaded, canvases up to date, effect graphs run.
struct Material {
    /// What a material for a plain paint depends on: one without an effect, a gradient, a second picture or moved UVs.
    /// Draws with the same key may share one material, as long as the surfaces that it samples stay as they are.
    struct Key {
        const Texture* picture;
        Rect uv;
        Color color;
        BlendMode blendMode;
        double alpha;
        bool staysInUnitSquare;
        /// The level of detail asked of the picture, for a draw that reached that far in UVs with each pixel.
        int level;
        double uvsPerPixel;

        /// Whether a draw of the paint would get this key, but for the UVs per pixel that it is worked out from.
        /// Quicker than making its key.
        bool fits(const Gpu& gpu, const Paint& paint, const Usage& usage) const;
    };

    Material(Gpu& gpu, const Paint& paint, const Usage& usage);

    /// Empty for a paint that is not plain.
    static std::optional<Key> keyOf(const Gpu& gpu, const Paint& paint, const Usage& usage);
    /// Whether the surfaces that it samples have not been drawn into since it was made.
    bool isCurrent() const {
        return std::ranges::all_of(state.samplers, [](const Sampler& sampler) {
            return !sampler.surface || sampler.surface->revision() == sampler.revision;
        });
    }

    /// What the UVs and colours of its vertices are worked out from, besides the object's UVs.
    struct VertexLook {
        Transform toSurface;
        Color tint;
        std::optional<Gradient> gradient;

        bool operator==(const VertexLook& other) const;
    };
    VertexLook vertexLook() const;

    /// Premultiplied, at a point of the object's UV square.
    Pixel colorAt(Vec2 uv) const { return gradient_ ? gradientAt(uv) : color_; }
    Pixel colorAt(Vec2 uv, Color factor) const;

    /// All but the clip and the transform.
    DrawState state;
    std::span<const EffectValue> values;
    /// From the object's UVs to those that the kernel gets.
    Transform toSurface;
    /// Of the first picture, when what is clear in it is clear in the result and the UVs are not turned or moved.
    const Coverage* coverage = nullptr;
    /// Whether the result is opaque wherever the first picture is, and drawn with the normal blend.
    bool keepsOpacity = false;
    bool hasOpaquePicture = true;

private:
    void usePictures(Gpu& gpu, const Paint& paint, const Usage& usage, const EffectDefinition* effect);
    void useGraph(Gpu& gpu, const Paint& paint);
    Color straightColorAt(Vec2 uv) const;
    Pixel gradientAt(Vec2 uv) const;

    Color tint_;
    const Gradient* gradient_;
    Pixel color_;
};

Pixel premultiplied(Color color);

}  // namespace dz::gl
