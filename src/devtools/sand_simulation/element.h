#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "devtools/sand_simulation/display_target.h"
#include "devtools/sand_simulation/element_type.h"
#include "engine/core/color.h"
#include "engine/core/owner.h"

namespace dz {

class CellularMatrix;
class CircleShape;
class PhysicsElementActor;

/// A cell's column and row; both count from 1 inside the matrix.
struct CellCoords {
    int x = 0;
    int y = 0;
    bool operator==(const CellCoords&) const = default;
};

/// A straight walk of whole cells away from a start, the start itself left out: the axis with more cells to go leads
/// (y on a tie) and advances one cell a step, the other as a line of that slope does. Moving elements and the brush
/// strokes walk so.
struct LineWalk {
    /// Towards the cell `dx` columns and `dy` rows away, which is the last one.
    LineWalk(CellCoords start, int dx, int dy);
    /// Step `i`, from 1 to `length`.
    CellCoords at(int i) const;

    CellCoords start;
    int length = 0;

private:
    int sx_, sy_;
    bool xLeads_;
    double slope_;
};

/// What one cell of the falling sand holds. The matrix shares it with the physics element actor that carries it, if
/// any; an element may drop its own cell in mid-step, so whatever may do that holds on to the element first.
///
/// The hooks of heat, fire, corrosion and stains belong to a wider family of elements; the four kinds here refuse or
/// never meet them, but they behave as that family expects.
class Element : public std::enable_shared_from_this<Element> {
public:
    static constexpr double STEPS_PER_SECOND = 60;
    /// Bytes at the start of an element that a step of a moving grain reads.
    static constexpr int HOT_BYTES = 176;
    /// The bytes of a circle that moving it reads: from its parent and body link to its position.
    static constexpr int CIRCLE_MOVE_BEGIN = 40;
    static constexpr int CIRCLE_MOVE_END = 96;

    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    virtual ~Element() = default;

    /// Asks for the memory that a step reads, ahead of the step: the fields that come first.
    void prefetch() const {
        const char* start = reinterpret_cast<const char*>(this);
        // Each line that the first bytes reach, wherever the element begins in one.
        for (int offset = 0; offset < HOT_BYTES; offset += 64) __builtin_prefetch(start + offset);
        __builtin_prefetch(start + HOT_BYTES - 1);
    }
    /// Asks for the memory of the circle, once the element's own has come.
    void prefetchCircle() const {
        const char* start = static_cast<const char*>(circleMemory);
        __builtin_prefetch(start + CIRCLE_MOVE_BEGIN);
        __builtin_prefetch(start + CIRCLE_MOVE_END - 1);
    }

    ElementType elementType() const { return elementType_; }
    virtual bool isEmptyCell() const { return false; }
    virtual bool isSolid() const { return false; }
    virtual bool isMovableSolid() const { return false; }
    virtual bool isParticle() const { return false; }

    /// One step; the base and the empty cell do nothing.
    virtual void step(CellularMatrix& /*matrix*/) {}
    /// Leaves a new element of the type (the empty one by default) in the cell.
    virtual void die(CellularMatrix& matrix, ElementType type = ElementType::EmptyCell);
    void dieAndReplace(CellularMatrix& matrix, ElementType type) { die(matrix, type); }
    /// Dies, leaving a particle of itself, in its colour and ignition, that flies off at the velocity.
    void dieAndReplaceWithParticle(CellularMatrix& matrix, Vec2 velocity);
    /// Called once the matrix has stored a new element that a spawn or a death made.
    virtual void joinMatrix(CellularMatrix& /*matrix*/) {}
    /// Whether a moving grain must stop at this neighbour.
    virtual bool actOnNeighboringElement(Element& neighbor, int x, int y, CellularMatrix& matrix, bool isFinal,
                                         bool isFirst, CellCoords& lastValid, int depth);

