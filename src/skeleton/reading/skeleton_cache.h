#pragma once

#include <map>

#include "skeleton/data/skeleton_data.h"
#include "skeleton/reading/attachment_loader.h"

namespace dz {

class JsonReader;

/// Lets all skeletons of one file share its data. It keeps nothing alive: an entry lasts while someone uses it, and
/// until then the scale and pictures that it was first read with hold. An app-wide service.
class SkeletonCache {
public:
    using ImageLoader = AttachmentLoaderExt::ImageLoader;

    SkeletonDataRef loadSkeletonData(const std::string& jsonPath, ImageLoader imageLoader = {}, double scale = 1);
    /// From JSON that is already decoded. Its member "cacheKey" is its key.
    SkeletonDataRef loadSkeletonData(const JsonReader& document, ImageLoader imageLoader = {}, double scale = 1);
    void setSkeletonDataCache(const std::string& key, const SkeletonDataRef& data) { entries_[key] = data; }
    void clearSkeletonDataCache(const std::string& key) { entries_.erase(key); }

private:
    SkeletonDataRef read(const std::string& key, const JsonReader& document, ImageLoader imageLoader, double scale);

    std::map<std::string, std::weak_ptr<const SkeletonData>> entries_;
};

SkeletonCache& skeletonCache();

}  // namespace dz
