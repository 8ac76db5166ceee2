#include "bricks/building/build_host.h"

#include "bricks/catalogue/brick_name.h"
#include "config/layout.h"

namespace dz {
namespace {

/// How far a machine may reach beyond the sides and the top of the screen.
constexpr double MACHINE_OVERHANG = 512;

}  // namespace

Rect BuildHost::getBounds2(std::string_view name) {
    Rect area = layout().SCREEN_BOUNDS.grown(pasterIsMachine(name) ? MACHINE_OVERHANG : 0);
    area.yMax = getBounds().yMin;
    return area;
}

}  // namespace dz
