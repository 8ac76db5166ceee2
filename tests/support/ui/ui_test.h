#pragma once

#include "config/asset_paths.h"
#include "engine/display/rect_shape.h"
#include "support/engine/engine_test.h"

namespace dz {

/// For tests of controls: plain boxes to hang them on, and a list of what their callbacks have reported.
class UiTest : public EngineTest {
protected:
    using Notes = std::vector<std::string>;

    static RectShape& addBox(Vec2 center, Vec2 size = {200, 200}, Group& parent = stage()) {
        auto& box = parent.add<RectShape>(size);
        box.setPosition(center);
        return box;
    }

    /// A callback of any signature that notes this word.
    auto noting(std::string word) {
        return [this, word](auto&&...) { notes_.push_back(word); };
    }
    /// What has been noted since the last call.
    Notes notes() { return std::exchange(notes_, {}); }

    /// A box behind everything that notes "floor" for each touch that begins on it.
    void addFloor() {
        auto& floor = addBox(CONTENT_SIZE / 2, CONTENT_SIZE * 3);
        floor.toBack();
        floor.onTouch([this](const TouchEvent& event) {
            if (event.phase == TouchPhase::Began) notes_.push_back("floor");
            return false;
        });
    }

    void cancelFinger(int finger = 0) {
        touches().cancel(finger);
        step();
    }

private:
    Notes notes_;
};

}  // namespace dz
