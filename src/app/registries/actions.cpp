#include "actions/action_tables.h"
#include "actions/doodle/cut_scene.h"
#include "actions/doodle/draw_layer.h"
#include "app/registries/registries.h"
#include "game/popups/scissors_cut.h"
#include "level/action/action_registry.h"
#include "painting/doodle_layer.h"

namespace dz {

void registerActions() {
    addActionTables(actionRegistry());
    // Drawing layers are painted with the painting kit, which lies above the actions.
    drawLayerMaker() = [](Group& parent, LevelContext& ctx, const std::string& config,
                          DisplayObject& object) -> DrawLayer& { return parent.add<DoodleLayer>(ctx, config, object); };
    cutSceneMaker() = [](Group& parent, LevelContext&, const CutSceneOptions& options) -> CutScene& {
        return parent.add<ScissorsCut>(options);
    };
}

}  // namespace dz
