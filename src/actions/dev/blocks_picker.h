#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/rect.h"
#include "ui/pickers/picker_view.h"

namespace dz {

class BaseGrid;

/// A road piece that the block picker offers: a picture road, stretched to `height`, or a Bezier road from a path
/// file, with its textures.
struct RoadBlockItem {
    bool isImage = false;
    /// The picture's path, or the Bezier road's path file.
    std::string data;
    /// "frontGroup" places the piece in front of the vehicle; anything else behind it.
    std::string parent;
    std::optional<bool> snapY;
    std::optional<double> height;
    std::string track;
    std::string ground;
};

/// A strip of road pieces along the bottom of the screen that can be dragged into a level: dropped above the strip, a
/// piece snaps its top-left corner to the centre of its cell of the grid; dropped on the strip, it goes. Placed pieces
/// get their static bodies from `createRoadPhysics`.
class BlocksPicker final : public PickerView {
public:
    BlocksPicker(const BaseGrid& grid, std::vector<RoadBlockItem> items, double scaleValue, Group& targetGroup,
                 Group& frontGroup);

    /// The group that a piece of that item goes to.
    Group& getTargetLayer(const RoadBlockItem& item) const;
    /// Every placed piece stops taking touches and gets its body.
    void createRoadPhysics();
    void show();
    void hide();

    bool isHidden = false;
    double scaleValue;
    /// The placed pieces, in placing order.
    std::vector<Handle<DisplayObject>> blocks;

private:
    void onCreate() override;
    void onCellRender(int index) override;
    DisplayObject* onNewItem(DisplayObject& source) override;
    void onDragBegan(DisplayObject& piece, const CardTouch& event) override;
    void onDragEnded(DisplayObject& piece, const CardTouch& event) override;
    DisplayObject& makeRoad(Group& parent, const RoadBlockItem& item, bool isPiece) const;

    const BaseGrid& grid_;
    std::vector<RoadBlockItem> items_;
    Handle<Group> targetGroup_;
    Handle<Group> frontGroup_;
    double startX_ = 0;
    Rect bounds_;
    Vec2 initPos_;
};

/// The item that a road piece was made from.
struct RoadBlockInfo {
    RoadBlockItem info;
    bool snapY = true;
};

}  // namespace dz
