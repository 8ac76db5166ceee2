#pragma once

#include "devtools/base.h"

namespace dz {

class BaffleGroup;
class Group;
class ScaleSlider;

/// A tyre between the layers of a baffle brick: those behind the wheel below it, those in front above it. The brick
/// can be dragged about, its layers following, and the editor's scale slider makes it from nothing to twice its size.
class TestBaffle final : public TestBase {
public:
    static constexpr const char* TYRE = "assets/images/scene/draw/blocks/equips/equips-tire-24-3.png";
    static constexpr const char* BAFFLE = "pasters-baffle-red-9";

    /// The brick's scale for a slider value from 0 to 1: 0 at the left end, 1 at the middle, 2 at the right.
    static double scaleFor(double value) { return 1 + (2 * value - 1); }

    /// A black square behind a red box that a finger drags, the square keeping its place below the box: the simplest
    /// of layers tied to a piece. Nothing here calls it.
    void createBaffle(Group& parent);

    Handle<BaffleGroup> baffle;
    Handle<DisplayObject> tyre;
    ScaleSlider* slider = nullptr;

private:
    void init(const std::optional<DevPageOptions>& options) override;
};

}  // namespace dz
