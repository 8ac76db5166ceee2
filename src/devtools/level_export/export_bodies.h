#pragma once

#include <optional>

#include "foundation/json/json.h"

namespace dz {

class LHBezierTrack;
class LHDictionary;
class LHSprite;

/// The body records of the level export, made from the property-list dictionaries that a sprite or a road and ground
/// was read from. They change nothing in the level. Material values stay as the dictionaries hold them.
namespace level_export {

/// A sprite's body: from its own shapes, or from its sprite document's entry when it says so or when its own shapes
/// agree with the document's. Nothing for a sprite without a body.
std::optional<Json> spriteBody(const LHSprite& sprite);

/// The body that the document entry describes, with the body keys and the material given, else its own.
std::optional<Json> documentBody(const LHSprite& sprite, const std::optional<Json>& bodyKeys = {},
                                 const LHDictionary* material = nullptr);

/// A road and ground's body, with one fixture of material only.
std::optional<Json> terrainBody(const LHBezierTrack& track);

}  // namespace level_export
}  // namespace dz
