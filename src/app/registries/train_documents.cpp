/*
 * Sets readStoredTrain as the reader of train documents for the storage code below.
 */
#include "app/registries/registries.h"
#include "bricks/storage/gallery_recovery.h"
#include "vehicle/stored_train.h"

namespace dz {

void registerTrainDocuments() {
    trainDocuments().read = readStoredTrain;
}

}  // namespace dz
