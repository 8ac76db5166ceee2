/*
 * Hands out shared skeleton data by key and reads it only when nobody holds it any more. Both ways
 * of loading try the map first and go through read() on a miss, which also records the result.
 */
#include "skeleton/reading/skeleton_cache.h"

#include "engine/engine.h"
#include "foundation/json/json_reader.h"
#include "skeleton/reading/skeleton_json.h"

namespace dz {

SkeletonDataRef SkeletonCache::loadSkeletonData(const std::string& jsonPath, ImageLoader imageLoader, double scale) {
    // For a new key, operator[] makes an empty entry, whose lock() is null just like that of
    // expired data. A hit returns before the file is decoded.
    if (SkeletonDataRef data = entries_[jsonPath].lock()) return data;
    return read(jsonPath, SkeletonJson::jsonDecode(jsonPath), std::move(imageLoader), scale);
}

SkeletonDataRef SkeletonCache::loadSkeletonData(const JsonReader& document, ImageLoader imageLoader, double scale) {
    const std::string key = document["cacheKey"].text();
    if (SkeletonDataRef data = entries_[key].lock()) return data;
    return read(key, document, std::move(imageLoader), scale);
}

SkeletonDataRef SkeletonCache::read(const std::string& key, const JsonReader& document, ImageLoader imageLoader,
                                    double scale) {
    SkeletonJson reader(std::make_unique<AttachmentLoaderExt>(std::move(imageLoader)));
    reader.scale = scale;
    // This local reference keeps the data alive until it is returned, as the map holds only a weak
    // one.
    SkeletonDataRef data = reader.readSkeletonData(document);
    entries_[key] = data;
    return data;
}

SkeletonCache& skeletonCache() {
    return engine().service<SkeletonCache>();
}

}  // namespace dz
