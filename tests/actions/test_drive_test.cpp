/*
 * Checks that reaching the goal sends the host an arrival signal exactly once, and not before,
 * without ending the game.
 */
#include "support/actions/level_test.h"

namespace dz {
namespace {

using TestDriveTemplateTest = LevelTest;

TEST_F(TestDriveTemplateTest, GoalTellsTheHostOfTheArrival) {
    int arrivals = 0;
    host.sigRegister("arrival", owner, [&](const Properties&) { ++arrivals; });
    startLevel("level_for_scene_build");
    wait(1s);
    EXPECT_EQ(arrivals, 0);
    moveCar(object("goal").position());
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(host.gameFinished);
}

}  // namespace
}  // namespace dz
