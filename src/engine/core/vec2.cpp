/*
 * Falls back on the standard library for huge, infinite or NaN angles.
 */
#include "engine/core/vec2.h"

namespace dz::detail {

SinCos farSinCosDegrees(double degrees) {
    return {std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
}

}  // namespace dz::detail
