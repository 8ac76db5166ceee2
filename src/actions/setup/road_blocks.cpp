#include "actions/setup/setup_table.h"
#include "graphics/road/bezier_mesh_road.h"
#include "graphics/road/image_mesh_road.h"
#include "level/action/action_registry.h"

namespace dz {
namespace {

/// Lays one of the developers' road blocks with its origin where the target stands, just below it, and gives it its
/// body: a Bezier road from the path file `data`, with the textures `track` and `ground`, or a picture road piece
/// `image`, stretched to `height`.
class PlaceRoadBlock final : public LevelScript {
public:
    PlaceRoadBlock(LevelContext& ctx, LevelAction& params) : LevelScript(ctx, params) {
        DisplayObject* mark = target();
        if (!mark || !mark->parent()) return;
        Group& parent = *mark->parent();
        if (key("image").isSet()) {
            auto& piece = parent.add<ImageMeshRoad>(key("image").toText(),
                                                    ImageMeshRoad::Options{.height = key("height").number()});
            lay(parent, *mark, piece);
            piece.createGroundPhysics();
        } else {
            auto& road = parent.add<BezierMeshRoad>(BezierMeshRoad::Options{
                .data = requiredKey("data").toText(),
                .groundHeight = key("groundHeight").number(),
                .track = key("track").toText(),
                .ground = key("ground").toText(),
            });
            lay(parent, *mark, road);
            road.createGroundPhysics();
        }
    }

private:
    static void lay(Group& parent, DisplayObject& mark, DisplayObject& block) {
        block.setPosition(mark.position());
        parent.insert(parent.indexOf(mark), block);
    }
};

}  // namespace

void addRoadBlockScript(ActionRegistry& registry) {
    registry.addScript<PlaceRoadBlock>("place_road_block");
}

}  // namespace dz
