/*
 * Swaps an object for a group of pieces when it breaks. `makeDestructible` just stores the context
 * and parameters; `createDestruction` takes them off again, hides the object, has `cutIntoPieces`
 * fill a new DestructibleGroup and leaves a handle to it in Broken. `destructibleGroup` and
 * `clearDestruction` go by that handle, while `checkConnection` finds the group as the parent of
 * the piece.
 */
#include "level/destruction/destructible.h"

#include "engine/physics/physics.h"
#include "level/context/level_context.h"
#include "level/destruction/grid_cut.h"

namespace dz {
namespace {

struct Destructible {
    Handle<LevelContext> context;
    DestructibleParams params;
};

struct Broken {
    Handle<DestructibleGroup> group;
};

}  // namespace

void makeDestructible(DisplayObject& object, LevelContext& ctx, const DestructibleParams& params) {
    object.attach<Destructible>(Destructible{ctx, params});
}

bool canCreateDestruction(const DisplayObject& object) {
    const Destructible* destructible = object.find<Destructible>();
    // `createDestruction` dereferences both the context and the parent, so both must still be
    // there.
    return destructible && destructible->context && object.isAlive() && object.parent();
}

DestructibleGroup* createDestruction(DisplayObject& object, RemovalOptions options) {
    if (!canCreateDestruction(object)) return nullptr;
    // These are copies, because the detach below destroys the stored struct. That detach is also
    // what makes a second break return null.
    const auto [context, params] = *object.find<Destructible>();
    object.detach<Destructible>();
    if (!options.doNotRemoveBody) physics().removeBody(object);
    object.setVisible(false);

    Group& parent = *object.parent();
    auto& group = parent.add<DestructibleGroup>(*context, params);
    // Takes over the object's index, so that the pieces keep its place among the siblings.
    parent.insert(parent.indexOf(object), group);
    cutIntoPieces(object, params.gridW, group);
    object.attach<Broken>(Broken{group});
    return &group;
}

DestructibleGroup* destructibleGroup(const DisplayObject& object) {
    const Broken* broken = object.find<Broken>();
    return broken ? broken->group.get() : nullptr;
}

void clearDestruction(DisplayObject& object) {
    if (DestructibleGroup* group = destructibleGroup(object)) group->dispear();
    object.detach<Broken>();
}

bool isDestructiblePiece(const DisplayObject& object) {
    const DestructiblePiece* piece = object.find<DestructiblePiece>();
    return piece && piece->isAttached && object.isAlive();
}

void checkConnection(DisplayObject& piece) {
    if (auto* group = dynamic_cast<DestructibleGroup*>(piece.parent())) group->checkConnection(piece);
}

}  // namespace dz
