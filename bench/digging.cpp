#include "engine/display/group.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "level/destruction/destructible_terrain.h"
#include "level/godot/godot_bezier_track.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace dz {
namespace {

// One scoop of a round bucket, after that many scoops have worked their way through a large block of ground.
constexpr Vec2 GROUND_SIZE{6000, 1500};
constexpr double BUCKET_RADIUS = 90;
constexpr int BUCKET_CORNERS = 16;
constexpr int SCOOPS_PER_PASS = 130;
constexpr double SCOOP_PITCH = 45;
constexpr int TIMED_SCOOPS = 20;

godot::TerrainRecord block() {
    const auto corners = Rect::at({}, GROUND_SIZE).corners();
    godot::TerrainRecord record;
    record.ground.emplace().geometry = {{corners.begin(), corners.end()}, {}, {}};
    record.ground->geometry.indices = {0, 1, 2, 0, 2, 3};
    record.physicProperties.emplace().fixtureType = godot::FixtureType::Polygon;
    return record;
}

/// Pass after pass runs from left to right, the first at `firstDepth` and each next one `passPitch` deeper.
void cut_after(benchmark::State& state, double firstDepth, double passPitch) {
    const ScratchFolder folder;
    Engine running(EngineOptions::repeatable({}, folder.path()));
    auto& bucket = stage().add<Group>();
    for (int i = 0; i < BUCKET_CORNERS; ++i) {
        bucket.ensure<Eraser>().shapeVertices.push_back(
            Vec2{BUCKET_RADIUS, 0}.rotatedDegrees(360.0 * i / BUCKET_CORNERS));
    }
    for (auto _ : state) {
        auto& ground = stage().add<GodotBezierTrack>(block());
        ground.createPhysicObjectForSprite();
        makeDestructibleTerrain(ground, {});
        int count = 0;
        const auto scoop = [&] {
            const Vec2 place{double(count % SCOOPS_PER_PASS), double(count / SCOOPS_PER_PASS)};
            bucket.setPosition(place * Vec2{SCOOP_PITCH, passPitch} +
                               Vec2{0, firstDepth + running.random().between(0, 40)});
            cutTerrain(ground, bucket);
            ++count;
        };
        while (count < state.range(0)) scoop();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < TIMED_SCOOPS; ++i) scoop();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                               TIMED_SCOOPS);
        ground.removeSelf();
        running.step();
    }
}

void earlyAndLate(benchmark::internal::Benchmark* cases) {
    // The very first cut also sets the ground up, and would flatter the comparison.
    cases->Arg(1)->Arg(500)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);
}
BENCHMARK_CAPTURE(cut_after, open_pit, 0, 90)->Apply(earlyAndLate);
// Here the outline only ever grows.
BENCHMARK_CAPTURE(cut_after, tunnels, 200, 260)->Apply(earlyAndLate);

}  // namespace
}  // namespace dz
