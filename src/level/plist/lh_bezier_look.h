#pragma once

#include <string>

#include "level/plist/lh_object.h"

namespace dz {

class DisplayObject;

/// What a bezier and a road or ground drawn as one read alike from their "TextureProperties".
struct LHBezierLook {
    std::string lhUniqueName;
    bool lhIsClosed = false;
    bool lhIsTile = false;
    /// "IsSimpleLine": straight from each start point to its end point.
    bool lhIsLine = false;
    bool lhIsPath = false;
    double lhTag = 0;
    LHRect lhColor;
    double lhLineWidth = 0;
    LHRect lhLineColor;
    double lhZOrder = 0;

    /// Every field from `texture`; `node` is shown or hidden as its "IsDrawable" says.
    void readTextureProperties(const LHDictionary& texture, DisplayObject& node);
};

}  // namespace dz
