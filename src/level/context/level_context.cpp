/*
 * Creates, links and takes down the contexts of a running game. Neighbours are not stored but
 * looked up in the root's list, which owns the contexts that `newSubLevel` appends. A level gives
 * way in two phases: `onClearBefore` strips physics and triggers, and after the replacement is
 * built `clear` ends what the level started, unlinks it and clears its loader.
 */
#include "level/context/level_context.h"

#include <algorithm>

#include "engine/engine.h"
#include "level/context/root_context.h"
#include "level/host/mini_game_base.h"
#include "level/host/vehicle.h"
#include "level/loader_manager.h"
#include "level/trigger/parser.h"

namespace dz {
namespace {

void removeGames(std::vector<std::unique_ptr<MiniGameBase>>& games) {
    // The list is emptied first, so that a game touching it while being removed cannot upset the
    // loop.
    for (auto& game : std::exchange(games, {})) {
        game->removeSelf();
        engine().retire(std::move(game));
    }
}

}  // namespace

LevelContext::LevelContext(RootContext& root) : root_(root), customSignal_(std::make_shared<TriggerRegistry>()) {}

LevelContext::~LevelContext() = default;

void LevelContext::setCar(Vehicle& vehicle) {
    car = root().car = vehicle;
    carChanged.emit();
}

bool LevelContext::isRoot() const {
    return this == &root_;
}

LevelContext* LevelContext::next() const {
    const auto& levels = root_.levels_;
    // With three levels, the second gets index 2, which is the third level; the third gets 3,
    // which is out of range and gives null. So does a context already unlinked.
    const size_t index =
        isRoot() ? 0 : std::ranges::find(levels, this, &std::unique_ptr<LevelContext>::get) - levels.begin() + 1;
    return index < levels.size() ? levels[index].get() : nullptr;
}

LevelContext* LevelContext::parent() const {
    LevelContext* before = &root_;
    while (before && before->next() != this) before = before->next();
    return before;
}

LevelContext& LevelContext::newSubLevel(DisplayObject* id) {
    struct SubLevel final : LevelContext {
        explicit SubLevel(RootContext& root) : LevelContext(root) {}
    };
    LevelContext& level = *root_.levels_.emplace_back(std::make_unique<SubLevel>(root_));
    static_cast<LevelServices&>(level) = *this;
    level.id_ = id;
    level.parser_ = std::make_unique<Parser>(level);
    // Between the two phases the replacement needs triggers of its own, because `clear` will empty
    // this level's registry. A level started before that shares the registry, and one started from
    // the root gets a fresh one.
    if (!isRoot() && !clearedBefore_) level.customSignal_ = customSignal_;
    return level;
}

void LevelContext::onClearBefore() {
    require(!isRoot(), "the root context cannot be cleared");
    if (std::exchange(clearedBefore_, true)) return;
    if (car) car->clearCollisionCallBack();
    physicsJoints.clear();
    if (levelLoader) levelLoader->clearPhysics();
    customSignal_->clearAll();
    if (game) game->onClearBefore();
}

void LevelContext::clear() {
    require(!isRoot(), "the root context cannot be cleared");
    if (!isAlive()) return;
    tearDown();
    // `unlink` needs the context still listed, hence the check above for one that has ended. The
    // context is retired there, not destroyed, so `levelLoader` can still be read below.
    root_.unlink(*this);
    if (levelLoader) levelLoader->clear();
}

void LevelContext::tearDown() {
    customSignal_->clearAll();
    actionSignal.clearAll();
    clearLists();
    transMgr.cancelAll();
    timerMgr.cancelAll();
    if (parser_) parser_->expire();
}

void LevelContext::clearLists() {
    physicsJoints.clear();
    spineObjects.clear();
    counters.clear();
    enterFrames.clear();
    scripts.clear();
    allWater.clear();
    weather.clear();
    npcs.clear();
    particles.clear();
    removeGames(miniGames);
    removeGames(insertedGames);
    physicsParticles.clear();
    physicsParticleSystems.clear();
}

void LevelContext::onPause() {
    scripts.forEach([](Resident& script) { script.onPause(); });
    spineObjects.forEach([](Resident& role) { role.onPause(); });
    // Unlike `forEach`, this walks the list itself, so `pause` must not add or remove games.
    for (const auto& game : miniGames) game->pause();
    for (const auto& game : insertedGames) game->pause();
}

void LevelContext::onResume() {
    scripts.forEach([](Resident& script) { script.onResume(); });
    spineObjects.forEach([](Resident& role) { role.onResume(); });
    for (const auto& game : miniGames) game->resume();
    for (const auto& game : insertedGames) game->resume();
}

}  // namespace dz
