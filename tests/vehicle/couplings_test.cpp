/*
 * Parks a two-carriage train with a chain, drives it forwards in either facing, and measures where
 * the chain hangs before and after the drive. One lambda makes the position check both times,
 * reading live references to the chain and the two carriage bodies.
 */
#include "support/vehicle/vehicle_test.h"

namespace dz {
namespace {

/// Two runabouts one behind the other, with a chain between them, as a saved train describes them.
TrainSource coupledRunabouts(double facing) {
    TrainRecord record;
    for (const double x : {0.0, -260.0}) {
        record.carriages.push_back(
            {{.name = "runabout", .local = {.position = {x, 0}, .scale = {0.8, 0.8}}}, "assets/vehicles", false});
    }
    record.chains.push_back({.name = "chain1.png", .local = {.position = {-130, 20}}});
    return {.baseDir = Directory::Resource, .scale = Vec2{facing, 1} * Train::calcTrainScale(), .data = record};
}

class CouplingsTest : public VehicleTest, public testing::WithParamInterface<double> {};

TEST_P(CouplingsTest, TheChainStaysBetweenTheCarriagesAsTheyDriveAndClimb) {
    Train& train = park(coupledRunabouts(GetParam()));
    ASSERT_EQ(train.preview().chains().size(), 1);
    const DisplayObject& chain = *train.preview().chains().front();
    const DisplayObject &front = train.getBody(), &back = train.getTail();
    const auto between = [&] {
        // Zero at the tail and one at the front, in either facing, since mirroring flips the sign
        // of both differences. As built, the chain at -130 between 0 and -260 gives 130 / 260 =
        // 0.5.
        const double share = (chain.x() - back.x()) / (front.x() - back.x());
        EXPECT_GT(share, 0.2);
        EXPECT_LT(share, 0.8);
        EXPECT_LT(std::abs(chain.y() - (front.y() + back.y()) / 2), 60);
    };
    between();
    const double from = chain.x();

    pressPedal(train, static_cast<int>(GetParam()));
    // The distance is taken without sign because the mirrored train drives towards negative x; 600
    // frames cap the wait if it gets stuck.
    for (int frame = 0; frame < 600 && std::abs(train.getBody().x()) < SLOPE_FOOT + 1200; ++frame) engine().step();
    between();
    EXPECT_GT(std::abs(chain.x() - from), 2000);
    if (GetParam() > 0) {
        // On the slope the chain tilts with the carriages.
        EXPECT_NEAR(chain.rotation(), (front.rotation() + back.rotation()) / 2, 6);
    }
}

INSTANTIATE_TEST_SUITE_P(Facings, CouplingsTest, testing::Values(1.0, -1.0));

}  // namespace
}  // namespace dz
