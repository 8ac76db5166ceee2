#include "app/app.h"
#include "bricks/storage/saved_vehicle.h"
#include "bricks/storage/stored_geometry.h"
#include "bricks/tables/levels_setting.h"
#include "engine/display/group.h"
#include "engine/engine.h"
#include "engine/input/touches.h"
#include "foundation/json/json.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "game/framework/game_info.h"
#include "shell/scene/scene_helper.h"
#include "shell/scene/scene_manager.h"
#include "support/engine/find_objects.h"
#include "ui/popups/loading.h"
#include "vehicle/train_record.h"

#include <benchmark/benchmark.h>

namespace dz {
namespace {

constexpr Millis DRIVE_TIME = 2s;
constexpr Millis PATIENCE = 60s;
/// The train page's own size for its carriages, which it shrinks to fit a row.
constexpr double CARRIAGE_SCALE = 0.8;

/// What is driven: the runabout alone, or a train of two, with every wheel's and sticker's side, and every carriage's,
/// multiplied so that the largest is the one given, its sign kept; 0 keeps what the editor and the train page wrote.
struct Case {
    bool isTrain = false;
    double pieceSide = 0;
    Vec2 carriageScale;
};

/// Every side of a wheel's and a sticker's scale multiplied so that the largest is `side`, its sign kept; a side of 0
/// keeps the document as it is.
void scalePieces(Json& document, double side) {
    if (side == 0) return;
    double largest = 0;
    for (const Json& piece : document["children"].items()) {
        if (piece["blockType"].text() == "block") continue;
        for (const Json& each : piece["scale"].items()) largest = std::max(largest, std::abs(each.number()));
    }
    for (Json& piece : document.edit("children").editItems()) {
        if (piece["blockType"].text() == "block") continue;
        for (Json& each : piece.edit("scale").editItems()) each = each.number() * side / largest;
    }
}

/// The runabout as the gallery keeps it, in "data/<name>/", with its pieces scaled.
void keepRunabout(const std::string& folder, double side) {
    file_util::makeDirP(folder);
    for (const char* file : {"data.json", "thumb.png", "body.png"}) {
        require(file_util::copy(std::string("assets/vehicles/runabout/") + file, Directory::Resource, folder + file,
                                Directory::Documents),
                "cannot copy the runabout's {}", file);
    }
    Json document = data().loadJson(folder + "data.json").value();
    scalePieces(document, side);
    require(data().save(folder + "data.json", document), "cannot keep the runabout");
}

/// Two runabouts and a chain between them in "data/train/", as the train page keeps them, each carriage at `scale`.
void keepTrain(double pieceSide, Vec2 scale) {
    keepRunabout("data/train/runabout/", pieceSide);
    if (scale == Vec2{}) scale = {CARRIAGE_SCALE, CARRIAGE_SCALE};
    TrainRecord record{.bounds = {200, 340, 660, 500}, .devicePixels = {1024, 768}};
    for (const double x : {560.0, 300.0}) {
        const TrainRecord::Pose pose{.position = {x, 420}, .scale = scale};
        record.carriages.push_back(
            {{.name = "runabout", .local = pose, .world = pose, .bounds = {x - 100, 340, x + 100, 500}}});
    }
    const TrainRecord::Pose chain{.position = {430, 470}};
    record.chains.push_back({.name = "chain1.png", .local = chain, .world = chain, .bounds = {400, 460, 460, 480}});
    require(data().save("data/train/data.json", toJson(record)), "cannot keep the train");
}

bool stepUntil(Engine& engine, const std::function<bool()>& condition) {
    for (const Millis end = engine.now() + PATIENCE; !condition() && engine.now() < end;) engine.step();
    return condition();
}

// Two seconds of game time on level 100 with the go pedal held, as the level is first entered; entering it is not
// timed. Each case at the largest sides that the readers take is held to 3 times the same vehicle as it was written.
void driveLevel100(benchmark::State& state, Case drive) {
    const ScratchFolder scratch;
    Engine engine(EngineOptions::repeatable({}, scratch.path()));
    drive.isTrain ? keepTrain(drive.pieceSide, drive.carriageScale) : keepRunabout("data/runabout/", drive.pieceSide);
    const App app({.firstScene = scene_info::gallery()});
    require(stepUntil(engine, [&] { return app.hasStarted() && !sceneManager().isChanging(); }), "no start");
    const GameSceneData level{.levelInfo = levelGroupFor("default").levels.front(),
                              .rolePathName = drive.isTrain ? "train" : "runabout"};
    require(level.levelID() == "normal/level100", "the first level is {}", level.levelID());
    for (auto _ : state) {
        state.PauseTiming();
        loading().start();
        gotoScene(scene_info::game2(1, level));
        DisplayObject* pedal = nullptr;
        require(stepUntil(engine, [&] { return (pedal = findShown("pad_go", engine.stage())) != nullptr; }),
                "the level shows no go pedal");
        touches().press(0, pedal->localToContent());
        state.ResumeTiming();
        for (const Millis end = engine.now() + DRIVE_TIME; engine.now() < end;) engine.step();
        state.PauseTiming();
        touches().release(0);
        gotoScene(scene_info::gallery());
        require(stepUntil(engine, [] { return !sceneManager().isChanging(); }), "the level does not close");
        state.ResumeTiming();
    }
}

constexpr double MOST = MAX_SCALE_SIDE;
BENCHMARK_CAPTURE(driveLevel100, vehicle, Case{})->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(driveLevel100, vehicle_largest, Case{.pieceSide = MOST})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(driveLevel100, train, Case{.isTrain = true})->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(driveLevel100, train_largest, Case{.isTrain = true, .carriageScale = {MOST, MOST}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
// Stretched across, as the carriages that froze the game were.
BENCHMARK_CAPTURE(driveLevel100, train_stretched, Case{.isTrain = true, .carriageScale = {MOST, CARRIAGE_SCALE}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(driveLevel100, train_largest_pieces,
                  Case{.isTrain = true, .pieceSide = MOST, .carriageScale = {MOST, MOST}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
}  // namespace dz
