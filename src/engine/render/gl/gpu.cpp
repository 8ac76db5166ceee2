#include "engine/render/gl/gpu.h"

#include "engine/render/gl/fold.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <ctime>

#include "engine/engine.h"

namespace dz::gl {
namespace {

constexpr std::string_view PLAIN_KERNELS{
#include "engine/render/shaders/plain.glsl.inc"
};

constexpr int MAX_IDLE_FRAMES = 8;
/// How long a decoded level of a picture is kept without being drawn: long enough for one that grows or shrinks to
/// pass through it.
constexpr int UNDRAWN_LEVEL_FRAMES = FRAMES_PER_SECOND;

/// The processor time of the calling thread, so that what GL waits for on other threads is left out; the time of day
/// where the system cannot tell.
Millis threadTime() {
#ifdef CLOCK_THREAD_CPUTIME_ID
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
#else
    return std::chrono::steady_clock::now().time_since_epoch();
#endif
}

}  // namespace

Gpu::Gpu() : white_(std::make_shared<Surface>(*this, PixelSize{1, 1}, &WHITE)) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSurfaceSide_);
    glDisable(GL_DITHER);
}

const Program& Gpu::program(const EffectDefinition& effect) {
    return programs_.try_emplace(&effect, effect).first->second;
}

const Program& Gpu::program(Plain kernel) {
    constexpr const char* NAMES[] = {"COLOR",       "PICTURE", "TWO_PICTURES", "MASK", "UNTINTED_PICTURE",
                                     "YUV_PICTURE", "BAND"};
    const int index = static_cast<int>(kernel);
    std::optional<Program>& program = plainPrograms_[index];
    if (!program) {
        program.emplace(EffectDefinition{NAMES[index], fmt::format("#define {}\n{}", NAMES[index], PLAIN_KERNELS)});
        if (kernel == Plain::Picture) program->setUntinted(this->program(Plain::UntintedPicture));
    }
    return *program;
}

Picture& Gpu::pictureOf(Texture& texture) {
    std::shared_ptr<Picture>& picture = texture.uploaded();
    if (!picture || !picture->isValid()) {
        picture = std::make_shared<Picture>(*this);
        pictures_.push_back(picture);
    }
    return *picture;
}

int Gpu::levelToDraw(Texture& texture, int level) {
    return isFleeting_ ? pictureOf(texture).levelAtHand(texture, level, decodings_) : level;
}

SurfaceRef Gpu::scratch(PixelSize size) {
    for (Scratch& known : scratch_) {
        if (known.surface.use_count() > 1 || known.surface->size() != size) continue;
        known.idleFrames = 0;
        return known.surface;
    }
    return scratch_.emplace_back(Scratch{std::make_shared<Surface>(*this, size)}).surface;
}

void Gpu::draw(const DrawList& draws, Surface* target, PixelSize size, std::optional<Color> clearColor) {
    const Millis start = threadTime();
    const bool isWindow = !target;
    const Folding folding(*this, draws, size, isWindow, clearColor);
    target ? target->bindAsTarget() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (const auto& clear = folding.clear()) {
        glClearColor((*clear)[0], (*clear)[1], (*clear)[2], (*clear)[3]);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (!folding.clearCover().batches().empty())
        folding.clearCover().submit(size, isWindow, folding.forClearCover(), buffers_);
    draws.submit(size, isWindow, folding, buffers_);
    drawCalls_ += folding.drawCalls(draws);
    submitTime_ += threadTime() - start;
    if (isCountingPixels_) {
        pixelsDrawn_ += folding.clearCover().pixelsCovered(size, {});
        pixelsDrawn_ += draws.pixelsCovered(size, folding);
    }
    if (isListingBlended_) listBlended(draws, folding, target ? size : PixelSize{}, size);
}

void Gpu::listBlended(const DrawList& draws, const Folding& folding, PixelSize target, PixelSize size) {
    const auto batches = draws.batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[i];
        if (batch.state.blend == Blend::Replace || batch.indices.empty() || !folding.isDrawn(i)) continue;
        const Surface* picture = batch.state.samplers[0].surface;
        blendedDraws_.push_back({.pixels = coveredPixels(batch, size),
                                 .kernel = batch.state.program->id(),
                                 .picture = picture && picture != white_.get() ? picture->size() : PixelSize{},
                                 .bounds = batch.bounds,
                                 .target = target});
    }
}

void Gpu::beginFrame() {
    ++frames_;
    drawCalls_ = 0;
    pixelsDrawn_ = {};
    submitTime_ = {};
    blendedDraws_.clear();
    for (Scratch& known : scratch_) ++known.idleFrames;
    std::erase_if(scratch_, [](const Scratch& known) { return known.idleFrames > MAX_IDLE_FRAMES; });
    // Once in so many of the engine's frames, whichever of them are drawn.
    if (const std::int64_t now = engine().frame(); now >= levelsSwept_ + UNDRAWN_LEVEL_FRAMES) {
        levelsSwept_ = now;
        std::erase_if(pictures_, [](const auto& known) { return known.expired(); });
        for (const auto& known : pictures_) known.lock()->dropUndrawnLevels(now - UNDRAWN_LEVEL_FRAMES);
    }
}

}  // namespace dz::gl
