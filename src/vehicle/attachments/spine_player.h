#pragma once

#include "bricks/attachments/train_attachment.h"

namespace dz {

class SpineAnimation;

/// A light, propeller or animal: it loops its skeleton's one animation while it plays.
class SpinePlayer final : public TrainAttachment {
public:
    /// Throws when the skeleton cannot be loaded.
    explicit SpinePlayer(const AttachmentDefinition& definition);

    SpineAnimation& skeleton() const { return skeleton_; }

    void startPlay() override;
    void stopPlay() override;

private:
    SpineAnimation& skeleton_;
    bool hasPlayDefaultAnimation_ = false;
};

}  // namespace dz
