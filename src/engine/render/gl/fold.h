#pragma once

#include "engine/render/gl/draw_list.h"

namespace dz::gl {

class Gpu;

/// A premultiplied colour, each component in 0..1.
using Rgba = std::array<float, 4>;

/// A translucent picture over the whole target: premultiplied, its tint times the picture.
struct FoldPicture {
    Sampler picture;
    Rgba tint{};
    /// From the place of a fragment, as GL gives it, to the picture's UVs.
    Transform fragmentToUv;
};

/// What translucent layers over the whole target, which are left out, do to a draw beneath them, applied to its
/// colour at the end of its kernel. A layer takes a premultiplied colour x beneath it to (1 - layer.a) x + layer x.a:
/// for a draw with the normal blend or none, and for the clear, that gives what blending the layer over the result
/// does wherever the target is opaque. Flat layers next to one another compose into one.
struct Fold {
    /// The flat layers over the picture, or over the draw when there is no picture.
    Rgba above{};
    /// The flat layers between the draw and the picture.
    Rgba beneath{};
    bool hasPicture = false;

    bool operator==(const Fold&) const = default;
};

/// The layer x' that `fold` makes of x.
Rgba under(const Rgba& layer, const Rgba& x);

/// How the draws of one target are submitted once the translucent layers over the whole of it have been folded into
/// what lies beneath them, and what an opaque draw over the whole of it hides has been left out.
class Folding {
public:
    /// Nothing folded: every batch as it is.
    Folding() = default;
    /// The target is cleared with that colour first, or not at all.
    Folding(Gpu& gpu, const DrawList& draws, PixelSize target, bool isWindow, std::optional<Color> clearColor);

    bool isDrawn(std::size_t batch) const { return batch >= firstDrawn_ && !isLeftOut(batch); }
    /// Null when nothing is folded into it.
    const Fold* foldOf(std::size_t batch) const {
        return batch < foldOf_.size() && foldOf_[batch] >= 0 ? &folds_[foldOf_[batch]] : nullptr;
    }
    const std::optional<FoldPicture>& picture() const { return picture_; }
    /// What to clear the target with, premultiplied; nothing when it need not be cleared.
    const std::optional<Rgba>& clear() const { return clear_; }
    /// Where the folds take in a picture, the clear cannot take them: the target is then covered instead, with the
    /// clear colour, by the draw that this answers. Empty when there is no need.
    const DrawList& clearCover() const { return clearCover_; }
    /// The folding for `clearCover`.
    Folding forClearCover() const;
    /// Draw calls, the cover's included.
    int drawCalls(const DrawList& draws) const;

private:
    bool isLeftOut(std::size_t batch) const { return batch < leftOut_.size() && leftOut_[batch]; }

    std::size_t firstDrawn_ = 0;
    std::vector<bool> leftOut_;
    std::vector<int> foldOf_;
    std::vector<Fold> folds_;
    std::optional<FoldPicture> picture_;
    std::optional<Rgba> clear_;
    DrawList clearCover_;
};

/// Whether a layer over the whole target, drawn next, could be folded into the draws recorded so far, as long as the
/// target is cleared with an opaque colour.
bool mayFoldOver(const DrawList& draws, PixelSize target);

}  // namespace dz::gl
