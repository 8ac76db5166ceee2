#pragma once

#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/owner.h"
#include "engine/display/group.h"

namespace dz {

/// How one of the developers' level-number pickers looks.
struct NumberPickerLook {
    Vec2 panelInset;  ///< How much smaller than the screen the panel is.
    std::string closeImage;
    double closeInside = 0;  ///< The share of the close button's size by which it stands inside the panel's corner.
    int rows = 1, columns = 1;
    /// Makes the button of one number; its release calls `choose`.
    std::function<DisplayObject&(Group& parent, int number, std::function<void()> choose)> makeNumber;
};

/// A full-screen overlay over every scene, of numbered buttons: a number takes the overlay away and is handed to
/// `onChosen`; the close button only takes it away. Touches go no further.
Handle<Group> createNumberPicker(const NumberPickerLook& look, std::function<void(int)> onChosen);

namespace test_level_select {

/// 30 numbers in 5 rows of 6.
Handle<Group> createTestLevelList(std::function<void(int)> onChosen);

}  // namespace test_level_select
}  // namespace dz
