/*
 * Measures a physics frame of stacked boxes twice: through the engine, and on a bare Box2D world
 * that serves as the floor for comparison. Both take their places from `placeOf`, let the stacks
 * settle untimed and then time one frame per iteration. A change to the scene or its settings on
 * one side must be made on the other, or the two figures no longer compare.
 */
#include "engine/display/group.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "fastest.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

namespace dz {
namespace {

// A frame of 300 boxes that stand in stacks on the ground and may not sleep.
constexpr int BOXES = 300;
constexpr int STACKS = 60;
constexpr double HALF_SIDE = 32;
constexpr Vec2 GROUND_HALF_SIZE{4000, 50};
constexpr int SETTLING_FRAMES = 120;

// Up is negative y. Boxes fill a row across all 60 stacks before the next row starts, so 300 boxes
// stand five high. Box 61 is in column 1, row 1: x = (1 - 30) * 96 = -2784, y = -50 - 3 * 33 =
// -149. The extra unit in each half height leaves gaps, so no box starts inside another or the
// ground.
Vec2 placeOf(int box) {
    return {(box % STACKS - STACKS / 2) * 3 * HALF_SIDE,
            -GROUND_HALF_SIZE.y - (2 * (box / STACKS) + 1) * (HALF_SIDE + 1)};
}

void bodies(benchmark::State& state) {
    const ScratchFolder folder;
    Engine running(EngineOptions::repeatable({}, folder.path()));
    physics().addBody(stage().add<Group>(), BodyType::Static,
                      {.shape = FixtureBox{GROUND_HALF_SIZE.x, GROUND_HALF_SIZE.y}});
    for (int box = 0; box < BOXES; ++box) {
        auto& object = stage().add<Group>();
        object.setPosition(placeOf(box));
        // Box2D skips bodies that sleep, so settled stacks allowed to sleep would leave almost
        // nothing to time.
        physics()
            .addBody(object, BodyType::Dynamic, {.shape = FixtureBox{HALF_SIDE, HALF_SIDE}})
            .setSleepingAllowed(false);
    }
    running.advance(FRAME_TIME * SETTLING_FRAMES);
    for (auto _ : state) running.step();
}
BENCHMARK(bodies)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

void bodies_floor(benchmark::State& state) {
    const auto metres = [](double units) { return float(units / Physics::UNITS_PER_METRE); };
    const PhysicsSettings settings;
    b2World world({0, float(settings.gravity.y)});
    const auto addBox = [&](b2BodyType type, Vec2 position, Vec2 halfSize) {
        b2BodyDef body;
        body.type = type;
        body.position = {metres(position.x), metres(position.y)};
        body.allowSleep = false;
        b2PolygonShape shape;
        shape.SetAsBox(metres(halfSize.x), metres(halfSize.y));
        // A default `Fixture` supplies the material, as the engine's boxes above set nothing but
        // their shape.
        const Fixture material;
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = float(material.density);
        fixture.friction = float(material.friction);
        fixture.restitution = float(material.bounce);
        world.CreateBody(&body)->CreateFixture(&fixture);
    };
    const auto runFrame = [&] {
        // One frame is split into equal substeps that together last `FRAME_TIME`.
        for (int step = 0; step < settings.stepsPerFrame; ++step) {
            world.Step(float(toSeconds(FRAME_TIME) / settings.stepsPerFrame), settings.velocityIterations,
                       settings.positionIterations);
        }
    };

    addBox(b2_staticBody, {}, GROUND_HALF_SIZE);
    for (int box = 0; box < BOXES; ++box) addBox(b2_dynamicBody, placeOf(box), {HALF_SIDE, HALF_SIDE});
    for (int frame = 0; frame < SETTLING_FRAMES; ++frame) runFrame();
    for (auto _ : state) runFrame();
}
BENCHMARK(bodies_floor)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

}  // namespace
}  // namespace dz
