#pragma once

#include "screens/create_train/pickers_manager.h"
#include "shell/scene/my_scene.h"

namespace dz {

class CarManager;
class TrainStepController;
struct LevelInfo;

/// The stage between building and driving: the new vehicle is shown off, and the child gives it its engine sound.
/// Entered with `scene_info::createTrain`.
class CreateTrainScene final : public MyScene {
public:
    /// Opens the level choice; choosing saves the sound and starts the game.
    void go();
    /// To wherever the editor was entered from.
    void back();

    // For the step controller.
    bool checkCanGoToNextStep() const;
    void prepareToSelectSound() const { pickersMgr_->prepareToSelectSound(); }

private:
    void onCreate() override;
    void onHide(ScenePhase phase) override;
    void autoGo();
    void startGame(int pageNo, const LevelInfo& level, std::string name);
    void clear();

    Handle<CarManager> trainMgr_;
    std::optional<PickersManager> pickersMgr_;
    Handle<TrainStepController> stepController_;
};

}  // namespace dz
