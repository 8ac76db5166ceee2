/*
 * Makes objects breakable and breaks them on request, by a blast, by a hard contact or by the
 * touch of a hammer object. An object is prepared with makeDestructible; createDestruction later
 * turns it into pieces, which its DestructibleGroup throws. The contact-driven classes do not
 * break anything inside the contact callback: they set the damage handler flag on the object and
 * leave the work to a short timer. That flag is the state they share, and it keeps a further
 * contact from handling the same object again.
 */
#include "actions/destruction/destruction_table.h"
#include "engine/engine.h"
#include "engine/physics/collision.h"
#include "level/action/action_registry.h"
#include "level/destruction/damage.h"
#include "level/destruction/destructible.h"
#include "shell/sound/sound_loader.h"

namespace dz {
namespace {

/// Hits are dealt with just after the contact that reports them.
constexpr Millis HIT_DELAY = 1ms;

/// An action that makes its target destructible.
class CuttingAction : public ObjectAction {
protected:
    // The subclass's defaults serve twice: they fill params_ first, and then stand in for the
    // numbers that the level leaves out. An explosive without `gridW` thus keeps 50.
    CuttingAction(const ActionSource& source, DestructibleParams defaults) : ObjectAction(source), params_(defaults) {
        params_.gridW = number("gridW", defaults.gridW, {0, 1000});
        params_.filterType = int(number("filterType", defaults.filterType, {0, 1000}));
        // A word that parseBodyType does not know falls back to Static instead of failing, and so
        // does a missing one. The subclass's own default is not consulted here.
        params_.bodyType = parseBodyType(text("bodyType", "static", {0, 1000})).value_or(BodyType::Static);
        params_.density = number("density", defaults.density, {0, 1000});
    }

    DestructibleParams params_;
};

class Destructible final : public CuttingAction {
public:
    explicit Destructible(const ActionSource& source) : CuttingAction(source, {}) {
        params_.detachable = flag("detachable", true);
    }

private:
    void runOn(DisplayObject& object, LevelContext& ctx) override { makeDestructible(object, ctx, params_); }
};

class DestructibleMgr final : public ObjectAction {
    using ObjectAction::ObjectAction;
    std::string state_ = text("state", "clear", {0, 1000});
    std::string blastCenter_ = text("blastCenter", {}, {0, 1000});
    double impulse_ = number("impulse", 1000, {0, 1000000});
    /// Accepted, though every blast is random.
    [[maybe_unused]] bool random_ = flag("random", true);

    void runOn(DisplayObject& object, LevelContext&) override {
        // A blast makes the pieces itself when there are none, so a level need not run "create"
        // first; pieces that exist are used as they are.
        if (state_ == "create" || (state_ == "blast" && !destructibleGroup(object))) createDestruction(object);
        DestructibleGroup* group = destructibleGroup(object);
        if (!group) return;
        // state_ matches at most one of these tests, so `group` is not touched again after the
        // destruction has been cleared.
        if (state_ == "clear") clearDestruction(object);
        if (state_ == "remove_physics") group->removePhysics();
        if (state_ == "blast") blast(*group);
    }

    void blast(DestructibleGroup& group) const {
        constexpr int WEAKEST = 6, STRONGEST = 12;
        const DisplayObject* mark = blastCenter_.empty() ? nullptr : findObject(blastCenter_);
        // Without a mark, or when the named one is not found, the blast starts from the middle of
        // the pieces' bounds, and from the origin if they have none.
        const Vec2 center = mark ? mark->position() : group.localBounds().value_or(Rect{}).center();
        // The default impulse of 1000 with a draw of 8 gives a strength of 8000.
        const double strength = impulse_ * engine().random().integer(WEAKEST, STRONGEST);
        group.blast(scatteredCenter(center), strength);
    }
};

class MarkAsExplosive final : public CuttingAction {
public:
    explicit MarkAsExplosive(const ActionSource& source) : CuttingAction(source, {.gridW = 50, .filterType = 2}) {}

private:
    void describeExtension(ActionSchema& schema) const override { schema.lists.emplace("onExplosion"); }
    static constexpr double STRENGTH_PER_FORCE = 50;
    double force_ = number("force", 25, {0, 1000000});

