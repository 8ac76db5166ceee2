#pragma once

#include "engine/render/gl/draw_list.h"

namespace dz::gl {

class Gpu;

/// A premultiplied colour, each component in 0..1.
using Rgba = std::array<float, 4>;

/// What translucent layers over the whole target, which are left out, do to a draw beneath them, applied to its
/// colour at the end of its kernel. A layer takes a premultiplied colour x beneath it to (1 - layer.a) x + layer x.a:
/// for a draw with the normal blend or none, and for the clear, that gives what blending the layer over the result
/// does wherever the target is opaque. Flat layers next to one another compose into one.
struct Fold {
    /// The flat layers over the gradient, or over the draw when there is no gradient.
    Rgba above{};
    /// The flat layers between the draw and the gradient.
    Rgba beneath{};
    bool hasGradient = false;

    bool operator==(const Fold&) const = default;
};

/// The layer x' that `fold` makes of x.
Rgba under(const Rgba& layer, const Rgba& x);

/// How the draws of one target are submitted once the translucent layers over the whole of it have been folded into
/// what lies beneath them, and what an opaque draw over the whole of it hides has been left out. What lies beneath the
/// layers is drawn first, as it is, onto a surface of its own, and only the copy of that onto the target takes them.
class Folding {
public:
    /// Nothing folded: every batch as it is.
    Folding() = default;
    /// The target is cleared with that colour first, or not at all.
    Folding(Gpu& gpu, const DrawList& draws, PixelSize target, bool isWindow, std::optional<Color> clearColor);

    /// Every batch takes the fold.
    static Folding foldingAll(const Fold& fold, const std::optional<LayerGradient>& gradient);

    /// How many batches, from the first, a cover or an opaque layer hides.
    std::size_t hidden() const;
    /// Into the target.
    bool isDrawn(std::size_t batch) const { return batch >= firstDrawn_ && batch < end_ && !isLeftOut(batch); }
    /// Null when nothing is folded into it.
    const Fold* foldOf(std::size_t /*batch*/) const { return fold_ ? &*fold_ : nullptr; }
    /// The gradient that the folds take in, tinted, and taking the place of a fragment as GL gives it.
    const std::optional<LayerGradient>& gradient() const { return gradient_; }
    /// What to clear the target with, premultiplied; nothing when it need not be cleared.
    const std::optional<Rgba>& clear() const { return clear_; }
    /// The draws beneath the layers, drawn first, as planned there, into its `into` and copied onto the target by
    /// `copy`, which takes the layers. Null when none lie beneath.
    const Folding* below() const { return below_.get(); }
    /// What the draws go into: null for the target itself.
    Surface* into() const { return into_.get(); }
    /// What takes the place of all that lies beneath the layers: the copy, or where nothing but the clear lies beneath
    /// a gradient, which the clear cannot take, a cover in the clear colour. Drawn before the rest, with `forCopy`.
    /// Empty when there is no need.
    const DrawList& copy() const { return copy_; }
    Folding forCopy() const;
    /// Draw calls, the copy's and those beneath included.
    int drawCalls(const DrawList& draws) const;

private:
    /// The layers over the batches from the first drawn to `end`, and beneath them, in turn, what lies beneath those.
    void plan(Gpu& gpu, std::span<const Batch> batches, PixelSize target, bool isWindow, std::size_t end);
    bool isLeftOut(std::size_t batch) const { return batch < leftOut_.size() && leftOut_[batch]; }

    std::size_t firstDrawn_ = 0;
    std::size_t hidden_ = 0;
    std::size_t end_ = SIZE_MAX;
    std::vector<bool> leftOut_;
    /// Into every batch, as into a copy.
    std::optional<Fold> fold_;
    std::optional<LayerGradient> gradient_;
    std::optional<Rgba> clear_;
    std::shared_ptr<const Folding> below_;
    SurfaceRef into_;
    DrawList copy_;
    Fold copyFold_;
};

/// Whether a layer over the whole target, drawn next, could be folded into the draws recorded so far, as long as the
/// target is cleared with an opaque colour.
bool mayFoldOver(const DrawList& draws, PixelSize target);

/// The gradient as the folds work it out, taking a place in the picture's UVs; nothing where it has more ramps than
/// they take.
std::optional<LayerGradient> layerGradient(const RadialGradient& gradient);

}  // namespace dz::gl
