/*
 * Keeps the settings record that loaded scenes share and picks image files to suit the device. The
 * record lives inside an engine service and is made on demand. Image choice tries candidates
 * through the texture cache, so a name is preferred only when its picture really loads.
 */
#include "level/plist/lh_settings.h"

#include <array>
#include <memory>

#include "engine/display/group.h"
#include "engine/engine.h"
#include "engine/render/texture_cache.h"
#include "level/plist/lh_helpers.h"

namespace dz {
namespace {

// The service holds a pointer, so the record can be dropped and made afresh while the service
// itself stays.
struct SharedSettings {
    std::unique_ptr<LHSettings> settings;
};

/// Devices too old for high-definition pictures.
bool isLowResolutionDevice(const Device& device) {
    constexpr std::array OLD{"iPhone1,1", "iPhone1,2", "iPhone2,1", "iPod1,1", "iPod2,1"};
    // Model and architecture must both match; "myTouch" is enough by its model alone.
    const bool isOld = (device.model == "iPhone" || device.model == "iPod touch") &&
                       std::ranges::find(OLD, device.architecture) != OLD.end();
    return isOld || device.model == "myTouch";
}

bool isPicture(const std::string& path, Directory directory) {
    return lh_exists(path, directory) && textures().load(path, directory) != nullptr;
}

}  // namespace

LHSettings& LHSettings::sharedInstance() {
    auto& shared = engine().service<SharedSettings>();
    if (!shared.settings) shared.settings = std::make_unique<LHSettings>();
    return *shared.settings;
}

void removeLHSettings() {
    engine().service<SharedSettings>().settings.reset();
}

void LHSettings::addLHMainLayer(Group& layer) {
    allLHMainLayers.emplace_back(layer);
}

void LHSettings::removeLHMainLayer(const Group& layer) {
    const auto found = std::ranges::find_if(allLHMainLayers, [&](const auto& kept) { return kept.get() == &layer; });
    if (found != allLHMainLayers.end()) allLHMainLayers.erase(found);
}

Vec2 LHSettings::sizeForImageFile(const std::string& file) {
    // A failed load is remembered too, as (0, 0), so the file is not tried again while this record
    // lives.
    if (const auto known = batchNodesSizes.find(file); known != batchNodesSizes.end()) return known->second;
    const TextureRef texture = textures().load(file, resourceDir);
    const Vec2 size = texture ? texture->size() : Vec2{};
    textures().release(file, resourceDir);
    batchNodesSizes.emplace(file, size);
    return size;
}

std::pair<std::string, double> LHSettings::correctedImageFileAndTextureRect(std::string_view file) const {
    const std::string& subfolder = levelHelperSettings().imagesSubfolder;
    const std::string folder = subfolder.empty() ? std::string() : subfolder + "/";
    const std::string name(file);
    if (isLowResolutionDevice(engine().device())) {
        const std::string path = folder + name;
        return {isPicture(path, resourceDir) ? path : name, 1};
    }
    // The last three characters are taken as the extension and the one before as the dot. With
    // subfolder "img", "hero.png" is tried as "img/hero-hd.png" at scale 2, then as "img/hero.png"
    // at scale 1.
    const std::string base = name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string();
    const std::string extension = name.size() >= 3 ? name.substr(name.size() - 3) : name;
    const std::string candidate = enableRetina ? folder + base + "-hd." + extension : folder + name;
    double scale = enableRetina ? 2 : 1;
    if (isPicture(candidate, resourceDir)) return {candidate, scale};
    const std::string plain = folder + base + "." + extension;
    if (isPicture(plain, resourceDir)) scale = 1;
    return {plain, scale};
}

}  // namespace dz
