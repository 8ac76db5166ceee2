#pragma once

#include <optional>
#include <string_view>

#include "devtools/base.h"
#include "engine/platform/directories.h"

namespace dz {

class PieceGroup;
struct BodyShapes;
class PhysicsOutlines;

/// Starts the physics world as the physics pages want it: gravity as strong as the game's vehicles feel it at their
/// old scale, and every body's outline drawn over `layer`, which owns the drawing.
void startPagePhysics(Group& layer);

/// One static body that follows the outline of a whole vehicle: the union of its pieces' outlines, cut into triangles.
/// A touch right of the screen's middle shows the next built-in course model, any other the one before.
class TestPhysics final : public TestBase {
public:
    /// A work that lives in one developer's documents; without it the page opens empty.
    static constexpr std::string_view DEVICE_WORK = "pZzTDEb8uxnYbbYh";
    static constexpr int FIRST_COURSE = 1;

    /// A work folder of the documents, or else the number of a course model. Null when there is no such document.
    PieceGroup* gen(std::string_view name, std::optional<Directory> directory = std::nullopt);
    /// The same with a body of every piece's own triangles, unjoined. Nothing here calls it.
    PieceGroup* gen2(std::string_view name, std::optional<Directory> directory = std::nullopt);

    /// The highest course number.
    static int lastCourse();

    int courseIndex = FIRST_COURSE;
    Handle<PieceGroup> vehicle;
    /// The body of the vehicle shown last, with its outline's corners; it lies in the layer over the vehicle.
    Handle<Group> body;
    /// How many triangles the last body has.
    int triangles = 0;

private:
    void init(const std::optional<DevPageOptions>& options) override;
    void onRemove() override;
    PieceGroup* load(std::string_view name, std::optional<Directory> directory);
    void showCourse(int index);
    /// Without a mark's size, the body's box covers the pieces' bounds.
    Group& addBody(const PieceGroup& pieces, const Rect& bounds, std::optional<Vec2> markSize, BodyShapes& shapes);
};

}  // namespace dz
