#pragma once

#include "devtools/base.h"

namespace dz {

/// A square in two nested groups, each moved and the outer one scaled, and the outer group's view of a content
/// point, logged.
class TestCoordinate final : public TestBase {
public:
    static constexpr Vec2 OFFSET{100, 200};
    static constexpr double OUTER_SCALE = 0.8;
    static constexpr Vec2 PROBE{300, 200};

    Handle<Group> outer;

private:
    void init(const std::optional<DevPageOptions>& options) override;
};

/// A square of 1024 units in a group with an unseen margin of 20 units, saved as a picture at the device's full
/// resolution, and again once the group has been scaled down by the same ratio: both named by the group's width in
/// device pixels.
class TestDisplaySave final : public TestBase {
public:
    static constexpr double SQUARE = 1024;
    static constexpr double FRAME = 1064;

    /// The group's width in device pixels, to the nearest whole number, once the first picture is saved.
    std::optional<int> savedWidth;
    Handle<Group> saved;

private:
    void init(const std::optional<DevPageOptions>& options) override;
    void save(const std::string& name) const;
};

}  // namespace dz
