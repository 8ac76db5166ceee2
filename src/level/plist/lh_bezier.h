#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/group.h"
#include "level/plist/lh_bezier_look.h"
#include "level/plist/lh_bezier_track.h"
#include "level/plist/lh_custom_classes.h"
#include "level/plist/lh_object.h"

namespace dz {

/// A chain of cubic curves of a property-list scene, drawn as thin lines, used as a path that sprites move along,
/// and with a body of edge or tile fixtures. Built whole by `bezierWithDictionary`; its layer owns it.
class LHBezier : public Group, public LHBezierLook {
public:
    using Points = std::shared_ptr<const std::vector<Vec2>>;

    /// Null, with nothing added, without "TextureProperties". `options` are the road and ground settings that made it
    /// a cutting shape, kept for the road and ground builder.
    static LHBezier* bezierWithDictionary(Group& parent, const LHDictionary& node,
                                          const std::optional<TrackOptions>& options = {});
    /// The point at `t` of the curve from p0 to p3 with control points p1 and p2.
    static Vec2 pointOnCurve(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, double t);

    explicit LHBezier(const LHDictionary& texture);

    /// Clears the fields and removes the lines and the body. Path nodes that took the points go on with them.
    void removeSelf() override;

    std::string lhNodeType = "LHBezier";
    /// Empty unless it is a path: 25 points a curve, or for simple lines every start point and the last end point.
    Points lhPathPoints = std::make_shared<const std::vector<Vec2>>();
    std::optional<LHDictionary> lhBezierDict;
    std::optional<TrackOptions> lhProp;
    std::optional<LHArray> lhCurves;
    std::optional<LHCustomClass> lhUserCustomInfo;
    std::string lhUserClassName;

private:
    struct Piece {
        Vec2 start, startControl, endControl, end;
    };
    std::vector<Piece> pieces(const LHDictionary& texture) const;
    /// 26 samples, both ends included; the two ends alone for a simple line.
    std::vector<Vec2> samples(const Piece& piece) const;
    void draw(const std::vector<Piece>& curves);
    void makePathPoints(const std::vector<Piece>& curves);
    void makeBody(const LHDictionary& node, const std::vector<Piece>& curves);
};

}  // namespace dz
