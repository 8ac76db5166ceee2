/*
 * Times a frame of turning sprites through the engine, through the engine with many more sprites
 * off screen, and as a bare GL draw. The two engine benchmarks share `runSprites`, which fills the
 * stage once and then, in each timed pass, turns the sprites, steps the engine and draws.
 * `sprites_floor` builds its quads from the same positions and picture without a stage, as a
 * figure to hold the engine's against. Both paths draw one frame before the timed loop, which
 * keeps first-frame work out of the result.
 */
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "engine/display/group.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "fastest.h"

namespace dz {
namespace {

// A frame of 2,000 turning sprites of 32 pixels at 1024 x 768.
constexpr int SPRITES = 2000;
constexpr int SPRITES_OFF_SCREEN = 20000;
constexpr int SIDE = 32;
constexpr Screen SCREEN{1024, 768};
constexpr double DEGREES_PER_FRAME = 3;

// The margin of SIDE keeps a sprite centred here whole on the screen at any angle: x lies in 32 to
// 991 and y in 32 to 735, while half a sprite's diagonal is under 23 pixels. Sprite 30 gets x = 32
// + 1110 % 960 = 182 and y = 32 + 3030 % 704 = 246.
Vec2 pixelOf(int sprite) {
    return Vec2(SIDE + sprite * 37 % (SCREEN.width - 2 * SIDE), SIDE + sprite * 101 % (SCREEN.height - 2 * SIDE));
}

/// Like the app's pictures it has a clear rim, so the renderer adds nothing to its quad to smooth the edges.
Bitmap spritePicture() {
    Bitmap picture(SIDE, SIDE);
    for (int y = 1; y < SIDE - 1; ++y) {
        // The colours peak at 6 * 30 = 180, under the alpha of 200, so they are valid as
        // premultiplied ones, which the GL_ONE blending in `sprites_floor` expects.
        for (int x = 1; x < SIDE - 1; ++x) picture.at(x, y) = {std::uint8_t(6 * x), std::uint8_t(6 * y), 90, 200};
    }
    return picture;
}

void runSprites(benchmark::State& state, int offScreen) {
    const ScratchFolder folder;
    Engine running(EngineOptions::repeatable({}, folder.path()));
    const TextureRef texture = Texture::fromBitmap(spritePicture());
    const auto addSprite = [&](Vec2 pixel) -> DisplayObject& {
        auto& sprite = stage().add<RectShape>(texture, Vec2{SIDE, SIDE} / SCREEN.pixelsPerUnit());
        sprite.setPosition(SCREEN.toContent(pixel));
        return sprite;
    };
    std::vector<DisplayObject*> turning;
    for (int i = 0; i < SPRITES; ++i) turning.emplace_back(&addSprite(pixelOf(i)))->setRotation(i);
    // Whole screen widths are added to x, so sprite 0 lands at 32 + 1024 = 1056, past the right
    // edge. These are left out of `turning` and stay still.
    for (int i = 0; i < offScreen; ++i) addSprite(pixelOf(i) + Vec2(SCREEN.width * (1 + i % 10), 0));

    renderer().drawFrame();
    for (auto _ : state) {
        for (DisplayObject* sprite : turning) sprite->rotate(DEGREES_PER_FRAME);
        running.step();
        renderer().drawFrame();
    }
}

void sprites(benchmark::State& state) {
    runSprites(state, 0);
}
BENCHMARK(sprites)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", fastest);

void sprites_offscreen(benchmark::State& state) {
    runSprites(state, SPRITES_OFF_SCREEN);
}
BENCHMARK(sprites_offscreen)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", fastest);

GLuint bindNewTexture(int width, int height, const Pixel* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default filter reads mipmaps, which are not made here, and the texture would then be
    // incomplete when sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    return texture;
}

void useBareProgram() {
    const std::pair<GLenum, const char*> stages[] = {
        {GL_VERTEX_SHADER,
         "attribute vec4 corner; varying vec2 uv;"
         "void main() { uv = corner.zw; gl_Position = vec4(corner.xy, 0.0, 1.0); }"},
        {GL_FRAGMENT_SHADER,
         "precision highp float; uniform sampler2D picture; varying vec2 uv;"
         "void main() { gl_FragColor = texture2D(picture, uv); }"}};
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] : stages) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // The binding takes effect only at the next link, so it comes first. Location 0 is the one
    // that `sprites_floor` feeds.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
}

/// One clear and one draw call of the same quads, which are worked out beforehand.
void sprites_floor(benchmark::State& state) {
    const auto context = Window::openOffScreen();
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           bindNewTexture(SCREEN.width, SCREEN.height, nullptr), 0);
    glViewport(0, 0, SCREEN.width, SCREEN.height);
    // Made after the frame's own texture so that this one stays bound and is what the shader
    // samples.
    bindNewTexture(SIDE, SIDE, spritePicture().data());
    useBareProgram();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<std::array<float, 4>> corners;
    std::vector<GLushort> indices;
    for (int i = 0; i < SPRITES; ++i) {
        // Two triangles share the quad's four corners. The highest index is 4 * 1999 + 3 = 7999; a
        // GLushort would overflow beyond 16,384 sprites.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * i + corner);
        for (const Vec2 uv : UNIT_SQUARE.corners()) {
            const Vec2 pixel = pixelOf(i) + ((uv - Vec2{0.5, 0.5}) * SIDE).rotatedDegrees(i);
            const Vec2 clip = 2 * pixel / Vec2(SCREEN.width, SCREEN.height) - Vec2{1, 1};
            corners.push_back({float(clip.x), float(clip.y), float(uv.x), float(uv.y)});
        }
    }
    glEnableVertexAttribArray(0);
    // No buffer is bound, so GL reads straight from the vector at each draw: it must be complete
    // by now and outlive the last frame.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, corners.data());

    const auto drawFrame = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, indices.data());
        // Waits for GL to finish, so that the time covers the drawing and not just the handing
        // over of commands.
        glFinish();
    };
    drawFrame();
    for (auto _ : state) drawFrame();
    if (glGetError() != GL_NO_ERROR) state.SkipWithError("GL reported an error");
}
BENCHMARK(sprites_floor)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", fastest);

}  // namespace
}  // namespace dz
