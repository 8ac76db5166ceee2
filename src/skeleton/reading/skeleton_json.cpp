/*
 * Builds the skeleton data from decoded JSON, section by section. Each section refers to earlier
 * ones by name, and the names are turned into indices as they are read, so the data that is being
 * filled also serves as the lookup table for what follows. Lengths are multiplied by the scale on
 * the way in; angles, factors and mixes are not. Skins and animations are handed to their own
 * readers.
 */
#include "skeleton/reading/skeleton_json.h"

#include <algorithm>

#include "foundation/json/json.h"
#include "foundation/log.h"
#include "foundation/storage/assets_manager.h"
#include "foundation/text/string_ext.h"
#include "skeleton/reading/sections.h"

namespace dz {
namespace {

using namespace skeleton_file;

// Each in the order of its enumeration.
constexpr std::string_view INHERITANCES[] = {"normal", "onlyTranslation", "noRotationOrReflection", "noScale",
                                             "noScaleOrReflection"};
constexpr std::string_view BLENDS[] = {"normal", "additive", "multiply", "screen"};
constexpr std::string_view POSITION_MODES[] = {"fixed", "percent"};
constexpr std::string_view SPACING_MODES[] = {"length", "fixed", "percent"};
constexpr std::string_view ROTATE_MODES[] = {"tangent", "chain", "chainScale"};

/// Upper and lower case are alike.
template <class Mode>
Mode readMode(const JsonReader& json, std::span<const std::string_view> names, Mode fallback) {
    if (!json.isPresent()) return fallback;
    // The projection lowers the names in the table as well, which is needed because some have
    // capitals: "onlyTranslation" would otherwise never match the lowered text.
    const auto found = std::ranges::find(names, string_ext::lower(json.text()), string_ext::lower);
    if (found == names.end()) json.fail("Unknown mode: " + json.text());
    // The place in the table becomes the value of the enumeration: "percent" stands third among
    // the spacing modes and gives the value 2. Reordering only the table or only the enumeration
    // would change what files mean without any error.
    return static_cast<Mode>(found - names.begin());
}

void readHeader(const JsonReader& json, SkeletonData& data) {
    data.hash = json["hash"].text("");
    data.version = json["spine"].json().text();
    // Position and size stay in the units of the file; the scale is not applied here.
    data.position = readPair(json, "x", "y");
    data.size = readPair(json, "width", "height");
    data.fps = json["fps"].optionalNumber();
    data.imagesPath = json["images"].text("");
    data.config = json["config"].json().text();
}

// Only the length and the position take the scale. A missing scaleX or scaleY is 1, while the
// other numbers fall back to 0.
BoneData readBone(const JsonReader& json, double scale, const SkeletonData& data) {
    BoneData bone{.name = json["name"].text(),
                  .length = json["length"].number(0) * scale,
                  .setup = {.position = readPair(json, "x", "y") * scale,
                            .rotation = json["rotation"].number(0),
                            .scale = readPair(json, "scaleX", "scaleY", 1),
                            .shear = readPair(json, "shearX", "shearY")},
                  .inheritance = readMode(json["transform"], INHERITANCES, Inheritance::Normal),
                  .skinRequired = json["skin"].boolean(false)};
    // The parent is sought among the bones read so far, so it has to come earlier in the file, and
    // a bone cannot name itself. Thus a parent's index is lower than its child's. A bone without
    // this member keeps the default parent.
    if (json.has("parent"))
        bone.parent = lookUp(data, &SkeletonData::findBoneIndex, json["parent"], "Parent bone not found: ");
    return bone;
}

SlotData readSlot(const JsonReader& json, const SkeletonData& data) {
    SlotData slot{.name = json["name"].text(),
                  .bone = lookUp(data, &SkeletonData::findBoneIndex, json["bone"], "Slot bone not found: "),
                  .attachmentName = json["attachment"].optionalText(),
                  .blendMode = readMode(json["blend"], BLENDS, SlotBlend::Normal)};
    if (json.has("color")) slot.color = readColor(json["color"]);
    // The alpha is set to 0 whatever the file gives, since only the other three parts of the dark
    // colour count.
    if (json.has("dark")) slot.darkColor = readColor(json["dark"]).withAlpha(0);
    return slot;
}

// Reads what the three kinds of constraint have in common. The caller chooses how the target is
// found, so the resulting index is one of a bone for the ik and transform kinds and one of a slot
// for the path kind.
ConstraintData readConstraint(const JsonReader& json, const SkeletonData& data, std::string_view noBone,
                              IndexFinder findTarget, std::string_view noTarget) {
    return {.name = json["name"].text(),
            .order = json["order"].integer(0),
            .skinRequired = json["skin"].boolean(false),
            .bones = lookUpAll(data, &SkeletonData::findBoneIndex, json["bones"].required(), noBone),
            .target = lookUp(data, findTarget, json["target"], noTarget)};
}

IkConstraintData readIk(const JsonReader& json, double scale, const SkeletonData& data) {
    IkConstraintData ik{
        readConstraint(json, data, "IK bone not found: ", &SkeletonData::findBoneIndex, "Target bone not found: ")};
    // Checked here so that later code can count on one or two bones; none or three fail at the
    // list itself.
    if (ik.bones.empty() || ik.bones.size() > 2) json["bones"].fail("expected one bone or two");
    ik.setup = readIkValues(json, scale);
    ik.uniform = json["uniform"].boolean(false);
    return ik;
}

TransformConstraintData readTransform(const JsonReader& json, double scale, const SkeletonData& data) {
    TransformConstraintData transform{
        readConstraint(json, data, "Transform constraint bone not found: ", &SkeletonData::findBoneIndex,
                       "Transform constraint target bone not found: ")};
    transform.setup = readTransformValues(json);
    // A missing scale is 0 here and not 1 as in a bone, because these are offsets. The file has no
    // say over the x of the shear, which is fixed at 0.
    transform.offset = {.position = readPair(json, "x", "y") * scale,
                        .rotation = json["rotation"].number(0),
                        .scale = readPair(json, "scaleX", "scaleY"),
                        .shear = {0, json["shearY"].number(0)}};
    transform.local = json["local"].boolean(false);
    transform.relative = json["relative"].boolean(false);
    return transform;
}

PathConstraintData readPath(const JsonReader& json, double scale, const SkeletonData& data) {
    PathConstraintData path{readConstraint(json, data, "Path constraint bone not found: ", &SkeletonData::findSlotIndex,
                                           "Path target slot not found: ")};
    // The modes come before the setup values, because positionScale() and spacingScale() read them
    // from the path. With neither mode given and a scale of 2, a position of 0.5 stays 0.5, being
    // a fraction, and a spacing of 10 becomes 20, being a length.
    path.positionMode = readMode(json["positionMode"], POSITION_MODES, PositionMode::Percent);
    path.spacingMode = readMode(json["spacingMode"], SPACING_MODES, SpacingMode::Length);
    path.rotateMode = readMode(json["rotateMode"], ROTATE_MODES, RotateMode::Tangent);
    path.offsetRotation = json["rotation"].number(0);
    path.setup = {.position = json["position"].number(0) * positionScale(path, scale),
                  .spacing = json["spacing"].number(0) * spacingScale(path, scale),
                  .rotateMix = json["rotateMix"].number(1),
                  .translateMix = json["translateMix"].number(1)};
    return path;
}

EventData readEvent(const std::string& name, const JsonReader& json) {
    EventData event{.name = name,
                    .intValue = json["int"].integer(0),
                    .floatValue = json["float"].number(0),
                    .stringValue = json["string"].text(""),
                    .audioPath = json["audio"].optionalText()};
    // Volume and balance are read only when there is audio to play; otherwise they keep their
    // defaults.
    if (event.audioPath) {
        event.volume = json["volume"].number(1);
        event.balance = json["balance"].number(0);
    }
    return event;
}

}  // namespace

JsonReader SkeletonJson::jsonDecode(std::string_view path) {
    logger().D("read skeleton json:" + std::string(path));
    return readPackagedJson(path);
}

std::shared_ptr<SkeletonData> SkeletonJson::readSkeletonDataFile(std::string_view path) const {
    return readSkeletonData(jsonDecode(path));
}

// The order of the steps is one of dependence. Slots look up bones; constraints look up bones and,
// for paths, slots; skins come after all of these; animations look up everything before them,
// events included. Moving a step forward would make valid names fail as not found.
std::shared_ptr<SkeletonData> SkeletonJson::readSkeletonData(const JsonReader& document) const {
    auto result = std::make_shared<SkeletonData>();
    SkeletonData& data = *result;
    readHeader(document["skeleton"], data);
    // readBone() finishes before push_back() adds its result, so while a bone is read the list
    // holds only those before it.
    for (const JsonReader& json : document["bones"].items()) data.bones.push_back(readBone(json, scale, data));
    if (data.bones.empty()) document["bones"].fail("expected at least one bone");
    for (const JsonReader& json : document["slots"].items()) data.slots.push_back(readSlot(json, data));
    for (const JsonReader& json : document["ik"].items()) data.ikConstraints.push_back(readIk(json, scale, data));
    for (const JsonReader& json : document["transform"].items())
        data.transformConstraints.push_back(readTransform(json, scale, data));
    for (const JsonReader& json : document["path"].items()) data.pathConstraints.push_back(readPath(json, scale, data));
    // The loader is dereferenced without a test, so it must be set before reading starts.
    readSkins(document["skins"], *attachmentLoader, scale, data);
    for (const auto& [name, json] : document["events"].members()) data.events.push_back(readEvent(name, json));
    // Each animation gets the data by constant reference and is appended afterwards, so one
    // animation cannot alter what the next one sees of bones, slots or events.
    for (const auto& [name, json] : document["animations"].members())
        data.animations.push_back(readAnimation(name, json, scale, data));
    return result;
}

}  // namespace dz
