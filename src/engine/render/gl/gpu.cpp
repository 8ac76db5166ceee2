#include "engine/render/gl/gpu.h"

#include "engine/render/gl/fold.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "engine/engine.h"
#include "engine/render/gl/offscreen.h"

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
    if (folding.hidden() > 0) warm(draws, folding, size, isWindow);
    submit(draws, folding, target, size);
    drawCalls_ += folding.drawCalls(draws);
    submitTime_ += threadTime() - start;
    for (const Folding* pass = &folding; pass; pass = pass->below()) {
        if (isCountingPixels_) {
            pixelsDrawn_ += pass->copy().pixelsCovered(size, {});
            pixelsDrawn_ += draws.pixelsCovered(size, *pass);
        }
        if (isListingBlended_) listBlended(draws, *pass, target || pass->into() ? size : PixelSize{}, size);
    }
}

void Gpu::submit(const DrawList& draws, const Folding& folding, Surface* target, PixelSize size) {
    if (const Folding* below = folding.below()) submit(draws, *below, below->into(), size);
    const bool isWindow = !target;
    target ? target->bindAsTarget() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (const auto& clear = folding.clear()) {
        glClearColor((*clear)[0], (*clear)[1], (*clear)[2], (*clear)[3]);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const DrawList& copy = folding.copy();
    if (!copy.batches().empty()) {
        const Folding forCopy = folding.forCopy();
        meet(copy.batches()[0], kernelFor(copy.batches()[0], forCopy.foldOf(0)), isWindow);
        copy.submit(size, isWindow, forCopy, buffers_);
    }
    const auto batches = draws.batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        if (folding.isDrawn(i) && !batches[i].indices.empty())
            meet(batches[i], kernelFor(batches[i], folding.foldOf(i)), isWindow);
    }
    draws.submit(size, isWindow, folding, buffers_);
}

bool Gpu::meet(const Batch& batch, const Program& kernel, bool isWindow) {
    const auto samplingOf = [](const Sampler& sampler) {
        return sampler.surface ? std::optional(sampler.sampling) : std::nullopt;
    };
    const DrawnState state{.kernel = &kernel,
                           .blend = batch.state.blend,
                           .samplings = {samplingOf(batch.state.samplers[0]), samplingOf(batch.state.samplers[1])},
                           .isWindow = isWindow};
    if (std::ranges::find(drawnStates_, state) != drawnStates_.end()) return false;
    drawnStates_.push_back(state);
    ++kernelsCompiled_;
    return true;
}

void Gpu::warm(const DrawList& draws, const Folding& folding, PixelSize size, bool isWindow) {
    // A draw of one triangle clipped to a pixel, which nothing shows: the window's is covered right after, and a
    // surface of one pixel is not drawn.
    const auto addTo = [](DrawList& into, const Batch& batch) {
        DrawState state = batch.state;
        state.clip = Rect{0, 0, 1, 1};
        Batch& warming = into.batchApart(state, batch.values, state.clip);
        warming.vertices.append(std::span(batch.vertices.begin(), batch.vertices.end()));
        warming.indices.append(std::span(batch.indices.begin(), batch.indices.begin() + 3));
    };
    // The copy of layers folded away, as each kind takes it: GL compiles for the kind of picture too, which one of the
    // target's size is.
    Surface& surface = *scratch({1, 1});
    const SurfaceRef copied = scratch(size);
    DrawList copy;
    cover(copy, {1, 1},
          {.program = &program(Plain::Picture),
           .samplers = {Sampler(*copied, {.filter = TextureFilter::Nearest})},
           .blend = Blend::Replace},
          {}, WHITE);
    cover(copy, {1, 1}, {.program = &program(Plain::Color), .blend = Blend::Replace}, {}, WHITE);
    const Batch& copyBatch = copy.batches()[0];
    const Batch& coverBatch = copy.batches()[1];

    for (const bool intoWindow : {false, true}) {
        if (intoWindow && !isWindow) continue;
        DrawList hidden;
        const auto batches = draws.batches();
        for (std::size_t i = 0; i < folding.hidden(); ++i) {
            if (batches[i].indices.size() >= 3 && meet(batches[i], kernelFor(batches[i], nullptr), intoWindow))
                addTo(hidden, batches[i]);
        }
        struct Folded {
            DrawList draws;
            Fold fold;
        };
        std::array<Folded, 2> folded{Folded{.fold = {}}, Folded{.fold = {.hasGradient = true}}};
        for (Folded& kind : folded) {
            if (meet(copyBatch, kernelFor(copyBatch, &kind.fold), intoWindow)) addTo(kind.draws, copyBatch);
            if (kind.fold.hasGradient && meet(coverBatch, kernelFor(coverBatch, &kind.fold), intoWindow))
                addTo(kind.draws, coverBatch);
        }
        const bool hasNone = hidden.batches().empty() && std::ranges::all_of(folded, [](const Folded& kind) {
                                 return kind.draws.batches().empty();
                             });
        if (hasNone) continue;
        intoWindow ? glBindFramebuffer(GL_FRAMEBUFFER, 0) : surface.bindAsTarget();
        if (!hidden.batches().empty()) hidden.submit({1, 1}, intoWindow, {}, buffers_);
        for (const Folded& kind : folded) {
            if (kind.draws.batches().empty()) continue;
            kind.draws.submit({1, 1}, intoWindow, Folding::foldingAll(kind.fold, LayerGradient{}), buffers_);
        }
    }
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
    kernelsCompiled_ = 0;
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
