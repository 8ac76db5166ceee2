/*
 * Times an engine frame with a pool of 1,000 or 4,000 liquid particles in an open basin. The basin
 * is sized from the particle count, the particles are laid out in a grid inside it, and two
 * seconds pass untimed before the loop steps the engine.
 */
#include <benchmark/benchmark.h>

#include "engine/display/group.h"
#include "engine/engine.h"
#include "engine/particles/liquid_system.h"
#include "engine/physics/physics.h"

namespace dz {
namespace {

/// One frame of a pool that has filled its basin, by the number of its particles.
void liquid(benchmark::State& state) {
    constexpr int ROWS = 20;
    const LiquidSettings settings{.radius = 8};
    const int count = static_cast<int>(state.range(0));
    // 1,000 particles make 50 columns and a basin 51 strides wide, so the last column, at most
    // 50.1 strides across, stays inside the wall.
    const double width = (count / ROWS + 1) * settings.stride();

    const ScratchFolder folder;
    Engine engine(EngineOptions::repeatable({}, folder.path()));
    physics().start();
    physics().addBody(stage().add<Group>(), BodyType::Static,
                      Fixture{.shape = FixtureChain{{{0, -1000}, {0, 0}, {width, 0}, {width, -1000}}}});
    auto& pool = stage().add<LiquidSystem>(settings, nullptr, 12);
    for (int i = 0; i < count; ++i) {
        // As `ROWS` is even, `i % 2` shifts every other row by a tenth of a stride.
        pool.createParticle({.position = Vec2(1 + i / ROWS + i % 2 * 0.1, -1 - i % ROWS) * settings.stride(),
                             .flags = {.tensile = true}});
    }
    engine.advance(2s);
    for (auto _ : state) engine.step();
}
BENCHMARK(liquid)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dz
