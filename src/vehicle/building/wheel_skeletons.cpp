#include "vehicle/building/wheel_skeletons.h"

#include "bricks/catalogue/brick_name.h"
#include "foundation/storage/assets_manager.h"
#include "foundation/storage/path_safety.h"
#include "skeleton/wheels/spine_driving_wheel.h"
#include "skeleton/wheels/spine_tread.h"

namespace dz {
namespace {

/// The file named by what follows `marker` in a brick name; nothing when there is no such file.
std::optional<std::string> skeletonFile(std::string_view brickName, std::string_view marker) {
    const size_t at = brickName.find(marker);
    if (at == brickName.npos) return std::nullopt;
    // The name may come from a downloaded vehicle.
    const std::string_view component = brickName.substr(at + marker.size());
    if (!isPlainName(component)) return std::nullopt;
    const std::string path = fmt::format("{}{}/export/skeleton.json", SpineConfig::COMPONENT_DIR, component);
    return assets().exists(path) ? std::optional(path) : std::nullopt;
}

}  // namespace

WheelSkeleton* createWheelSkeleton(Group& parent, const DisplayObject& picture) {
    const bool isDrivingWheel = isComponentWheel(picture.name());
    const auto file = skeletonFile(picture.name(), isDrivingWheel ? "component-" : "tread-");
    if (!file) return nullptr;
    WheelSkeleton& skeleton = isDrivingWheel ? static_cast<WheelSkeleton&>(parent.add<SpineDrivingWheel>(*file))
                                             : parent.add<SpineTread>(*file);
    skeleton.translate(parent.contentToLocal(picture.localToContent()));
    skeleton.setScale(picture.contentHeight() / skeleton.contentHeight());
    return &skeleton;
}

}  // namespace dz
