/*
 * Puts the course page together from the scene's draw info and switches it between building and
 * the test drive. The ghost model lies under the child's vehicle, and its top group is added above
 * it; a CourseDrag and the toolbar turn cards into pieces. Starting the drive hides the toolbar
 * and the model, and going back or a failed run shows them again. Touches are stopped when either
 * switch begins and allowed again from the carriage manager's callbacks.
 */
#include "editor/course/course_build.h"

#include "bricks/storage/data_loader.h"
#include "editor/course/course_build_toolbar.h"
#include "editor/course/course_drag.h"
#include "editor/course/course_template.h"
#include "editor/draw_scene.h"
#include "editor/steps/step_controller.h"
#include "editor/test_drive/carriage_manager.h"
#include "foundation/storage/data.h"
#include "ui/popups/loading.h"

namespace dz {
namespace {

constexpr const char* BUILD_COUNT_FILE = "course_build_record";
constexpr Color GRID_COLOR = Color::rgb(0x949494, 0.5);

void countCourseBuild() {
    const double count = data().loadJson(BUILD_COUNT_FILE).value_or(Json()).number(0);
    data().save(BUILD_COUNT_FILE, count + 1);
}

}  // namespace

CourseBuild::CourseBuild(DrawScene& scene) : BuildPage(scene) {}

CourseBuild::~CourseBuild() = default;

void CourseBuild::onCreate() {
    countCourseBuild();
    const DrawSceneInfo& info = scene().drawInfo();
    createStage(add<PieceGroup>(), {.scenery = "/scene/draw/scenery-course.jpg", .gridColor = GRID_COLOR});
    buildGroup().courseName = info.courseName;

    topGroup_ = add<Group>();
    model_ = add<CourseTemplate>(readSavedVehicle(info.dataPath, Directory::Resource), *topGroup_);
    // Inserting at the build group's own index puts the ghost just below the vehicle, so that
    // placed pieces cover it.
    insert(indexOf(buildGroup()), *model_);

    // The toolbar's constructor reads the model and its card callbacks go through the drag, so
    // both have to exist before it.
    drag_ = std::make_unique<CourseDrag>(*this);
    toolbar_ = add<CourseBuildToolbar>(*this);
    createTempGroup();
    stepController_ = add<StepControllerCourse>(*this);
}

Rect CourseBuild::getBounds() {
    return toolbar_->getBounds();
}

void CourseBuild::prepareToBlock(Callback onDone) {
    gridsGroup().setVisible(true);
    stopTouch(true);
    // Touches stay stopped until the run has been cancelled and the pieces accept fingers again,
    // so nothing can be grabbed halfway. The caller hears of it last.
    carriageMgr().cancelRunToNextScene([this, onDone] {
        toolbar_->show();
        setModelVisible(true);
        for (Piece* piece : piecesOf(buildGroup())) PieceDrag::setTouchable(*piece, true);
        stopTouch(false);
        onDone();
    });
}

void CourseBuild::prepareToAttach(Callback /*onDone*/) {
    toolbar_->hide();
    setModelVisible(false);
    stopTouch(true);
    carriageMgr().startRunToNextScene({.onStarted = [this] { stopTouch(false); },
                                       .onTestLevelComplete = [this] { onTestLevelComplete(); },
                                       .onFailed = [this] { onGotoTestLevelFailed(); }});
}

void CourseBuild::onTestLevelComplete() {
    // The handle is empty if the scene has gone by the time this runs, and then nothing happens.
    loading().start([scene = Handle{&scene()}] {
        if (scene) scene->gotoCreation();
    });
}

void CourseBuild::onGotoTestLevelFailed() {
    stepController_->as<StepControllerCourse>()->toPrevStep([this] { gridsGroup().setVisible(true); });
    toolbar_->show();
    setModelVisible(true);
}

void CourseBuild::setModelVisible(bool isVisible) {
    model_->setVisible(isVisible);
    topGroup_->setVisible(isVisible);
}

void CourseBuild::showGridsGroupOnTestComplete() {
    if (isBlockStep()) gridsGroup().setVisible(true);
}

void CourseBuild::restoreTextures() {
    model_->restoreTextures();
    BuildPage::restoreTextures();
}

void CourseBuild::clearSelf() {
    drag_->expire();
    toolbar_->clearSelf();
    BuildPage::clearSelf();
}

}  // namespace dz
