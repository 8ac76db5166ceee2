#include "app/registries/registries.h"
#include "bricks/storage/gallery_recovery.h"
#include "vehicle/train_record.h"

namespace dz {

void registerTrainDocuments() {
    trainDocuments().reads = [](const Json& document, std::string_view fileName) {
        return parseTrainRecord(document, fileName).has_value();
    };
}

}  // namespace dz
