#pragma once

#include <memory>

#include "bricks/building/build_host.h"
#include "bricks/views/piece.h"
#include "engine/core/color.h"

namespace dz {

class BuildRules;
class CarriageManager;
class DrawScene;
class StepController;
struct SaveContext;

/// What the free build and the course build have in common: the grid, the vehicle, the building rules, the step bar
/// and the test drive. The drawing scene's view owns it.
class BuildPage : public Node, public BuildHost {
public:
    ~BuildPage() override;

    DrawScene& scene() const { return scene_; }
    BuildRules& rules() const { return *rules_; }
    StepController& stepController() const { return *stepController_; }
    CarriageManager& carriageMgr() const { return *carriageMgr_; }
    Group& gridsGroup() const { return *gridsGroup_; }
    virtual SaveContext saveContext();

    // For the building rules.
    PieceGroup& buildGroup() override { return *buildGroup_; }
    Group& tempGroup() override { return *tempGroup_; }
    Group& sceneView() override;
    TransitionManager& transitions() override;
    void playBuildSound(BuildSound sound) override;
    void setCanGoToNextStep(bool canGo) override;

    // For the step bar. Each `prepareTo` calls back when its step is ready.
    virtual bool checkCanGoToNextStep() const = 0;
    virtual void prepareToBlock(Callback onDone) = 0;
    virtual void prepareToAttach(Callback onDone) = 0;
    bool isBlockStep() const;
    bool isAttachStep() const { return !isBlockStep(); }

    // For the test drive.
    virtual void showGridsGroupOnTestComplete();
    /// Draws again the textures that a suspend has lost, on the systems where it does.
    void onSystemResume();

    /// Puts up, or takes down, a sheet that swallows every touch.
    void stopTouch(bool stop);
    /// Ends all that the page runs, and removes it.
    virtual void clearSelf();

protected:
    struct Look {
        std::string_view scenery;  ///< In the images folder.
        Color gridColor;
    };

    explicit BuildPage(DrawScene& scene);

    /// Adds the scenery, the grid lines and the test drive's stage, and puts the vehicle above them.
    void createStage(PieceGroup& vehicle, const Look& look);
    /// Adds the group for pieces on their way out of a toolbar.
    void createTempGroup();
    virtual void restoreTextures();

    Handle<StepController> stepController_;

private:
    void addScenery(std::string_view picture);
    void createGrids(Color color);

    DrawScene& scene_;
    Handle<PieceGroup> buildGroup_;
    Handle<Group> tempGroup_;
    Handle<Group> gridsGroup_;
    Handle<DisplayObject> blocker_;
    std::unique_ptr<BuildRules> rules_;
    std::unique_ptr<CarriageManager> carriageMgr_;
};

}  // namespace dz
