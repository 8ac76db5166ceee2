#include "app/registries/registries.h"
#include "bricks/storage/gallery_recovery.h"
#include "vehicle/train_record.h"

namespace dz {

void registerTrainDocuments() {
    trainDocuments().read = [](const Json& document, std::string_view folder) -> std::optional<StoredTrain> {
        if (!isWrittenAsTrain(document)) return std::nullopt;
        const std::optional<TrainRecord> record = parseTrainRecord(document, fmt::format("{}data.json", folder));
        if (!record) return StoredTrain{.isRefused = true};
        StoredTrain train;
        for (const auto& carriage : record->carriages)
            train.carriageFolders.push_back(carriageFolder(carriage, folder));
        return train;
    };
}

}  // namespace dz
