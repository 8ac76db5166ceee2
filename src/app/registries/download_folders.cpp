/*
 * Lets the download folders take new names from newVehicleName, passing on the prefix and length
 * asked for.
 */
#include "app/registries/registries.h"
#include "bricks/storage/gallery_list.h"
#include "online/network_module.h"

namespace dz {

void registerDownloadFolders() {
    downloadFolders().newName = [](std::string_view prefix, int length) {
        return newVehicleName({.prefix = prefix, .length = length});
    };
}

}  // namespace dz
