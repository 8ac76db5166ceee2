#pragma once

#include <string_view>

#include "bricks/storage/gallery_list.h"

// What start-up does for the gallery after a run that was killed in mid-save or ran out of disk. A vehicle that was
// whole on disk is never lost to the child, and nothing is left behind that the gallery does not own.
namespace dz {

/// The folder holds a vehicle that can be shown and driven: a document that loads, its thumbnail and, unless it was
/// downloaded, its body picture.
bool isWholeVehicle(std::string_view name);

/// A list of the whole vehicles in "data/", oldest document first.
GalleryList listFromFolders();

/// Lists again, as the newest, each whole vehicle that no entry names; removes each other folder that no entry names,
/// and every "@tmp" file that a save left. A list that cannot be read is replaced by one rebuilt from the folders, and
/// kept aside. Answers how many vehicles were taken back.
int recoverGallery();

}  // namespace dz
