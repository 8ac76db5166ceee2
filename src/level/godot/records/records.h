#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/millis.h"
#include "engine/core/rect.h"
#include "graphics/road/road_band.h"
#include "level/godot/records/body_record.h"
#include "level/godot/records/curve.h"
#include "level/level_object.h"

/// The records of a scene export, as read by record_reader.h. Positions are in the space of the scene's root, paths are
/// relative to the resource directory, indices count from 0 and angles are degrees.
namespace dz::godot {

struct AnimationRecord {
    std::string name;
    /// Indices into the sprite's frames; never empty.
    std::vector<int> frames;
    /// Of one pass.
    Millis time{};
    /// 0 plays for ever.
    int loopCount = 0;
};

struct FrameRecord {
    /// The frame's own file; empty in a sheet.
    std::string resPath;
    Rect box;
};

struct AnimationSet {
    /// Whether the frames are boxes in the sprite's picture rather than files.
    bool isSheet = false;
    std::vector<FrameRecord> frames;
    std::optional<Vec2> sheetSize;
    /// Never empty.
    std::vector<AnimationRecord> animations;
    std::string current;
    int frame = 0;
    bool playing = false;
    double speedScale = 1;
};

/// Where a sprite's picture lies in an atlas.
struct AtlasRegion {
    Vec2 topLeft;
    Vec2 atlasSize;
};

struct SpriteRecord {
    std::string name;
    std::string resPath;
    Vec2 size;
    std::optional<AtlasRegion> region;
    Vec2 position;
    Vec2 scale{1, 1};
    double rotation = 0;
    /// Against its parent in the editor; poses of frame animations prefer it.
    std::optional<double> localRotation;
    Vec2 anchor{0.5, 0.5};
    std::optional<bool> visible;
    Color color;
    bool flipH = false;
    bool flipV = false;
    int tag = 0;
    CustomInfo customInfo;
    std::optional<PhysicProperties> physicProperties;
    std::optional<AnimationSet> animation;

    /// Whether it stands for an invisible marker rather than a picture.
    bool isLevelTag() const;
};

/// A finished mesh of a terrain and what fills it.
struct MeshRecord {
    MeshGeometry geometry;
    /// Empty for a plain colour.
    std::string texture;
    std::optional<Vec2> textureSize;
    Color color;
};

struct GroundRecord : MeshRecord {
    /// How many vertices there are up to the end of the outer ring, and of each hole's ring after it.
    std::vector<int> holesIndex;
};

struct TrackRecord {
    std::vector<MeshRecord> pieces;
    double trackHeight = 0;
    /// Without pieces, the band is built along the terrain's curve with this texture.
    std::string texture;
};

struct TerrainRecord {
    std::string name;
    Vec2 position;
    Vec2 scale{1, 1};
    double rotation = 0;
    std::optional<bool> visible;
    CustomInfo customInfo;
    std::optional<PhysicProperties> physicProperties;
    std::vector<CurvePoint> curve;
    /// The finished edge chain; when empty the curve is resampled at `spacing`.
    std::vector<Vec2> edgePoints;
    double spacing = 512;
    bool isClosed = false;
    /// Of the tessellation from which a road without edge points is rebuilt.
    int maxStages = 5;
    double toleranceDegrees = 4;
    std::optional<GroundRecord> ground;
    std::optional<TrackRecord> track;
};

enum class JointKind { Unknown, Pivot, Fake, Weld, Wheel, Rope, Distance, Piston, Friction, Touch, Pulley, Gear };

struct JointRecord {
    std::string name;
    JointKind type = JointKind::Unknown;
    /// What a fake joint becomes.
    JointKind jointType = JointKind::Unknown;
    /// The names of the two bodies, and of the two joints that a gear couples.
    std::string a, b, jointA, jointB;
    /// Offsets from the bodies.
    Vec2 anchorA, anchorB, ropeAnchorA, ropeAnchorB;
    Vec2 axis;
    bool collideConnected = false;
    bool isMotorEnabled = false;
    double motorSpeed = 0;
    double maxMotorTorque = 0;
    double maxMotorForce = 0;
    bool isLimitEnabled = false;
    double lowerLimit = 0;
    double upperLimit = 0;
    /// When absent, the physics' own values stay.
    std::optional<double> dampingRatio, frequency;
    double maxLength = 0;
    double maxForce = 0;
    double maxTorque = 0;
    double ratio = 1;
};

/// How the targets of a path move along it.
struct PathMotion {
    std::string name;
    std::vector<CurvePoint> curve;
    double spacing = Curve::DEFAULT_BAKE_INTERVAL;
    bool cubicInterp = false;
    /// Of one pass.
    Millis time{};
    bool startAtLaunch = false;
    bool relativeMove = false;
    bool startAtEndPoint = false;
    bool cyclicMotion = false;
    bool restartAtOtherEnd = false;
    bool flipX = false;
    bool flipY = false;
    bool rotate = false;
    double lookahead = 0;
    CustomInfo customInfo;
};

struct Record;

struct PathRecord {
    PathMotion motion;
    std::vector<Record> children;
};

struct NodeRecord {
    std::string name;
    bool visible = true;
    double alpha = 1;
    CustomInfo customInfo;
    Vec2 position;
    std::vector<Record> children;

    /// A physic group is one body. Only the signs of its scale count: they mirror the fixtures.
    bool isPhysicGroup = false;
    Vec2 scale{1, 1};
    std::optional<PhysicProperties> physicProperties;
};

struct Record {
    std::variant<NodeRecord, PathRecord, TerrainRecord, JointRecord, SpriteRecord> value;
};

}  // namespace dz::godot
