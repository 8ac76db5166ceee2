#pragma once

#include "engine/render/gl/atlas.h"
#include "engine/render/gl/coverage.h"
#include "engine/render/gl/decoding.h"
#include "engine/render/gl/draw_list.h"

namespace dz::gl {

/// Where a texture's pixels are for one draw.
struct Source {
    Surface* surface;
    /// The texture's place on the surface.
    Rect uv;
    const Coverage* coverage;
};

/// A Texture as GL holds it; owned by that texture.
///
/// Pictures are drawn for a screen much finer than most windows. So the renderer picks a level of detail for each
/// draw, each level half the size of the one before, and only the levels in use are uploaded. That looks as good as
/// mipmaps, at a fraction of their memory and their cost per pixel, and leaves no seams in kernels that tile.
class Picture {
public:
    explicit Picture(const Owner& context) : context_(context) {}

    /// False once the GL context that it was made for is gone.
    bool isValid() const { return static_cast<bool>(context_); }

    /// The coarsest level that still has a texel for every pixel, give or take rounding.
    static int levelFor(double texelsPerPixel);
    /// Without an atlas the source has a surface to itself.
    Source source(const Texture& texture, int level, Atlas* atlas);

    /// Has the texture decoded ahead of its first draw, unless that has been seen to. A large picture is decoded one
    /// level coarser than its own size, a quarter of the memory, which stands in until a finer level is drawn.
    void prepareAhead(const Texture& texture, DecodingQueue& queue);
    /// The level, if it can be had without holding the frame up. Otherwise, while the queue decodes it, the next
    /// coarser one stands in for it if that is at hand, or else the nearest finer one that GL holds.
    int levelAtHand(const Texture& texture, int level, DecodingQueue& queue);
    /// Whether the level can be drawn without holding the frame up. When not, the queue decodes it meanwhile, and
    /// `nothing()` is drawn in its place. A texture that is not encoded is always at hand: its pixels are.
    bool isAtHand(const Texture& texture, int level, DecodingQueue& queue);
    /// The bytes that GL takes in when the level, which is at hand, is drawn: none once any level of the picture has
    /// been, so that a picture once shown never goes missing while a finer level of it goes in.
    std::int64_t firstUploadBytes(const Texture& texture, int level) const;
    /// A clear source that leaves out what it is drawn on.
    Source nothing();
    /// Frees the levels decoded before that frame that have not been drawn since: GL holds what is drawn, and a
    /// level that is wanted later is decoded anew.
    void dropUndrawnLevels(std::int64_t decodedBefore);

    /// A canvas has one level, which is drawn, not decoded.
    ///
    /// Once its pixels have stayed the same for a frame, they are copied onto a surface that is never drawn into,
    /// and the one that was drawn into is let go: the software GL hands its threads the work so far whenever a draw
    /// takes up another surface that has been drawn into, which with many canvases on the screen costs more than
    /// the rest of handing a frame over. Drawn into again, the canvas gets a target anew, with its pixels.
    struct Drawing {
        /// What the canvas is drawn into, while it changes.
        SurfaceRef target;
        /// Its pixels once they have settled.
        SurfaceRef settled;
        Coverage coverage;
        /// The draws that made all of its present pixels, when those are known.
        std::optional<DrawList> draws;
        Color background;
        /// The frame in which it was last drawn into.
        std::uint64_t drawnInFrame = 0;

        Surface* pixels() const { return settled ? settled.get() : target.get(); }
    };
    Drawing drawing;

    /// A stream has one level too, which takes each new picture in place.
    struct Streamed {
        /// The pixels, or the brightness of colour planes.
        SurfaceRef surface;
        /// The colours of colour planes.
        SurfaceRef chroma;
        Coverage coverage;
        std::uint64_t revision = 0;
        /// Colour planes turned into colours, for a draw whose kernel takes no planes, and which picture they are of.
        SurfaceRef colors;
        std::uint64_t colorsRevision = 0;
    };
    Streamed streamed;

private:
    struct Level {
        /// Kept until uploaded, or for good when small enough for the atlas.
        Bitmap pixels;
        std::optional<Coverage> coverage;
        SurfaceRef surface;
        Atlas::Slot slot;
        /// When its pixels were decoded.
        std::int64_t decodedIn = 0;

        bool isPrepared() const { return surface || !pixels.isEmpty(); }
        bool isUploaded() const { return surface || slot.page; }
    };

    std::optional<int> standInFor(int level) const;
    void prepare(const Texture& texture, int level);
    void enqueue(const Texture& texture, int level, DecodingQueue& queue);
    void adopt(Decoding& decoding);

    Handle<const Owner> context_;
    std::array<Level, LEVEL_COUNT> levels_;
    std::shared_ptr<Decoding> ahead_;
    SurfaceRef clear_;
};

}  // namespace dz::gl
