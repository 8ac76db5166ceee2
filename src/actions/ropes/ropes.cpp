/*
 * Lays links along a path of objects in two ways. `PhysicsRope` lays them once, gives them bodies
 * and joins them into a chain that the physics then moves. `FakeRope` makes no joints and lays its
 * tiles again from the objects' present positions, adding or removing tiles as distances change.
 * Both put their links in a new group at the place of the path's first object, so the path must
 * not be empty and that object needs a parent.
 */
#include "actions/ropes/ropes.h"

#include "config/layout.h"
#include "engine/display/group.h"
#include "engine/display/shape.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace dz {
namespace {

Group& addGroupBehind(DisplayObject& object) {
    Group& parent = *object.parent();
    auto& group = parent.add<Group>();
    group.setName("rope");
    parent.insert(parent.indexOf(object), group);
    return group;
}

}  // namespace

PhysicsRope::PhysicsRope(const RopePath& path, const LinkTexture& texture) {
    Group& view = addGroupBehind(*path.front());
    std::vector<Link> links;
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec2 start = path[i - 1]->position(), end = path[i]->position();
        // Rounding up shrinks the links until a whole number fits the stretch: a distance of 100
        // with a texture 30 wide gives 4 links of 25, at a scale of about 0.83. Two objects at the
        // same position give no links.
        const double count = std::ceil(start.distanceTo(end) / texture.size().x);
        for (int k = 0; k < count; ++k) {
            const Vec2 from = lerp(start, end, k / count), to = lerp(start, end, (k + 1) / count);
            const double scale = from.distanceTo(to) / texture.size().x;
            Shape& tile = texture.addLink(view);
            layLink(tile, from, to);
            texture.addBody(tile, {scale, scale});
            // The body is made from the scale alone; the overlap is added to the tile's length
            // afterwards.
            tile.setSize(texture.size() * scale + Vec2{LinkTexture::OVERLAP, 0});
            links.push_back({tile, from, to});
        }
    }
    if (!links.empty()) createBridgeJoints(*path.front(), *path.back(), links);
}

// Pivots hold neighbouring links together, and rope joints also tie each link to both ends, which
// limits how far the chain can be pulled apart. With four links of 25 the limits towards the start
// are 0, 25, 50 and 75, and those towards the end 100, 75, 50 and 25.
void PhysicsRope::createBridgeJoints(DisplayObject& start, DisplayObject& end, const std::vector<Link>& links) {
    const auto tether = [this](DisplayObject& anchor, DisplayObject& tile, double offset, double length) {
        if (const auto& joint = joints_.emplace_back(physics().newRopeJoint(anchor, tile, {}, {offset, 0})))
            joint->setLength(length);
    };
    double lengthToStart = 0, lengthToEnd = 0;
    for (const Link& link : links) lengthToEnd += link.from.distanceTo(link.to);

    DisplayObject* previous = &start;
    for (const Link& link : links) {
        const double length = link.from.distanceTo(link.to);
        tether(start, link.tile, -length / 2, lengthToStart);
        tether(end, link.tile, length / 2, lengthToEnd);
        if (const auto& pivot = joints_.emplace_back(physics().newPivotJoint(*previous, link.tile, link.from)))
            pivot->setLimitEnabled(true);
        lengthToStart += length;
        lengthToEnd -= length;
        previous = &link.tile;
    }
    // The loop joins each link only to what comes before it, so the last link still has to be
    // fixed to the end object.
    joints_.push_back(physics().newPivotJoint(*previous, end, links.back().to));
}

void PhysicsRope::onRemove() {
    // The list also keeps the handles of joints that could not be made, so each one is tested.
    for (const auto& joint : joints_) {
        if (joint) joint->removeSelf();
    }
}

// The group and the stretches are derived from `path_`, which is declared before them and so is
// initialised first. A path of three objects has two stretches.
FakeRope::FakeRope(RopePath path, LinkTexture texture)
    : path_(std::move(path)),
      texture_(std::move(texture)),
      view_(addGroupBehind(*path_.front())),
      segments_(path_.size() - 1) {
    draw();
}

void FakeRope::startUpdate() {
    frameListener_ = engine().onFrame(*this, [this] {
        // This test has to come first, because the later steps dereference every handle of the
        // path. Losing one object ends the whole rope.
        const bool isWhole = view_ && std::ranges::all_of(path_, [](const auto& object) { return bool(object); });
        if (!isWhole) return removeSelf();
        if (checkEnteredScreen()) draw();
    });
}

bool FakeRope::checkEnteredScreen() const {
    return std::ranges::any_of(
        path_, [](const auto& object) { return object->contentBounds().overlaps(layout().SCREEN_BOUNDS); });
}

void FakeRope::draw() {
    for (size_t i = 0; i < segments_.size(); ++i)
        drawStretch(segments_[i], path_[i]->position(), path_[i + 1]->position());
}

void FakeRope::drawStretch(Tiles& tiles, Vec2 from, Vec2 to) {
    const Vec2 size = texture_.size();
    const double exactCount = from.distanceTo(to) / size.x;
    const auto count = size_t(std::ceil(exactCount));
    // Tiles are kept from one drawing to the next, and only the difference in number is removed or
    // added at the end.
    for (; tiles.size() > count; tiles.pop_back()) tiles.back()->removeSelf();
    while (tiles.size() < count) tiles.emplace_back(texture_.addLink(*view_));
    for (size_t k = 0; k < count; ++k) {
        // Unlike the physical links, the tiles keep their full length and only the last is cut: a
        // distance of 100 with a texture 30 wide gives three whole tiles and a third of one. At
        // distance zero the loop does not run, so nothing is divided by zero.
        const double start = double(k), end = std::min(start + 1, exactCount);
        layLink(*tiles[k], lerp(from, to, start / exactCount), lerp(from, to, end / exactCount));
        tiles[k]->setSize({(size.x + LinkTexture::OVERLAP) * (end - start), size.y});
    }
}

void FakeRope::onRemove() {
    if (view_) view_->removeSelf();
}

}  // namespace dz
