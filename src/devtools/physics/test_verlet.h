#pragma once

#include <array>

#include "devtools/base.h"
#include "engine/core/vec2.h"

namespace dz {

/// A chain of 15 links hanging from a fixed point, moved by a verlet step in every frame and drawn as one thick red
/// line.
class TestVerlet final : public TestBase {
public:
    static constexpr int LINKS = 15;
    static constexpr double LINK_LENGTH = 30;
    static constexpr Vec2 ANCHOR{400, 50};

    struct Link {
        double x = 0, y = 0;
        double oldx = 0, oldy = 0;
    };

    /// One frame at the event time, in seconds: the step and the drawing.
    void enterFrame(double time);
    /// The points of the line, from the anchor.
    std::array<Vec2, LINKS + 1> points() const;

    std::array<Link, LINKS> links;
    double prevTime = 0;
    bool firstTimeStep = false;

private:
    void init(const std::optional<DevPageOptions>& options) override;
    void step(double dt);
    void draw();

    Handle<Group> chain_;
};

}  // namespace dz
