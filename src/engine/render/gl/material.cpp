/*
 * Turns a Paint and the Usage of one draw into the program, samplers, blend, UV transform and
 * vertex colours that the draw needs. An effect made of nodes goes through useGraph, which samples
 * the finished result of the graph; other paints with pictures or an effect go through
 * usePictures, which works out the detail wanted and whether the picture is read in place. Both
 * get their surfaces from sourceOf, which refreshes canvases and streams and asks the Gpu's
 * Picture for the rest. A plain paint also has a Key, by which its material can be shared.
 */
#include "engine/render/gl/material.h"

#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/gl/offscreen.h"
#include "engine/render/stream_texture.h"

namespace dz::gl {
namespace {

bool isSmooth(const Texture& texture) {
    return texture.sampling().filter == TextureFilter::Linear;
}

/// Before what is at hand is considered.
int levelWanted(const Gpu& gpu, const Texture& texture, double uvsPerPixel) {
    const auto [width, height] = texture.pixelSize();
    // The argument is texels per pixel, by the geometric mean of the sides: 1024 by 256 texels at
    // 1/128 UVs per pixel give 512 / 128 = 4. The loop then raises the level, smooth or not, until
    // the longer side fits: with a limit of 4096, a side of 10000 ends at level 2, as 4096 << 1 is
    // only 8192.
    int level = isSmooth(texture) ? Picture::levelFor(uvsPerPixel * std::sqrt(1.0 * width * height)) : 0;
    while (std::max(width, height) > gpu.maxSurfaceSide() << level) ++level;
    return level;
}

/// As the first picture's source is chosen in usePictures.
int levelWanted(const Gpu& gpu, const Texture& texture, const Rect& region, double uvsPerPixel) {
    // A region half as wide and half as high halves the reach within the picture, so 1/128 across
    // the object counts as 1/256 here.
    return levelWanted(gpu, texture, uvsPerPixel * Transform::onto(region).meanScale());
}

// Key has no field for these four, so two paints that differ only in one of them would seem alike
// if they were given keys.
bool isPlain(const Paint& paint) {
    return !paint.effect && !paint.gradient && !paint.secondPicture && !paint.uvTransform;
}

/// What the planes' kernel reads: the brightness, then the colours. They are read only in place, and clamped at their
/// edges.
std::array<Sampler, 2> planeSamplers(const StreamTexture& stream, const Picture::Streamed& streamed) {
    const Sampling sampling{.filter = stream.sampling().filter};
    return {Sampler(*streamed.surface, sampling), Sampler(*streamed.chroma, sampling)};
}

/// Colour planes turned into colours by the planes' kernel, once for each picture.
Surface& colorsOf(Gpu& gpu, const StreamTexture& stream, Picture::Streamed& streamed) {
    // The planes must have been written before this, as refresh does, because the revision noted
    // below marks the colours as made from the stream's present picture.
    if (streamed.colors && streamed.colorsRevision == stream.revision()) return *streamed.colors;
    if (!streamed.colors) streamed.colors = std::make_shared<Surface>(gpu, stream.pixelSize());
    DrawList draws;
    cover(draws, stream.pixelSize(),
          {.program = &gpu.program(Gpu::Plain::YuvPicture),
           .samplers = planeSamplers(stream, streamed),
           .blend = Blend::Replace},
          {}, WHITE);
    gpu.draw(draws, streamed.colors.get(), stream.pixelSize(), std::nullopt);
    streamed.colorsRevision = stream.revision();
    return *streamed.colors;
}

/// Uploads the stream's latest picture, once. Colour planes are handed over as they are where the kernel takes them,
/// and turned into colours first where it does not.
Source refresh(Gpu& gpu, StreamTexture& stream, bool takesPlanes) {
    Picture::Streamed& streamed = gpu.pictureOf(stream).streamed;
    // The surfaces are made once and then written in place whenever the stream's revision has
    // moved on, so a picture that is drawn several times is uploaded once.
    if (!streamed.surface) {
        if (stream.hasPlanes()) {
            streamed.surface = std::make_shared<Surface>(gpu, stream.planes().luma());
            streamed.chroma = std::make_shared<Surface>(gpu, stream.planes().chroma());
        } else {
            streamed.surface = std::make_shared<Surface>(gpu, stream.pixelSize(), stream.picture().data());
        }
        streamed.coverage.isOpaque = stream.isOpaque();
        streamed.revision = stream.revision();
    } else if (streamed.revision != stream.revision()) {
        if (stream.hasPlanes()) {
            streamed.surface->write(stream.planes().luma());
            streamed.chroma->write(stream.planes().chroma());
        } else {
            streamed.surface->write(0, 0, stream.picture());
        }
        streamed.revision = stream.revision();
    }
    Surface& surface = stream.hasPlanes() && !takesPlanes ? colorsOf(gpu, stream, streamed) : *streamed.surface;
    return {&surface, UNIT_SQUARE, &streamed.coverage};
}

/// Whether the texture is a stream of colour planes, which a draw can take as they are.
bool hasPlanes(Texture& texture) {
    const StreamTexture* stream = texture.asStream();
    return stream && stream->hasPlanes();
}

// A uvsPerPixel of 0, as useGraph passes, skips both levelToDraw and the leaving out below, so a
// graph goes straight to the picture's source.
Source sourceOf(Gpu& gpu, Texture& texture, double uvsPerPixel, bool mayShareSurface, bool takesPlanes = false) {
    if (Canvas* canvas = texture.asCanvas()) return refresh(gpu, *canvas);
    if (StreamTexture* stream = texture.asStream()) return refresh(gpu, *stream, takesPlanes);
    int level = levelWanted(gpu, texture, uvsPerPixel);
    Picture& picture = gpu.pictureOf(texture);
    if (isSmooth(texture) && uvsPerPixel > 0) level = gpu.levelToDraw(texture, level);
    // Nothing is decoded in a frame that is seen: the picture shows once the queue has decoded it, and once the frame
    // has room to hand it over to GL.
    if (gpu.isPatient() && uvsPerPixel > 0 &&
        (!picture.isAtHand(texture, level, gpu.decodings()) ||
         !gpu.mayUpload(picture.firstUploadBytes(texture, level)))) {
        // Canvases depend on this count: their refresh compares it before and after recording, and
        // puts the request back if a picture was left out.
        gpu.noteLeftOut();
        return picture.nothing();
    }
    // In a shared surface, a UV beyond the picture's own region would read its neighbours, so the
    // atlas is offered only to draws that stay inside and use the default sampling.
    Atlas* atlas = mayShareSurface && texture.sampling() == Sampling() ? &gpu.atlas() : nullptr;
    return picture.source(texture, level, atlas);
}

bool liesInUnitSquare(const Rect& uv) {
    // Uniting leaves the larger square unchanged only if uv lies within it. The margin forgives
    // rounding: an edge at 1.0000005 passes, one at 1.01 does not.
    return UNIT_SQUARE.grown(1e-6).united(uv) == UNIT_SQUARE.grown(1e-6);
}

Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

Pixel premultiplied(Color color) {
    // Adding 0.5 before the cut to an integer rounds to the nearest byte: 0.5 gives 127.5 + 0.5 =
    // 128. Shares that are zero, negative or not a number become 0, and those above 1 become 255.
    const auto byte = [](double share) {
        return static_cast<std::uint8_t>(share > 0 ? std::min(share, 1.0) * 255 + 0.5 : 0);
    };
    // Capped before it multiplies, so that an alpha of 2 does not brighten the colour.
    const double alpha = std::min(color.a, 1.0);
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(alpha)};
}

// With a gradient, the paint's own colour is left out and the tint carries just the draw's alpha.
// Only a pointer to the gradient is kept, so the gradient must outlive the material. color_ is
// worked out from tint_ and has to stay declared after it.
Material::Material(Gpu& gpu, const Paint& paint, const Usage& usage)
    : tint_(paint.gradient ? Color().withAlpha(usage.alpha) : paint.color.withAlpha(paint.color.a * usage.alpha)),
      gradient_(paint.gradient.get()),
      color_(premultiplied(tint_)) {
    // The cast relies on both enums giving their modes the same numbers.
    state.blend = static_cast<Blend>(paint.blendMode);
    if (paint.picture.texture) toSurface = Transform::onto(paint.picture.uv);
    // The right-hand transform applies first: the object's UVs are moved, and then mapped onto the
    // picture's region.
    if (paint.uvTransform) toSurface = toSurface * *paint.uvTransform;

    const EffectDefinition* effect = paint.effect ? &paint.effect->definition() : nullptr;
    // Returning early leaves values empty and keepsOpacity false, as the nodes have already
    // consumed the effect's values.
    if (effect && !effect->nodes.empty()) {
        useGraph(gpu, paint);
        return;
    }

    using Plain = Gpu::Plain;
    // A second picture decides even without a first, whose sampler then stays white.
    const Plain plain = paint.secondPicture     ? Plain::TwoPictures
                        : paint.picture.texture ? Plain::Picture
                                                : Plain::Color;
    state.program = effect ? &gpu.program(*effect) : &gpu.program(plain);
    if (effect || plain != Plain::Color) usePictures(gpu, paint, usage, effect);
    if (effect) values = paint.effect->values();
    // Comes after usePictures, which may have changed the program.
    if (state.program->readsTime()) state.seconds = toSeconds(engine().now());

    // The tint is judged after rounding, so an alpha of 0.999 counts as opaque. Both ends of the
    // gradient are enough to check, since no alpha between them is lower than the lesser one.
    const bool hasOpaqueColor = color_.a == 255 && (!gradient_ || std::min(gradient_->from.a, gradient_->to.a) >= 1);
    keepsOpacity =
        hasOpaqueColor && state.blend == Blend::Normal && !paint.secondPicture && (!effect || effect->keepsOpacity);
}

std::optional<Material::Key> Material::keyOf(const Gpu& gpu, const Paint& paint, const Usage& usage) {
    if (!isPlain(paint)) return std::nullopt;
    const Texture* picture = paint.picture.texture.get();
    return Key{.picture = picture,
               .uv = paint.picture.uv,
               .color = paint.color,
               .blendMode = paint.blendMode,
               .alpha = usage.alpha,
               .staysInUnitSquare = usage.staysInUnitSquare,
               .level = picture ? levelWanted(gpu, *picture, paint.picture.uv, usage.uvsPerPixel) : 0,
               .uvsPerPixel = usage.uvsPerPixel};
}

bool Material::Key::fits(const Gpu& gpu, const Paint& paint, const Usage& usage) const {
    const bool isAlike = isPlain(paint) && paint.picture.texture.get() == picture && paint.picture.uv == uv &&
                         paint.color == color && paint.blendMode == blendMode && usage.alpha == alpha &&
                         usage.staysInUnitSquare == staysInUnitSquare;
    // The stored picture is read only once isAlike has shown it to be the paint's own texture,
    // which is therefore alive. A different reach still fits if it asks for the same level.
    return isAlike &&
           (!picture || usage.uvsPerPixel == uvsPerPixel || levelWanted(gpu, *picture, uv, usage.uvsPerPixel) == level);
}

void Material::usePictures(Gpu& gpu, const Paint& paint, const Usage& usage, const EffectDefinition* effect) {
    Texture* first = paint.picture.texture.get();
    Texture* second = paint.secondPicture.get();
    // Measured before the source's region is added to toSurface below, so it is in UVs of the
    // whole picture.
    const double uvsPerPixel = usage.uvsPerPixel * toSurface.meanScale();
    const Vec2 repeats = effect && effect->repeats ? effect->repeats(*paint.effect) : Vec2{1, 1};
    // Repeating 4 by 4 times makes each pixel reach sqrt(16) = 4 times as far. The absolute value
    // allows for a negative repeat.
    const double tiledUvsPerPixel = effect ? uvsPerPixel * std::sqrt(std::abs(repeats.x * repeats.y)) : uvsPerPixel;

    // These kernels may read two pictures, so whichever is missing reads as white.
    if (effect || second) state.samplers = {gpu.white(), gpu.white()};
    if (state.program->readsTexelSize()) {
        const PixelSize size = first ? first->pixelSize() : PixelSize{1, 1};
        state.texelSize = {1.0 / size.width, 1.0 / size.height};
    }
    // Only the first picture's region goes into toSurface, so the second needs a surface to
    // itself. For the same reason the first does not share one when there is a second.
    if (second) state.samplers[1] = {*sourceOf(gpu, *second, tiledUvsPerPixel, false).surface, second->sampling()};
    if (!first) return;

    const bool readsInPlace = (!effect || effect->keepsSilhouette) && !paint.uvTransform && usage.staysInUnitSquare &&
                              liesInUnitSquare(paint.picture.uv);
    const bool mayShareSurface = readsInPlace && !second && !(effect && effect->repeats);
    // The planes' kernel reads them only in place, and clamps at their edges. It costs more for each pixel than a
    // picture of colours, so a draw that covers as many pixels as the picture has, or more, has them turned into
    // colours once for each picture instead.
    const double texelsPerPixel = uvsPerPixel * std::sqrt(1.0 * first->pixelSize().width * first->pixelSize().height);
    // For a picture of 1280 by 720, whose mean side is 960, a reach of 1/480 gives 2 texels per
    // pixel and takes the planes; a reach of 1/960 gives 1 and takes the colours.
    const bool takesPlanes = readsInPlace && !effect && !second && hasPlanes(*first) && texelsPerPixel > 1;
    const Source source = sourceOf(gpu, *first, second ? uvsPerPixel : tiledUvsPerPixel, mayShareSurface, takesPlanes);
    state.samplers[0] = {*source.surface, first->sampling()};
    // sourceOf has to run first, since it makes and fills the two surfaces sampled here.
    if (takesPlanes) {
        state.program = &gpu.program(Gpu::Plain::YuvPicture);
        state.samplers = planeSamplers(*first->asStream(), gpu.pictureOf(*first).streamed);
    }
    // Applied last to a UV: if the source lies between 0.5 and 0.75 of its surface, a picture UV
    // of 1 lands on 0.75.
    toSurface = Transform::onto(source.uv) * toSurface;
    hasOpaquePicture = source.coverage->isOpaque;
    if (readsInPlace && first->sampling() == Sampling()) coverage = source.coverage;
}

// The nodes have applied the colour scale, so their result is drawn as it is.
void Material::useGraph(Gpu& gpu, const Paint& paint) {
    const auto inputOf = [&](const TextureRef& texture) {
        return texture ? Sampler(*sourceOf(gpu, *texture, 0, false).surface, texture->sampling())
                       : Sampler(gpu.white());
    };
    // Needs color_ as the paint gave it, so the reset to the default tint has to follow. A
    // gradient is not reset, and still colours the result through colorAt.
    Surface& result =
        runGraph(gpu, *paint.effect, {inputOf(paint.picture.texture), inputOf(paint.secondPicture)}, color_);
    state.program = &gpu.program(Gpu::Plain::Picture);
    state.samplers[0] = result;
    hasOpaquePicture = false;
    tint_ = {};
    color_ = premultiplied(tint_);
}

bool Material::VertexLook::operator==(const VertexLook& other) const {
    const auto gradientsAlike = [](const Gradient& a, const Gradient& b) {
        return a.from == b.from && a.to == b.to && a.direction == b.direction;
    };
    return toSurface == other.toSurface && tint == other.tint && gradient.has_value() == other.gradient.has_value() &&
           (!gradient || gradientsAlike(*gradient, *other.gradient));
}

Material::VertexLook Material::vertexLook() const {
    // The gradient is copied because a KeptMesh holds on to the look after the material, and its
    // pointer, may have gone.
    return {.toSurface = toSurface,
            .tint = tint_,
            .gradient = gradient_ ? std::optional<Gradient>(*gradient_) : std::nullopt};
}

Color Material::straightColorAt(Vec2 uv) const {
    if (!gradient_) return tint_;
    // Indexed by the direction's number, so the order must match that enum. For number 3, a point
    // at x = 0.25 is a quarter of the way from one colour to the other.
    const double shares[] = {uv.y, 1 - uv.y, 1 - uv.x, uv.x};
    const double t = shares[static_cast<int>(gradient_->direction)];
    const Color from = gradient_->from, to = gradient_->to;
    return times(tint_, {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
                         std::lerp(from.a, to.a, t)});
}

Pixel Material::gradientAt(Vec2 uv) const {
    return premultiplied(straightColorAt(uv));
}

Pixel Material::colorAt(Vec2 uv, Color factor) const {
    // The factor scales alpha as well, so it has to be applied before premultiplying.
    return premultiplied(times(straightColorAt(uv), factor));
}

}  // namespace dz::gl
