/*
 * Gives the menu screens their shared backdrop, music behaviour and way out. A button wired by
 * leadTo() passes its release to bounceAndLeave(), which animates it and then calls leaveFor();
 * that raises the loading curtain, runs the scene's clear() and changes scene. Callbacks given to
 * the curtain or the host hold a handle to the scene and check it, since they may be called after
 * it has gone.
 */
#include "screens/menu/menu_scene.h"

#include "config/app_config.h"
#include "config/asset_paths.h"
#include "config/layout.h"
#include "engine/audio/audio.h"
#include "foundation/display/full_screen.h"
#include "level/backgrounds/background.h"
#include "level/godot/godot_loader.h"
#include "shell/host/kestro_view_event_manager.h"
#include "shell/scene/scene_helper.h"
#include "shell/sound/sound_loader.h"
#include "ui/animation/pulses.h"
#include "ui/buttons/button_group.h"
#include "ui/pagers/pager_slide_view.h"
#include "ui/popups/loading.h"

namespace dz {
namespace {

constexpr Color SKY = Color::rgb(0x81c8ee);
constexpr Millis HOST_FADE_TIME = 1000ms;
constexpr Millis REVEAL_DELAY = 200ms;
/// Below the middle of the margin.
constexpr double PAGER_DROP = 75;
/// From the pager's centre to the bottom edge, at the least.
constexpr double PAGER_CLEARANCE = 90;

}  // namespace

void MenuScene::addScenery(std::string_view background) {
    addFullScreenColorBackground(view(), SKY);
    // What these two build belongs to the view, and outlives them.
    const Background scenery(view().add<Group>(), background);
    const GodotLoader garlands(view(), image("/scene/gallery/bg_layout.json"));
}

void MenuScene::placeBelow(const PagerSlideView& grid, DisplayObject& pager) {
    const PageBoundary boundary = grid.getBoundary();
    // The boundary includes the padding under the last row, which is taken off to get the row's
    // own lower edge.
    const double lastRowBottom = grid.y() + boundary.yMax - boundary.padding.y;
    // With a row ending at 1200 and a screen bottom of 1536 the pager lands at 1443. A row ending
    // at 1300 would give 1493, which the limit below brings back to 1446.
    const double y = (lastRowBottom + layout().B) / 2 + PAGER_DROP;
    pager.setPosition({layout().CX, std::min(y, layout().B - PAGER_CLEARANCE)});
}

void MenuScene::followHostState() {
    const auto fadeMusic = [scene = Handle{this}](double volume) {
        if (scene && audio().isChannelActive(MUSIC_CHANNEL)) audio().fade(MUSIC_CHANNEL, HOST_FADE_TIME, volume);
    };
    hostBridge().setSystemStateEventListener(
        {.onSystemSuspend = [fadeMusic] { fadeMusic(0); },
         .onSystemResume = [fadeMusic] { fadeMusic(appConfig().musicState ? 1 : 0); }});
}

void MenuScene::revealSoon() {
    timerMgr.setTimeout(REVEAL_DELAY, [] { loading().destroy(); });
}

void MenuScene::leaveFor(SceneInfo next) {
    loading().start([scene = Handle{this}, next = std::move(next)] {
        if (!scene) return;
        // The virtual call lets the scene take its own things down while the curtain hides the
        // screen.
        scene->clear();
        gotoScene(next);
    });
}

void MenuScene::bounceAndLeave(DisplayObject& button, SceneInfo next, double peakScale) {
    ui::releaseAnimate(
        transMgr, button, [this, next = std::move(next)] { leaveFor(next); }, peakScale);
}

void MenuScene::leadTo(ButtonGroup& button, SceneInfo next, Callback beforehand) {
    // The button's earlier handler is moved into the new one and still gets each event first, so a
    // press sound or an onRelease given at creation is kept.
    button.onEvent = [this, next, beforehand, own = std::move(button.onEvent)](const ButtonEvent& event) {
        if (own) own(event);
        if (event.phase != ButtonPhase::Release) return;
        if (beforehand) beforehand();
        // Passes a copy of the target scene, so the handler is still complete for another release.
        bounceAndLeave(event.target, next);
    };
}

}  // namespace dz