    // Moves, each through the matrix, which moves the circles too.
    void swapPositions(CellularMatrix& matrix, Element& other, int x, int y);
    void moveToLastValid(CellularMatrix& matrix, CellCoords cell);
    void moveToLastValidAndSwap(CellularMatrix& matrix, Element& other, int otherX, int otherY, CellCoords cell);
    void moveToLastValidDieAndReplace(CellularMatrix& matrix, CellCoords cell);

    virtual void setCoordinatesByMatrix(double x, double y);
    virtual void setXByMatrix(double x);
    virtual void setYByMatrix(double y);
    virtual void setSecondaryCoordinatesByMatrix(double x, double y);
    void resetSecondaryCoordinates() { secondaryMatrixCoords.clear(); }
    void setOwningBodyCoords(double x, double y);
    void setOwningBodyCoords2(CellCoords cell) { setOwningBodyCoords(cell.x, cell.y); }

    static int toMatrix(double v);
    static int toPixel(double n);
    int getMatrixX() const { return matrixX; }
    int getMatrixY() const { return matrixY; }
    void setMatrixX(int x) { matrixX = x; }
    void setMatrixY(int y) { matrixY = y; }
    CellCoords cell() const { return {matrixX, matrixY}; }

    virtual void createDisplayObject(const DisplayTarget& /*target*/) {}
    virtual void updateDisplayObject() {}
    virtual void clearDisplayObject() {}
    virtual DisplayObject* getDisplayObject() const { return nullptr; }

    /// The cells that the velocity carries the element in one step; parts of a cell gather until one is whole.
    LineWalk walkForThisStep();

    void setVelocity(Vec2 velocity) { vel = velocity; }
    /// The circle takes it on as it is next updated.
    void setColor(Color newColor) {
        color = newColor;
        isColorShown = false;
    }
    bool isDead() const { return isDead_; }
    bool didNotMove(CellCoords start) const { return start == cell(); }
    bool hasNotMovedBeyondThreshold() const { return stoppedMovingCount >= stoppedMovingThreshold; }
    /// The type, whose name also goes to the screen's debug line.
    ElementType getEnumType() const;

    // Hooks of the wider family.
    virtual bool receiveHeat(CellularMatrix& matrix, int amount);
    virtual bool receiveCooling(CellularMatrix& matrix, int amount);
    void checkIfIgnited();
    void takeFireDamage(CellularMatrix& matrix);
    virtual bool corrode(CellularMatrix& matrix);
    void magmatize(CellularMatrix& matrix, int damage);
    /// Gives way to an explosion stronger than it resists, mostly as a spark, else darkens.
    virtual bool explode(CellularMatrix& matrix, int strength);
    /// Now and then turns into slime mould.
    virtual bool infect(CellularMatrix& matrix);
    virtual void darkenColor(double factor = 0.85);
    virtual bool stain(Color color);
    virtual bool stain2(double dr, double dg, double db, double da);
    bool cleanColor();
    void checkLifeSpan(CellularMatrix& matrix);
    bool shouldApplyHeat() const { return isIgnited || heated; }
    static int getRandomInt(int n);
    virtual bool actOnOther(Element& /*other*/, CellularMatrix& /*matrix*/) { return false; }
    virtual void applyHeatToNeighborsIfIgnited(CellularMatrix& /*matrix*/) {}
    virtual void takeEffectsDamage(CellularMatrix& /*matrix*/) {}
    virtual void spawnSparkIfIgnited(CellularMatrix& /*matrix*/) {}
    virtual void modifyColor() {}
    virtual void customElementFunctions(CellularMatrix& /*matrix*/) {}

