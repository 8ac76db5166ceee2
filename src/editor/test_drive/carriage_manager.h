#pragma once

#include <memory>
#include <string>

#include "foundation/time/timer_manager.h"
#include "foundation/time/transition_manager.h"
#include "level/host/game.h"

namespace dz {

class Background;
class BuildPage;
class CameraManager;
class Controller;
class Group;
class LoaderManager;
class RootContext;
class Train;

/// What a page wants to hear of a test drive.
struct TestDriveEvents {
    /// The page may take touches again. It comes once, however the drive goes.
    Callback onStarted = {};
    /// The vehicle has reached the level's end. With this, it stays there; without, it comes back to the grid.
    Callback onTestLevelComplete = {};
    /// It has reached the end and is back on the grid.
    Callback onReturned = {};
    /// There was no drive, as the vehicle could not be saved.
    Callback onFailed = {};
};

/// The test drive: saves the vehicle as a temporary copy, flies it from the grid onto a short level and hands the child
/// the controls. To that level it is the game, and waits for its signal "arrival". A build page owns it.
class CarriageManager final : public HostGame {
public:
    static constexpr const char* ARRIVAL = "arrival";

    /// Adds its groups on top of the page, with the page's grid lines among them.
    explicit CarriageManager(BuildPage& page);
    ~CarriageManager() override;

    /// Starts physics, and adds the testers' button that skips a drive.
    void initLevel();

    void startRunToNextScene(TestDriveEvents events);
    /// Ends a drive and brings the vehicle back to the grid. Calls back at once when none runs.
    void cancelRunToNextScene(Callback onDone);
    bool isRunning() const { return isStarted_; }

    void setCarControllable(bool controllable) override;
    void restoreLevelTextures();
    void clearSelf();

private:
    // From the grid to the level.
    void launch();
    void transitionCarToRailway();
    void startDriving();
    void handOverControls();
    void arrive();
    void reportStarted();
    void giveUp();

    // And back.
    void stopCar();
    void turnUpright(Callback onUpright);
    void flyBack(Callback onBack);
    void finishReturn(const Callback& onDone);

    // The level; in carriage_manager_level.cpp.
    void createSkipButton();
    /// False when the saved vehicle cannot be built.
    bool loadLevel(const std::string& documentName);
    void clearLevel();

    void setBackstepEnabled(bool isEnabled) const;

    BuildPage& page_;
    Handle<Group> view_;
    std::unique_ptr<RootContext> ctx_;
    std::unique_ptr<Background> background_;
    std::unique_ptr<LoaderManager> levelLoader_;
    std::unique_ptr<CameraManager> camera_;
    Handle<Train> car_;
    Handle<Controller> ctrlUI_;
    Handle<DisplayObject> skipButton_;

    /// They carry the order of a drive, apart from whatever its level starts.
    TimerManager timerMgr_{*this};
    TransitionManager transMgr_;
    TestDriveEvents events_;
    bool isStarted_ = false;
    bool wasBackstepVisible_ = false;
    Subscription frames_, backstepWatch_;
};

}  // namespace dz
