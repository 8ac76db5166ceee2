/*
 * Drives a vehicle on a looping road seen through a masked window. Creation resumes physics, lays
 * the tiles, masks the window and then puts the vehicle into the same group as the road. From
 * `startUpdate` on, each frame moves that group back by what the vehicle travels, so the vehicle
 * stays near the middle while the tiles run past, and the leftmost tile is taken to the right end.
 */
#include "game/popups/race_view.h"

#include <algorithm>

#include "config/asset_paths.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/texture_cache.h"
#include "graphics/image.h"
#include "level/context/level_context.h"
#include "vehicle/train.h"

namespace dz {
namespace {

constexpr std::string_view TILE = "/scene/common/ui5-kuang1-2.png";
constexpr std::string_view WINDOW_MASK = "/scene/common/ui5-kuang1-2-mask.png";
/// What the mask's picture measures beyond the window that it stands for.
constexpr Vec2 MASK_SLACK{36, 12};
constexpr int FIRST_TILE = -4, LAST_TILE = 3;
/// The road's body, in tile heights below a tile's centre.
constexpr double SURFACE = 0.348, UNDERSIDE = 0.45;

constexpr std::uint16_t RACE_BIT = 32768;
constexpr double VEHICLE_SCALE = 0.75;
constexpr double VEHICLE_LIFT = 120;
constexpr double SPEED_SHARE = 0.3;
constexpr double FRAMES_A_SECOND = 60;

}  // namespace

RaceView::RaceView(LevelContext& ctx, double width)
    : ctx_(ctx), width_(width), tileSize_(images().requireImageInfo(image(TILE))) {}

void RaceView::onCreate() {
    physics().resume();
    road_ = add<Group>();
    layRoad();
    addWindow();
    addVehicle();
}

void RaceView::layRoad() {
    // The box covers only the road's body: for a tile 1000 high it reaches from 348 to 450 below
    // the centre, so it is centred at 399 with a half height of 51.
    const Fixture surface{.shape = FixtureBox{tileSize_.x / 2,
                                              tileSize_.y * (UNDERSIDE - SURFACE) / 2,
                                              {0, tileSize_.y * (SURFACE + UNDERSIDE) / 2}},
                          .friction = 1,
                          .filter = {RACE_BIT, RACE_BIT}};
    for (int place = FIRST_TILE; place <= LAST_TILE; ++place) {
        auto& tile = images().newImageRect(*road_, image(TILE));
        tile.setX(place * tileSize_.x);
        physics().addBody(tile, BodyType::Static, surface);
        tiles_.emplace_back(tile);
    }
    // With tiles 200 wide this is -900, the row's left end at the start.
    leftEdge_ = (FIRST_TILE - 0.5) * tileSize_.x;
}

void RaceView::addWindow() {
    const Vec2 clear = images().requireImageInfo(image(WINDOW_MASK)) - MASK_SLACK;
    setMask({.texture = textures().require(image(WINDOW_MASK)), .scale = {width_ / clear.x, tileSize_.y / clear.y}});
}

void RaceView::addVehicle() {
    train_ = Train::create(*road_, ctx_,
                           {.dataDir = ctx_.savedDir,
                            .scale = {VEHICLE_SCALE, VEHICLE_SCALE},
                            .options = {.noIndicator = true, .isApart = true}});
    // Without a vehicle the road just stands still: `startUpdate` tests the handle too, which is
    // why `enterFrame` can use it untested.
    if (!train_) return;
    train_->start({RACE_BIT, RACE_BIT, -1});
    train_->placeAt({0, tileSize_.y / 2 - VEHICLE_LIFT - train_->bodyH() / 2});
    train_->updateFrontBodys();
}

void RaceView::startUpdate() {
    frames_.cancel();
    if (train_) frames_ = engine().onFrame(*this, [this] { enterFrame(); });
}

void RaceView::enterFrame() {
    train_->updateFrontBodys();
    train_->setSpeed(train_->getMaxSpeed() * SPEED_SHARE);
    // Speed is per second and the step per frame: 300 becomes 5.
    road_->translate({-train_->getChassis().body()->linearVelocity().x / FRAMES_A_SECOND, 0});

    const Handle<DisplayObject> first = tiles_.front();
    if (road_->x() + first->x() + tileSize_.x / 2 > leftEdge_) return;
    // Must come before the rotation, while `back()` is still the rightmost tile.
    first->setX(tiles_.back()->x() + tileSize_.x);
    std::ranges::rotate(tiles_, tiles_.begin() + 1);
}

}  // namespace dz
