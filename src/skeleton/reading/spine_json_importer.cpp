/*
 * Flattens a skeleton document into a list of picture records. The constructor goes through the
 * slots in file order, finds each one's setup attachment in a single skin and stores its
 * placement; eachAttachment() later turns the records into image paths for a visitor.
 */
#include "skeleton/reading/spine_json_importer.h"

#include "foundation/json/json.h"
#include "foundation/storage/assets_manager.h"
#include "foundation/text/string_ext.h"
#include "skeleton/reading/sections.h"

namespace dz {

// The folder is derived from jsonFile, as jsonPath has been moved from by then. This relies on
// jsonFile being declared before imagesDir.
SpineJsonImporter::SpineJsonImporter(std::string jsonPath, std::string imagesFolder)
    : jsonFile(std::move(jsonPath)),
      imagesDir(imagesFolder.empty() ? string_ext::replaceAll(jsonFile, "export/psd.json", "images/") : imagesFolder) {
    using skeleton_file::readPair;
    const JsonReader document = readPackagedJson(jsonFile);
    const JsonReader skins = document["skins"];
    // Older files keep their skins by name.
    const JsonReader skin = skins.has("default") ? skins["default"] : skins[size_t{0}]["attachments"];

    for (const JsonReader& slot : document["slots"].items()) {
        const std::string slotName = slot["name"].text(), name = slot["attachment"].text();
        const JsonReader picture = skin[slotName][name].required();
        attachments.push_back({.name = name,
                               .customData = CustomData::parse(slotName),
                               .position = readPair(picture, "x", "y") * Vec2{1, -1},
                               .size = readPair(picture, "width", "height"),
                               .rotation = picture["rotation"].number(0),
                               .scale = readPair(picture, "scaleX", "scaleY", 1)});
    }
    rootConfig = CustomData::parse(document["skeleton"]["config"].json().text());
}

void SpineJsonImporter::eachAttachment(const std::function<void(const std::string&, const Record&)>& visit) const {
    // An "image" value in the slot's name wins over the attachment's name. No separator is added,
    // so imagesDir must end in one.
    for (const Record& record : attachments)
        visit(imagesDir + record.customData.get("image").value_or(record.name) + ".png", record);
}

}  // namespace dz
