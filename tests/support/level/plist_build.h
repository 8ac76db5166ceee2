/*
 * Builds property-list data in code, in two forms. The lhValue() overloads wrap a C++ value with
 * its type tag, and lhDict() and lhList() combine such values into containers, from which
 * lhCrate() makes a whole sprite node. lhXmlPoint() and lhCurves() give XML text instead, for code
 * that parses it.
 */
#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/vec2.h"
#include "level/plist/lh_object.h"

namespace dz {

/// Property-list values written in place, for tests that need a node or two rather than a scene file.
inline LHObject lhValue(const char* text) {
    // This overload has to exist: without it a string literal would choose the bool version,
    // because pointer to bool is a standard conversion and wins over the user-defined one to
    // std::string.
    return LHObject::init(std::string(text), LH_OBJECT_TYPE::STRING_TYPE);
}
inline LHObject lhValue(std::string text) {
    return LHObject::init(std::move(text), LH_OBJECT_TYPE::STRING_TYPE);
}
inline LHObject lhValue(double number) {
    return LHObject::init(number, LH_OBJECT_TYPE::FLOAT_TYPE);
}
inline LHObject lhValue(int number) {
    // Held as a double, like the floating-point values; only the type tag tells the two apart.
    return LHObject::init(static_cast<double>(number), LH_OBJECT_TYPE::INT_TYPE);
}
inline LHObject lhValue(bool flag) {
    return LHObject::init(flag, LH_OBJECT_TYPE::BOOL_TYPE);
}
inline LHObject lhValue(LHDictionary dictionary) {
    return LHObject::init(std::move(dictionary), LH_OBJECT_TYPE::LH_DICT_TYPE);
}
inline LHObject lhValue(LHArray array) {
    return LHObject::init(std::move(array), LH_OBJECT_TYPE::LH_ARRAY_TYPE);
}
/// "{x, y}", as the files write points.
inline LHObject lhPoint(Vec2 p) {
    // Doubled braces are fmt's escape for literal ones, so {1.5, 2.5} becomes "{1.5, 2.5}".
    return lhValue(fmt::format("{{{}, {}}}", p.x, p.y));
}

inline LHDictionary lhDict(std::initializer_list<std::pair<std::string, LHObject>> entries) {
    LHDictionary dictionary;
    // Elements of an initializer_list are const, so the values are passed on as they are and
    // cannot be moved out.
    for (const auto& [key, value] : entries) dictionary.setObjectForKey(value, key);
    return dictionary;
}

inline LHArray lhList(std::initializer_list<LHObject> items) {
    LHArray array;
    for (const LHObject& item : items) array.addObject(item);
    return array;
}

/// A crate of the sampler's sprite document.
inline LHDictionary lhCrate(const std::string& name, Vec2 position = {}, int tag = 0) {
    // PlistScene::build() chooses what to make by this type, and files the sprite under its unique
    // name.
    return lhDict({{"NodeType", lhValue("LHSprite")},
                   {"UniqueName", lhValue(name)},
                   {"SHSceneName", lhValue("sampler.pshs")},
                   {"SHSheetName", lhValue("props")},
                   {"SHSpriteName", lhValue("crate")},
                   {"SheetImage", lhValue("props.png")},
                   {"TextureProperties", lhValue(lhDict({{"Position", lhPoint(position)},
                                                         {"Scale", lhPoint({1, 1})},
                                                         {"IsDrawable", lhValue(true)},
                                                         {"Tag", lhValue(tag)}}))}});
}

/// A point element, as the files write them.
inline std::string lhXmlPoint(Vec2 p) {
    return fmt::format("<string>{{{}, {}}}</string>", p.x, p.y);
}

/// The text of straight curves through the points, as the editor writes them.
inline std::string lhCurves(const std::vector<Vec2>& points) {
    std::string out = "<array>\n";
    // Comparing i + 1 avoids size() - 1, which would wrap round for an empty list. Three points
    // give two curves; one or none gives an empty array element.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 a = points[i], d = points[i + 1];
        // Control points at one and two thirds of the way keep the cubic straight and evenly
        // paced: from {0, 0} to {30, 0} they are {10, 0} and {20, 0}.
        out += fmt::format(
            "<dict>\n<key>EndControlPoint</key>\n{}\n<key>EndPoint</key>\n{}\n<key>StartControlPoint</key>\n{}\n"
            "<key>StartPoint</key>\n{}\n</dict>\n",
            lhXmlPoint(a + (d - a) * (2.0 / 3)), lhXmlPoint(d), lhXmlPoint(a + (d - a) / 3), lhXmlPoint(a));
    }
    return out + "</array>\n";
}

}  // namespace dz
