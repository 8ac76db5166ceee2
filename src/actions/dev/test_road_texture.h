#pragma once

#include <vector>

#include "actions/dev/blocks_picker.h"
#include "actions/dev/texture_picker.h"
#include "graphics/grid/base_grid.h"
#include "level/action/level_script.h"

namespace dz {

class PhysicsOutlines;

class Text;

/// "test_road_texture", which every level of a developer build runs: a faint square at the top of the screen toggles
/// the outlines of the bodies over the pictures and, with them, the strip of road blocks to drag into the level and
/// the strip of road textures; toggled off, the blocks placed get their bodies. Touching a road selects it, leaving the
/// touch to the game, and a chosen texture goes onto the road selected or placed last.
class TestRoadTexture final : public LevelScript {
public:
    static constexpr Vec2 TOGGLE_SIZE{200, 200};
    /// The grid that placed blocks snap to, in the level layers' coordinates.
    static constexpr Vec2 GRID_CELL{64, 64};
    static constexpr double BLOCK_SCALE = 0.4;

    TestRoadTexture(LevelContext& ctx, LevelAction& params);

    /// A touch on a road of the level, which selects it and goes on to whatever lies beneath.
    bool touch(DisplayObject& road, const TouchEvent& event);

    struct Picker {
        bool isVisible = false;
    } picker;
    Handle<DisplayObject> pickerToggle;
    Handle<DisplayObject> currentRoad;
    /// The roads that the key `roads` names.
    std::vector<Handle<DisplayObject>> roads;
    BaseGrid grid{{0, 0}, GRID_CELL};

    BlocksPicker* blocksPicker() const { return blocks_.get(); }
    TexturePicker* texturePicker() const { return textures_.get(); }
    PhysicsOutlines* outlines() const { return outlines_.get(); }

private:
    void toggle();
    void showPickers();
    void applyTexture(const TextureRecord& texture);
    void onRemove() override;

    Handle<Text> levelName_;
    Handle<BlocksPicker> blocks_;
    Handle<TexturePicker> textures_;
    Handle<PhysicsOutlines> outlines_;
};

}  // namespace dz
