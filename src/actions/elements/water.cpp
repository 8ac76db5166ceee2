/*
 * Draws water in two ways: as rows of picture tiles that scroll in place of a marker, or as a wave
 * effect on the mesh pieces of a terrain's track. For tiles, the action makes one `WaterStrip` per
 * object; the strip hides the marker and then moves its tiles by itself in a frame callback,
 * bringing those that leave at one end back in at the other. For the effect, the action sets the
 * shader's values on each piece and keeps no state.
 */
#include <deque>

#include "actions/elements/elements_table.h"
#include "config/asset_paths.h"
#include "config/layout.h"
#include "engine/engine.h"
#include "graphics/image.h"
#include "graphics/road/tiled_mesh.h"
#include "graphics/shader.h"
#include "level/action/action_registry.h"
#include "level/context/level_context.h"
#include "level/godot/godot_bezier_track.h"

namespace dz {
namespace {

/// Two rows of wave tiles in place of a marker, sliding sideways, the front one faster.
class WaterStrip final : public Resident {
public:
    WaterStrip(DisplayObject& marker, int tileCount, double direction)
        : Resident(marker),
          group_(marker.parent()->add<Group>()),
          step_(TILE_WIDTH * marker.xScale()),
          direction_(direction) {
        marker.parent()->insert(marker.parent()->indexOf(marker), *group_);
        marker.setVisible(false);
        // The back row goes into the group first, so that the front row is drawn over it.
        back_ = layRow(marker, "/scene/game/road-31.png", tileCount);
        front_ = layRow(marker, "/scene/game/road-30.png", tileCount);
        firstX_ = back_.front()->x();
        lastX_ = back_.back()->x();
        engine().onFrame(*this, [this] {
            if (!group_ || !group_->contentBounds().overlaps(layout().SCREEN_BOUNDS)) return;
            slide(back_, BACK_SPEED);
            slide(front_, FRONT_SPEED);
        });
    }

private:
    /// Left to right.
    using Row = std::deque<Handle<DisplayObject>>;

    static constexpr double TILE_WIDTH = 993;
    /// Units a frame.
    static constexpr double BACK_SPEED = 3, FRONT_SPEED = 6;

    Row layRow(const DisplayObject& marker, std::string_view picture, int count) {
        Row row;
        for (int i = 0; i < count; ++i) {
            DisplayObject& tile = *row.emplace_back(images().newImageRect(*group_, image(picture)));
            tile.setScaleXY(marker.scaleXY());
            tile.setPosition(marker.position() + Vec2{(i - 1) * step_, 0});
        }
        return row;
    }

    void slide(Row& row, double speed) const {
        for (const auto& tile : row) tile->translate({speed * direction_, 0});
        // The tile that passes its end of the starting layout moves to the other end, and the
        // deque is turned to stay sorted from left to right. With three tiles at -993, 0 and 993
        // sliding left by 3, the first reaches -996 and is set to 990 + 993 = 1983, leaving -3,
        // 990 and 1983.
        if (direction_ < 0 && row.front()->x() < firstX_) {
            row.front()->setX(row.back()->x() + step_);
            std::ranges::rotate(row, row.begin() + 1);
        } else if (direction_ > 0 && row.back()->x() > lastX_) {
            row.back()->setX(row.front()->x() - step_);
            std::ranges::rotate(row, row.end() - 1);
        }
    }

    Handle<Group> group_;
    double step_;
    double direction_;
    Row back_;
    Row front_;
    double firstX_ = 0;
    double lastX_ = 0;
};

class Water final : public ObjectAction {
public:
    explicit Water(const ActionSource& source) : ObjectAction(source) { number("gravity", 0.5, {-10000, 10000}); }

private:
    void runOn(DisplayObject& object, LevelContext& ctx) override {
        if (object.has<Handle<WaterStrip>>()) return;
        // An amount of 2.5 gives 2 + 3 = 5 tiles. The minimum of 2 keeps the rows from being
        // empty, which `WaterStrip` relies on when it reads their ends. `trunc` turns a direction
        // such as 0.5 into 0, which leaves the strip still.
        const int tileCount = std::max(static_cast<int>(std::floor(amount_)) + 3, 2);
        object.attach<Handle<WaterStrip>>(ctx.allWater.add<WaterStrip>(object, tileCount, std::trunc(dir_)));
    }

    double amount_ = number("amount", 0, {-10000, 10000});
    double dir_ = number("dir", 1, {-1, 1});
};

/// Makes a terrain's road band ripple.
class ShaderWater final : public ObjectAction {
    using ObjectAction::ObjectAction;
    /// The band height at which `cycle` is the effect's frequency.
    static constexpr double REFERENCE_HEIGHT = 512;

    void runOn(DisplayObject& object, LevelContext&) override {
        const auto* terrain = object.as<GodotTerrain>();
        if (!terrain) return;
        // With an amplitude of 0.5, a speed of -1, a cycle of 1 and a band 256 high, the values
        // are 5, 1 and 0.5.
        const EffectValue waves{amplitude_ * 10, -speed_, cycle_ * terrain->trackHeight() / REFERENCE_HEIGHT};
        for (TiledMesh* piece : terrain->trackPieces()) {
            // Waves that are there already keep their tiling.
            if (!piece->effect() || !piece->effect()->has("water")) piece->setEffect(shader::filters::WATER);
            // Set on every run, so a later action can change waves that are there already.
            piece->effect()->set("water", waves);
        }
    }

    double amplitude_ = number("amplitude", 1, {-1, 1});
    double speed_ = number("speed", -1, {-1000, 1000});
    double cycle_ = number("cycle", 1, {-1000, 1000});
};

}  // namespace

void addWaterActions(ActionRegistry& registry) {
    registry.addAction<Water>("water");
    registry.addAction<ShaderWater>("shader_water");
}

}  // namespace dz
