#pragma once

#include "screens/home/home_level_scene.h"
#include "screens/menu/menu_scene.h"
#include "screens/online_gallery/network_manager.h"
#include "screens/promotion/banner.h"
#include "ui/buttons/hidden_trigger.h"

namespace dz {

class SwitchButton;

/// The hub of the app: the title over a parade of vehicles, and the ways to everything else.
class HomeScene final : public MenuScene {
public:
    /// In debug mode, adds a patch that sets the automatic round of sound stage and game going.
    void autoTest();

private:
    void onCreate() override;
    void onHide(ScenePhase phase) override;
    void onDestroy() override;
    void clear() override;

    void addTitle();
    /// The grown-ups' corner, which slides out of reach as soon as the child touches the screen.
    void addTopLeftGroup();
    void addMusicSwitch();
    void addStartButton();
    void addGalleryButton();
    void addOnlineButton();
    void addExitButton();
    void addTabletSwitch();
    void addBuildLabels();
    /// In a developer build: the ways to the course editor and to the colour table sync.
    void addDeveloperEntries();
    void setMusic(bool isOn);
    void reveal();

    // In home_services.cpp.
    void addParentsButton();
    void askForParents();
    /// Only if the web service answers.
    void openOnlineGallery();
    void addComplaintEntry();
    void addPromotion();
    void showBanners();

    std::unique_ptr<HomeLevelScene> levelScene_;
    Handle<Group> topLeft_;
    Handle<SwitchButton> musicButton_;
    HiddenTrigger topLeftTrigger_;
    Handle<DisplayObject> leftTopButton_;
    Handle<ButtonGroup> start_;
    Handle<ButtonGroup> gallery_;
    Handle<ButtonGroup> parents_;
    NetworkManager networkMgr_{*this};
    std::optional<Rate> rate_;
    std::optional<MoreApps> moreApps_;
};

}  // namespace dz
