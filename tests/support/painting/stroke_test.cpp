/*
 * Plays one finger's line through the given points, which must number at least one.
 */
#include "support/painting/stroke_test.h"

namespace dz {

void StrokeTest::stroke(const std::vector<Vec2>& line) {
    press(line.front());
    step();
    for (std::size_t i = 1; i < line.size(); ++i) moveTo(line[i]);
    lift();
    step();
}

}  // namespace dz
