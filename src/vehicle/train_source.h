#pragma once

#include <optional>
#include <string>

#include "bricks/attachments/train_attachment.h"
#include "engine/platform/directories.h"
#include "vehicle/train_record.h"

namespace dz {

/// Which saved vehicle to build, and how.
struct TrainSource {
    /// Its folder, with or without a closing "/". May be empty when every carriage of `data` names its own.
    std::string dataDir = {};
    Directory baseDir = Directory::Documents;
    /// A negative x makes it face the other way.
    Vec2 scale{1, 1};
    /// The layout and sound; read from the folder's "data.json" when absent.
    std::optional<TrainRecord> data = {};
    AttachmentOptions options = {};
};

}  // namespace dz
