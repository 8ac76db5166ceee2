#pragma once

#include "devtools/sand_simulation/element.h"

namespace dz {

/// An element with a body of its own, which moving grains strike.
class Solid : public CircledElement {
public:
    bool isSolid() const override { return true; }

protected:
    using CircledElement::CircledElement;
};

/// A solid that never moves by itself.
class ImmovableSolid : public Solid {
public:
    /// Runs the hooks only: no parity test and no move.
    void step(CellularMatrix& matrix) override;
    bool actOnNeighboringElement(Element&, int, int, CellularMatrix&, bool, bool, CellCoords&, int) override {
        return true;
    }

protected:
    ImmovableSolid(ElementType type, int x, int y, const DisplayTarget& target);
};

/// A grey obstacle.
class Stone final : public ImmovableSolid {
public:
    Stone(int x, int y, const DisplayTarget& target);
    bool receiveHeat(CellularMatrix&, int) override { return false; }
};

/// An unseen obstacle whose cells a physics body carries; the body's own picture is what shows.
class RigidStone final : public ImmovableSolid {
public:
    RigidStone(int x, int y, const DisplayTarget& target);
    bool receiveHeat(CellularMatrix&, int) override { return false; }
    void createDisplayObject(const DisplayTarget&) override {}
    void updateDisplayObject() override {}
    void clearDisplayObject() override {}
};

/// A solid that falls, strikes what is below, slides off it and comes to rest.
class MovableSolid : public Solid {
public:
    /// The sideways speed that a falling grain gets from an impact is its fall speed over this, at least
    /// `MIN_IMPACT_SPEED`, in cells a second.
    static constexpr double IMPACT_SPEED_DIVISOR = 31;
    static constexpr double MIN_IMPACT_SPEED = 105;
    /// The fall speed a grain has at its creation and after an impact, and the cap of an averaged one.
    static constexpr double IMPACT_FALL_SPEED = 124;
    static constexpr double FREE_FALL_DAMPING = 0.9;
    /// A component of the unit velocity beyond this makes a grain lean that way.
    static constexpr double LEAN = 0.1;

    bool isMovableSolid() const override { return true; }
    void step(CellularMatrix& matrix) override;
    bool actOnNeighboringElement(Element& neighbor, int x, int y, CellularMatrix& matrix, bool isFinal, bool isFirst,
                                 CellCoords& lastValid, int depth) override;

protected:
    MovableSolid(ElementType type, int x, int y, const DisplayTarget& target);

private:
    /// A grain carried by a body only runs its hooks.
    void stepAsPartOfPhysicsBody(CellularMatrix& matrix);
    void runHooks(CellularMatrix& matrix);
    /// A solid beside the cell that a grain has left may start to fall.
    static void setAdjacentNeighborFreeFalling(CellularMatrix& matrix, int x, int y);
    bool actOnSolid(Element& neighbor, CellularMatrix& matrix, bool isFinal, bool isFirst, CellCoords& lastValid,
                    int depth);
};

class Sand final : public MovableSolid {
public:
    Sand(int x, int y, const DisplayTarget& target);
    bool receiveHeat(CellularMatrix&, int) override { return false; }
};

/// Green grains that an infection leaves; they fall and pile as sand does, and are infected already.
class SlimeMold final : public MovableSolid {
public:
    SlimeMold(int x, int y, const DisplayTarget& target);
    bool receiveHeat(CellularMatrix&, int) override { return false; }
    bool infect(CellularMatrix&) override { return false; }
};

}  // namespace dz
