/*
 * Shows where a train has to be parked by pulsing a faint picture of it at the goal. The
 * constructor finds the vehicle, draws a preview of it into a canvas and places that picture by
 * the goal or by a separate hint object. The script then only has to keep the canvas valid and, on
 * removal, stop the pulse.
 */
#include "actions/setup/goal_hint.h"

#include "actions/setup/setup_table.h"
#include "engine/display/rect_shape.h"
#include "engine/render/canvas.h"
#include "foundation/display/world.h"
#include "level/action/action_registry.h"
#include "level/action/helper.h"
#include "vehicle/train.h"
#include "vehicle/visible_bounds.h"

namespace dz {
namespace {

/// Stands a pulsing ghost of a vehicle where that vehicle should be parked.
class AddGoalHint final : public LevelScript {
public:
    AddGoalHint(LevelContext& ctx, LevelAction& params) : LevelScript(ctx, params) {
        // A vehicle that is not a `Train` gives null here and gets no ghost.
        auto* train = dynamic_cast<Train*>(vehicleNamed(requiredKey("goal").toText()));
        if (!train || !target()) return;
        const DisplayObject* hint = key("hint").isSet() ? params.findObject(key("hint").toText()) : nullptr;
        // The target stands in when no hint is named or none is found.
        const DisplayObject& base = hint ? *hint : *target();
        Group& parent = *base.parent();

        // The bounds are divided by the parent's world scale because the ghost is placed in the
        // parent's own units.
        const Vec2 size = train->getContentBoundsWithoutTransparent().size() / display::absGetWorldScale(parent);
        const CanvasRef picture = portraitOf(*train);
        if (!picture) return;
        auto& ghost = parent.add<RectShape>(picture);
        const Rect box = Rect::around(base.position(), base.size() * base.scaleXY());
        // The ghost stands on the bottom of the box. For a box from x 100 to 300 and a ghost 80
        // wide, a hint puts its centre at 140, flush with the left edge; without a hint it is
        // centred on the target.
        ghost.setPosition({hint ? box.xMin + size.x / 2 : base.x(), box.yMax - size.y / 2});
        ghost.setName("goal_hint");
        ghost.toBack();
        ghost.setAlpha(GHOST_ALPHA);
        transMgr_.add(ghost, {.time = PULSE_TIME, .alpha = 0, .transition = easing::continuousLoop, .iterations = 0});
        // The handle lets other code reach the ghost through the target.
        target()->attach<GoalHint>(GoalHint{ghost});
    }

private:
    static constexpr double GHOST_ALPHA = 0.6;
    static constexpr Millis PULSE_TIME = 2000ms;

    // The reserved name means the player's own car; any other name is that of an object, through
    // which the NPC car is looked up.
    Vehicle* vehicleNamed(const std::string& name) const {
        return name == "_START_MARK_" ? ctx_.mainCar.get() : helper::getNpcCarByTarget(ctx_, params().object(name));
    }

    CanvasRef portraitOf(const Train& train) {
        auto& holder = stage().add<Group>();
        TrainPreview* preview = TrainPreview::create(holder, ctx_, train.getDataInfo());
        if (!preview) {
            holder.removeSelf();
            return nullptr;
        }
        const Rect box = preview->transform().apply(visibleBoundsOf(*preview));
        const CanvasRef canvas = Canvas::create(box.size());
        // Moves the middle of the preview to the origin: a box from (40, 10) to (240, 70) shifts
        // the holder by (-140, -40).
        holder.setPosition(-box.center());
        canvas->draw(holder);
        canvas->invalidate();
        // The listener holds its own reference to the canvas, so that the picture can be renewed
        // after the textures are lost.
        ctx_.texturesLost.connect(*this, [canvas] { canvas->invalidateCache(); });
        return canvas;
    }

    void onRemove() override { transMgr_.cancelAll(); }

    TransitionManager transMgr_;
};

}  // namespace

void addGoalHintScript(ActionRegistry& registry) {
    registry.addScript<AddGoalHint>("add_goal_hint");
}

}  // namespace dz
