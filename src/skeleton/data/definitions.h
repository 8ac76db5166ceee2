#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vec2.h"

// What a skeleton file says about its bones, slots, constraints and events. In a file y points up and angles are in
// degrees, anticlockwise. Definitions refer to each other by their places in the skeleton data's lists, from 0.
namespace dz {

/// Where a bone stands in its parent's coordinates.
struct BonePose {
    Vec2 position;
    double rotation = 0;
    Vec2 scale{1, 1};
    Vec2 shear;  ///< Degrees by which each axis is turned further.
};

/// How much of its parent's transform shapes a bone. Its position follows the parent in every mode.
enum class Inheritance { Normal, OnlyTranslation, NoRotationOrReflection, NoScale, NoScaleOrReflection };

struct BoneData {
    std::string name;
    std::optional<int> parent;
    double length = 0;
    BonePose setup;
    Inheritance inheritance = Inheritance::Normal;
    bool skinRequired = false;  ///< Active only under a skin that lists it.
};

enum class SlotBlend { Normal, Additive, Multiply, Screen };

struct SlotData {
    std::string name;
    int bone = 0;
    Color color;
    std::optional<Color> darkColor;
    std::optional<std::string> attachmentName;
    SlotBlend blendMode = SlotBlend::Normal;
};

struct ConstraintData {
    std::string name;
    /// Its turn among the constraints of all kinds. One whose order is taken or out of range never runs.
    int order = 0;
    bool skinRequired = false;
    std::vector<int> bones;
    int target = 0;  ///< A bone; for a path constraint, a slot.
};

// Each kind of constraint has `Values`: what animations may change.

struct IkValues {
    double mix = 1;
    double softness = 0;    ///< How far short of full reach two bones begin to straighten more slowly.
    int bendDirection = 1;  ///< 1 turns the second bone anticlockwise from the first, -1 clockwise.
    bool compress = false;
    bool stretch = false;
};

struct IkConstraintData : ConstraintData {
    IkValues setup;
    bool uniform = false;  ///< A single bone that is compressed or stretched keeps its proportions.
};

struct TransformValues {
    double rotateMix = 1;
    double translateMix = 1;
    double scaleMix = 1;
    double shearMix = 1;
};

struct TransformConstraintData : ConstraintData {
    TransformValues setup;
    BonePose offset{.scale = {0, 0}};  ///< Added to the target's pose.
    bool local = false;
    bool relative = false;  ///< The target's pose is added to the bones' own instead of replacing it.
};

enum class PositionMode { Fixed, Percent };
enum class SpacingMode { Length, Fixed, Percent };
enum class RotateMode { Tangent, Chain, ChainScale };

struct PathValues {
    double position = 0;
    double spacing = 0;
    double rotateMix = 1;
    double translateMix = 1;
};

struct PathConstraintData : ConstraintData {
    PathValues setup;
    PositionMode positionMode = PositionMode::Percent;
    SpacingMode spacingMode = SpacingMode::Length;
    RotateMode rotateMode = RotateMode::Tangent;
    double offsetRotation = 0;
};

struct EventData {
    std::string name;
    int intValue = 0;
    double floatValue = 0;
    std::string stringValue;
    std::optional<std::string> audioPath;
    double volume = 1;
    double balance = 0;
};

/// One key of an event timeline: its definition's values, or those that the key gives instead.
struct SkeletonEvent : EventData {
    double time = 0;  ///< Seconds into the animation.
};

}  // namespace dz
