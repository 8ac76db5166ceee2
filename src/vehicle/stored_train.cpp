/*
 * Sorts a document into three outcomes: nothing if it is not written as a train, a refused entry
 * if it is but cannot be parsed, and otherwise the carriage folders with a callback that draws the
 * picture.
 */
#include "vehicle/stored_train.h"

#include "foundation/json/json.h"
#include "vehicle/train_picture.h"
#include "vehicle/train_record.h"

namespace dz {

std::optional<StoredTrain> readStoredTrain(const Json& document, std::string_view folder) {
    if (!isWrittenAsTrain(document)) return std::nullopt;
    std::optional<TrainRecord> record = parseTrainRecord(document, fmt::format("{}data.json", folder));
    if (!record) return StoredTrain{.isRefused = true};
    StoredTrain train;
    for (const auto& carriage : record->carriages) train.carriageFolders.push_back(carriageFolder(carriage, folder));
    // The record may be moved only after the loop has read its carriages. The folder is copied
    // because the callback can outlive the view.
    train.drawPicture = [record = std::move(*record), folder = std::string(folder)](const std::string& path) {
        return drawTrainPicture(record, folder, path);
    };
    return train;
}

}  // namespace dz
