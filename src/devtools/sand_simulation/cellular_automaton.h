#pragma once

#include <memory>
#include <optional>

#include "devtools/sand_simulation/cellular_matrix.h"
#include "engine/core/ticket.h"
#include "engine/render/canvas.h"
#include "foundation/display/node.h"

namespace dz {

/// The falling sand as a display group: a matrix of cells over a rectangle, stepped in every frame from its creation
/// until it is removed. The circles of the elements lie in a group of their own, above the chunk outlines and the
/// canvas that the cells can be drawn into instead. It must sit at the content origin unscaled, since touches and
/// bodies are turned into cells straight from content coordinates.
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

    /// Draws the cells anew into the canvas, which shows under the circles: a square for every visible element.
    void drawElements();
    /// A w x h rectangle around the pixel position, in the colour (unfilled without one), drawn into the canvas.
    void drawRect(double x, double y, double w, double h, std::optional<Color> color = {});
    /// Empties the canvas.
    void clearTexture();
    /// Erases the snapshot.
    void clearSnapshot();
    /// The canvas that `drawElements` draws into and the snapshot, each made on first use and shown over the
    /// rectangle of the matrix.
    Canvas& canvasTexture();
    Canvas& snapshotTexture();

    bool useChunks = true;
    Handle<Group> elementsGroup;
    Handle<Group> chunksGroup;
    Handle<Group> circlesGroup;
    std::unique_ptr<CellularMatrix> matrix;
    CanvasRef texture;
    CanvasRef snapshot;
    /// Added to a pixel position to give the point of the canvas, whose origin is its centre.
    Vec2 pixelOffset;

private:
    /// A canvas over the matrix's rectangle, one content unit to a pixel, shown in the group.
    CanvasRef addCanvas(Group& group);

    Vec2 size_;
    Handle<Group> canvasGroup_;
    Handle<Group> snapshotGroup_;
    /// Ends as the automaton is removed.
    Ticket frame_;
};

}  // namespace dz
