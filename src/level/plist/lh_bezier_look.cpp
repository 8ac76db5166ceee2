/*
 * Fills the look that beziers and tracks share from one dictionary, in a single pass without
 * checks of its own.
 */
#include "level/plist/lh_bezier_look.h"

#include "engine/display/display_object.h"

namespace dz {

void LHBezierLook::readTextureProperties(const LHDictionary& texture, DisplayObject& node) {
    lhUniqueName = texture.stringForKey("UniqueName");
    lhIsClosed = texture.boolForKey("IsClosed");
    lhIsTile = texture.boolForKey("IsTile");
    lhIsLine = texture.boolForKey("IsSimpleLine");
    lhIsPath = texture.boolForKey("IsPath");
    lhTag = texture.intForKey("Tag");
    lhColor = texture.rectForKey("Color");
    lhLineWidth = texture.floatForKey("LineWidth");
    lhLineColor = texture.rectForKey("LineColor");
    lhZOrder = texture.intForKey("ZOrder");
    // `LHBezier::draw` asks the node for its visibility, so this has to run before any drawing.
    node.setVisible(texture.boolForKey("IsDrawable"));
}

}  // namespace dz
