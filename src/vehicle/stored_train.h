#pragma once

#include <optional>
#include <string_view>

#include "bricks/storage/gallery_recovery.h"

namespace dz {

/// What start-up needs of the document of a train kept in that folder ("data/<name>/"), read by the trains' reader;
/// nothing when it is written as no train's. `app/` hands it to the gallery's `trainDocuments()`.
std::optional<StoredTrain> readStoredTrain(const Json& document, std::string_view folder);

}  // namespace dz
