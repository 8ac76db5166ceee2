#pragma once

#include <span>

#include "foundation/json/json_reader.h"
#include "skeleton/data/skeleton_data.h"

// The insides of SkeletonJson: the larger sections of a file, and what reading them has in common.
namespace dz {
class AttachmentLoader;
}

namespace dz::skeleton_file {

/// Adds the skins to `data`, whose bones, slots and constraints have been read.
void readSkins(const JsonReader& skins, AttachmentLoader& loader, double scale, SkeletonData& data);
/// `data` is complete but for its animations.
AnimationRef readAnimation(const std::string& name, const JsonReader& json, double scale, const SkeletonData& data);

/// The index that `find` gives for a name. When there is none, fails at `place` with `complaint` and the name.
using IndexFinder = int (SkeletonData::*)(std::string_view) const;
int lookUp(const SkeletonData& data, IndexFinder find, const std::string& name, const JsonReader& place,
           std::string_view complaint);
/// The same for a value that is a name, and for a list of them.
int lookUp(const SkeletonData& data, IndexFinder find, const JsonReader& name, std::string_view complaint);
std::vector<int> lookUpAll(const SkeletonData& data, IndexFinder find, const JsonReader& names,
                           std::string_view complaint);

Color readColor(const JsonReader& json);
/// Two members of an object as one pair: `readPair(json, "scaleX", "scaleY", 1)`.
Vec2 readPair(const JsonReader& json, std::string_view xKey, std::string_view yKey, double fallback = 0);
/// Takes the numbers two by two.
std::vector<Vec2> toPoints(std::span<const double> numbers, double scale);

// These are written alike in a constraint's definition and in its keys.
IkValues readIkValues(const JsonReader& json, double scale);
TransformValues readTransformValues(const JsonReader& json);
/// What a path constraint's position and spacing are multiplied by: lengths by the scale, fractions by 1.
double positionScale(const PathConstraintData& constraint, double scale);
double spacingScale(const PathConstraintData& constraint, double scale);

}  // namespace dz::skeleton_file