    void runOn(DisplayObject& object, LevelContext& ctx) override {
        makeDestructible(object, ctx, params_);
        // `kept` holds the action alive as long as the connection does, since the callback reads
        // its fields.
        collisionsOf(object).postCollision.connect(ctx, [this, kept = shared_from_this()](const CollisionEvent& hit) {
            // The force must exceed the threshold: at the default, 25 does nothing and 26 sets the
            // charge off. A flagged charge is already waiting to explode.
            if (hit.force <= force_ || damageHandlerFlag(hit.target) || !canCreateDestruction(hit.target)) return;
            setDamageHandlerFlag(hit.target);
            // The charge is held by handle because it may be removed during the delay; position
            // and force are copied out of the event.
            after(HIT_DELAY, [this, charge = hit.target.handle(), center = hit.position, force = hit.force] {
                if (charge) explode(*charge, center, force);
            });
        });
    }

    void explode(DisplayObject& charge, Vec2 center, double force) const {
        constexpr RemovalOptions KEEP_BODIES{.doNotRemoveBody = true};
        soundLoader().play("car_g_tnt_explode1");
        underControlStateEvent(charge).emit();
        // The charge keeps its body, so it is made a static sensor before the pieces appear: it
        // stays in place and does not push them.
        if (Body* body = charge.body()) {
            body->setType(BodyType::Static);
            body->setSensor(true);
        }
        if (DestructibleGroup* pieces = createDestruction(charge, KEEP_BODIES)) {
            pieces->blast(scatteredCenter(center), STRENGTH_PER_FORCE * force, KEEP_BODIES);
        }
        // Runs even when no pieces could be made, so a level that waits for the explosion goes on.
        onActionComplete("onExplosion");
    }
};

/// Makes its object a hammer for a number of hits.
class DamageDealer final : public Resident {
public:
    DamageDealer(LevelContext& ctx, DisplayObject& hammer, int hits)
        : Resident(hammer.handle()), ctx_(ctx), hitsLeft_(hits) {
        collisionsOf(hammer).collision.connect(*this, [this](const CollisionEvent& event) { collision(event); });
    }

private:
    static constexpr double STRENGTH = 10000;

    void collision(const CollisionEvent& event) {
        DisplayObject& other = event.other;
        // A flagged object is passed over before the count goes down, so touching the same one
        // twice costs one hit.
        if (event.phase != CollisionPhase::Began || damageHandlerFlag(other)) return;
        if (!hasDamageHandler(other) && !isDestructiblePiece(other)) return;
        setDamageHandlerFlag(other);
        // Captures handles and not `this`, because the dealer may remove itself below before the
        // timer fires.
        ctx_.timerMgr.setTimeout(HIT_DELAY, [hammer = event.target.handle(), struck = other.handle()] {
            if (struck) strike(*struck, hammer.get());
        });
        if (--hitsLeft_ <= 0) removeSelf();
    }

    // A whole object runs its own damage handler. A piece has its connection checked and is then
    // thrown from the hammer's position, or left unthrown if the hammer has gone by then.
    static void strike(DisplayObject& struck, const DisplayObject* hammer) {
        if (!isDestructiblePiece(struck)) return damageHandler(struck);
        checkConnection(struck);
        if (hammer) throwPiece(struck, hammer->position(), STRENGTH);
    }

    LevelContext& ctx_;
    int hitsLeft_;
};

class AddDamageCollision final : public ObjectAction {
    using ObjectAction::ObjectAction;
    // Fractions are cut, so 2.9 allows two hits. 0 still allows one, since the count is tested
    // after a hit.
    double count_ = number("count", 1, {0, 1000});

    void runOn(DisplayObject& object, LevelContext& ctx) override {
        ctx.enterFrames.add<DamageDealer>(ctx, object, int(count_));
    }
};

}  // namespace

void addBreakingActions(ActionRegistry& registry) {
    registry.addAction<Destructible>("destructible");
    registry.addAction<DestructibleMgr>("destructible_mgr");
    registry.addAction<MarkAsExplosive>("mark_as_explosive");
    registry.addAction<AddDamageCollision>("add_damage_collision");
}

}  // namespace dz
