#include "graphics/geometry/vector_ops.h"

#include <fmt/core.h>

namespace dz::vector_ops {

std::string str(Vec2 v) {
    // Adding zero turns -0 into 0.
    return fmt::format("({:.14g},{:.14g})", v.x + 0.0, v.y + 0.0);
}

}  // namespace dz::vector_ops
