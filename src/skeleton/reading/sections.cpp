/*
 * Holds the small conversions that the section readers share: names to indices, text to colours,
 * numbers to points, and the values that constraints have both in their definition and in their
 * keys. Lookups and colours fail at the JSON value concerned, while most plain numbers fall back
 * to a default.
 */
#include "skeleton/reading/sections.h"

namespace dz::skeleton_file {

int lookUp(const SkeletonData& data, IndexFinder find, const std::string& name, const JsonReader& place,
           std::string_view complaint) {
    // Calls through a pointer to a member function, so one lookup serves bones, slots and each
    // kind of constraint. A negative index means that there is no such name.
    const int index = (data.*find)(name);
    if (index < 0) place.fail(std::string(complaint) + name);
    return index;
}

int lookUp(const SkeletonData& data, IndexFinder find, const JsonReader& name, std::string_view complaint) {
    return lookUp(data, find, name.text(), name, complaint);
}

std::vector<int> lookUpAll(const SkeletonData& data, IndexFinder find, const JsonReader& names,
                           std::string_view complaint) {
    std::vector<int> indices;
    // The indices keep the order of the names, and a name given twice gives its index twice.
    for (const JsonReader& name : names.items()) indices.push_back(lookUp(data, find, name, complaint));
    return indices;
}

Color readColor(const JsonReader& json) {
    const std::optional<Color> color = Color::parseHex(json.text());
    if (!color) json.fail("expected a colour");
    return *color;
}

Vec2 readPair(const JsonReader& json, std::string_view xKey, std::string_view yKey, double fallback) {
    return {json[xKey].number(fallback), json[yKey].number(fallback)};
}

std::vector<Vec2> toPoints(std::span<const double> numbers, double scale) {
    std::vector<Vec2> points;
    // Comparing i + 1 also holds for an empty list, where size() - 1 would wrap round. A last
    // number without a partner is dropped: 1, 2, 3 at a scale of 2 gives the single point (2, 4).
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) points.push_back(Vec2{numbers[i], numbers[i + 1]} * scale);
    return points;
}

IkValues readIkValues(const JsonReader& json, double scale) {
    return {.mix = json["mix"].number(1),
            .softness = json["softness"].number(0) * scale,
            .bendDirection = json["bendPositive"].boolean(true) ? 1 : -1,
            .compress = json["compress"].boolean(false),
            .stretch = json["stretch"].boolean(false)};
}

TransformValues readTransformValues(const JsonReader& json) {
    return {.rotateMix = json["rotateMix"].number(1),
            .translateMix = json["translateMix"].number(1),
            .scaleMix = json["scaleMix"].number(1),
            .shearMix = json["shearMix"].number(1)};
}

// Looks at the constraint's mode, which must therefore be read before its position.
double positionScale(const PathConstraintData& constraint, double scale) {
    return constraint.positionMode == PositionMode::Percent ? 1 : scale;
}

double spacingScale(const PathConstraintData& constraint, double scale) {
    return constraint.spacingMode == SpacingMode::Percent ? 1 : scale;
}

}  // namespace dz::skeleton_file
