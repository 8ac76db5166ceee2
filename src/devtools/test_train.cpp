/*
 * Builds a page for coupling a train in two steps, carriages first and a sound second, followed by
 * a save. The scenery comes first because the slots are built from its square and rails, then the
 * train manager, and then the picker, which needs the manager. Two buttons share the top right
 * corner and mark the steps: the first appears when the manager reports that the train can go on,
 * the second once the sound step has begun. One sound manager serves the picker and the buttons
 * and is destroyed with the page.
 */
#include "devtools/test_train.h"

#include "bricks/storage/gallery_list.h"
#include "bricks/tables/car_sound_info.h"
#include "bricks/tables/course_info2.h"
#include "config/layout.h"
#include "engine/display/container.h"
#include "screens/create_train/carriages_picker.h"
#include "screens/create_train/train_manager.h"
#include "screens/menu/corners.h"
#include "shell/sound/cut_sound_manager.h"
#include "ui/layout/layout_node.h"
#include "ui/layout/psd_ui_manager.h"

namespace dz {
namespace {

constexpr const char* BACKDROP = "assets/psd/scene_create_train-A/layout.json";
constexpr const char* SIDING = "assets/psd/scene_create_train-A/layout2.json";
/// Of the picker, from the bottom of the screen.
constexpr double PICKER_RISE = 0.32;

/// The strips are as wide as a picture can be, which the widest screens exceed a little.
void stretchAcross(DisplayObject& strip) {
    const Layout& screen = layout();
    const double width = strip.contentWidth();
    // A strip that is wide enough stays as it is, and one with no width is skipped because the
    // next line divides by it. A strip of 1600 on a screen of 2000 is scaled by 1.25 across and
    // keeps its height.
    if (width >= screen.RW || width <= 0) return;
    strip.scale(screen.RW / width, 1);
    // The screen's centre is turned into the parent's coordinates, since the strip's x is counted
    // there and the parent is itself shifted.
    strip.setX(strip.parent()->contentToLocal({screen.CX, 0}).x);
}

std::vector<std::string> galleryVehicles() {
    std::vector<std::string> names;
    for (const GalleryEntry& entry : GalleryList::load().entries) {
        // Whole trains are left out, so only single vehicles are offered as carriages. An empty
        // gallery gives an empty list.
        if (!entry.isTrain) names.push_back(entry.name);
    }
    return names;
}

}  // namespace

void TestTrain::init(const std::optional<DevPageOptions>& options) {
    // Anything but "parts", including no options at all, means the gallery.
    const bool isParts = options && options->experiment == "parts";
    sounds_ = std::make_shared<CutSoundManager>();
    sounds_->init();

    // Cut to the usable area: the page lies over the frame's side bars, which its strips would reach into.
    auto& clip = layer->add<Container>(layout().size());
    clip.setPosition(layout().center());
    auto& scenery = clip.add<Group>();
    // This undoes the container's own shift to the centre, so the scenery can be laid out in plain
    // screen coordinates while still being clipped.
    scenery.setPosition(-layout().center());
    const PsdUiManager backdrop(scenery, BACKDROP);
    const PsdUiManager siding(scenery, SIDING);
    for (DisplayObject* strip : {&backdrop.getChild("clouds"), &backdrop.getChild("hills"),
                                 &backdrop.getChild("ground"), &siding.getChild("rails")}) {
        stretchAcross(*strip);
    }
    const DisplayObject& rails = siding.getChild("rails");

    const Layout& screen = layout();
    // Carriages may be dropped from the top of the screen down to 100 units below the rails.
    const Rect dropZone{screen.L, screen.T, screen.R, rails.contentBounds().yMax + 100};
    assembly_ =
        layer->add<TrainManager>(TrainManager::Options{.dropZone = dropZone, .setCanGoToNextStep = [this](bool can) {
                                                           // The button is made further down, so the handle is
                                                           // still empty if the manager reports before then.
                                                           if (next_) next_->setVisible(can);
                                                       }});
    assembly_->buildSlots(*siding.getChild("square").as<LayoutNode>(), rails);
    picker_ = layer->add<CarriagesPicker>(sounds_, *layer, *assembly_,
                                          isParts ? courseInfo2().names : galleryVehicles(), !isParts);
    picker_->setPosition({screen.CX, screen.B - PICKER_RISE * screen.RH});
    assembly_->setPicker(*picker_);
    assembly_->prepareToCreateTrain();

    const UiContext context(sounds_, timerMgr, transMgr);
    next_ = addCornerButton(*layer, TopCorner::Right,
                            menuButton(context, "/scene/common/next.png",
                                       [this] {
                                           // The train is checked again at the press, and no
                                           // finger may be on the picker, because the next step
                                           // hides it.
                                           if (assembly_->checkCanGoToNextStep() && picker_->touchCount() == 0)
                                               toSoundStep();
                                       }),
                            1);
    next_->setName("train_next");
    next_->setVisible(false);
    go_ = addCornerButton(*layer, TopCorner::Right,
                          menuButton(context, "/scene/draw/layout/ui3-sure-1.png", [this] { save(); }), 1);
    go_->setName("train_save");
    go_->setVisible(false);
}

void TestTrain::toSoundStep() {
    next_->setVisible(false);
    picker_->setVisible(false);
    // The first sound is chosen to begin with, so the table must have at least one entry.
    assembly_->setSoundInfo(carSoundInfo().front());
    assembly_->prepareToSelectSound();
    go_->setVisible(true);
}

void TestTrain::save() {
    // The button is hidden while the save runs, so a second press cannot start another. The second
    // callback brings it back, while the first only logs the name.
    go_->setVisible(false);
    assembly_->save([this](const std::string& name) { log("saved", name); }, [this] { go_->setVisible(true); });
}

void TestTrain::onRemove() {
    if (sounds_) sounds_->destroy();
    TestBase::onRemove();
}

}  // namespace dz
