#pragma once

#include <memory>
#include <string_view>

#include "skeleton/reading/attachment_loader.h"

namespace dz {

class JsonReader;
class SkeletonData;

/// Reads skeleton files; docs/skeletons.md tells their format. Whatever is wrong with one throws an Error that names
/// the file and the key.
class SkeletonJson {
public:
    explicit SkeletonJson(std::unique_ptr<AttachmentLoader> loader = std::make_unique<AttachmentLoader>())
        : attachmentLoader(std::move(loader)) {}

    /// A packaged file's JSON.
    static JsonReader jsonDecode(std::string_view path);

    std::shared_ptr<SkeletonData> readSkeletonDataFile(std::string_view path) const;
    std::shared_ptr<SkeletonData> readSkeletonData(const JsonReader& document) const;

    std::unique_ptr<AttachmentLoader> attachmentLoader;
    double scale = 1;  ///< Multiplies every length.
};

}  // namespace dz
