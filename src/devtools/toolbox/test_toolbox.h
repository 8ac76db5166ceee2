#pragma once

#include "devtools/base.h"

namespace dz {

/// Shows the graphics toolbox that no screen of the game uses yet: "shadows" (a live shadow that keeps its offsets
/// while it grows, and shadows baked under the parts of a layout), "roads" (a Bezier road block and a stretched picture
/// road piece) and "gestures" (the stroke recogniser with its trail; each stroke's result is shown and logged).
class TestToolbox final : public TestBase {
public:
    static constexpr std::string_view EXPERIMENTS[] = {"shadows", "roads", "gestures"};

private:
    void init(const std::optional<DevPageOptions>& options) override;
    void onRemove() override;

    void shadows();
    void roads();
    void gestures();

    bool listens_ = false;
};

}  // namespace dz
