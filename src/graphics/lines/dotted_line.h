#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "foundation/display/node.h"

namespace dz {

struct DashStyle {
    double dash = 10;
    double gap = 10;
    double strokeWidth = 4;
    std::string color = "#ffffffff";
};

/// A dashed straight line from one point to another, made of separate line segments. The group stands at the centre
/// of its dashes. As many whole periods of dash and gap are drawn as come nearest to the length, so the last dash may
/// reach a little past the end.
class DottedLine : public Node {
public:
    /// A period of dash and gap of 0 or less, or one that would give more than 10,000 dashes, is refused with a log
    /// line, and gives no dashes.
    DottedLine(Vec2 from, Vec2 to, const DashStyle& style = {});

    double lineLength() const { return lineLength_; }

private:
    double lineLength_;
};

/// A `DottedLine` drawn once into a canvas, so that it can be shortened from its start by a fraction; it draws itself
/// again when the app resumes.
class VariableDottedLine : public Node {
public:
    VariableDottedLine(Vec2 from, Vec2 to, const DashStyle& style = {});

    /// Shows only the fraction p of the line: the canvas's window slides by (1 - p) of the length along the line,
    /// down a vertical line and across any other.
    void shrink(double p);

    double lineLength() const { return lineLength_; }
    double percent() const { return percent_; }
    bool isVertical() const { return isVertical_; }
    DottedLine& line() const { return *line_; }
    DisplayObject& container() const { return *container_; }
    const CanvasRef& canvas() const { return canvas_; }

private:
    void onSystemEvent(SystemEvent event);

    double lineLength_ = 0;
    double percent_ = 1;
    bool isVertical_;
    Handle<DottedLine> line_;
    CanvasRef canvas_;
    Handle<DisplayObject> container_;
};

}  // namespace dz
