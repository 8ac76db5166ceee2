#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/json/json_reader.h"
#include "level/godot/records/records.h"

/// The readers of the values that several kinds of record share.
namespace dz::godot {

/// From a flat list x1, y1, x2, y2, ...
std::vector<Vec2> readPoints(const JsonReader& list);
/// Three to a triangle, counted from `base` in the file and from 0 in the result.
std::vector<int> readIndices(const JsonReader& list, size_t vertexCount, int base);
std::vector<CurvePoint> readCurve(const JsonReader& list);
Color readColor(const JsonReader& text);
double readPositive(const JsonReader& number, std::optional<double> fallback = {});
CustomInfo readCustomInfo(const JsonReader& record);
/// Turns the editor's "res://" path into one within the resource directory.
std::string readResourcePath(const JsonReader& text);
/// Nothing for a record that is to have no body.
std::optional<PhysicProperties> readPhysicProperties(const JsonReader& record);

}  // namespace dz::godot
