/*
 * Walks through the resource folder, plays the animations of the skeletons found there, and checks
 * that resetting brings back the setup bounds.
 */
#include "engine/engine.h"
#include "skeleton/animation/animation.h"
#include "support/skeleton/skeleton_test.h"

namespace dz {
namespace {

TEST_F(SkeletonTest, EveryShippedSkeletonIsCentredAndComesBackFromEachAnimation) {
    namespace fs = std::filesystem;
    const fs::path resources = engine().directories().resource;
    int count = 0;
    for (const fs::path& file : fs::recursive_directory_iterator(resources / "assets")) {
        if (file.filename() != "skeleton.json") continue;
        ++count;
        auto& spine = stage().add<SpineAnimation>(file.lexically_relative(resources).string());
        const Rect setup = spine.contentBounds();
        EXPECT_THAT(setup.center(), IsNear(Vec2{}, 0.5)) << file;
        for (const AnimationRef& animation : spine.skeletonData().animations) {
            spine.play(0, animation->name, {.loop = true});
            // Twenty steps of a thirteenth make about 1.54 durations, so the loop wraps once and
            // the reset starts from the middle of the animation, not from a pose near its start.
            for (int i = 0; i < 20; ++i) spine.updateNow(animation->duration / 13 * 1s);
            spine.resetAnimation(100ms);
            // One step as long as the reset's blend, so the blend is complete when the bounds are
            // compared.
            spine.updateNow(100ms);
            EXPECT_THAT(spine.contentBounds(), IsNear(setup, 1e-3)) << file << animation->name;
        }
    }
    // Without this, a scan that finds no skeleton would pass with nothing checked.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace dz
