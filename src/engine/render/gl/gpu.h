#pragma once

#include <map>
#include <unordered_map>

#include "engine/render/gl/kept_mesh.h"
#include "engine/render/gl/picture.h"
#include "engine/render/gl/program.h"

namespace dz::gl {

class Folding;

/// What lives as long as the GL context: programs, the atlas and scratch surfaces. Owned by the Renderer.
class Gpu : public Owner {
public:
    /// `UntintedPicture` stands in for `Picture` where every corner is opaque white; no material asks for it.
    /// `YuvPicture` draws a video's planes: the brightness in the first picture, and the colours, interleaved as
    /// `YuvPicture` holds them, in the second. `Band` is a flat colour that fades out over the pixel beyond `v` of the
    /// middle, its distance across being `u`.
    enum class Plain { Color, Picture, TwoPictures, Mask, UntintedPicture, YuvPicture, Band };

    Gpu();

    /// Compiled on first use.
    const Program& program(const EffectDefinition& effect);
    const Program& program(Plain kernel);
    Picture& pictureOf(Texture& texture);
    /// Starts decoding the texture in the background.
    void prepareAhead(Texture& texture) { pictureOf(texture).prepareAhead(texture, decodings_); }
    DecodingQueue& decodings() { return decodings_; }
    /// The level of detail to draw, for a draw that would like the one given.
    int levelToDraw(Texture& texture, int level);
    /// Whether what is being drawn is replaced in a moment, so that a coarser level will do while a finer one is
    /// decoded. Never so for a canvas or a capture, whose pixels last. Answers what it was before.
    bool setFleeting(bool isFleeting) { return std::exchange(isFleeting_, isFleeting); }
    bool isFleeting() const { return isFleeting_; }
    /// Whether a picture that is not at hand is left out of the draws while the queue decodes it, instead of being
    /// decoded on the spot: so in a frame that is seen, and in a canvas refreshed in one, which waits for its pictures.
    /// Answers what it was before.
    bool setPatient(bool isPatient) { return std::exchange(isPatient_, isPatient); }
    bool isPatient() const { return isPatient_; }
    void noteLeftOut() { ++leftOut_; }
    /// Whether a picture's first handing over to GL, of that many bytes, fits in the frame. GL copies every byte on
    /// the main thread, and a screen being entered brings dozens of pictures at once: so a patient frame hands over
    /// some megabytes at most, always the first picture, and leaves the rest out until the frames after, as it does
    /// those still being decoded. Always so when not patient, and for none.
    bool mayUpload(std::int64_t bytes);
    /// How many draws the frame so far has left their picture out of for want of room to hand it over.
    int uploadsPutOff() const { return uploadsPutOff_; }
    /// The engine's frame in which the last frame was drawn.
    std::int64_t drawnFrame() const { return drawnFrame_; }
    /// How many draws have left their picture out so far.
    int leftOut() const { return leftOut_; }
    Atlas& atlas() { return atlas_; }
    Surface& white() { return *white_; }
    int maxSurfaceSide() const { return maxSurfaceSide_; }

    /// Names an effect that a frame will show later, so that the next frame behind a cover draws its states where
    /// nothing shows, and GL compiles its kernel then rather than in the frame that shows it first.
    void foresee(const EffectDefinition& effect);
    /// Whether frames behind a cover draw, where nothing shows, the states that come after it.
    void setForeseeing(bool isForeseeing) { isForeseeing_ = isForeseeing; }

    /// A surface of that size that nothing else holds, with whatever pixels it had last.
    SurfaceRef scratch(PixelSize size);
    /// How many scratch surfaces the frame so far has made anew.
    int scratchMade() const { return scratchMade_; }

    /// The buffers kept for an object's triangles, made on first use. Freed once the object goes, or after it has not
    /// been drawn for some frames.
    const std::shared_ptr<KeptMesh>& kept(const GeometryRevision& owner);
    /// How many uploads they have taken counts every upload since the Gpu began.
    KeptMeshes keptMeshes() const { return {static_cast<int>(kept_.size()), keptUploads_}; }
    void noteKeptUpload() { ++keptUploads_; }