    // What a step reads and writes comes first, in as few lines of memory as will hold it: a grain in flight costs
    // little more than the memory it is waited for.
    /// The frame in which the element last stepped.
    std::int64_t stepped = 0;
    /// The actor that carries the element.
    PhysicsElementActor* owningBody = nullptr;
    int matrixX = 0;
    int matrixY = 0;
    // A grain beside a falling one is asked only these two, so they share the first line.
    /// The chance of staying put when a neighbour moves away.
    double inertialResistance = 0;
    bool isFreeFalling = true;
    bool isIgnited = false;
    /// Set while an element of a body has been pushed out of the matrix: it holds no cell then.
    bool isOutOfMatrix = false;
    /// Whether the circle's fill is the colour already.
    bool isColorShown = false;

private:
    bool isDead_ = false;

public:
    int stoppedMovingCount = 0;
    int stoppedMovingThreshold = 1;
    /// Where the circle lies, kept only to ask for its memory ahead of a step; never read through.
    const void* circleMemory = nullptr;
    int pixelX = 0;
    int pixelY = 0;
    Vec2 vel;  ///< cells a second, y downward
    /// Parts of a cell gathered towards the next whole cell.
    double xThreshold = 0;
    double yThreshold = 0;
    /// Steps left to live.
    std::optional<int> lifeSpan;
    /// The circle of an element that has one.
    Handle<CircleShape> displayObject;

protected:
    /// The matrix's display target is kept for the replacements the element leaves behind; its offset places the
    /// circle at every move, and is the last of what every step reads.
    DisplayTarget displayGroupInfo;

public:
    /// Read only when a grain strikes another.
    double frictionFactor = 0;
    /// Set through `setColor`, which the circle then shows.
    Color color;

    std::vector<CellCoords> secondaryMatrixCoords;
    double mass = 0;
    int health = 500;
    int flammabilityResistance = 100;
    int resetFlammabilityResistance = 50;
    int heatFactor = 10;
    int fireDamage = 3;
    bool heated = false;
    double temperature = 0;
    int coolingFactor = 5;
    int explosionResistance = 1;
    int explosionRadius = 0;
    bool discolored = false;
    /// The element's column and row in its actor's grid.
    CellCoords owningBodyCoords;
    /// The element's fixed point on its body, in the body's own coordinates.
    Vec2 displayLocalPos;

protected:
    /// The matrix's display target is kept for the replacements the element leaves behind.
    Element(ElementType type, int x, int y, const DisplayTarget& target);
    /// For the empty cell, which keeps no cell and writes no line.
    explicit Element(ElementType type);

    /// Takes the element's turn in this frame: false when it has had it already, as a grain that fell into a lower
    /// row has by the time the pass meets it again.
    bool takeTurn(const CellularMatrix& matrix);
    /// Whether the element's chunk steps in this frame, or the matrix steps everything.
    bool isChunkAwake(CellularMatrix& matrix) const;
    /// Puts the replacement in the element's cell, the element being dead.
    void replaceBy(CellularMatrix& matrix, const std::shared_ptr<Element>& replacement);
    /// What the element undoes of its own as it dies.
    virtual void onDeath(CellularMatrix& /*matrix*/) {}

private:
    ElementType elementType_;
};

/// The element of every free cell: one instance, shared, which ignores its coordinates.
class EmptyCell final : public Element {
public:
    static std::shared_ptr<EmptyCell> getInstance();

    bool isEmptyCell() const override { return true; }
    void die(CellularMatrix& /*matrix*/, ElementType /*type*/) override {}
    bool actOnNeighboringElement(Element&, int, int, CellularMatrix&, bool, bool, CellCoords&, int) override {
        return true;
    }
    void setCoordinatesByMatrix(double, double) override {}
    void setXByMatrix(double) override {}
    void setYByMatrix(double) override {}
    void setSecondaryCoordinatesByMatrix(double, double) override {}
    bool receiveHeat(CellularMatrix&, int) override { return false; }
    bool corrode(CellularMatrix&) override { return false; }
    bool infect(CellularMatrix&) override { return false; }
    bool stain(Color) override { return false; }
    bool stain2(double, double, double, double) override { return false; }
    void darkenColor(double) override {}

    EmptyCell() : Element(ElementType::EmptyCell) {}
};

/// An element drawn as a filled circle whose diameter spans two cells, moved whenever the element changes cell.
class CircledElement : public Element {
public:
    void createDisplayObject(const DisplayTarget& target) override;
    void updateDisplayObject() override;
    void clearDisplayObject() override;
    DisplayObject* getDisplayObject() const override;

protected:
    using Element::Element;
};

}  // namespace dz
