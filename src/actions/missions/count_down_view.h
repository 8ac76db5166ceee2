#pragma once

#include "engine/core/millis.h"
#include "engine/time/tweens.h"
#include "graphics/image.h"

namespace dz {

class WipeRing;

inline constexpr Color MISSION_COLOR = Color::rgb(0xf4b62a, 0.8);

/// The 3, 2, 1 in a closing ring that says a job is about to count as done. Hidden at first.
class CountDownView final : public Group {
public:
    static constexpr Millis CHECK_TIME = 3000ms;

    /// Shows the moment that lies `elapsed` into the count.
    void show(Millis elapsed);
    void hide();

private:
    void onCreate() override;
    void showDigit(int digit);

    NamedSheet digits_;
    Handle<WipeRing> ring_;
    Handle<RectShape> countDownText_;
    int shownDigit_ = 0;
};

}  // namespace dz
