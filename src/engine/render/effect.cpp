/*
 * Keeps effect definitions by identifier and, for each Effect, a set of parameter values that
 * follows its definition's parameter order. Defining a graph checks its nodes against the library
 * and gathers their parameters under prefixed names, so single passes have to be defined before a
 * graph that uses them. An Effect points into the library instead of copying the definition, which
 * works because entries are added but not replaced or removed.
 */
#include "engine/render/effect.h"

#include <algorithm>

#include "engine/engine.h"

namespace dz {
namespace {

constexpr std::string_view GAUSSIAN_KERNEL =
#include "engine/render/shaders/gaussian.glsl.inc"
    ;

// The direction is defined ahead of the shared kernel text, so one source gives two passes. Each
// parameter lists its initial value, minimum and maximum.
EffectDefinition gaussianPass(std::string id, std::string_view direction) {
    return {.id = std::move(id),
            .kernel = fmt::format("#define {}\n{}", direction, GAUSSIAN_KERNEL),
            .parameters = {{"blurSize", 8, 0, 64}, {"sigma", 128, 0.1, 512}}};
}

}  // namespace

EffectLibrary& effects() {
    return engine().service<EffectLibrary>();
}

Effect::Effect(const EffectDefinition& definition) : definition_(&definition) {
    for (const EffectParameter& parameter : definition.parameters) values_.push_back(parameter.initial);
}

Effect& Effect::set(std::string_view name, EffectValue value) {
    const int index = indexOf(name);
    if (index < 0) return *this;
    const EffectParameter& parameter = definition_->parameters[index];
    // Surplus components are ignored and missing ones keep their present value. A blurSize of 100
    // is stored as 64.
    for (int i = 0; i < std::min(value.size, parameter.initial.size); ++i) {
        values_[index].components[i] = std::clamp(value[i], parameter.min, parameter.max);
    }
    return *this;
}

EffectValue Effect::get(std::string_view name) const {
    const int index = indexOf(name);
    return index < 0 ? EffectValue() : values_[index];
}

int Effect::indexOf(std::string_view name) const {
    const auto& parameters = definition_->parameters;
    const auto found = std::ranges::find(parameters, name, &EffectParameter::name);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

EffectLibrary::EffectLibrary() {
    // These references stay good through later calls of define, because a map does not move its
    // entries. The vertical pass reads the horizontal one's result as its first input.
    const std::string& horizontal = define(gaussianPass("filter.blurHorizontal", "HORIZONTAL")).id;
    const std::string& vertical = define(gaussianPass("filter.blurVertical", "VERTICAL")).id;
    define({.id = std::string(BLUR_GAUSSIAN),
            .nodes = {{"horizontal", horizontal}, {"vertical", vertical, "horizontal"}}});
}

const EffectDefinition& EffectLibrary::define(EffectDefinition definition) {
    if (const EffectDefinition* known = find(definition.id)) return *known;
    // Throws before anything is stored, so a faulty graph leaves the library as it was.
    if (!definition.nodes.empty()) adoptNodes(definition);
    // The search is for this exact text, so a vertex function spaced differently goes unnoticed.
    definition.hasVertexKernel = definition.kernel.find("vec2 vertex(") != std::string::npos;
    // Copied first, because the definition is moved from in the same call that needs its
    // identifier as the key.
    const std::string id = definition.id;
    return definitions_.emplace(id, std::move(definition)).first->second;
}

const EffectDefinition* EffectLibrary::find(std::string_view id) const {
    const auto found = definitions_.find(id);
    return found == definitions_.end() ? nullptr : &found->second;
}

void EffectLibrary::adoptNodes(EffectDefinition& graph) const {
    std::vector<std::string_view> inputs{"paint1", "paint2"};
    graph.parameters.clear();
    for (const EffectNode& node : graph.nodes) {
        const EffectDefinition* effect = find(node.effect);
        require(effect && effect->nodes.empty(), "effect {}: {} is not a single-pass effect", graph.id, node.effect);
        for (const std::string& input : {node.input1, node.input2}) {
            require(std::ranges::count(inputs, input), "effect {}: nothing is called {}", graph.id, input);
        }
        // Added after the node's own inputs were checked, so a node can read neither itself nor a
        // later one.
        inputs.push_back(node.name);
        // Each parameter is copied, since the single-pass definition keeps its plain name:
        // blurSize of the node horizontal becomes horizontal.blurSize.
        for (EffectParameter parameter : effect->parameters) {
            parameter.name = node.name + "." + parameter.name;
            graph.parameters.push_back(std::move(parameter));
        }
    }
}

}  // namespace dz
