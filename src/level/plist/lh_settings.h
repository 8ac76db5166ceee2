#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/owner.h"
#include "engine/core/vec2.h"
#include "engine/platform/directories.h"

namespace dz {

class Group;

/// The one record that every loaded property-list scene shares: where its files lie, the main layers of all loaded
/// scenes and a memo of image sizes.
class LHSettings {
public:
    /// Made with the defaults on first use, and again after `removeLHSettings`.
    static LHSettings& sharedInstance();

    void addLHMainLayer(Group& layer);
    /// Its first occurrence; nothing when it is not listed.
    void removeLHMainLayer(const Group& layer);
    /// From the memo, else from the picture in `resourceDir`, which is let go at once.
    Vec2 sizeForImageFile(const std::string& file);
    int newSpriteNumber() { return ++newSpriteCreated; }
    Vec2 convertRatio() const { return {1, 1}; }
    /// The high-definition picture when there is one, with its scale.
    std::pair<std::string, double> correctedImageFileAndTextureRect(std::string_view file) const;

    Directory resourceDir = Directory::Resource;
    std::vector<Handle<Group>> allLHMainLayers;
    std::map<std::string, Vec2, std::less<>> batchNodesSizes;
    bool enableRetina = true;
    int newSpriteCreated = 0;
    double levelDeviceWidth = 480;
    double levelDeviceHeight = 320;
    std::map<std::string, std::string, std::less<>> spritesEvents;
};

/// Drops the shared record.
void removeLHSettings();

}  // namespace dz
