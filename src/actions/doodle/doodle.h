#pragma once

#include "actions/doodle/cut_scene.h"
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

/// Opens a scene over the level in which the child cuts a shape out: "cut" at the shape's own size, "cut_fit" fitted
/// to the sheet. The cut-out shape joins the level's view, hidden at its centre, for `onComplete` to use as
/// `cutoffObject`. It runs only for a game and a vehicle. It is in no table: only code makes one.
class Make final : public LevelAction {
public:
    using LevelAction::LevelAction;

private:
    void run(LevelContext& ctx) override;
    void runOrElse(const Value& given, std::string_view fallback, LevelContext& ctx, const Properties& extra = {});

    std::string type_ = requiredText("type", {1, 10000});
    std::string name_ = requiredText("name", {1, 1000});
    Value onStart_ = list("onStart");
    Value onCancel_ = list("onCancel");
    Value onComplete_ = list("onComplete");
};

}  // namespace dz
