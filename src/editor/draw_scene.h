#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "shell/scene/draw_scene_info.h"
#include "shell/scene/my_scene.h"

namespace dz {

class BuildPage;
class CutSoundManager;
class Piece;
struct BodyShapes;
struct SaveInfo;

/// The screen on which the child builds a vehicle. It hosts the free build page or a course build page, knows which
/// pieces are under a finger, and leads on to the creation scene or back to where the child came from.
class DrawScene final : public MyScene {
public:
    const DrawSceneInfo& drawInfo() const { return info().params<DrawSceneInfo>(); }
    /// Which document is being edited. Every save moves it on.
    const std::shared_ptr<SaveInfo>& saveInfo() const { return saveInfo_; }
    BuildPage& buildPage() const { return *buildPage_; }
    CutSoundManager& sounds() const;

    /// The number of pieces that fingers hold. One that is removed no longer counts.
    int touchCount() const;
    void increaseTouchCount(Piece& piece);
    void decreaseTouchCount(const Piece& piece);
    bool isWheelHeld() const;
    bool checkCanGoToNextStep() const;

    void back();
    /// Saves the vehicle for good and opens the creation scene.
    void go();
    /// Opens the creation scene with the vehicle as it was last saved.
    void gotoCreation() const;
    /// Saves a temporary copy, to be continued on another device. `onDone` gets null when nothing was saved.
    void onRemoteContinue(const std::function<void(const BodyShapes*)>& onDone = {});

private:
    void onCreate() override;
    void onHide(ScenePhase phase) override;
    void leaveForPreviousScene();

    std::shared_ptr<SaveInfo> saveInfo_;
    Handle<BuildPage> buildPage_;
    std::vector<Handle<Piece>> heldPieces_;
};

}  // namespace dz
