#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/owner.h"
#include "engine/physics/fixture.h"
#include "engine/platform/directories.h"
#include "level/plist/lh_object.h"

namespace dz {

class DisplayObject;
class Group;
enum class BodyType;

/// Where the property-list scenes find their files. The level entry replaces the whole record before each load.
struct LevelHelperSettings {
    /// Of level images and sprite documents; empty for none.
    std::string imagesSubfolder = "assets/levels/sprites";
    /// Of scene files.
    std::string levelsSubfolder = "assets/levels";
    Handle<Group> directorGroup = {};
};

/// The record in force, one for the app.
LevelHelperSettings& levelHelperSettings();

/// What the readers report as they go: one plain line on the console each, never an error.
void lh_print(std::string_view line);

/// The parameters of one body element, as the sprite and bezier builders make them.
struct LHFixtureDescription {
    double density = 0;
    double friction = 0;
    double bounce = 0;
    bool isSensor = false;
    CollisionFilter filter = {};
    /// A flat list x1, y1, x2, y2, ... in body coordinates; empty for a circle.
    std::vector<double> shape = {};
    std::optional<double> radius = {};

    bool operator==(const LHFixtureDescription&) const = default;
};

/// A body "Type" of the editors: 0 static, 1 kinematic, 2 dynamic, 3 no body (nothing); any other number static.
std::optional<BodyType> lh_bodyType(double type);

/// The body element that a description stands for.
Fixture toFixture(const LHFixtureDescription& description);

/// A 16-bit field with every bit set.
inline constexpr std::uint16_t LH_ALL_BITS = 65535;

/// The collision filter under "Category", "Mask" and "Group", read alike for sprites' fixtures, beziers, tracks and
/// walls. Each is a 16-bit pattern: a whole number from -32768 to 65535 keeps its low 16 bits, so that a "Group" of
/// 65535 is -1, and a "Mask" of -1 or 65535 has all bits, which stand for `allBitsMask`: every one of the 16
/// categories, unless the kind narrows it. Anything else, and a missing key, gives the engine's own value for the field
/// (category 1, every category, no group), with a console line that names the key.
CollisionFilter lh_filterOf(const LHDictionary& entry, std::uint16_t allBitsMask = LH_ALL_BITS);

/// The text between the line's first ">" and its last "</".
std::optional<std::string> lh_valueForField(std::string_view line);
/// Decimal notation only, with an optional sign and spaces around it.
std::optional<double> lh_numberValue(std::string_view text);
/// The text of a string element that starts on `line`, reading further lines when it spans several (their line
/// breaks are lost). Nothing when the file ends first.
std::optional<std::string> lh_StringValue(std::istream& file, std::string_view line);

/// From "{x, y}"; fields that are no number read as 0.
Vec2 lh_pointFromString(std::string_view text);
/// From "{width, height}", width in x.
Vec2 lh_sizeFromString(std::string_view text);
/// From "{{x, y}, {width, height}}".
LHRect lh_rectFromString(std::string_view text);
/// Up to 14 significant digits each.
std::string lh_pointToString(Vec2 point);
std::string lh_scaleToString(const DisplayObject& node);
void lh_printSize(Vec2 size);
void lh_printRect(const LHRect& rect);

/// (−w/2, h/2), (−w/2, −h/2), (w/2, −h/2), (w/2, h/2), flat.
std::vector<double> lh_quadFromSize(double w, double h);
/// One description for each list of point texts: x times the width, y times minus the height, last point first.
std::vector<LHFixtureDescription> lh_polygonPointsFromStrings(const LHArray& fixtures, Vec2 size, double density,
                                                              double friction, double bounce,
                                                              const CollisionFilter& filter);
/// Splits at each match of a text pattern. An empty piece before a separator at the very start is dropped, empty
/// pieces between separators are kept, and the rest after the last one counts when it is not empty.
std::vector<std::string> lh_splitString(std::string_view text, std::string_view separator);

template <class T>
const T& lh_deepcopy(const T& value) {
    return value;
}
/// Towards zero.
double lh_toInt(double n);
/// A number of a file as a field of type T (int): towards zero, and, with a console line that names the key, clamped
/// into T's range when it lies outside it; 0 for what is no number.
template <class T>
T lh_integer(double value, std::string_view key);
bool lh_PointEqualToPoint(Vec2 a, Vec2 b);
Vec2 lh_Sub(Vec2 a, Vec2 b);
double lh_Dot(Vec2 a, Vec2 b);
double lh_LengthSQ(Vec2 p);
double lh_Length(Vec2 p);
double lh_Distance(Vec2 a, Vec2 b);
/// True only for n > 0.
bool lh_CheckSign(double n);
std::vector<double> lh_CreateEmptyTable(int n);

/// Whether the file is there: a packaged one for the resource directory.
bool lh_exists(std::string_view path, Directory directory = Directory::Resource);
/// Whether the packaged file is there and opens as a picture.
bool lh_fileExists(std::string_view file);
/// The images folder, "/" and the name; the name alone without an images folder.
std::string imageFileWithFolder(std::string_view file);
void lh_addToDirectorGroup(DisplayObject* node);
/// The capture folder's file of that name: "zcapture/" in the folder that holds the images folder.
std::string lh_capturePath(std::string_view name);

/// Reads a packaged property-list file's top dictionary; nothing when there is no such file.
std::optional<LHDictionary> readPropertyList(std::string_view path);

}  // namespace dz
