#pragma once

namespace dz {

class DisplayObject;
class Group;

/// What a toolbar's cards lie on. It has the same height on every screen, and reaches a little beyond both sides.
struct ToolbarBase {
    DisplayObject* base;     ///< The strip, as high as the lists of cards.
    DisplayObject* baseBkg;  ///< The backdrop behind it.
};

/// Both add the backdrop and then the strip, standing on the bottom edge of the screen.
namespace toolbar_base {

/// For tablets: the backdrop has room for a row of tabs under the strip.
ToolbarBase create(Group& parent);
/// For phones: the strip is invisible.
ToolbarBase create2(Group& parent);

}  // namespace toolbar_base
}  // namespace dz
