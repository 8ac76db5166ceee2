#pragma once

#include "game/driving/view_ranges.h"
#include "game/framework/base_game.h"

namespace dz {

class Background;
class CameraManager;
class Controller;
class FingerPan;
class PopupGroup;
class SkyBackdrop;
class Train;

/// One run of one level with the child's vehicle. It is built behind the curtain with its world paused, comes to life
/// in `startParse`, and has no controls until the level's own scripts hand them over.
class CarGame final : public BaseGame {
public:
    /// Emitted when the view stops following the vehicle.
    static constexpr std::string_view SIGNAL_TO_PANVIEW = "SIGNAL_TO_PANVIEW";

    CarGame(GameHost& scene, Group& parent, GameInfo info, std::string courseName);
    ~CarGame() override;

    /// Brings the level to life and shows it whole.
    void startParse() override;
    void startTracking() override;

    void setCarControllable(bool controllable) override;
    bool carControllable() const { return carControllable_; }
    /// Drives for as long as a touch lasts, for a control of the host's own.
    bool controlTouch(const TouchEvent& event, int driveDir);

    void finish() override { scene_.finish(); }
    /// During a pause, the failure waits for the resume.
    void gameFailed() override;

    void setViewSwitchBttnVisibility(bool visible) override;
    void onGuideOnComplete() override;
    DisplayObject* viewRange() const override { return ranges_.viewRange.get(); }
    void toPanoramicView() override;
    void resumeFromPanoramicView(Vehicle& car) override;

private:
    bool onCreate() override;
    void init();
    void loadLevel();
    /// False when its files are missing or damaged.
    bool buildVehicle();
    void startVehicle();

    void onStart() override;
    void enterFrame();
    bool hasFallenOut() const;
    void addPinchZoom();

    void onPause() override;
    void onResume() override;
    void onSystemSuspend() override;
    void onSystemResume() override;
    void onExit() override;

    std::unique_ptr<Background> bgLoader_;
    std::unique_ptr<SkyBackdrop> bgCloudLoader_;
    std::unique_ptr<LoaderManager> levelLoader_;
    std::unique_ptr<CameraManager> camera_;
    std::unique_ptr<FingerPan> fingerPan_;
    Handle<Train> mainCar_;
    Handle<Controller> controlView_;
    /// The fail popup, or the pause popup of a suspend. These stand on the stage.
    Handle<PopupGroup> popup_;
    /// Empty until the level is revealed.
    ViewRanges ranges_;
    Subscription frames_;
    Subscription viewButtonPulse_;
    bool carControllable_ = true;
    bool isFailurePending_ = false;
};

}  // namespace dz
