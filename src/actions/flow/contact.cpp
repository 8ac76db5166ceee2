/*
 * Turns contact between two objects into action lists. One template serves both registered names,
 * for contact that begins and contact that ends: it settles which body to watch, then gives
 * watchContact a callback that runs the listener list on the target. When no partner is found,
 * nothing is watched.
 */
#include "actions/flow/flow_table.h"
#include "level/action/action_registry.h"
#include "level/action/helper.h"
#include "level/host/vehicle.h"
#include "level/loader_manager.h"
#include "level/trigger/object_watches.h"

namespace dz {
namespace {

/// Runs `listener` when the target begins or ceases to touch the object `with`. The start mark stands for the child's
/// vehicle, and a placeholder for its NPC vehicle.
template <CollisionPhase PHASE>
class Collide final : public ObjectAction {
    using ObjectAction::ObjectAction;
    void describeExtension(ActionSchema& schema) const override {
        ObjectAction::describeExtension(schema);
        schema.flatLists.emplace("listener");
    }
    std::string with_ = requiredText("with");
    std::string listener_ = action_text::withoutBraces(text("listener"));
    bool repeatable_ = flag("repeatable", true);

    DisplayObject* watchedBody(const LevelContext& ctx) const {
        DisplayObject* mainBody = ctx.mainCar ? &ctx.mainCar->getBody() : nullptr;
        DisplayObject* partner = extension()["ext_with"].object();
        // An object handed over in ext_with wins over the name. Without a main vehicle,
        // _START_MARK_ is looked up like any other name.
        if (!partner) partner = with_ == "_START_MARK_" && mainBody ? mainBody : findObject(with_);
        if (!partner) return nullptr;

        // The NPC test comes first, so a partner that yields an NPC body keeps it even when it
        // carries the start tag.
        if (DisplayObject* npcBody = helper::getNpcCarBodyByTarget(ctx, *partner)) return npcBody;
        return mainBody && levelObject(*partner).lhTag == MarkerTags().start ? mainBody : partner;
    }

    void runOn(DisplayObject& object, LevelContext& ctx) override {
        DisplayObject* partner = watchedBody(ctx);
        if (!partner) return;
        watchContact(ctx, object, *partner, PHASE, repeatable_,
                     keep([this, &ctx] { helper::runActions(ctx, listener_, target()); }));
    }
};

}  // namespace

void addContactActions(ActionRegistry& registry) {
    registry.addAction<Collide<CollisionPhase::Began>>("collide_began");
    registry.addAction<Collide<CollisionPhase::Ended>>("collide_ended");
}

}  // namespace dz
