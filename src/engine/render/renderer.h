#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/millis.h"
#include "engine/core/rect.h"
#include "engine/render/bitmap.h"

namespace dz {

class DisplayObject;
class Window;
struct EffectDefinition;

/// The pixels that a frame's draws cover, counted from the triangles submitted, each clipped to its target: with
/// blending and without. A target cleared counts as neither.
struct PixelsDrawn {
    double blended = 0;
    double opaque = 0;

    PixelsDrawn& operator+=(const PixelsDrawn& other) {
        blended += other.blended;
        opaque += other.opaque;
        return *this;
    }
};

/// The meshes whose triangles GL keeps in buffers of their own between frames.
struct KeptMeshes {
    /// Now.
    int held = 0;
    /// So far, of the vertices of a new mesh or of one whose triangles or colours changed.
    int uploads = 0;
};

/// A draw call that blended, as a developer lists the costliest of a frame.
struct BlendedDraw {
    double pixels = 0;
    /// The kernel's name.
    std::string kernel;
    /// Of the picture that it samples first; none for a plain colour.
    PixelSize picture;
    Rect bounds;
    /// Of the surface drawn into; none for the screen.
    PixelSize target;
};

struct CaptureOptions {
    /// The part of the stage to capture; the object's content bounds when absent.
    std::optional<Rect> area;
    /// The screen's when absent.
    std::optional<double> pixelsPerUnit;
    Color background{0, 0, 0, 0};
};

/// Draws the stage, the canvases and single objects with OpenGL ES. Owned by the Engine. Stepping the engine draws
/// nothing, and GL is not touched until a picture is asked for; with no window by then, it is drawn off screen.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws into this window from now on. Call it before anything has been drawn.
    void useWindow(std::unique_ptr<Window> window);

    /// Null while drawing off screen.
    Window* window() const;

    /// Brings the canvases up to date and draws the stage. Off screen, it returns once the pixels are there.
    void drawFrame();
    /// Of the last frame, canvases and effect passes included.
    int drawCalls() const;
    /// Whether each frame counts the pixels that its draws cover, which costs time; off at first.
    void countPixels(bool isCounting);
    /// Of the last frame, when counting.
    PixelsDrawn pixelsDrawn() const;
    /// Of the last frame: the main thread's processor time in clearing targets and handing their draws to GL, which
    /// leaves out what it waits for.
    Millis submitTime() const;
    /// Of the last frame: how many states of drawing it met for the first time, each a kernel that GL compiles then for
    /// that blend, sampling and kind of target. Frames behind a cover draw every state that it hides, and those that
    /// folding its layers away will take, unseen.
    int kernelsCompiled() const;
    KeptMeshes keptMeshes() const;
    /// Of the last frame: how many draws left out a picture that had been decoded because the frame had handed over
    /// as much as it may to GL; the frames after take them in. A curtain stays until a frame puts none off. None when
    /// no frame has been drawn for the last few of the engine's frames.
    int uploadsPutOff() const;
    /// Of the last frame: how many surfaces it made anew to draw into off the screen, such as the one that what lies
    /// beneath translucent layers over the whole screen is drawn onto.
    int surfacesMade() const;
    /// Whether each frame lists its blended draws, which costs time; off at first.
    void listBlendedDraws(bool isListing);
    /// Of the last frame, when listing.
    std::vector<BlendedDraw> blendedDraws() const;
    /// On a repeatable engine, waits for the pictures that the next frame takes up from the decoding threads, so that
    /// the frame itself does not. A stepped clock calls it between frames.
    void awaitDecodings();

    /// What the screen shows now.
    Bitmap captureScreen();
    /// The object as it lies on the stage, whether on screen or not and whatever clips or hides its ancestors, with
    /// straight alpha. Empty when there is no area, or too large a one.
    std::optional<Bitmap> capture(const DisplayObject& object, const CaptureOptions& options = {});
    /// Captures the object into a PNG file.
    [[nodiscard]] bool save(const DisplayObject& object, const std::filesystem::path& file,
                            const CaptureOptions& options = {});

    /// Compiles an effect ahead of its first use. Throws when it does not compile.
    void compile(const EffectDefinition& effect);

    /// Names an effect that the screen will show later, though nothing shows it yet: the next frame behind a cover
    /// draws it where nothing shows, so that GL compiles its kernel then rather than in the first frame that shows it.
    void foresee(std::string_view effectId);
    /// Whether the frames behind a cover draw, where nothing shows, the states that come after it: those of what it
    /// hides, of the copies of layers folded while a cover fades, of the plain kernels that every screen comes to and
    /// of the effects foreseen. On at first. A cover that hides a screen still being built, and lingers over it once it
    /// is there, turns it off until then: compiled while the screen is built, they would only put it off.
    void setForeseeing(bool isForeseeing);

    /// What shows where nothing is drawn; black at first.
    void setBackground(Color color) { background_ = color; }

private:
    struct Backend;
    Backend& backend();
    void refreshCanvases();
    void drawStage(bool toWindow);

    Color background_{0, 0, 0, 1};
    bool isListingBlended_ = false;
    bool isCountingPixels_ = false;
    std::unique_ptr<Backend> backend_;
};

Renderer& renderer();

}  // namespace dz
