/*
 * Flattens the picture of a ground while a roller moves over it. `makeCompressible` stores a
 * handler on the terrain, and a forwarding one on the agent if there is one; `compressHandler`
 * runs it to leave the roller's current point in CompressedPoint. Once a frame the Compression
 * resident turns that point into a share of the ground's width and hands the furthest share
 * reached to the shader. At the far end it removes itself, ends the interaction and dispatches the
 * event.
 */
#include "level/destruction/compression.h"

#include "engine/engine.h"
#include "foundation/display/world.h"
#include "graphics/shader.h"
#include "level/action/helper.h"
#include "level/context/level_context.h"
#include "level/context/object_fields.h"
#include "level/godot/godot_bezier_track.h"

namespace dz {
namespace {

/// As shares of the ground's width: how far a roller must get to have finished.
constexpr double RIGHT_END = 0.99;
constexpr double LEFT_END = 0.05;

/// Attached to the terrain: where the roller presses on it now.
struct CompressedPoint {
    Handle<DisplayObject> point;
};

/// The effect measures the ground by its UVs, so they must span it exactly once. Answers how many times they did.
Vec2 stretchUvs(Mesh& ground) {
    std::vector<Vec2> uvs;
    for (int i = 0; i < ground.numVertices(); ++i) uvs.push_back(ground.uv(i));
    const Rect span = Rect::enclosing(uvs);
    // A span of zero would divide by zero below, so such UVs stay as they are and count as one
    // repeat.
    if (span.width() == 0 || span.height() == 0) return {1, 1};
    // UVs that run from 2 to 6 become 0 to 1, and the span of 4 is returned as the tiling.
    for (Vec2& uv : uvs) uv = (uv - span.topLeft()) / span.size();
    ground.setUvs(uvs);
    return span.size();
}

/// Presses a ground's picture down behind the furthest point that the roller has reached.
class Compression final : public Resident {
public:
    Compression(GodotBezierTrack& terrain, const CompressionOptions& options)
        : Resident(terrain.handle()), ground_(terrain.ground()), isRightToLeft_(options.isRightToLeft) {
        // Read before `setEffect` puts the new effect in place, because the old tiling is
        // multiplied in: UVs spanning 2 with a `tilingX` of 3 give 6.
        const Effect* tiled = ground_->effect();
        Vec2 tiling = stretchUvs(*ground_);
        if (tiled && tiled->has("tilingX")) tiling = tiling * Vec2{tiled->number("tilingX"), tiled->number("tilingY")};
        ground_->setEffect(shader::filters::DYNAMIC_COMPRESS)
            ->set("wh_tiling", {ground_->width(), ground_->height(), tiling.x, tiling.y})
            .set("amplitude", {options.amplitude / ground_->height(), options.step / ground_->width()});
        engine().onFrame(*this, [this] { enterFrame(); });
    }

private:
    void enterFrame() {
        if (!ground_ || !ground_->effect()) return removeSelf();
        // The point is null before the first touch and after the roller leaves; the ground then
        // keeps the depth it has.
        if (const auto& point = target()->ensure<CompressedPoint>().point) pressTo(*point);
    }

    void pressTo(const DisplayObject& point) {
        const Rect box = ground_->contentBounds();
        // In a box from 100 to 500, a point at 300 gives 0.5.
        const double share = (point.localToContent().x - box.xMin) / box.width();
        if (isRightToLeft_) {
            pressedFrom_ = std::min(pressedFrom_, share);
        } else {
            // Ground stays pressed when the roller backs up: after 0.6, a share of 0.4 changes
            // nothing.
            pressedUpTo_ = std::max(pressedUpTo_, share);
        }
        ground_->effect()->set("pos", {pressedUpTo_, pressedFrom_});
        // The side that is not in use keeps its starting value, which cannot pass its limit.
        if (pressedUpTo_ > RIGHT_END || pressedFrom_ < LEFT_END) complete(*target());
    }

    void complete(DisplayObject& terrain) {
        removeSelf();
        setInteractType(terrain, InteractType::None);
        if (LevelContext* ctx = helper::contextOf(terrain)) {
            helper::runAction(*ctx, "event_dispatcher,event=compressed_complete,id=self", terrain);
        }
    }

    Handle<GroundMesh> ground_;
    bool isRightToLeft_;
    /// Shares of the width; they start well outside it.
    double pressedUpTo_ = -10;
    double pressedFrom_ = 10;
};

void appointAgent(DisplayObject& agent, DisplayObject& terrain) {
    setInteractType(agent, InteractType::CompressedTerrian);
    // Holds a handle, since the agent may outlast the terrain. The terrain turns into a sensor at
    // the first touch, not at setup.
    agent.ensure<Compressible>().handler = [terrain = terrain.handle()](DisplayObject* point) {
        if (!terrain) return;
        if (terrain->body()) terrain->body()->setSensor(true);
        compressHandler(*terrain, point);
    };
}

}  // namespace

void makeCompressible(GodotBezierTrack& terrain, LevelContext& ctx, CompressionOptions options) {
    // A second call changes nothing, so the first options stay in force.
    if (terrain.has<Compressible>()) return;
    terrain.attach<Compressible>().handler = [&terrain](DisplayObject* point) {
        terrain.ensure<CompressedPoint>().point = point;
    };
    if (DisplayObject* agent = options.agent) {
        appointAgent(*agent, terrain);
        if (options.amplitude <= 0) {
            // The gap between the two tops is brought into the parent's units: 100 at a world
            // scale of 2 gives 50.
            options.amplitude = std::abs((terrain.contentBounds().yMin - agent->contentBounds().yMin) /
                                         display::getWorldScale(*terrain.parent()).x);
        }
    } else {
        setInteractType(terrain, InteractType::CompressedTerrian);
    }
    if (terrain.ground()) ctx.enterFrames.add<Compression>(terrain, options);
}

void compressHandler(DisplayObject& object, DisplayObject* point) {
    if (const Compressible* compressible = object.find<Compressible>()) compressible->handler(point);
}

}  // namespace dz
