#pragma once

#include "graphics/shader.h"

namespace dz::shader {

/// "filter.custom.tiling".
std::string identifier(Category category, std::string_view name);

/// The single-pass effects that the registry defines, in its order.
std::vector<EffectDefinition> filterDefinitions();
std::vector<EffectDefinition> compositeDefinitions();
/// The soft shadow of a picture, without the picture: the nodes "blur" and "shadow".
EffectDefinition dropShadowDefinition(const Registry& registry);

/// The filter `erase` and the composite `test`, which are defined only by whoever wants them.
EffectDefinition eraseDefinition();
EffectDefinition testDefinition();

/// The image filters, resampling kernels and procedural pictures that the registry leaves out of its tables, in the
/// same way: whoever wants one defines it with the engine and uses its identifier.
std::vector<EffectDefinition> unregisteredFilterDefinitions();
/// One of those by name; throws for a name that is not among them.
EffectDefinition unregisteredFilterDefinition(std::string_view name);

}  // namespace dz::shader
