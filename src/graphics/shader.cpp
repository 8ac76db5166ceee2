/*
 * Puts the app's effects into the engine's library and applies them to shapes. The Registry
 * constructor defines both lists and files their identifiers under short names, and the drop
 * shadow goes last because it is built from two of them. The helpers further down meet in
 * attach(), which sets the effect and then its numbers. They get the identifier either from a
 * constant, whose conversion to text calls registry() first, or by looking up a short name in the
 * registry.
 */
#include "graphics/shader.h"

#include <fmt/format.h>

#include "engine/display/group.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "foundation/log.h"
#include "graphics/shader_definitions.h"

namespace dz::shader {
namespace {

// The key is what follows the last dot, so "filter.custom.tiling" is filed as "tiling". An
// identifier without a dot is filed whole, because npos + 1 wraps to 0. emplace keeps the earlier
// entry if a short name comes twice.
void define(Registry::Table& table, EffectDefinition definition) {
    const std::string& id = effects().define(std::move(definition)).id;
    table.emplace(id.substr(id.rfind('.') + 1), id);
}

// The answer is a view into the table's own string, so it holds as long as that entry does.
std::string_view lookUp(const Registry::Table& table, std::string_view name) {
    if (const auto found = table.find(name); found != table.end()) return found->second;
    logger().debug(fmt::format("no effect is registered as {}", name));
    return {};
}

// When setEffect gives null, as after a failed lookup, the values are skipped.
void attach(Shape& shape, std::string_view id, std::initializer_list<std::pair<std::string_view, double>> values = {}) {
    if (Effect* effect = shape.setEffect(id)) {
        for (const auto& [name, value] : values) effect->set(name, value);
    }
}

}  // namespace

Registry& registry() {
    return engine().service<Registry>();
}

Registry::Registry() {
    for (EffectDefinition& definition : filterDefinitions()) define(filters_, std::move(definition));
    for (EffectDefinition& definition : compositeDefinitions()) define(composites_, std::move(definition));
    // Must follow the filter loop, since the definition reads "blur" and "shadow" out of filters_.
    define(filters_, dropShadowDefinition(*this));
}

std::string_view Registry::filter(std::string_view name) const {
    return lookUp(filters_, name);
}

std::string_view Registry::composite(std::string_view name) const {
    return lookUp(composites_, name);
}

const std::string& Registry::defineCustomMultiPass(const MultiPassOptions& options) {
    // The name alone decides: a second call with the same name but other passes or another
    // category gets the first graph back.
    if (const auto known = nodes_.find(options.name); known != nodes_.end()) return known->second;
    const auto& [first, second] = options.pass;
    // The second node names the first as its input, which chains the two passes.
    const EffectDefinition& graph =
        effects().define({.id = identifier(options.category, options.name),
                          .nodes = {{first.name, first.effect}, {second.name, second.effect, first.name}}});
    // The reference stays valid as more graphs are added, because a std::map does not move its
    // entries.
    return nodes_[options.name] = graph.id;
}

RectShape& newCircle(Group& parent, Vec2 position, double radius, double softness) {
    auto& circle = parent.add<RectShape>(Vec2{2 * radius, 2 * radius});
    circle.setPosition(position);
    attach(circle, filters::CIRCLE, {{"softness", softness}});
    return circle;
}

void fastBlur(Shape& shape, double widthOffset, double heightOffset) {
    attach(shape, filters::FAST_BLUR, {{"widthOffset", widthOffset}, {"heightOffset", heightOffset}});
}

void snow(Shape& shape, double numSheets, double numFlakes) {
    attach(shape, filters::SNOW, {{"numSheets", numSheets}, {"numFlakes", numFlakes}});
}

void snow1(Shape& shape, double numSheets, double numFlakes) {
    attach(shape, filters::SNOW1, {{"numSheets", numSheets}, {"numFlakes", numFlakes}});
}

void alphaMask(Shape& shape) {
    attach(shape, composites::ALPHA_MASK);
}

void reflection(Shape& shape, double waterLevel) {
    attach(shape, registry().filter("reflection"), {{"waterLevel", waterLevel}});
}

void loading1(Shape& shape) {
    attach(shape, registry().filter("loading1"));
}

void crunchyGradient(Shape& shape, Color color) {
    attach(shape, registry().filter("crunchy_gradient"),
           {{"color_r", color.r}, {"color_g", color.g}, {"color_b", color.b}, {"color_alpha", color.a}});
}

void resizeLinear(Shape& shape, Vec2 scale) {
    attach(shape, registry().filter("resize"), {{"scale_x", scale.x}, {"scale_y", scale.y}});
}

void resize(Shape& shape, Vec2 scale) {
    attach(shape, registry().filter("resize_bell"), {{"scale_x", scale.x}, {"scale_y", scale.y}});
}

}  // namespace dz::shader
