#pragma once

#include "actions/ropes/link_texture.h"
#include "level/context/resident.h"

namespace dz {

class Group;

/// The outline of a belt: two end circles joined by straight runs.
struct BeltOptions {
    Vec2 center;
    /// The overall length.
    double w = 0;
    /// The diameters of the left and the right end.
    double ra = 0;
    double rb = 0;
    double angle = 0;
    /// How far apart the points should be.
    double arcLength = 0;
    /// Dresses each new link, for instance with a repeat fill.
    std::function<void(Shape&)> initRect = {};
};

/// Colours are hexadecimal; an empty one is white.
struct BeltMaterial {
    std::string texture;
    std::string color = {};
    std::string outlineColor = {};
};

/// Clockwise, from the bottom of the left end. Throws when the outline is too small to hold a loop of links.
std::vector<Vec2> genOutline(const BeltOptions& options);

/// A closed chain of dynamic links on pivots. The context's `physicsJoints` owns it, and its links go with it.
class PhysicBelt final : public Resident {
public:
    /// Its group goes into `parent` at `index`.
    PhysicBelt(Group& parent, int index, const BeltOptions& options, const LinkTexture& texture);

    /// Holds the links, in the outline's order.
    Group& getView() const { return *view_; }

    // These two act on the links that have a repeat fill.
    /// Keeps their outlines as wide on the screen as they were, after a zoom.
    void updateView();
    void updateMaterialInfo(const BeltMaterial& material, Color tint = {});

private:
    void onRemove() override;

    Handle<Group> view_;
};

}  // namespace dz
