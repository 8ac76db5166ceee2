/*
 * Keeps what level data and machine parts record about a display object in one `ObjectFields`
 * attachment. Setters create it on demand, while getters fall back on the shared `NO_FIELDS`, so
 * reading attaches nothing. Keys that have a typed field are kept out of `others`, so
 * `objectField` does not find them there.
 */
#include "level/context/object_fields.h"

#include <algorithm>
#include <array>

#include "engine/display/display_object.h"

namespace dz {
namespace {

struct ObjectFields {
    InteractType interactType = InteractType::None;
    bool isUnderControl = false;
    std::vector<Handle<DisplayObject>> heldBy;
    Properties others;
};

const ObjectFields NO_FIELDS;

using InteractName = std::pair<std::string_view, InteractType>;
constexpr auto INTERACT_NAMES = std::to_array<InteractName>({
    {"", InteractType::None},
    {"cargo", InteractType::Cargo},
    {"destructible", InteractType::Destructible},
    {"destructible_terrain", InteractType::DestructibleTerrain},
    {"compressed_terrian", InteractType::CompressedTerrian},
    {"water", InteractType::Water},
    {"concrete", InteractType::Concrete},
    {"collider", InteractType::Collider},
    {"region", InteractType::Region},
});

const ObjectFields& fieldsOf(const DisplayObject& object) {
    const auto* fields = object.find<ObjectFields>();
    return fields ? *fields : NO_FIELDS;
}

InteractType interactTypeNamed(const std::string& name) {
    const auto row = std::ranges::find(INTERACT_NAMES, name, &InteractName::first);
    return row == INTERACT_NAMES.end() ? InteractType::None : row->second;
}

}  // namespace

InteractType interactType(const DisplayObject& object) {
    return fieldsOf(object).interactType;
}

void setInteractType(DisplayObject& object, InteractType type) {
    object.ensure<ObjectFields>().interactType = type;
}

bool isUnderControl(const DisplayObject& object) {
    return fieldsOf(object).isUnderControl;
}

void setUnderControl(DisplayObject& object, DisplayObject& part, bool holds) {
    auto& fields = object.ensure<ObjectFields>();
    // The part is taken out before it may be added again, so it counts once, and parts that are
    // gone stop counting. If A and B hold the object and A lets go, B remains and the flag stays
    // true.
    std::erase_if(fields.heldBy, [&](const auto& holder) { return !holder || holder == &part; });
    if (holds) fields.heldBy.emplace_back(part);
    fields.isUnderControl = !fields.heldBy.empty();
}

const Value& objectField(const DisplayObject& object, std::string_view key) {
    return fieldsOf(object).others[key];
}

void copyObjectFields(const DisplayObject& from, DisplayObject& to) {
    const auto* source = from.find<ObjectFields>();
    if (!source) return;
    auto& fields = to.attach<ObjectFields>(*source);
    for (const auto& [key, value] : source->others) {
        // The underscore may stand anywhere in the key: "ext_id" is unset in the copy, "hook"
        // stays. Looping over the source keeps the changing copy out of the iteration.
        if (key.find('_') != std::string::npos) fields.others.set(key, {});
    }
}

void setObjectField(DisplayObject& object, std::string_view key, const Value& value) {
    auto& fields = object.ensure<ObjectFields>();
    if (key == "interactType") {
        fields.interactType = interactTypeNamed(value.toText());
    } else if (key == "isUnderControl") {
        // Sets the flag without a holder; the next `setUnderControl` call works it out anew from
        // `heldBy`.
        fields.isUnderControl = value.toText() == "true";
    } else {
        fields.others.set(key, value);
    }
}

}  // namespace dz
