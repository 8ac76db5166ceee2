#pragma once

#include "bricks/storage/gallery_list.h"
#include "screens/menu/menu_scene.h"
#include "screens/online_gallery/network_manager.h"

namespace dz {

class ActionPopup;
class SwitchButton;
class WorkCard;

/// Where the child looks at the vehicles that others have shared, watches them being built and takes them home, and
/// shares its own. Four tabs over one paged grid.
class OnlineGalleryScene final : public MenuScene {
private:
    /// The numbers appear in the action log and in the names of the pictures.
    enum class Tab { Newest = 1, Downloaded, Best, Upload };

    void onCreate() override;
    void onHide(ScenePhase phase) override;
    void clear() override;

    // The tabs, in online_gallery_scene.cpp.
    void addTopBar();
    void addTab(Tab tab, Group& slot);
    void selectTab(Tab tab);
    void showSharedWorks(const Json& reply);
    void showOwnVehicles();
    void showGrid(int count, std::function<void(WorkCard&, int index)> fillCard);

    // The cards, in online_gallery_cards.cpp.
    void fillSharedCard(WorkCard& card, const SharedWork& work);
    void fillOwnCard(WorkCard& card, int index);
    void addReplayButton(WorkCard& card, std::string dataPath);
    void openReplay(const std::string& dataPath);
    ActionPopup& openActionPopup(WorkCard& card, std::string_view actionImage);
    void offerDownload(WorkCard& card, const SharedWork& work);
    void offerUpload(WorkCard& card, int index);
    void gotoGame(const std::string& name, WorkCard& card);
    void chooseLevel(const std::string& name);

    NetworkManager networkMgr_{*this};
    Tab tab_ = Tab::Newest;
    std::map<Tab, Handle<SwitchButton>> topButtons_;
    Handle<Group> scrollViewParent_;

    // What the selected tab lists.
    std::vector<SharedWork> works_;
    std::string thumbUrl_;
    std::vector<GalleryEntry> entries_;

    /// While it is open the tabs, the back button and the cards do nothing, also under a finger that was down before.
    Handle<DisplayObject> actionPopup_;
    Handle<DisplayObject> currentPopupPreview_;
    bool isReplayPending_ = false;
};

}  // namespace dz
