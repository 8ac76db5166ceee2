#pragma once

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vec2.h"

namespace dz {

class Effect;
namespace gl {
struct GraphResult;
}

/// The value of an effect's parameter: one to four numbers.
struct EffectValue {
    std::array<double, 4> components{};
    int size = 1;

    constexpr EffectValue(double x = 0) : components{x} {}
    constexpr EffectValue(double x, double y) : components{x, y}, size(2) {}
    constexpr EffectValue(double x, double y, double z) : components{x, y, z}, size(3) {}
    constexpr EffectValue(double x, double y, double z, double w) : components{x, y, z, w}, size(4) {}
    constexpr EffectValue(Vec2 v) : EffectValue(v.x, v.y) {}
    constexpr EffectValue(Color c) : EffectValue(c.r, c.g, c.b, c.a) {}

    constexpr double operator[](int index) const { return components[index]; }
    constexpr bool operator==(const EffectValue&) const = default;
};

struct EffectParameter {
    /// The kernel declares it as the uniform `u_<name>`.
    std::string name;
    EffectValue initial;
    /// Every component is kept within these.
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
};

/// One pass of an effect graph. An input is "paint1", "paint2" or the name of an earlier node.
struct EffectNode {
    std::string name;
    std::string effect;
    std::string input1 = "paint1";
    std::string input2 = "paint2";
};

/// What an effect is: a kernel with parameters, or a graph of other effects whose last node is the result.
///
/// A kernel is GLSL ES 1.00 that defines `vec4 fragment(vec2 uv)`. It can read the samplers `paint1` and `paint2`,
/// `texelSize` (of the first paint), `seconds` and `colorScale`, which it has to apply itself. Colours are
/// premultiplied. To move vertices it also defines `vec2 vertex(vec2 position, vec2 uv)` under
/// `#ifdef VERTEX_STAGE`, and keeps `fragment` on the other side of that.
struct EffectDefinition {
    std::string id;
    std::string kernel;
    std::vector<EffectParameter> parameters;
    std::vector<EffectNode> nodes;

    /// Promises that the first paint is read at `uv` only, and that the result is clear wherever that paint is.
    /// The renderer then leaves out clear margins and batches more.
    bool keepsSilhouette = false;
    /// Promises that an opaque first paint and colour scale give an opaque result, which then needs no blending.
    bool keepsOpacity = false;
    /// For a kernel that tiles: how often its last paint repeats over the UV square, so that the renderer can choose
    /// the paint's level of detail.
    Vec2 (*repeats)(const Effect&) = nullptr;
    /// Filled in by the library.
    bool hasVertexKernel = false;
};

/// An effect as one object wears it: a definition and that object's own parameter values. The parameters of a
/// graph are named "<node>.<parameter>".
class Effect {
public:
    /// The definition must be one that the engine's EffectLibrary holds.
    explicit Effect(const EffectDefinition& definition);

    const EffectDefinition& definition() const { return *definition_; }
    const std::string& id() const { return definition_->id; }

    bool has(std::string_view name) const { return indexOf(name) >= 0; }
    /// A name that the effect does not have changes nothing.
    Effect& set(std::string_view name, EffectValue value);
    /// Zeros for a name that the effect does not have.
    EffectValue get(std::string_view name) const;
    double number(std::string_view name) const { return get(name)[0]; }
    /// In the order of the definition's parameters.
    const std::vector<EffectValue>& values() const { return values_; }

    /// What the renderer last made of a graph, kept for as long as nothing changes.
    std::shared_ptr<gl::GraphResult>& graphResult() const { return graphResult_; }

private:
    int indexOf(std::string_view name) const;

    const EffectDefinition* definition_;
    std::vector<EffectValue> values_;
    mutable std::shared_ptr<gl::GraphResult> graphResult_;
};

/// The effects that the engine knows, by identifier. Each is compiled when it is first drawn.
class EffectLibrary {
public:
    /// Built in, with "blurSize" (texels to each side) and "sigma" on its nodes "horizontal" and "vertical".
    static constexpr std::string_view BLUR_GAUSSIAN = "filter.blurGaussian";

    EffectLibrary();

    /// The first definition of an identifier stands. A graph takes over its nodes' parameters, and throws when one of
    /// their effects or inputs is unknown.
    const EffectDefinition& define(EffectDefinition definition);
    const EffectDefinition* find(std::string_view id) const;

private:
    void adoptNodes(EffectDefinition& graph) const;

    std::map<std::string, EffectDefinition, std::less<>> definitions_;
};

EffectLibrary& effects();

}  // namespace dz
