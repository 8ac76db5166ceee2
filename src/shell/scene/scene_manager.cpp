/*
 * Takes scenes through their lives, one change at a time. A change runs beginLeaving,
 * finishLeaving, beginEntering and finishEntering, at once or spread over an animation; a slide
 * enters the new scene before the old one has finished leaving. Meanwhile leaving_ owns the old
 * scene and current_ the new one, and isChanging_ holds back further requests until
 * finishEntering.
 */
#include "shell/scene/scene_manager.h"

#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "engine/render/texture_cache.h"
#include "engine/time/tweens.h"
#include "shell/scene/my_scene.h"
#include "shell/screen_frame.h"

namespace dz {

using enum SceneTransition::Effect;

// Defined here, where MyScene is complete, because the unique_ptr members must be able to delete
// one.
SceneManager::SceneManager() = default;

SceneManager::~SceneManager() = default;

void SceneManager::gotoScene(SceneInfo info, SceneTransition transition) {
    // Checked first, so that an unknown name throws with the present scene untouched.
    require(has(info.name), "cannot find scene {}", info.name);
    if (isChanging_) {
        // Only the latest request is kept: if A and then B are asked for during a change, B
        // follows and A is never entered.
        waiting_ = {std::move(info), transition};
        return;
    }
    isChanging_ = true;
    beginLeaving();
    if (transition.effect == None) {
        finishLeaving();
        beginEntering(info);
        finishEntering();
    } else if (transition.effect == Fade) {
        fade(info, transition.time);
    } else {
        slide(info, transition);
    }
}

void SceneManager::close() {
    renew();  // Ends the animation of a change under way.
    // Makes requests from the hooks below wait, and the reset further down then drops them.
    isChanging_ = true;
    // A change cut short may have left a scene half gone; that one is finished before the current
    // one goes.
    finishLeaving();
    beginLeaving();
    finishLeaving();
    if (veil_) veil_->removeSelf();
    currentName_.clear();
    waiting_.reset();
    isChanging_ = false;
}

// A veil in the background's colour does the fading: a translucent scene would show its own layers through each other.
void SceneManager::fade(const SceneInfo& info, Millis time) {
    raiseVeil();
    // With 400 ms, covering and revealing take 200 each; with no old scene to cover, the reveal
    // gets all 400.
    const Millis span = leaving_ ? time / 2 : time;
    // Captures a copy of info, as the caller's object is gone by the time the tween ends.
    const auto reveal = [this, info, span] {
        veil_->setAlpha(1);
        finishLeaving();
        beginEntering(info);
        tweens().add(*veil_, {.time = span, .alpha = 0, .onComplete = [this] { finishEntering(); }});
    };
    if (leaving_) {
        tweens().add(*veil_, {.time = span, .alpha = 1, .onComplete = reveal});
    } else {
        reveal();
    }
}

void SceneManager::slide(const SceneInfo& info, SceneTransition transition) {
    const bool entersFromRight = transition.effect == FromRight || transition.effect == SlideLeft;
    const bool pushes = transition.effect == SlideLeft || transition.effect == SlideRight;
    const double start = entersFromRight ? layout().RW : -layout().RW;
    raiseVeil();
    beginEntering(info);
    current_->view().setX(start);
    // For a width of 1000 and SlideLeft, progress 0.25 puts the new scene at 750 and the old one
    // at -250, so they stay edge to edge.
    const auto place = [=, this](double progress) {
        current_->view().setX(start * (1 - progress));
        if (leaving_ && pushes) leaving_->view().setX(-start * progress);
    };
    const auto finish = [this] {
        finishLeaving();
        finishEntering();
    };
    tweens().addValues(*this, {.time = transition.time, .onUpdate = place, .onComplete = finish});
}

void SceneManager::beginLeaving() {
    if (current_) current_->hide(ScenePhase::Will);
    leaving_ = std::move(current_);
}

void SceneManager::finishLeaving() {
    if (!leaving_) return;
    leaving_->hide(ScenePhase::Did);
    leaving_->destroy();
    // The change may have been asked for by one of the scene's own methods, which is still running.
    engine().retire(std::move(leaving_));
    // What the next scene shows is loaded by then, and stays.
    textures().releaseUnusedSoon();
}

void SceneManager::beginEntering(const SceneInfo& info) {
    previousName_ = std::exchange(currentName_, info.name);
    // Stored before create, so that current() already answers the new scene inside its onCreate.
    current_ = factories_.at(info.name)();
    Group& view = screenFrame().sceneStage().add<Group>();
    view.setName(info.name);
    current_->create(view, info);
    current_->show(ScenePhase::Will);
}

void SceneManager::finishEntering() {
    if (veil_) veil_->removeSelf();
    current_->show(ScenePhase::Did);
    // Cleared before the waiting request is taken up, or gotoScene would only make it wait again.
    isChanging_ = false;
    if (auto next = std::exchange(waiting_, std::nullopt)) gotoScene(std::move(next->info), next->transition);
}

void SceneManager::raiseVeil() {
    auto& veil = screenFrame().globalContainer().add<RectShape>(engine().screen().actualSize());
    veil.setPosition(layout().center());
    veil.setAlpha(0);
    veil.setHitTestable(true);
    veil.onTouch([](const TouchEvent&) { return true; });
    veil.onTap([](const TapEvent&) { return true; });
    veil_ = veil;
}

SceneManager& sceneManager() {
    return engine().service<SceneManager>();
}

}  // namespace dz
