#pragma once

#include <string_view>

#include "engine/display/group.h"
#include "level/action/level_script.h"

// Level machinery for the developers to try out, which a level reaches by name: the scripts "test" and "test_control"
// and the action type "test".
namespace dz {

class GodotBezierTrack;

/// "test": cuts a triangle out of a terrain's outline and rebuilds its body from what is left. Named with the method
/// "terrianPolyBool", it cuts its target with the object that the key `cutter` names.
class TestTerrainCut final : public LevelScript {
public:
    using LevelScript::LevelScript;

    /// The terrain's outline after its cuts so far, less the triangle (-100, -100), (100, -100), (0, 150) of the
    /// cutter's own space as the two stand now; the body is made anew of one closed chain a region, with the first
    /// fixture's material and a group index of -11 for one of 0.
    static void terrianPolyBool(GodotBezierTrack& terrain, const DisplayObject& cutter);

    void callMethod(std::string_view method, LevelAction& params) override;
};

/// "test_control": the rig joystick of the developers (`RigJoystick`) on the level's joints "motor1" to "motor3".
class TestControl final : public LevelScript {
public:
    TestControl(LevelContext& ctx, LevelAction& params);

private:
    void onRemove() override;

    Handle<Group> controls_;
};

}  // namespace dz
