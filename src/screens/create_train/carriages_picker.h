#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/directories.h"
#include "screens/create_train/train_carriage.h"
#include "ui/pickers/slider_view.h"

namespace dz {

class CutSoundManager;
class TrainManager;

/// A carriage put into a slot as if it had been dropped there.
struct DefaultCarriage {
    std::string name;
    /// The folder that holds the carriage's own, when not the usual one.
    std::string folder = {};
    /// From 1.
    int slot = 1;
    bool fromDocuments = true;
    /// It lies inside the folder of another saved train, `folder`.
    bool isFromData = false;
};

/// Pages of carriage pictures, saved vehicles or built-in parts, from which the child pulls carriages up into the
/// train's slots. Its parent owns it; the carriages it makes live in `dragLayer` until a slot takes them.
class CarriagesPicker final : public DraggableSliderView {
public:
    CarriagesPicker(std::shared_ptr<CutSoundManager> sounds, Group& dragLayer, TrainManager& assembly,
                    std::vector<std::string> names, bool fromDocuments);

    /// Fingers that drag carriages now.
    int touchCount() const { return touchCount_; }
    /// Adds the carriage to the train, with the sizes and the drag handling of one pulled out of this picker.
    TrainCarriage* addDefaultCarriage(const DefaultCarriage& carriage);

protected:
    void onCreate() override;
    DisplayObject* onCellRender(const PagerSlideViewCell& cell) override;
    DisplayObject* onNewItem(DisplayObject& source) override;
    void onDragBegan(DisplayObject& object, const CardTouch& event) override;
    void onDragMoved(DisplayObject& object, const CardTouch& event) override;
    void onDragEnded(DisplayObject& object, const CardTouch& event) override;

private:
    std::string folderOf(const std::string& name, const std::string& folder = {}) const;
    Directory directory() const;
    TrainCarriage& newCarriage(Group& parent, const std::string& folder);

    std::shared_ptr<CutSoundManager> sounds_;
    Handle<Group> dragLayer_;
    Handle<TrainManager> assembly_;
    std::vector<std::string> names_;
    bool fromDocuments_;
    int touchCount_ = 0;
};

}  // namespace dz
