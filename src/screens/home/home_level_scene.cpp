/*
 * Runs a looping parade of vehicles through a small physics level. Construction loads the level,
 * builds the trains left of the screen and sets the first one off; startUpdate() then has
 * enterFrame() drive them frame by frame. trains_ holds the vehicles in turn order, while
 * trainsRunList_ holds those now crossing, by index into trains_. A vehicle far enough in starts
 * its successor, and one far enough out is parked behind the start mark until its turn returns.
 * Positions inside the level are in level units, of which one covers ZOOM screen units.
 */
#include "screens/home/home_level_scene.h"

#include "bricks/tables/course_info.h"
#include "config/asset_paths.h"
#include "config/layout.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "graphics/image.h"
#include "graphics/texture_store.h"
#include "level/action/helper.h"
#include "level/backgrounds/background.h"
#include "level/host/game_sound_manager.h"
#include "level/loader_manager.h"
#include "shell/sound/sound_loader.h"
#include "vehicle/train.h"

namespace dz {
namespace {

constexpr double MAX_SPEED = 450;
constexpr double VEHICLE_SCALE = 0.75;
/// The level is seen from this close, so that a child can make out the drivers. Its export is laid out to match.
constexpr double ZOOM = 2.5;
/// Where a vehicle first waits, in body widths left of the screen.
constexpr double FIRST_WAIT = 0.6;
// On the screen: how far in a vehicle is when the next one follows, and how far out when it is fetched back.
constexpr double HEAD_START = 512;
constexpr double RUN_OUT = 200;
/// It then waits up to this far behind the start mark.
constexpr int MAX_SETBACK = 1000;

std::vector<std::string> drawModels() {
    std::vector<std::string> names = courseInfo().names;
    require(std::ssize(names) >= HomeLevelScene::VEHICLE_COUNT, "the parade needs {} course models, and there are {}",
            HomeLevelScene::VEHICLE_COUNT, names.size());
    // The list is a copy, so shuffling it leaves the course table in order. The check above keeps
    // resize() from padding it with empty names.
    engine().random().shuffle(names);
    names.resize(HomeLevelScene::VEHICLE_COUNT);
    return names;
}

}  // namespace

HomeLevelScene::HomeLevelScene(Group& parent) : HomeLevelScene(parent, drawModels()) {}

HomeLevelScene::HomeLevelScene(Group& parent, const std::vector<std::string>& models) : view_(parent.add<Group>()) {
    soundLoader().dynamicLoadSounds("car");
    ctx_.sndMgr = std::make_shared<GameSoundManager>();
    ctx_.sndMgr->init();
    ctx_.sndMgr->muteEngine();
    ctx_.game = this;

    LevelUi& ui = *ctx_.ui;
    ui.view = view_;
    // Groups added later lie in front, so this order is the stacking from back to front.
    for (Handle<Group>* group : {&ui.bkgGroup, &clousGroup_, &ui.playGroup, &ui.miniGameGroup}) {
        *group = view_->add<Group>();
    }
    // The trains stand on the start mark's height and in the player layer, so the level has to be
    // loaded before them.
    initLevel();
    initTrains(models);
    ui.playGroup->setScale(ZOOM);
}

HomeLevelScene::~HomeLevelScene() = default;

void HomeLevelScene::initLevel() {
    physics().start();
    ctx_.hasPhysics = true;
    levelLoader_ = std::make_unique<LoaderManager>(*ctx_.ui->playGroup);
    ctx_.levelLoader = *levelLoader_;
    bgLoader_ = std::make_unique<Background>(*ctx_.ui->bkgGroup, "bg_home.json");
    ctx_.bgLoader = *bgLoader_;
    // The action is handed ctx_, so both loaders are put there first. The mark is checked at once
    // because the later positions are reckoned from it.
    helper::runAction(ctx_, "load,name=home,script=default,loading=false,clear=false", ActionTarget("firstLevel"));
    require(levelLoader_->carPosMark, "the home level has no start mark");
}

void HomeLevelScene::initTrains(const std::vector<std::string>& models) {
    // Divided by ZOOM because the mark lies inside the scaled group: a margin of 250 on the screen
    // is 100 here.
    levelLoader_->carPosMark->translate({(layout().W - layout().RW) / 2 / ZOOM, 0});
    Group& layer = levelLoader_->layer(LevelLayer::Player);
    for (const std::string& model : models) {
        Train* train = Train::create(layer, ctx_,
                                     {.dataDir = "assets/course/" + model,
                                      .baseDir = Directory::Resource,
                                      .scale = {VEHICLE_SCALE, VEHICLE_SCALE},
                                      .options = {.noIndicator = true}});
        require(train, "cannot build the course model {}", model);
        train->getBody().setName("parade_" + model);
        train->start();
        train->setMaxSpeed(MAX_SPEED);
        // A body 300 wide waits 180 level units left of the screen's edge. The vehicles share this
        // waiting area, and recycle() spreads them out later.
        standAt(*train, layout().L / ZOOM - FIRST_WAIT * train->bodyW());
        trains_.emplace_back(train);
    }
    // Nothing precedes the first vehicle, so it is started by hand; the others are started from
    // enterFrame(). The list of models must not be empty.
    setOff(0);
}

void HomeLevelScene::initClouds() {
    const auto addCloud = [this](std::string_view picture, Vec2 position) {
        images().newImageRect(*clousGroup_, image(picture)).setPosition(position);
    };
    addCloud("/scene/home/yun1.png", {layout().CX + engine().random().integer(-200, 200), 292});
    addCloud("/scene/home/yun3.png", {384, 406});
    addCloud("/scene/home/yun2.png", {2312, 584});
}

void HomeLevelScene::startUpdate() {
    frames_ = engine().onFrame([this] { enterFrame(); });
}

/// Starting or recycling a vehicle ends the frame's work, so it happens to one at most.
void HomeLevelScene::enterFrame() {
    for (size_t i = 0; i < trainsRunList_.size(); ++i) {
        // A copy, because setOff() appends to the list and may move its elements. For the same
        // reason the flag below is set through the index.
        const Run run = trainsRunList_[i];
        Train& train = *trains_[run.train];
        train.drive();
        if (!train.isPowering()) continue;

        // Content bounds are in screen units, so the distances compared with them are not divided
        // by ZOOM.
        const double tail = train.getTail().contentBounds().xMin;
        // After the last vehicle the index wraps round: with four, 3 is followed by 0. If the
        // successor is still on its way, setOff() refuses, the flag stays false and the next frame
        // tries again.
        if (tail > layout().L + HEAD_START && !run.hasStartedSuccessor && setOff((run.train + 1) % trains_.size())) {
            trainsRunList_[i].hasStartedSuccessor = true;
            return;
        }
        if (tail > layout().R + RUN_OUT) {
            recycle(train);
            // The indices behind this one shift, so the loop must not go on after the erase.
            trainsRunList_.erase(trainsRunList_.begin() + i);
            return;
        }
    }
}

bool HomeLevelScene::setOff(size_t train) {
    // A vehicle may stand in the run list once at most, or it would be driven twice in a frame.
    if (std::ranges::count(trainsRunList_, train, &Run::train) > 0) return false;
    trains_[train]->setPower(true);
    trains_[train]->setDriveDir(1);
    trainsRunList_.push_back({train});
    ctx_.car = trains_[train];
    return true;
}

void HomeLevelScene::recycle(Train& train) {
    train.setPower(false);
    train.stopImmediately();
    // The random setback is 1 to 1000 on the screen, which makes 0.4 to 400 level units, so the
    // gaps between vehicles vary from round to round.
    standAt(train, levelLoader_->carPosMark->x() - engine().random().integer(1, MAX_SETBACK) / ZOOM);
}

void HomeLevelScene::standAt(Train& train, double x) const {
    // Raises the vehicle by half its scaled height: with a bodyH() of 200 and a scale of 0.75, it
    // is placed 75 above the mark.
    train.placeAt({x, levelLoader_->carPosMark->y() - train.bodyH() * train.yScale() / 2});
}

void HomeLevelScene::clearSelf() {
    if (!view_) return;
    // Frames, timers and transitions stop first, so that none of them reaches a train or level
    // that is being taken down.
    stopUpdate();
    ctx_.timerMgr.cancelAll();
    ctx_.transMgr.cancelAll();
    ctx_.clearLevels();
    // trains_ is already empty while the bodies are released, so trains() no longer hands them
    // out.
    for (const Handle<Train>& train : std::exchange(trains_, {})) train->clearPhysics();
    trainsRunList_.clear();
    soundLoader().removeDynamicSounds("car");
    levelLoader_->removeSelf();
    bgLoader_->removeSelf();
    view_->removeSelf();
    textureStore().clearTextures();
}

}  // namespace dz
