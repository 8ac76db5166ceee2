/*
 * Builds six named groups for clouds and mountains and a sky-coloured sheet, and keeps a handle to
 * one group, `cloud1`, which `addToCamera` registers with its own drift.
 */
#include "level/camera/sky_backdrop.h"

#include "engine/display/group.h"
#include "foundation/display/full_screen.h"
#include "level/camera/camera.h"
#include "level/context/level_context.h"

namespace dz {
namespace {

constexpr Color SKY = Color::rgb(0xbce6fe);
constexpr double CLOUD_DRIFT = 0.09;

}  // namespace

SkyBackdrop::SkyBackdrop(const LevelContext& ctx, Group& parent) {
    auto& bgGroup = parent.add<Group>();
    for (const char* name : {"cloud3", "cloud2", "cloud1", "mountains3", "mountains2", "mountains1"}) {
        auto& group = bgGroup.add<Group>();
        group.setName(name);
        if (group.name() == "cloud1") cloud1_ = group;
    }

    auto& sky = addScreenSheet(*ctx.ui->view, SKY);
    // Added last, the sheet would otherwise cover what the view already holds.
    sky.toBack();
}

void SkyBackdrop::addToCamera(Camera& camera) {
    camera.addLayer("cloud1", *cloud1_, {.moveRatio = {CLOUD_DRIFT, 1}, .lockY = true, .lockScale = true});
}

}  // namespace dz
