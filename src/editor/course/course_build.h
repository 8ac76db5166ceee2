#pragma once

#include "editor/pages/build_page.h"

namespace dz {

class CourseBuildToolbar;
class CourseDrag;
class CourseTemplate;

/// The page on which the child rebuilds one of the app's models on its outline. It has no sticker step: the end of the
/// test drive leads straight on to the creation scene.
class CourseBuild final : public BuildPage {
public:
    explicit CourseBuild(DrawScene& scene);
    ~CourseBuild() override;

    CourseTemplate& model() const { return *model_; }
    CourseBuildToolbar& toolbar() const { return *toolbar_; }
    CourseDrag& drag() const { return *drag_; }

    Rect getBounds() override;
    /// The toolbar alone decides, by showing "next".
    bool checkCanGoToNextStep() const override { return true; }
    void prepareToBlock(Callback onDone) override;
    void prepareToAttach(Callback onDone) override;
    void showGridsGroupOnTestComplete() override;
    void clearSelf() override;

private:
    void onCreate() override;
    void restoreTextures() override;
    void setModelVisible(bool isVisible);
    void onTestLevelComplete();
    void onGotoTestLevelFailed();

    Handle<CourseTemplate> model_;
    Handle<Group> topGroup_;
    Handle<CourseBuildToolbar> toolbar_;
    std::unique_ptr<CourseDrag> drag_;
};

}  // namespace dz
