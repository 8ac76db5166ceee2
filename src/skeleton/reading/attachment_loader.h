#pragma once

#include <functional>

#include "skeleton/data/attachment.h"

namespace dz {

/// Makes the empty attachments that the skeleton reader then fills. This one makes every kind, without pictures.
/// An override that answers null has that attachment left out.
class AttachmentLoader {
public:
    virtual ~AttachmentLoader() = default;

    virtual std::shared_ptr<RegionAttachment> newRegionAttachment(const std::string& name, const std::string& path);
    virtual std::shared_ptr<MeshAttachment> newMeshAttachment(const std::string& name, const std::string& path);
    virtual std::shared_ptr<BoundingBoxAttachment> newBoundingBoxAttachment(const std::string& name);
    virtual std::shared_ptr<PathAttachment> newPathAttachment(const std::string& name);
    virtual std::shared_ptr<PointAttachment> newPointAttachment(const std::string& name);
    virtual std::shared_ptr<ClippingAttachment> newClippingAttachment(const std::string& name);

protected:
    virtual TextureRegionExt regionOf(const std::string& path) const { return {.name = path}; }
};

/// The app's loader: every region and mesh has a picture file of its own. Points and clippings are left out.
class AttachmentLoaderExt : public AttachmentLoader {
public:
    /// From an attachment's path to its picture file.
    using ImageLoader = std::function<std::string(const std::string& path)>;

    explicit AttachmentLoaderExt(ImageLoader imageLoader) : imageLoader_(std::move(imageLoader)) {}

    std::shared_ptr<PointAttachment> newPointAttachment(const std::string&) override { return nullptr; }
    std::shared_ptr<ClippingAttachment> newClippingAttachment(const std::string&) override { return nullptr; }

protected:
    TextureRegionExt regionOf(const std::string& path) const override;

private:
    ImageLoader imageLoader_;
};

}  // namespace dz
