#pragma once

#include <algorithm>

#include "foundation/math/numbers.h"

namespace dz {

/// The step counter of a step-by-step flow. Steps count from 1.
struct StepControl {
    enum class Status { None, Forward, Backward };

    explicit StepControl(int stepCount) : maxStep(stepCount) {}

    void forward() {
        status = Status::Forward;
        step = std::min(step + 1, maxStep);
    }
    void backward() {
        status = Status::Backward;
        step = std::max(step - 1, 1);
    }
    bool canForward() const { return step < maxStep; }
    bool canBackward() const { return step > 1; }
    void setStep(int wanted) { step = clamp(wanted, 1, maxStep); }

    int step = 1;
    int maxStep;
    Status status = Status::None;  ///< The direction of the last move.
};

}  // namespace dz
