#include "app/registries/registries.h"
#include "bricks/storage/gallery_recovery.h"
#include "vehicle/train_record.h"

namespace dz {

void registerTrainDocuments() {
    trainDocuments().read = [](const Json& document, std::string_view folder) -> std::optional<StoredTrain> {
        if (!isWrittenAsTrain(document)) return std::nullopt;
        return StoredTrain{.isRefused = !parseTrainRecord(document, fmt::format("{}data.json", folder))};
    };
}

}  // namespace dz
