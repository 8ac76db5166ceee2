/*
 * Connects one listener for system events, which puts a yes-or-no question to the player and asks
 * the engine to exit only on a yes.
 */
#include "app/back_key.h"

#include "config/alert_text.h"
#include "config/platform.h"
#include "engine/dialogs/alert.h"
#include "engine/engine.h"
#include "shell/scene/scene_manager.h"

namespace dz {
namespace {

// The position of YES in the button list below, where NO is 0, so the two must change together.
constexpr int YES_BUTTON = 1;

void askToExit(const Owner& owner) {
    using language_helper::translate;
    AlertOptions question{.message = translate(alert_text::CONTENT),
                          .buttons = {translate(alert_text::NO), translate(alert_text::YES)}};
    showAlert(owner, std::move(question), [](int answer) {
        if (answer == YES_BUTTON) engine().requestExit();
    });
}

}  // namespace

void handleBackKey(const Owner& owner) {
    if (!pf().isAndroid() && !pf().isOhos()) return;
    engine().onSystemEvent.connect(owner, [&owner](SystemEvent event) {
        // With an alert already open the key does nothing here, so pressing it twice does not
        // stack a second question.
        if (event != SystemEvent::BackKey || Alert::topmost()) return;
        if (sceneManager().currentName() == scene_name::HOME) askToExit(owner);
    });
}

}  // namespace dz
