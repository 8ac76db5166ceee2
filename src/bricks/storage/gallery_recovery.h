#pragma once

#include <string_view>

#include "bricks/storage/gallery_list.h"

// What start-up does for the gallery after a run that was killed in mid-save, ran out of disk or left a damaged file. A
// vehicle whose document is on disk is never lost to the child, nothing that was queued for removal comes back, and
// nothing is left behind that the gallery does not own.
namespace dz {

/// The folder's document loads as a vehicle with pieces, which its pictures can be drawn from.
bool holdsVehicle(std::string_view name);

/// A list of the vehicles in "data/" that are not queued for removal, oldest document first.
GalleryList listFromFolders();

/// Lists again, as the newest, each vehicle that no entry names and that was not queued for removal, drawing again from
/// its document the thumbnail and, unless it was downloaded, the body picture where they are missing or empty. Removes
/// each other folder that no entry names, and every "@tmp" file that a save left. A list that cannot be read is
/// replaced by one rebuilt from the folders, whose pictures are drawn again in the same way, and kept aside. Answers
/// how many vehicles were taken back.
int recoverGallery();

}  // namespace dz
