#pragma once

#include <string>

#include "engine/display/mesh.h"
#include "graphics/geometry/simple_polygon.h"

// Plain triangle meshes of an outline, for a canvas shown through a shape: every legal triangle of its triangulation,
// corners not shared. An outline that crosses itself gives no triangles.
namespace dz::mesh_utility {

MeshData create(const SimplePolygon& polygon);
/// The centred outline of a packaged picture.
MeshData createByImage(const std::string& imagePath, double coarseness = 2, double scale = 1);
/// The outline of an exported path file.
MeshData createByPSD(const std::string& pathFile, double scale = 1);

}  // namespace dz::mesh_utility
