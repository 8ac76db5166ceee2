#pragma once

#include "skeleton/data/attachment.h"
#include "skeleton/data/definitions.h"

namespace dz {

class Bone;
class Skeleton;

/// A place on a bone that shows one attachment at a time. Its skeleton owns it.
class Slot {
public:
    Slot(const SlotData& data, int index, const Skeleton& skeleton, Bone& bone);

    const AttachmentRef& attachment() const { return attachment_; }
    /// Null when it shows nothing, or something else.
    template <class T>
    const T* showing() const {
        return attachment_ ? attachment_->as<T>() : nullptr;
    }
    /// A change drops the deformation.
    void setAttachment(AttachmentRef attachment);
    /// Shows what the skeleton's skins have under that key; nothing without a key.
    void showKey(const std::optional<std::string>& key);
    /// For how many seconds of the skeleton's time the attachment has been shown.
    double attachmentTime() const;
    void setToSetupPose();

    /// Replaces `out` with the attachment's corners or vertices in the skeleton's coordinates; empty when it has none.
    void computeWorldVertices(std::vector<Vec2>& out) const;

    const SlotData& data;
    const int index;
    Bone& bone;
    Color color;
    std::optional<Color> darkColor;
    /// Empty, or one for each of the attachment's `vertices`: in their place when unweighted, else added to them.
    std::vector<Vec2> deform;

private:
    const Skeleton& skeleton_;
    AttachmentRef attachment_;
    double shownSince_ = 0;
};

}  // namespace dz
