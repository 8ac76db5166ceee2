#pragma once

#include "bricks/storage/gallery_list.h"
#include "screens/menu/menu_scene.h"

namespace dz {

class GallerySoundManager;
class OperationPreview;
class SwitchButton;
struct OperationLog;
struct PagerSlideViewCell;

/// The child's vehicles, newest first, to drive, change, watch being built, photograph and delete.
class GalleryScene final : public MenuScene {
public:
    /// Makes the vehicle the newest.
    void insertToHead(const std::string& name);

private:
    enum class Mode { Normal, Delete, Camera };

    // The screen: gallery_scene.cpp.
    void onCreate() override;
    void onHide(ScenePhase phase) override;
    void addGrid();
    SwitchButton& addModeSwitch(std::string_view picture, Mode mode);
    void setMode(Mode mode);
    void rememberPage() const;
    int count() const { return static_cast<int>(list_.entries.size()); }
    /// The vehicle in a cell. Cells are numbered from 1.
    const GalleryEntry& item(int number) const { return list_.entries.at(count() - number); }
    std::string fileOf(int number, std::string_view file) const;
    bool isReadable(int number) const;

    // Its cells: gallery_cells.cpp.
    DisplayObject* addCell(const PagerSlideViewCell& cell);
    void addNormalControls(Group& card, const PagerSlideViewCell& cell);
    /// In test mode: copies the vehicle into the developers' course list, as a new template of its last tab.
    bool copyToCourseList(int number) const;

    // What is done with a vehicle: gallery_actions.cpp.
    void open(int number, DisplayObject& card);
    SceneInfo editorFor(int number) const;
    void drive(int number);
    /// What its replay shows, each from its record (`file` "record.json") or its document ("data.json"): a vehicle's
    /// build, or a train's carriages' builds, head first; nothing where nothing would show.
    std::vector<OperationLog> buildsOf(int number, std::string_view file) const;
    /// False, with nothing opened, when there is nothing to show.
    bool replay(int number);
    bool replayForRecording(int number);
    void takePicture(int number);
    void deleteVehicle(int number);
    void closeRanks(int gap);
    void finishDeletion();

    GalleryList list_;
    Mode mode_ = Mode::Normal;
    /// From a deletion until the cells have their new numbers.
    bool isDeleting_ = false;
    std::shared_ptr<GallerySoundManager> sounds_;
    Handle<PagerSlideView> scrollView_;
    Handle<SwitchButton> showDelete_;
    Handle<SwitchButton> showCapture_;
    Handle<OperationPreview> refPreview_;
};

}  // namespace dz
