#pragma once

#include <span>

#include "engine/core/transform.h"
#include "engine/render/effect.h"

namespace dz::gl {

struct Fold;
struct LayerGradient;

enum Attribute : unsigned { POSITION, UV, COLOR };

/// A kernel, compiled. Owned by the Gpu.
class Program {
public:
    /// Throws, naming the effect, when the kernel does not compile.
    explicit Program(const EffectDefinition& effect);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// The effect's.
    const std::string& id() const { return source_.id; }
    bool hasVertexKernel() const { return hasVertexKernel_; }
    bool readsTime() const { return seconds_ >= 0; }
    bool readsTexelSize() const { return texelSize_ >= 0; }
    /// The same kernel without the colour scale, which saves work on every pixel of a draw whose corners are all
    /// opaque white. Null when there is none.
    const Program* untinted() const { return untinted_; }
    void setUntinted(const Program& twin) { untinted_ = &twin; }

    void use(const Transform& toClip, Vec2 texelSize, double seconds, std::span<const EffectValue> values) const;

    /// The same kernel, with the layers folded into it applied to its colour at the end: flat ones, or also a
    /// gradient. Compiled on first use.
    const Program& folding(bool withGradient) const;
    /// After `use`, for a program that folds.
    void useFold(const Fold& fold, const LayerGradient* gradient) const;

private:
    Program(const EffectDefinition& effect, std::string_view fragmentDefines);

    EffectDefinition source_;
    unsigned name_ = 0;
    bool hasVertexKernel_;
    int toClip_;
    int texelSize_;
    int seconds_;
    std::vector<int> parameters_;
    const Program* untinted_ = nullptr;
    int foldAbove_ = -1, foldBeneath_ = -1, foldColor_ = -1, foldToX_ = -1, foldToY_ = -1, foldBase_ = -1,
        foldStarts_ = -1, foldScales_ = -1, foldRises_ = -1;
    mutable std::array<std::unique_ptr<Program>, 2> foldings_;
};

}  // namespace dz::gl
