#pragma once

#include "engine/core/ticket.h"

namespace dz {

enum class SystemEvent;

/// Holds start-up back until the screen has its final size. A handheld device resizes it once its system bars have
/// gone, so there the gate opens at the first resize, or when none has come in time. Owned by the App.
class StartGate : public Owner {
public:
    /// `onOpen` runs once, on a later frame.
    explicit StartGate(Callback onOpen);

private:
    enum class State { NotStarted, Waiting, Open };

    void handle(SystemEvent event);
    void start();
    void wait();
    void open();

    State state_ = State::NotStarted;
    Callback onOpen_;
    Subscription timer_;
};

}  // namespace dz
