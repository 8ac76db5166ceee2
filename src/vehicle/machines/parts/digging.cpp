#include "vehicle/machines/parts/digging.h"

#include "engine/display/display_object.h"
#include "level/context/level_context.h"
#include "level/context/object_fields.h"
#include "level/destruction/destructible_terrain.h"

namespace dz {

void digLater(LevelContext& ctx, DisplayObject& terrain, DisplayObject& eraser, Millis delay, Callback onCut) {
    setInteractType(terrain, InteractType::None);
    // The timer is the terrain's, which must become diggable again even if the machine goes first.
    ctx.timerMgr.setTimeout(terrain, delay, [&terrain, tool = eraser.handle(), onCut = std::move(onCut)] {
        setInteractType(terrain, InteractType::DestructibleTerrain);
        if (!tool) return;
        cutTerrain(terrain, *tool);
        if (onCut) onCut();
    });
}

}  // namespace dz
