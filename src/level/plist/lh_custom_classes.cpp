/*
 * Builds the custom class instances that nodes carry, from a fixed table of class names and
 * trigger properties. customClassOfNode reads a node's dictionary, looks the class name up in the
 * table through customClassInstanceWithName, and then lets the new instance take its values from
 * the nested dictionary. An instance starts with its defaulted properties empty, so filling it
 * must come after the lookup.
 */
#include "level/plist/lh_custom_classes.h"

#include <array>

#include "level/plist/lh_object.h"

namespace dz {
namespace {

// The views refer to string literals, which live as long as the program, so an instance can keep
// the optional names without copying their text.
struct ClassRow {
    std::string_view name;
    std::vector<std::string_view> defaulted;
    std::vector<std::string_view> optional;
};

// The table copies these two lists on the first call of classes(), so that call has to come after
// this file's own statics are set up.
const std::vector<std::string_view> ON_LOAD{"onLoad"};
const std::vector<std::string_view> ON_ROLE{"onRoleCollied"};

/// In the order in which names are tried.
const std::array<ClassRow, 9>& classes() {
    static const std::array<ClassRow, 9> rows{{
        {"RotateClass", ON_LOAD, {}},
        {"MoveLeftRightCLass", ON_LOAD, {}},
        {"MoveUpDownClass", ON_LOAD, {}},
        {"PhysicToDynamicClass", ON_ROLE, {}},
        {"normalwood", ON_ROLE, {}},
        {"RockDown", ON_ROLE, {}},
        {"Touchwoodupdown", ON_ROLE, {}},
        {"Default",
         {"onCollidedWith", "onRoleCollied", "onLoad", "onRepeatableCollided", "onTouch", "onCamera", "onButtonPress",
          "onButtonRelease", "onPlayerTrigger", "onCollidedWithEnded", "onRptCollidedWith", "onRptCollidedWithEnded",
          "onCounter", "onRptCounter", "onReCarEnd", "onReCarEnd1", "onCarEnd", "onCarEnd1"},
         {"onRoleCollied1", "onRepeatableCollided1"}},
        {"IronElevatorDown", ON_ROLE, {}},
    }};
    return rows;
}

}  // namespace

LHCustomClass::LHCustomClass(std::string className, const std::vector<std::string_view>& defaulted,
                             std::vector<std::string_view> optional)
    : className_(std::move(className)), optional_(std::move(optional)) {
    // Emplacing leaves an existing key alone, so a name listed twice in a row would do no harm.
    for (const std::string_view property : defaulted) properties_.emplace(property, "");
}

std::optional<LHCustomClass> LHCustomClass::customClassInstanceWithName(std::string_view name) {
    for (const ClassRow& row : classes()) {
        if (row.name == name) return LHCustomClass(std::string(row.name), row.defaulted, row.optional);
    }
    return std::nullopt;
}

void LHCustomClass::setPropertiesFromDictionary(const LHDictionary* dictionary) {
    if (!dictionary) return;
    // Only keys already in the map are visited here, so a dictionary key that the class does not
    // list is ignored.
    for (auto& [property, value] : properties_) {
        if (dictionary->objectForKey(property)) value = dictionary->stringForKey(property);
    }
    // Assigning through the index operator creates the entry, which is how an optional property
    // comes to exist.
    for (const std::string_view property : optional_) {
        if (dictionary->objectForKey(property)) properties_[std::string(property)] = dictionary->stringForKey(property);
    }
}

std::optional<LHCustomClass> lh_customClassInstanceWithName(std::string_view name) {
    return LHCustomClass::customClassInstanceWithName(name);
}

std::optional<LHCustomClass> customClassOfNode(const LHDictionary& node) {
    const std::optional<LHDictionary> info = node.dictForKey("CustomClassInfo");
    if (!info || !info->objectForKey("ClassName")) return std::nullopt;
    std::optional<LHCustomClass> instance = lh_customClassInstanceWithName(info->stringForKey("ClassName"));
    if (!instance) return std::nullopt;
    const std::optional<LHDictionary> representation = info->dictForKey("ClassRepresentation");
    // A node without this dictionary passes null, which leaves the instance as built: defaulted
    // properties empty, optional ones absent.
    instance->setPropertiesFromDictionary(representation ? &*representation : nullptr);
    return instance;
}

}  // namespace dz
