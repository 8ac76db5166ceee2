/*
 * Draws the stage, its canvases and single objects through one Gpu, held in a Backend that is made
 * the first time something needs it. A frame or a capture sets the Gpu's fleeting and patient
 * modes, refreshes the stale canvases, records a draw list with a Pass and only then submits it,
 * to the window or to a surface that is read back. The counters merely look at the Backend:
 * without one they answer zero or an empty value, so asking for figures never opens a window or
 * touches GL.
 */
#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include "engine/display/group.h"
#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/gl/offscreen.h"
#include "engine/render/gl/pass.h"
#include "engine/render/texture_cache.h"
#include "engine/window/window.h"

namespace dz {

// `drawStage` unpacks these members by position, so a member added, removed or moved here has to
// be matched there.
struct Renderer::Backend {
    explicit Backend(std::unique_ptr<Window> window) : window(std::move(window)) {}

    // Declared first, so it is built before the GL state and destroyed after it.
    std::unique_ptr<Window> window;
    gl::Gpu gpu;
    gl::DrawList screenDraws;
    /// Stands in for the window when there is none, and when the screen is captured.
    gl::SurfaceRef screen;
};

Renderer& renderer() {
    return engine().service<Renderer>();
}

Renderer::Renderer() = default;

// Defined here because `Backend` is complete only in this file, which the unique pointer needs in
// order to delete it.
Renderer::~Renderer() = default;

void Renderer::useWindow(std::unique_ptr<Window> window) {
    // Whatever goes through `backend()` has already opened an off-screen window, be it a capture,
    // a compile or `setForeseeing`, so the window must come before those too.
    require(!backend_, "the renderer has already drawn without a window");
    backend_ = std::make_unique<Backend>(std::move(window));
    // The two switches may have been set while there was no backend to tell, so they are handed on
    // now.
    backend_->gpu.listBlendedDraws(isListingBlended_);
    backend_->gpu.countPixels(isCountingPixels_);
}

Window* Renderer::window() const {
    return backend_ && backend_->window->isOnScreen() ? backend_->window.get() : nullptr;
}

Renderer::Backend& Renderer::backend() {
    if (!backend_) useWindow(Window::openOffScreen());
    return *backend_;
}

void Renderer::drawFrame() {
    backend().gpu.beginFrame();
    backend().gpu.setFleeting(true);
    backend().gpu.setPatient(true);
    drawStage(window());
    // Whatever has just been loaded and is not drawn yet is decoded side by side, and is ready by the time that it
    // scrolls into view. What was drawn has been asked for at the level that it needs.
    for (const TextureRef& texture : textures().used()) backend().gpu.prepareAhead(*texture);
    // Presenting hands the frame to the screen. Off screen there is nothing to present, so
    // `glFinish` blocks until GL has done the drawing.
    window() ? window()->present() : glFinish();
}

void Renderer::awaitDecodings() {
    if (backend_) backend_->gpu.decodings().finishDue();
}

int Renderer::drawCalls() const {
    return backend_ ? backend_->gpu.drawCalls() : 0;
}

KeptMeshes Renderer::keptMeshes() const {
    return backend_ ? backend_->gpu.keptMeshes() : KeptMeshes{};
}

int Renderer::kernelsCompiled() const {
    return backend_ ? backend_->gpu.kernelsCompiled() : 0;
}

int Renderer::uploadsPutOff() const {
    // A picture put off waits for the frames drawn after: when none is being drawn, as when the engine is stepped
    // without pictures, nothing waits for them.
    constexpr std::int64_t DRAWN_FRAMES_APART = 4;
    // With the last frame drawn at 100, the count still holds at engine frame 104 and is 0 from
    // 105 on.
    if (!backend_ || engine().frame() - backend_->gpu.drawnFrame() > DRAWN_FRAMES_APART) return 0;
    return backend_->gpu.uploadsPutOff();
}

int Renderer::surfacesMade() const {
    return backend_ ? backend_->gpu.scratchMade() : 0;
}

Millis Renderer::submitTime() const {
    return backend_ ? backend_->gpu.submitTime() : Millis{};
}

PixelsDrawn Renderer::pixelsDrawn() const {
    return backend_ ? backend_->gpu.pixelsDrawn() : PixelsDrawn{};
}

void Renderer::countPixels(bool isCounting) {
    isCountingPixels_ = isCounting;
    if (backend_) backend_->gpu.countPixels(isCounting);
}

void Renderer::listBlendedDraws(bool isListing) {
    isListingBlended_ = isListing;
    if (backend_) backend_->gpu.listBlendedDraws(isListing);
}

std::vector<BlendedDraw> Renderer::blendedDraws() const {
    return backend_ ? backend_->gpu.blendedDraws() : std::vector<BlendedDraw>{};
}

Bitmap Renderer::captureScreen() {
    backend().gpu.beginFrame();
    backend().gpu.setFleeting(false);
    backend().gpu.setPatient(false);
    // Draws the stage again into the surface, even when there is a window. It also makes that
    // surface if need be, so it has to come before the read.
    drawStage(false);
    Bitmap pixels = backend().screen->read();
    pixels.unpremultiply();
    return pixels;
}

std::optional<Bitmap> Renderer::capture(const DisplayObject& object, const CaptureOptions& options) {
    const Rect area = options.area.value_or(object.contentBounds());
    const Vec2 wanted = area.size() * options.pixelsPerUnit.value_or(engine().screen().pixelsPerUnit());
    gl::Gpu& gpu = backend().gpu;
    // Tested on the fractional sides, before they are cast to int: zero, negative and oversized
    // sides fail, and so does NaN, for which both comparisons are false.
    const auto fits = [&](double side) { return side > 0 && side <= gpu.maxSurfaceSide(); };
    if (!fits(wanted.x) || !fits(wanted.y)) return std::nullopt;
    // Rounds to the nearest pixel but keeps at least one: 10.4 becomes 10, and 0.3 becomes 1.
    const PixelSize size{std::max(static_cast<int>(wanted.x + 0.5), 1), std::max(static_cast<int>(wanted.y + 0.5), 1)};
    if (!Bitmap::isSane(size)) return std::nullopt;

    gpu.setFleeting(false);
    gpu.setPatient(false);
    refreshCanvases();
    // Moves the area's corner to the origin, then scales. The scale comes from the rounded size,
    // so that the area fills the surface exactly: 10.2 units at 2 pixels each want 20.4, get 20,
    // and are drawn at about 1.96.
    const Transform toPixels = Transform::from({}, 0, Vec2(size.width, size.height) / area.size()) *
                               Transform::from(-area.topLeft(), 0, {1, 1});
    gl::DrawList draws;
    // The pass starts at the object itself, so its ancestors' clips are not visited; only the
    // parent's transform is brought in, to place the object on the stage.
    gl::Pass(gpu, draws, size)
        .drawObject(object, {object.parent() ? toPixels * object.parent()->contentTransform() : toPixels});
    gl::Surface surface(gpu, size);
    gpu.draw(draws, &surface, size, options.background);
    Bitmap pixels = surface.read();
    pixels.unpremultiply();
    return pixels;
}

bool Renderer::save(const DisplayObject& object, const std::filesystem::path& file, const CaptureOptions& options) {
    const auto pixels = capture(object, options);
    // An empty capture ends here with false, and no file is written.
    return pixels && pixels->savePng(file);
}

void Renderer::compile(const EffectDefinition& effect) {
    // Only an effect without nodes has a program of its own. One with nodes is compiled by going
    // down to the effects that they name.
    if (effect.nodes.empty()) backend().gpu.program(effect);
    for (const EffectNode& node : effect.nodes) compile(*effects().find(node.effect));
}

void Renderer::foresee(std::string_view effectId) {
    const EffectDefinition* effect = effects().find(effectId);
    require(effect, "no such effect");
    if (effect->nodes.empty()) backend().gpu.foresee(*effect);
    // Each nested name goes through the same lookup, so an unknown one throws even deep inside an
    // effect.
    for (const EffectNode& node : effect->nodes) foresee(node.effect);
}

void Renderer::setForeseeing(bool isForeseeing) {
    backend().gpu.setForeseeing(isForeseeing);
}

void Renderer::refreshCanvases() {
    for (const CanvasRef& canvas : engine().service<CanvasList>().all()) {
        if (canvas->isStale()) gl::refresh(backend().gpu, *canvas);
    }
}

void Renderer::drawStage(bool toWindow) {
    auto& [window, gpu, draws, surface] = backend();
    const Screen& screen = engine().screen();
    const PixelSize size{screen.width, screen.height};
    // The surface is kept from one call to the next and made anew only when the screen's size has
    // changed. Drawing to a window needs none.
    if (!toWindow && (!surface || surface->size() != size)) surface = std::make_shared<gl::Surface>(gpu, size);

    // Comes before the stage is recorded, so that a canvas shown on it has its new content.
    refreshCanvases();
    const double scale = screen.pixelsPerUnit();
    draws.clear();
    gl::Pass(gpu, draws, size).drawObject(stage(), {Transform::from(screen.toPixel({}), 0, {scale, scale})});
    // A null target stands for the window.
    gpu.draw(draws, toWindow ? nullptr : surface.get(), size, background_);
    draws.clear();
}

}  // namespace dz
