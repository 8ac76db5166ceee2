#pragma once

#include <memory>

#include "devtools/sand_simulation/cellular_matrix.h"
#include "engine/core/ticket.h"
#include "foundation/display/node.h"

namespace dz {

/// The falling sand as a display group: a matrix of cells over a rectangle, stepped in every frame from its creation
/// until it is removed. The circles of the elements lie in a group of their own, above the chunk outlines. It must sit
/// at the content origin unscaled, since touches and bodies are turned into cells straight from content coordinates.
class CellularAutomaton : public Node {
public:
    /// A rectangle of `width` x `height` content units.
    CellularAutomaton(double width, double height);
    ~CellularAutomaton() override;

    /// One frame: the frame count moves on, the chunks take up what was reported, the elements and then the actors
    /// step.
    void stepFrame();

    /// Outlines a chunk, yellow at a quarter.
    void drawChunk(double x, double y, double w, double h);
    void clearChunks();

    bool useChunks = true;
    Handle<Group> elementsGroup;
    Handle<Group> chunksGroup;
    Handle<Group> circlesGroup;
    std::unique_ptr<CellularMatrix> matrix;

private:
    /// Ends as the automaton is removed.
    Ticket frame_;
};

}  // namespace dz
