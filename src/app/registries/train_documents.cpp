#include "app/registries/registries.h"
#include "bricks/storage/gallery_recovery.h"
#include "vehicle/train_record.h"

namespace dz {

void registerTrainDocuments() {
    trainDocuments().reads = [](const Json& document) { return parseTrainRecord(document).has_value(); };
}

}  // namespace dz
