/*
 * Makes attachments that are empty but for their name and, for regions and meshes, a texture
 * region. That region comes from the virtual regionOf(), so a derived loader can change where
 * pictures come from by overriding that one method and leave the creation of the attachments as it
 * is.
 */
#include "skeleton/reading/attachment_loader.h"

namespace dz {

std::shared_ptr<RegionAttachment> AttachmentLoader::newRegionAttachment(const std::string& name,
                                                                        const std::string& path) {
    auto attachment = std::make_shared<RegionAttachment>(name);
    attachment->region = regionOf(path);
    return attachment;
}

std::shared_ptr<MeshAttachment> AttachmentLoader::newMeshAttachment(const std::string& name, const std::string& path) {
    auto attachment = std::make_shared<MeshAttachment>(name);
    attachment->region = regionOf(path);
    return attachment;
}

std::shared_ptr<BoundingBoxAttachment> AttachmentLoader::newBoundingBoxAttachment(const std::string& name) {
    return std::make_shared<BoundingBoxAttachment>(name);
}

std::shared_ptr<PathAttachment> AttachmentLoader::newPathAttachment(const std::string& name) {
    return std::make_shared<PathAttachment>(name);
}

std::shared_ptr<PointAttachment> AttachmentLoader::newPointAttachment(const std::string& name) {
    return std::make_shared<PointAttachment>(name);
}

std::shared_ptr<ClippingAttachment> AttachmentLoader::newClippingAttachment(const std::string& name) {
    return std::make_shared<ClippingAttachment>(name);
}

// The test is needed because calling an empty std::function throws. The region is named after the
// path with or without an image loader.
TextureRegionExt AttachmentLoaderExt::regionOf(const std::string& path) const {
    return {.name = path, .texture = imageLoader_ ? imageLoader_(path) : ""};
}

}  // namespace dz