    /// Draws into a surface, or into the window when there is none, after clearing it when a colour is given.
    void draw(const DrawList& draws, Surface* target, PixelSize size, std::optional<Color> clearColor);

    /// Frees the scratch surfaces that the last frames did without and the decoded levels that have waited too long
    /// to be drawn, and starts counting draw calls and pixels anew.
    void beginFrame();
    /// How many frames have begun.
    std::uint64_t frames() const { return frames_; }
    int drawCalls() const { return drawCalls_; }
    /// Counting them costs time, so it is off at first.
    void countPixels(bool isCounting) { isCountingPixels_ = isCounting; }
    PixelsDrawn pixelsDrawn() const { return pixelsDrawn_; }
    /// The main thread's processor time in clearing targets and handing draws to GL.
    Millis submitTime() const { return submitTime_; }
    /// States of drawing met for the first time in the frame so far, as `Renderer::kernelsCompiled` counts them.
    int kernelsCompiled() const { return kernelsCompiled_; }
    void listBlendedDraws(bool isListing) { isListingBlended_ = isListing; }
    /// Of the frame so far, when listing.
    const std::vector<BlendedDraw>& blendedDraws() const { return blendedDraws_; }

private:
    struct Scratch {
        SurfaceRef surface;
        int idleFrames = 0;
    };
    /// What GL compiles a kernel for: the kernel with its blend, the sampling of its pictures, and the kind of target.
    struct DrawnState {
        const Program* kernel;
        Blend blend;
        std::array<std::optional<Sampling>, 2> samplings;
        bool isWindow;

        bool operator==(const DrawnState&) const = default;
    };

    /// Whether the state is new, which it is no more after.
    bool meet(const Batch& batch, const Program& kernel, bool isWindow);
    /// Draws, where nothing shows, each state that the batches hidden by a cover would take once it goes, each state
    /// that the copies of folded layers take, and those of the effects foreseen, that has not been drawn yet: so that
    /// GL compiles their kernels while the cover is seen instead of in the frames after.
    void warm(const DrawList& draws, const Folding& folding, PixelSize size, bool isWindow);

    /// What lies beneath the layers first, into a surface of its own.
    void submit(const DrawList& draws, const Folding& folding, Surface* target, PixelSize size);
    void listBlended(const DrawList& draws, const Folding& folding, PixelSize target, PixelSize size);

    Atlas atlas_{*this};
    DecodingQueue decodings_;
    SurfaceRef white_;
    std::map<const EffectDefinition*, Program> programs_;
    std::array<std::optional<Program>, 7> plainPrograms_;
    std::vector<Scratch> scratch_;
    StreamBuffers buffers_;
    std::vector<std::weak_ptr<Picture>> pictures_;
    std::unordered_map<const GeometryRevision*, std::shared_ptr<KeptMesh>> kept_;
    int keptUploads_ = 0;
    int maxSurfaceSide_ = 0;
    std::uint64_t frames_ = 0;
    /// The engine's frame at which the decoded levels were last looked over.
    std::int64_t levelsSwept_ = 0;
    int drawCalls_ = 0;
    PixelsDrawn pixelsDrawn_;
    Millis submitTime_{};
    std::vector<DrawnState> drawnStates_;
    /// A state of drawing to be drawn behind the next cover: its kernel over pictures of each kind that it may take, or
    /// over none, at that blend, and in that colour, a tint other than white telling a picture's kernel from its
    /// untinted twin.
    struct Foreseen {
        const Program* kernel;
        Blend blend;
        int pictures;
        Pixel color = WHITE;

        bool operator==(const Foreseen&) const = default;
    };
    std::vector<Foreseen> foreseen_;
    bool isForeseeing_ = true;
    int kernelsCompiled_ = 0;
    bool isListingBlended_ = false;
    bool isCountingPixels_ = false;
    std::vector<BlendedDraw> blendedDraws_;
    bool isFleeting_ = false;
    bool isPatient_ = false;
    int leftOut_ = 0;
    std::int64_t uploadedBytes_ = 0;
    int uploadsPutOff_ = 0;
    std::int64_t drawnFrame_ = 0;
    int scratchMade_ = 0;
};

}  // namespace dz::gl
