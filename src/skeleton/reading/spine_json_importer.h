#pragma once

#include <functional>

#include "engine/core/vec2.h"
#include "skeleton/data/custom_data.h"

namespace dz {

/// Lists the pictures of a packaged skeleton file, usually "export/psd.json", for a caller that lays them out as plain
/// images. No skeleton is built: bones are ignored.
class SpineJsonImporter {
public:
    /// The setup attachment of one slot.
    struct Record {
        std::string name;
        CustomData customData;  ///< From the slot's name.
        Vec2 position;          ///< With y pointing down.
        Vec2 size;
        double rotation = 0;  ///< As in the file: anticlockwise.
        Vec2 scale{1, 1};
    };

    /// Without `imagesFolder`, the pictures lie in "images/" beside "export/". Throws when the file is missing or
    /// broken, or a slot has no picture.
    explicit SpineJsonImporter(std::string jsonPath, std::string imagesFolder = {});

    /// Back to front.
    void eachAttachment(const std::function<void(const std::string& imagePath, const Record&)>& visit) const;
    std::optional<std::string> getConfigValue(std::string_view key, const CustomData& customData) const {
        return configValue(key, customData, rootConfig);
    }

    std::string jsonFile;
    std::string imagesDir;
    std::vector<Record> attachments;
    CustomData rootConfig;
};

}  // namespace dz
