#pragma once

#include "actions/doodle/draw_layer.h"
#include "level/action/level_action.h"

namespace dz {

/// Prepares a drawing layer for a level object as it is made, hidden, in the host's draw layer group; running it takes
/// the controls away and brings the layer in to be drawn on. It is in no table: only code makes one.
class Doodle final : public LevelAction {
public:
    explicit Doodle(const ActionSource& source);

    DrawLayer& drawLayer() const { return *drawLayer_; }

private:
    void run(LevelContext& ctx) override;
    void prepare(LevelContext& ctx);

    std::string config_ = requiredText("config");
    std::string tag_ = text("tag");
    Handle<DrawLayer> drawLayer_;
};

/// Runs `order` on its target each time the drawing for a level object (`tag`, else the target) is finished. It is in
/// no table: only code makes one.
class DoodleComplete final : public LevelAction {
public:
    using LevelAction::LevelAction;

private:
    void run(LevelContext& ctx) override;

    std::string tag_ = text("tag");
    Value order_ = list("order");
};

}  // namespace dz
