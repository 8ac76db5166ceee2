#pragma once

#include "devtools/sand_simulation/element.h"

namespace dz {

/// An element in flight: it carries an element of another type, in that element's colour and ignition, flies through
/// empty cells under gravity, and turns back into what it carries in the last free cell before whatever it meets.
/// One that flies out of the matrix is gone.
class Particle final : public CircledElement {
public:
    Particle(ElementType contained, int x, int y, const DisplayTarget& target, Vec2 velocity, Color color,
             bool isIgnited);

    bool isParticle() const override { return true; }
    void step(CellularMatrix& matrix) override;
    bool receiveHeat(CellularMatrix&, int) override { return false; }

    ElementType containedElementType;

private:
    /// Lands: the element it carries takes its cell.
    void becomeContained(CellularMatrix& matrix);
};

}  // namespace dz
