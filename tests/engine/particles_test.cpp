#include "engine/particles/effect_emitter.h"
#include "engine/particles/emitter.h"
#include "engine/particles/liquid_system.h"
#include "engine/physics/physics.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, AnEmitterHoldsItsCountAndItsParticlesOutliveAStop) {
    auto& emitter = stage().add<Emitter>(EmitterParams{.maxParticles = 20, .particleLifespan = 1}, nullptr);
    wait(3s);
    EXPECT_NEAR(emitter.particleCount(), 20, 1);
    emitter.stop();
    wait(500ms);
    EXPECT_NEAR(emitter.particleCount(), 10, 1);
    wait(600ms);
    EXPECT_EQ(emitter.particleCount(), 0);
}

TEST_F(ParticlesTest, AnEffectEmitterRunsForItsDurationAndLeavesNothingBehind) {
    const auto make = [] { return &stage().add<EffectEmitter>(ParticleType{.lifeTime = 1s}, Emission{100, 200ms}); };
    EffectEmitter* emitter = make();
    emitter->start();
    wait(500ms);
    EXPECT_EQ(emitter->particleCount(), 20);
    emitter->burst();
    EXPECT_EQ(emitter->particleCount(), 120);

    emitter->removeSelf();
    wait(500ms);
    EXPECT_EQ(stage().numChildren(), 1) << "the particles play on";
    wait(600ms);
    EXPECT_EQ(stage().numChildren(), 0);

    make()->burst();
    cleanUpParticleEffects();
    EXPECT_EQ(stage().numChildren(), 0);
}

class LiquidTest : public EngineTest {
protected:
    LiquidTest() { physics().start(); }

    static DisplayObject& solid(const Fixture& fixture) {
        Group& object = stage().add<Group>();
        physics().addBody(object, BodyType::Static, fixture);
        return object;
    }
    static LiquidSystem& liquid(const LiquidSettings& settings) {
        return stage().add<LiquidSystem>(settings, nullptr, 8);
    }

    static Rect extentOf(const LiquidSystem& system) {
        Rect box = Rect::at(system.particles().front().position);
        for (const LiquidParticle& particle : system.particles()) box = box.including(particle.position);
        return box;
    }
    static double meanSpeedOf(const LiquidSystem& system) {
        double sum = 0;
        for (const LiquidParticle& particle : system.particles()) sum += particle.velocity.length();
        return sum / static_cast<double>(system.particles().size());
    }
};

TEST_F(LiquidTest, WaterDroppedIntoAThinBasinStaysInLevelsAndComesToRest) {
    solid({.shape = FixtureChain{{{-300, -1500}, {-300, 0}, {300, 0}, {300, -1500}}}});
    LiquidSystem& water = liquid({.radius = 8});
    water.createBoxGroup({.position = {-100, -700}, .flags = {.tensile = true}}, {150, 150});
    wait(10s);
    const Rect extent = extentOf(water);
    EXPECT_THAT(extent, IsNear(Rect{-292, -160, 292, -8}, 20)) << "300 x 300 of water lies about 150 deep here";
    EXPECT_LT(meanSpeedOf(water), 8);
}

TEST_F(LiquidTest, ConcreteBornOnOneSpotSlumpsIntoALowHeap) {
    solid({.shape = FixtureBox{2000, 50, {0, 50}}});
    LiquidSystem& concrete = liquid({.radius = 6, .viscousStrength = 0.8, .powderStrength = 0.2});
    for (int i = 0; i < 300; ++i, step()) {
        for (int j = 0; j < 2; ++j)
            concrete.createParticle({.position = {0, -6}, .flags = {.powder = true, .viscous = true}});
    }
    wait(3s);
    const Rect extent = extentOf(concrete);
    EXPECT_GT(extent.height(), 35);
    EXPECT_LT(extent.height(), 70) << "or it would not fill a hole to its edges";
    EXPECT_GT(extent.width(), 250);
    EXPECT_LT(extent.width(), 2000);
    EXPECT_FALSE(concrete.rayCast({-500, -25}, {0, -25}).empty());
    EXPECT_TRUE(concrete.rayCast({-500, -400}, {0, -400}).empty());
}

TEST_F(LiquidTest, MeetsOnlyAdmittedSolidsAndReportsEachMeetingOnce) {
    solid({.shape = FixtureCircle{50, {0, 100}}, .isSensor = true});
    solid({.shape = FixtureBox{100, 10, {0, 200}}, .filter = {.maskBits = 1}});
    DisplayObject& floor = solid({.shape = FixtureBox{100, 10, {0, 400}}});
    LiquidSystem& water = liquid({.filter = {.categoryBits = 32}});
    std::vector<LiquidContact> contacts;
    water.onContact.connect(owner, [&](const LiquidContact& contact) { contacts.push_back(contact); });
    water.createParticle({.flags = {.fixtureContactFilter = true, .fixtureContactListener = true}});
    wait(2s);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(contacts[0].object.get(), &floor);
    EXPECT_THAT(contacts[0].position, IsNear(Vec2{0, 385}, 1));
    EXPECT_EQ(water.destroyParticles(Rect::around(contacts[0].position, {32, 32})), 1);
}

TEST_F(LiquidTest, ParticlesAgeOnlyWhileFlowingAndTheOldestMakeRoom) {
    LiquidSystem& water = liquid({});
    water.createParticle({.lifetime = 0.5});
    physics().pause();
    wait(1s);
    EXPECT_THAT(extentOf(water), IsNear(Rect{}));
    physics().resume();
    wait(600ms);
    EXPECT_TRUE(water.particles().empty());

    water.createParticle({.position = {-9000, 0}});
    water.createBoxGroup({}, {1000, 1000});
    EXPECT_EQ(water.particles().size(), std::size_t{LiquidSystem::MAX_PARTICLES});
    EXPECT_GE(extentOf(water).xMin, -1000);
}

}  // namespace
}  // namespace dz
