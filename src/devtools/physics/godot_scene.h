#pragma once

#include <memory>

#include "devtools/physics/test_godot_box2d.h"
#include "level/context/root_context.h"
#include "level/host/game.h"
#include "level/loader_manager.h"

namespace dz {

/// The level context of the physics page's `testGodot`, whose game offers a level nothing. The page owns it.
struct TestGodotBox2d::GodotScene final : HostGame {
    void setCarControllable(bool) override {}

    RootContext ctx;
    std::unique_ptr<LoaderManager> levelLoader;
};

}  // namespace dz
