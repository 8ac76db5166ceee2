#pragma once

#include <string>

#include "engine/display/mesh.h"
#include "painting/base_brush.h"

// Outlines of pictures and of exported paths drawn as lines of brush stamps, dashed or solid. The outline is closed by
// repeating its first point; without a brush the grey dotted-line brush draws it. The mesh goes into `group`.
namespace dz::contours {

Mesh* createDottedContourByImage(Group& group, const std::string& imagePath, double coarseness, double spacing,
                                 const BaseBrush* brush = nullptr, double scale = 1);
/// The same operation under its other name.
Mesh* createDottedCountourByImage(Group& group, const std::string& imagePath, double coarseness, double spacing,
                                  const BaseBrush* brush = nullptr, double scale = 1);
Mesh* createCountourByImage(Group& group, const std::string& imagePath, double coarseness, double spacing,
                            const BaseBrush* brush = nullptr, double scale = 1);
Mesh* createDottedContourByPSD(Group& group, const std::string& pathFile, double spacing,
                               const BaseBrush* brush = nullptr, double scale = 1);
Mesh* createContourByPSD(Group& group, const std::string& pathFile, double spacing, const BaseBrush* brush = nullptr,
                         double scale = 1);

}  // namespace dz::contours
