/*
 * Places the vehicle at the start of an ordinary level. The constructor subscribes to "start", and
 * an event that names a target object moves the context's vehicle to it; without a target or a
 * vehicle the event is ignored.
 */
#include "actions/loading/default_game.h"

#include "level/context/root_context.h"
#include "level/host/vehicle.h"
#include "level/loader_manager.h"

namespace dz {

DefaultGame::DefaultGame(SceneLoader& id, LevelContext& ctx) : MiniGameBase(id, ctx) {
    ctx.game = this;
    sigRegister("start", *this, [this](const Properties& event) { onLevelStart(event); });
}

void DefaultGame::resumeFromPanoramicView(Vehicle& car) {
    if (HostGame* host = ctx().root().hostGame()) host->resumeFromPanoramicView(car);
}

void DefaultGame::onLevelStart(const Properties& event) {
    const DisplayObject* mark = event["target"].object();
    if (!mark || !ctx().car) return;

    const Rect bounds = mark->contentBounds();
    Group& player = ctx().levelLoader->layer(LevelLayer::Player);
    player.insert(*ctx().car);
    // The wheels' side of the mark: for bounds from x 100 to 200 with yMax 400, the point is {150,
    // 400} before conversion to the layer's coordinates.
    ctx().car->placeAt(player.contentToLocal({bounds.center().x, bounds.yMax}));
}

}  // namespace dz
