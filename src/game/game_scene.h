#pragma once

#include "game/framework/base_game.h"
#include "ui/buttons/hidden_trigger.h"

namespace dz {

/// The screen on which the child drives. It hosts one game at a time, adds the pause and overview buttons, and carries
/// out the ways out of a level. It is entered under the loading curtain, and every way out raises the curtain again.
class GameScene final : public GameHost {
public:
    /// Null between two games.
    BaseGame* game() const { return game_.get(); }

    /// Stores the coins and opens the finish popup.
    void finish() override;
    void restart() override;
    void home() override;
    /// Takes the vehicle back to the editor.
    void edit();
    /// Cancels every touch, exits the game and forgets it.
    void onContinueDestroy();
    void clear();

private:
    void onCreate() override;
    void onHide(ScenePhase phase) override;

    void addViewButton();
    void addPauseButton();
    ButtonGroup& addCornerButton(Group& parent, std::string_view picture, double side, Callback onRelease);
    void openOverview();
    void openPausePopup();

    /// False, and leaves the scene, when the game cannot be played.
    bool makeGame();
    void reveal(Callback onRevealed = {});
    /// Raises the curtain, clears the game and then goes on.
    void leaveGame(Callback next);
    void goBack();
    /// For unattended runs: goes round to the newest vehicle's creation scene.
    void autoHome();

    Handle<Group> gameGroup_;
    Handle<DisplayObject> homeButton_;
    HiddenTrigger triggerMgr_;
    std::unique_ptr<BaseGame> game_;
};

}  // namespace dz
