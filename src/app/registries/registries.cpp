#include "app/registries/registries.h"

namespace dz {

void fillRegistries() {
    // One line for each table.
    registerActions();
    registerAttachments();
    registerDevPages();
    registerDownloadFolders();
    registerScenes();
    registerTrainDocuments();
}

}  // namespace dz
