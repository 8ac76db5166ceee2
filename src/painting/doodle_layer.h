#pragma once

#include <memory>

#include "actions/doodle/draw_layer.h"

namespace dz {

class CanvasManager;
class LevelContext;

/// The drawing layer of the level's doodles: a sheet over the level with the figure to draw on it, a canvas over both
/// for a finger to paint, and a button that says the drawing is done, which rings the object's `DoodleFinished` and
/// hides the layer.
class DoodleLayer final : public DrawLayer {
public:
    static constexpr Vec2 SHEET_SIZE{1400, 1000};

    DoodleLayer(LevelContext& ctx, const std::string& config, DisplayObject& object);
    ~DoodleLayer() override;

    void show(Millis time) override;
    void hide() override;
    void start() override;
    /// What the done button does.
    void finish();

    CanvasManager& manager() const { return *manager_; }

private:
    Handle<DisplayObject> object_;
    std::unique_ptr<CanvasManager> manager_;
};

}  // namespace dz
