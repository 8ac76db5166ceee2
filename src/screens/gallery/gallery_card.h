#pragma once

#include "engine/display/group.h"

namespace dz {
struct GalleryEntry;
}

/// How a saved vehicle looks in the gallery's grid.
namespace dz::gallery_card {

Vec2 size();
/// The background with the vehicle's thumbnail, or without one when that is missing or broken.
Group& add(Group& parent, const GalleryEntry& vehicle);

}  // namespace dz::gallery_card
