#pragma once

#include "devtools/sand_simulation/element.h"

namespace dz {

/// What an explosion leaves of an element: a bright spot that stays where it is for a few steps and then goes out.
class ExplosionSpark final : public CircledElement {
public:
    /// The steps a spark lasts.
    static constexpr int LIFE_SPAN = 10;

    ExplosionSpark(int x, int y, const DisplayTarget& target);

    void step(CellularMatrix& matrix) override;
    bool receiveHeat(CellularMatrix&, int) override { return false; }
};

}  // namespace dz
