#include "engine/core/owner.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace dz {
namespace {

struct Target : Owner {};

// The flags of many owners share memory, and a gone owner's flag is handed to a new owner only once no handle
// remembers it: otherwise an old handle would come alive again.
TEST(OwnerTest, AHandleToAGoneOwnerStaysEmptyWhileNewOwnersComeAndGo) {
    constexpr int COUNT = 10000;  // more than one block of flags
    std::vector<std::unique_ptr<Target>> targets;
    std::vector<Handle<Target>> handles;
    for (int i = 0; i < COUNT; ++i) handles.emplace_back(*targets.emplace_back(std::make_unique<Target>()));
    for (int i = 0; i < COUNT; i += 2) targets[static_cast<size_t>(i)].reset();
    for (int i = 0; i < COUNT; i += 3) handles[static_cast<size_t>(i)].reset();  // some flags are free again
    targets[1]->renew();

    std::vector<std::unique_ptr<Target>> newcomers;
    std::vector<Handle<Target>> newHandles;
    for (int i = 0; i < COUNT; ++i) newHandles.emplace_back(*newcomers.emplace_back(std::make_unique<Target>()));

    for (int i = 0; i < COUNT; ++i) {
        const bool kept = i % 3 != 0;
        const bool lives = i % 2 == 1 && i != 1;
        ASSERT_EQ(handles[static_cast<size_t>(i)].get(),
                  kept && lives ? targets[static_cast<size_t>(i)].get() : nullptr)
            << i;
        ASSERT_EQ(newHandles[static_cast<size_t>(i)].get(), newcomers[static_cast<size_t>(i)].get()) << i;
    }
    EXPECT_TRUE(Handle<Target>(*targets[1]));

    newcomers.clear();
    for (const Handle<Target>& handle : newHandles) ASSERT_FALSE(handle);
    const LifeToken token = targets[3]->life();
    targets[3].reset();
    EXPECT_FALSE(token.isAlive());
}

}  // namespace
}  // namespace dz
