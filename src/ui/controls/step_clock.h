#pragma once

#include <utility>

#include "engine/core/millis.h"

namespace dz {

/// Times the steps of a finger. It never answers 0, since those who hear of a step divide by its time.
class StepClock {
public:
    void start(Millis now) { previous_ = now; }
    Millis lap(Millis now) {
        const Millis elapsed = now - std::exchange(previous_, now);
        return elapsed > 0ms ? elapsed : 17ms;
    }

private:
    Millis previous_{};
};

}  // namespace dz
