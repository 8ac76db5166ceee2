#pragma once

#include <functional>
#include <vector>

#include "engine/display/group.h"

namespace dz {

class DrawScene;
class SwitchButton;

/// Three dots, one under the other, for choosing a large, middling or small wheel: sizes 1, 2 and 3.
class WheelPanel final : public Group {
public:
    explicit WheelPanel(DrawScene& scene);

    /// Chooses the smallest size, and reports that at once.
    void attachSelect(std::function<void(int size)> onSelect);

private:
    void choose(int size);

    std::vector<SwitchButton*> dots_;
    std::function<void(int)> onSelect_;
};

}  // namespace dz
