#pragma once

#include "engine/core/millis.h"
#include "engine/core/ticket.h"

namespace dz {

class Group;

struct CurtainFade {
    /// Runs when the curtain has gone; at once if none is up.
    Callback callback;
    Millis delay = 100ms;
    Millis time = 300ms;
};

/// The curtain that covers the screen, and takes every touch, while scenes change or something slow is built. An
/// app-wide service. Its callbacks belong to no scene and may outlive their caller, so they hold things by Handle.
class LoadingCurtain : public Owner {
public:
    /// Covers the screen, and calls back after `delay`. While a curtain is up this does nothing, and the callback is
    /// dropped: that is what keeps a double tap from changing scene twice.
    Group& start(Callback callback = {}, Millis delay = 500ms);
    /// Fades it away. A new one may be started at once.
    void destroy(CurtainFade fade = {});
    void destroy(Callback callback) { destroy(CurtainFade{.callback = std::move(callback)}); }
    void destroyNow();
    bool inLoading() const;

private:
    Handle<Group> instance_;
};

LoadingCurtain& loading();

}  // namespace dz
