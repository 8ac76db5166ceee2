/*
 * Gives the property-list code its shared tools: text parsing, conversion of fixture data, small
 * vector arithmetic and file paths. Numbers in text go through lh_numberValue, on which the point,
 * size and rectangle readers and the filter fields build. Most readers answer malformed input with
 * zeros or nothing, and filter fields and integers also report their fallback through lh_print.
 * The path functions read the settings record, an engine service, at each call, so the folders
 * must be set before they are used.
 */
#include "level/plist/lh_helpers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>

#include "engine/display/group.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/render/texture_cache.h"
#include "foundation/storage/assets_manager.h"
#include "foundation/storage/file_util.h"
#include "foundation/text/pattern.h"

namespace dz {
namespace {

constexpr std::string_view OPEN_STRING = "<string>";
constexpr std::string_view CLOSE_STRING = "</string>";

// Compares with the six ASCII space characters, so neither the locale nor a negative char matters,
// as they would with std::isspace.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

/// The text between the first opening tag and the last closing tag after it, or nothing.
std::optional<std::string> stringBetweenTags(std::string_view text) {
    const size_t open = text.find(OPEN_STRING);
    if (open == std::string_view::npos) return std::nullopt;
    const size_t from = open + OPEN_STRING.size();
    const size_t close = text.rfind(CLOSE_STRING);
    // A closing tag that stands only before the opening one is refused here, which keeps the
    // length below from wrapping round.
    if (close == std::string_view::npos || close < from) return std::nullopt;
    return std::string(text.substr(from, close - from));
}

/// "{" first ", " second "}", the first part reaching up to the last ", " before the closing brace.
std::pair<double, double> pairFromString(std::string_view text) {
    const std::string_view inner = trimmed(text);
    if (inner.size() < 2 || inner.front() != '{' || inner.back() != '}') return {0, 0};
    const std::string_view body = inner.substr(1, inner.size() - 2);
    // The blank after the comma is required: "{3, -4.5}" gives 3 and -4.5, but "{3,4}" gives 0 and
    // 0. Each part falls back by itself, so "{1, 2, 3}" gives 0 and 3, because "1, 2" is no
    // number.
    const size_t comma = body.rfind(", ");
    if (comma == std::string_view::npos) return {0, 0};
    return {lh_numberValue(body.substr(0, comma)).value_or(0), lh_numberValue(body.substr(comma + 2)).value_or(0)};
}

std::string number14(double value) {
    return fmt::format("{:.14g}", value);
}

/// The low 16 bits of a whole number from -32768 to 65535, the range of both signed and unsigned fields.
std::optional<std::uint16_t> bitPattern(const LHObject& object) {
    // Stays empty for a value that is neither number nor text, and for text that does not parse.
    std::optional<double> value;
    if (const auto* number = std::get_if<double>(&object.m_object)) value = *number;
    if (const auto* text = std::get_if<std::string>(&object.m_object)) value = lh_numberValue(*text);
    constexpr double LOWEST = std::numeric_limits<std::int16_t>::min();
    constexpr double HIGHEST = std::numeric_limits<std::uint16_t>::max();
    // The range test is written as a negation so that NaN fails it as well. It has to pass before
    // the cast, which is undefined for values that do not fit.
    if (!value || !(*value >= LOWEST && *value <= HIGHEST) || *value != std::trunc(*value)) return std::nullopt;
    // Goes through a signed 32-bit integer, because converting a negative double straight to an
    // unsigned type is undefined. So -1 becomes 65535 and -32768 becomes 32768.
    return static_cast<std::uint16_t>(static_cast<std::int32_t>(*value));
}

/// None, with a line that names the key and the fallback, for what is no 16-bit pattern.
std::optional<std::uint16_t> filterField(const LHDictionary& entry, std::string_view key, std::uint16_t fallback) {
    const LHObject* object = entry.objectForKey(key);
    if (const std::optional<std::uint16_t> bits = object ? bitPattern(*object) : std::nullopt) return bits;
    const std::string given = object ? object->stringValue() : "is missing";
    lh_print(fmt::format("{} {} is no whole number from -32768 to 65535: {} is used", key, given, fallback));
    return std::nullopt;
}

}  // namespace

LevelHelperSettings& levelHelperSettings() {
    return engine().service<LevelHelperSettings>();
}

void lh_print(std::string_view line) {
    std::cout << line << '\n';
}

Fixture toFixture(const LHFixtureDescription& description) {
    Fixture fixture{.density = description.density,
                    .friction = description.friction,
                    .bounce = description.bounce,
                    .isSensor = description.isSensor,
                    .filter = description.filter};
    // A radius takes precedence, and the shape list is then ignored.
    if (description.radius) {
        fixture.shape = FixtureCircle{.radius = *description.radius};
    } else {
        FixturePolygon polygon;
        // Testing i + 1 avoids the wrap that size() - 1 would have on an empty list, and drops a
        // last number that has no partner.
        for (size_t i = 0; i + 1 < description.shape.size(); i += 2) {
            polygon.points.push_back({description.shape[i], description.shape[i + 1]});
        }
        // Two points enclose no area, so they become a chain, an open line, instead of a polygon.
        if (polygon.points.size() == 2) {
            fixture.shape = FixtureChain{.points = std::move(polygon.points)};
        } else {
            fixture.shape = std::move(polygon);
        }
    }
    return fixture;
}

CollisionFilter lh_filterOf(const LHDictionary& entry, std::uint16_t allBitsMask) {
    const CollisionFilter engine;
    // The group is signed, but the fields are read as unsigned patterns. The fallback is converted
    // here and the result is cast back below, so that 65535 ends up as -1.
    const auto group = static_cast<std::uint16_t>(engine.groupIndex);
    // Kept optional to tell a given mask from a fallback. With an allBitsMask of 15, a "Mask" of
    // -1 gives 15, while a missing one gives the engine's own mask, not narrowed.
    const std::optional<std::uint16_t> mask = filterField(entry, "Mask", engine.maskBits);
    return {.categoryBits = filterField(entry, "Category", engine.categoryBits).value_or(engine.categoryBits),
            .maskBits = mask == LH_ALL_BITS ? allBitsMask : mask.value_or(engine.maskBits),
            .groupIndex = static_cast<std::int16_t>(filterField(entry, "Group", group).value_or(group))};
}

std::optional<std::string> lh_valueForField(std::string_view line) {
    const size_t open = line.find('>');
    const size_t close = line.rfind("</");
    // In "<key>Tag</key>" this leaves "Tag", and "<real></real>" gives empty text. A line with
    // only a closing tag, such as "</dict>", has its "</" before the ">" and gives nothing.
    if (open == std::string_view::npos || close == std::string_view::npos || close < open + 1) return std::nullopt;
    return std::string(line.substr(open + 1, close - open - 1));
}

std::optional<double> lh_numberValue(std::string_view text) {
    std::string_view number = trimmed(text);
    bool negative = false;
    // The sign is taken off by hand because from_chars accepts no plus. A second sign, as in
    // "+-5", then fails the digit test below.
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    // Decimal notation only: from_chars would also take "inf", "nan" and hexadecimal digits.
    if (number.empty() || !(std::isdigit(static_cast<unsigned char>(number.front())) || number.front() == '.')) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    // The whole text must be used up, so "12px" is refused, and so is a number too large for a
    // double, such as "1e999".
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return negative ? -value : value;
}

// An element complete on its first line leaves the stream untouched. Otherwise lines are consumed
// up to and including the one with the closing tag, where the caller goes on reading.
std::optional<std::string> lh_StringValue(std::istream& file, std::string_view line) {
    if (auto value = stringBetweenTags(line)) return value;
    std::string joined(line);
    std::string next;
    while (std::getline(file, next)) {
        joined += next;
        // Empty text, not nothing, is the answer when the closing tag turns up but no opening tag
        // was on the way.
        if (next.find(CLOSE_STRING) != std::string::npos) return stringBetweenTags(joined).value_or("");
    }
    return std::nullopt;
}

Vec2 lh_pointFromString(std::string_view text) {
    const auto [x, y] = pairFromString(text);
    return {x, y};
}

Vec2 lh_sizeFromString(std::string_view text) {
    return lh_pointFromString(text);
}

LHRect lh_rectFromString(std::string_view text) {
    const std::string_view inner = trimmed(text);
    if (inner.size() < 4 || !inner.starts_with("{{") || !inner.ends_with("}}")) return {};
    const size_t middle = inner.find("}, {");
    if (middle == std::string_view::npos) return {};
    // In "{{1, 2}, {3, 4}}" the middle is at 6: the first part is the 6 characters from 1, "{1,
    // 2}", and the second the 6 from 9, "{3, 4}". Both keep their braces, which the point reader
    // requires.
    const std::string_view first = inner.substr(1, middle);
    const std::string_view second = inner.substr(middle + 3, inner.size() - middle - 4);
    return {lh_pointFromString(first), lh_sizeFromString(second)};
}

// Writes the form that lh_pointFromString reads, with the blank after the comma that it needs.
std::string lh_pointToString(Vec2 point) {
    return "{" + number14(point.x) + ", " + number14(point.y) + "}";
}

std::string lh_scaleToString(const DisplayObject& node) {
    return lh_pointToString(node.scaleXY());
}

void lh_printSize(Vec2 size) {
    lh_print(fmt::format("{{ size = {{ width: {} height: {} }}}}", number14(size.x), number14(size.y)));
}

void lh_printRect(const LHRect& rect) {
    lh_print(fmt::format("{{ origin {{ x: {} y: {} }} size = {{ width: {} height: {} }}}}", number14(rect.origin.x),
                         number14(rect.origin.y), number14(rect.size.x), number14(rect.size.y)));
}

// The corner order is the one that LHFixture uses for its boxes.
std::vector<double> lh_quadFromSize(double w, double h) {
    return {-w / 2, h / 2, -w / 2, -h / 2, w / 2, -h / 2, w / 2, h / 2};
}

std::vector<LHFixtureDescription> lh_polygonPointsFromStrings(const LHArray& fixtures, Vec2 size, double density,
                                                              double friction, double bounce,
                                                              const CollisionFilter& filter) {
    std::vector<LHFixtureDescription> result;
    for (const LHObject& fixture : fixtures.objects()) {
        const std::optional<LHArray> points = fixture.arrayValue();
        // Entries that are no lists are skipped, so the result can be shorter than the input and
        // its positions need not match.
        if (!points) continue;
        std::vector<double> shape;
        // Reading backwards makes up for the negated y, which alone would reverse the winding.
        for (int i = points->count(); i >= 1; --i) {
            const Vec2 point = points->pointAtIndex(i);
            shape.push_back(point.x * size.x);
            shape.push_back(point.y * -size.y);
        }
        result.push_back(
            {.density = density, .friction = friction, .bounce = bounce, .filter = filter, .shape = std::move(shape)});
    }
    return result;
}

// With a separator that matches a comma, ",a,,b" gives "a", an empty piece and "b", and "a," gives
// "a" alone.
std::vector<std::string> lh_splitString(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    size_t from = 0;
    while (from <= text.size()) {
        const std::optional<pattern::Match> match = pattern::find(text, separator, from);
        if (!match) break;
        if (!(match->begin == 0 && from == 0)) pieces.emplace_back(text.substr(from, match->begin - from));
        // An empty match would never move on.
        from = match->end > match->begin ? match->end : match->end + 1;
    }
    if (from < text.size()) pieces.emplace_back(text.substr(from));
    return pieces;
}

double lh_toInt(double n) {
    return std::trunc(n);
}

// For int, 2147483647.9 still becomes 2147483647 without a message, while 2147483648 is clamped to
// the same value with one. NaN fails both comparisons, so it reaches the clamping step and becomes
// 0.
template <class T>
T lh_integer(double value, std::string_view key) {
    using Limits = std::numeric_limits<T>;
    const double low = Limits::min(), high = Limits::max();
    // Whatever lies within one of the ends goes towards zero into the range.
    if (value > low - 1 && value < high + 1) return static_cast<T>(value);
    const T clamped = std::isnan(value) ? T{0} : value < 0 ? Limits::min() : Limits::max();
    lh_print(fmt::format("{} {} lies outside {} to {}: {} is used", key, value, low, high, clamped));
    return clamped;
}

// The template's body is visible only in this file, so each further type needs its own
// instantiation here.
template int lh_integer<int>(double, std::string_view);

// Exact comparison without a tolerance: a computed 0.1 + 0.2 does not equal 0.3.
bool lh_PointEqualToPoint(Vec2 a, Vec2 b) {
    return a.x == b.x && a.y == b.y;
}

Vec2 lh_Sub(Vec2 a, Vec2 b) {
    return a - b;
}

double lh_Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

double lh_LengthSQ(Vec2 p) {
    return lh_Dot(p, p);
}

double lh_Length(Vec2 p) {
    return std::sqrt(lh_LengthSQ(p));
}

double lh_Distance(Vec2 a, Vec2 b) {
    return lh_Length(a - b);
}

bool lh_CheckSign(double n) {
    return n > 0;
}

std::vector<double> lh_CreateEmptyTable(int n) {
    // The clamp comes first because a negative count cast to size_t would ask for an enormous
    // vector.
    return std::vector<double>(static_cast<size_t>(std::max(n, 0)), 0.0);
}

bool lh_exists(std::string_view path, Directory directory) {
    return directory == Directory::Resource ? assets().exists(path) : file_util::fileExists(path, directory);
}

bool lh_fileExists(std::string_view file) {
    // The existence test comes first, so no load is tried for a missing file. The check does load
    // the picture, which makes it more costly than lh_exists.
    return assets().exists(file) && textures().load(std::string(file)) != nullptr;
}

std::string imageFileWithFolder(std::string_view file) {
    const std::string& folder = levelHelperSettings().imagesSubfolder;
    return folder.empty() ? std::string(file) : folder + "/" + std::string(file);
}

void lh_addToDirectorGroup(DisplayObject* node) {
    const Handle<Group>& group = levelHelperSettings().directorGroup;
    // Does nothing for a null node or while no group is set.
    if (node && group) group->insert(*node);
}

std::string lh_capturePath(std::string_view name) {
    const std::string& folder = levelHelperSettings().imagesSubfolder;
    // "assets/levels/sprites" keeps "assets/levels/", so the name "a.png" gives
    // "assets/levels/zcapture/a.png". A folder without a slash has no parent part, and the path
    // starts at "zcapture/".
    const size_t slash = folder.rfind('/');
    const std::string parent = slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
    return parent + "zcapture/" + std::string(name);
}

std::optional<LHDictionary> readPropertyList(std::string_view path) {
    const std::optional<std::string> bytes = assets().read(path);
    if (!bytes) return std::nullopt;
    std::istringstream file(*bytes);
    try {
        return LHDictionary::initWithContentOfFile(file);
    } catch (const Error& error) {
        // The parser sees only a stream, so the path is added to its message here. A malformed
        // file is thus an error, unlike a missing one.
        fail("{}: {}", path, error.what());
    }
}

std::optional<BodyType> lh_bodyType(double type) {
    constexpr double KINEMATIC = 1, DYNAMIC = 2, NONE = 3;
    if (type == NONE) return std::nullopt;
    // The comparisons are exact, so a fraction such as 1.5 also ends up static.
    return type == KINEMATIC ? BodyType::Kinematic : type == DYNAMIC ? BodyType::Dynamic : BodyType::Static;
}

}  // namespace dz
