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
/// How many unseen states a covered frame draws at most, each a kernel that GL compiles: with none in GL's cache each
/// takes tens of milliseconds, and a frame that compiled all that it met at once took the better part of a second. The
/// rest wait for the covered frames after; a curtain stays up for dozens.
constexpr int STATES_WARMED_PER_FRAME = 2;
/// How many bytes of pictures a patient frame hands over to GL for the first time, beyond its first picture.
constexpr std::int64_t UPLOAD_BYTES_PER_FRAME = 8 << 20;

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
    // What every screen draws with sooner or later, opaque or blended: a flat colour, a tinted picture and a picture as
    // it is. A screen may show some of them only long after its cover has gone.
    constexpr Pixel TINT{128, 128, 128, 255};
    for (const Blend blend : {Blend::Normal, Blend::Replace}) {
        foreseen_.push_back({.kernel = &program(Plain::Color), .blend = blend, .pictures = 0});
        foreseen_.push_back({.kernel = &program(Plain::Picture), .blend = blend, .pictures = 1, .color = TINT});
        foreseen_.push_back({.kernel = &program(Plain::Picture), .blend = blend, .pictures = 1});
    }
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

void Gpu::foresee(const EffectDefinition& effect) {
    const Foreseen state{.kernel = &program(effect), .blend = Blend::Normal, .pictures = 2};
    if (std::ranges::find(foreseen_, state) == foreseen_.end()) foreseen_.push_back(state);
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

bool Gpu::mayUpload(std::int64_t bytes) {
    if (!isPatient_ || bytes == 0) return true;
    if (uploadedBytes_ > 0 && uploadedBytes_ + bytes > UPLOAD_BYTES_PER_FRAME) {
        ++uploadsPutOff_;
        return false;
    }
    uploadedBytes_ += bytes;
    return true;
}

SurfaceRef Gpu::scratch(PixelSize size) {
    for (Scratch& known : scratch_) {
        if (known.surface.use_count() > 1 || known.surface->size() != size) continue;
        known.idleFrames = 0;
        return known.surface;
    }
    ++scratchMade_;
    return scratch_.emplace_back(Scratch{std::make_shared<Surface>(*this, size)}).surface;
}

const std::shared_ptr<KeptMesh>& Gpu::kept(const GeometryRevision& owner) {
    std::shared_ptr<KeptMesh>& mesh = kept_[&owner];
    if (!mesh || !mesh->keeps(owner)) mesh = std::make_shared<KeptMesh>(owner);
    mesh->idleFrames = 0;
    return mesh;
}

void Gpu::draw(const DrawList& draws, Surface* target, PixelSize size, std::optional<Color> clearColor) {
    const Millis start = threadTime();
    const bool isWindow = !target;
    const Folding folding(*this, draws, size, isWindow, clearColor);
    if (folding.hidden() > 0 && isForeseeing_) warm(draws, folding, size, isWindow);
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
        if (folding.isDrawn(i) && !indicesOf(batches[i]).empty())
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
        warming.vertices.append(verticesOf(batch));
        warming.indices.append(indicesOf(batch).first(3));
    };
    // The copy of layers folded away, as each kind takes it: GL compiles for the kind of picture too, which one of the
    // target's size is. While the frame folds layers, the surface that it draws beneath them onto is that picture: a
    // second one of the screen's size would be made for nothing, when a cover starts to fade.
    Surface& surface = *scratch({1, 1});
    const SurfaceRef copied = folding.below() ? nullptr : scratch(size);
    DrawList copy;
    cover(copy, {1, 1},
          {.program = &program(Plain::Picture),
           .samplers = {Sampler(copied ? *copied : *folding.below()->into(), {.filter = TextureFilter::Nearest})},
           .blend = Blend::Replace},
          {}, WHITE);
    cover(copy, {1, 1}, {.program = &program(Plain::Color), .blend = Blend::Replace}, {}, WHITE);
    const Batch& copyBatch = copy.batches()[0];
    const Batch& coverBatch = copy.batches()[1];
    // What is foreseen is drawn as a shape takes it: an effect over its picture and a white second one. GL compiles
    // apart for a picture whose sides are powers of two and one whose sides are not, and a shape may have either.
    std::vector<DrawList> foreseen(foreseen_.size());
    const SurfaceRef uneven = foreseen_.empty() ? nullptr : scratch({3, 1});
    for (std::size_t i = 0; i < foreseen_.size(); ++i) {
        const auto& [kernel, blend, pictures, color] = foreseen_[i];
        for (Surface* picture : {white_.get(), uneven.get()}) {
            std::array<Sampler, 2> samplers{};
            if (pictures > 0) samplers[0] = Sampler(*picture);
            if (pictures > 1) samplers[1] = Sampler(*white_);
            cover(foreseen[i], {1, 1}, {.program = kernel, .samplers = samplers, .blend = blend}, {}, color);
            if (pictures == 0) break;
        }
    }
    std::vector<bool> isLeft(foreseen_.size(), false);
    int drawnUnseen = 0;

    for (const bool intoWindow : {false, true}) {
        if (intoWindow && !isWindow) continue;
        // One state at a time, the first of its batches standing for the rest in what is met. Once this frame has drawn
        // its share, the rest wait for the next covered frame.
        const auto drawUnseen = [&](std::span<const Batch> batches, const Fold* fold) {
            if (drawnUnseen == STATES_WARMED_PER_FRAME) return false;
            if (!meet(batches[0], kernelFor(batches[0], fold), intoWindow)) return true;
            ++drawnUnseen;
            DrawList unseen;
            for (const Batch& batch : batches) addTo(unseen, batch);
            intoWindow ? glBindFramebuffer(GL_FRAMEBUFFER, 0) : surface.bindAsTarget();
            unseen.submit({1, 1}, intoWindow, fold ? Folding::foldingAll(*fold, LayerGradient{}) : Folding{}, buffers_);
            return true;
        };
        const auto batches = draws.batches();
        for (std::size_t i = 0; i < folding.hidden(); ++i) {
            if (indicesOf(batches[i]).size() >= 3 && !drawUnseen(batches.subspan(i, 1), nullptr)) return;
        }
        for (const Fold& fold : {Fold{}, Fold{.hasGradient = true}}) {
            if (!drawUnseen(std::span(&copyBatch, 1), &fold)) return;
            if (fold.hasGradient && !drawUnseen(std::span(&coverBatch, 1), &fold)) return;
        }
        for (std::size_t i = 0; i < foreseen.size(); ++i)
            isLeft[i] = isLeft[i] || !drawUnseen(foreseen[i].batches(), nullptr);
    }
    for (std::size_t i = foreseen_.size(); i-- > 0;) {
        if (!isLeft[i]) foreseen_.erase(foreseen_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void Gpu::listBlended(const DrawList& draws, const Folding& folding, PixelSize target, PixelSize size) {
    const auto batches = draws.batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[i];
        if (batch.state.blend == Blend::Replace || indicesOf(batch).empty() || !folding.isDrawn(i)) continue;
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
    drawnFrame_ = engine().frame();
    drawCalls_ = 0;
    pixelsDrawn_ = {};
    submitTime_ = {};
    kernelsCompiled_ = 0;
    uploadedBytes_ = 0;
    uploadsPutOff_ = 0;
    scratchMade_ = 0;
    blendedDraws_.clear();
    for (Scratch& known : scratch_) ++known.idleFrames;
    std::erase_if(scratch_, [](const Scratch& known) { return known.idleFrames > MAX_IDLE_FRAMES; });
    std::erase_if(kept_, [](const auto& known) {
        return known.second->isOrphaned() || ++known.second->idleFrames > MAX_IDLE_FRAMES;
    });
    // Once in so many of the engine's frames, whichever of them are drawn.
    if (const std::int64_t now = engine().frame(); now >= levelsSwept_ + UNDRAWN_LEVEL_FRAMES) {
        levelsSwept_ = now;
        std::erase_if(pictures_, [](const auto& known) { return known.expired(); });
        for (const auto& known : pictures_) known.lock()->dropUndrawnLevels(now - UNDRAWN_LEVEL_FRAMES);
    }
}

}  // namespace dz::gl
