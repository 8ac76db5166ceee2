/*
 * Moves each link as a pendulum of its own: a link stores only the vector from the joint before
 * it, and no link reads another while stepping. The chain appears when points adds these vectors
 * up from the anchor. A frame takes the time since the last one, steps the links and draws the
 * line anew.
 */
#include "devtools/physics/test_verlet.h"

#include <cmath>

#include "engine/display/outline_shapes.h"
#include "engine/engine.h"

namespace dz {
namespace {

constexpr double GRAVITY = 100;  // content units a second squared
constexpr double DAMPING = 0.001;
constexpr double LEAST_LENGTH = 0.00001;
constexpr double LINE_WIDTH = 16;
constexpr Color LINE_COLOR{1, 0, 0, 1};
constexpr double LEAST_ANGLE = 0.1;  // radians from the horizontal, either way

}  // namespace

void TestVerlet::init(const std::optional<DevPageOptions>&) {
    prevTime = 0;
    firstTimeStep = false;
    Random& random = engine().random();
    for (Link& link : links) {
        // The sine stays positive, so each link starts pointing down, by at least 30 * sin(0.1),
        // about 3 units.
        const double angle = random.between(LEAST_ANGLE, PI - LEAST_ANGLE);
        link = {LINK_LENGTH * std::cos(angle), LINK_LENGTH * std::sin(angle), 0, 0};
        // With old and current equal, the link starts at rest.
        link.oldx = link.x;
        link.oldy = link.y;
    }
    chain_ = layer->add<Group>();
    chain_->setName("dev_verlet");
    engine().onFrame(*chain_, [this] { enterFrame(engine().now().count() / 1000); });
}

void TestVerlet::enterFrame(double time) {
    // The first frame gets a dt of 0. Otherwise the clock's whole reading would count as one step
    // and fling the links away.
    if (!firstTimeStep) {
        firstTimeStep = true;
        prevTime = time;
    }
    const double dt = time - prevTime;
    prevTime = time;
    step(dt);
    draw();
}

void TestVerlet::step(double dt) {
    const double h = dt * dt / 2;
    for (int i = LINKS - 1; i >= 0; --i) {
        Link& link = links[static_cast<size_t>(i)];
        // The distance moved in the last step stands in for a velocity. Gravity adds 100 * h: 0.02
        // units for a dt of 0.02.
        Vec2 next{link.x + (link.x - link.oldx) * (1 - DAMPING),
                  link.y + (link.y - link.oldy) * (1 - DAMPING) + GRAVITY * h};
        double length = next.length();
        // A vector this short has no usable direction, and dividing by 1 keeps a zero length from
        // giving NaN.
        if (length < LEAST_LENGTH) length = 1;
        next = next / length * LINK_LENGTH;
        link.oldx = link.x;
        link.oldy = link.y;
        link.x = next.x;
        link.y = next.y;
    }
}

std::array<Vec2, TestVerlet::LINKS + 1> TestVerlet::points() const {
    std::array<Vec2, LINKS + 1> points;
    points[0] = ANCHOR;
    // With all links straight down, the last point is (400, 500): 50 + 15 * 30.
    for (size_t i = 0; i < links.size(); ++i) points[i + 1] = points[i] + Vec2{links[i].x, links[i].y};
    return points;
}

void TestVerlet::draw() {
    if (!chain_) return;
    chain_->removeChildren();
    const auto at = points();
    auto& line = chain_->add<LineShape>(std::vector<Vec2>(at.begin(), at.end()));
    line.setStrokeWidth(LINE_WIDTH);
    line.setStrokeColor(LINE_COLOR);
}

}  // namespace dz
