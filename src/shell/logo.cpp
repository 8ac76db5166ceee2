#include "shell/logo.h"

#include "config/asset_paths.h"
#include "config/layout.h"
#include "engine/display/group.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/time/tweens.h"
#include "graphics/image.h"

namespace dz::logo {
namespace {

constexpr Vec2 LOGO_SIZE{369, 161};
constexpr Millis LINGER = 1000ms;
constexpr Millis FADE = 300ms;

struct Splash {
    Handle<Group> group;
    bool isLeaving = false;
};

Splash& splash() {
    return engine().service<Splash>();
}

}  // namespace

void create() {
    removeAtOnce();
    auto& group = stage().add<Group>();
    group.setName("splash");
    group.setPosition(layout().center());
    group.add<RectShape>(layout().size());
    images().newImageRect(group, image("/logo/logo.png")).setSize(LOGO_SIZE);
    group.onTouch([](const TouchEvent&) { return true; });
    group.onTap([](const TapEvent&) { return true; });
    splash() = {group};
    // Compiled while the first screen is built, what it draws would only put it off.
    renderer().setForeseeing(false);
}

bool isShown() {
    return splash().group && !splash().isLeaving;
}

void destroy(const Owner& owner, Callback onGone) {
    if (!isShown()) return;
    splash().isLeaving = true;
    // It lingers over the first screen, now built: time enough to compile what comes after.
    renderer().setForeseeing(true);
    const auto finish = [life = owner.life(), onGone = std::move(onGone)] {
        removeAtOnce();
        if (onGone && life.isAlive()) onGone();
    };
    tweens().add(*splash().group, {.time = FADE, .delay = LINGER, .alpha = 0, .onComplete = finish});
}

void removeAtOnce() {
    if (splash().group) splash().group->removeSelf();
    renderer().setForeseeing(true);
}

}  // namespace dz::logo
