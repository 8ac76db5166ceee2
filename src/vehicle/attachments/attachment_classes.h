#pragma once

namespace dz {

class TrainAttachmentManager;

/// Registers the classes of the lights, animated stickers and chimneys.
void addAttachmentClasses(TrainAttachmentManager& table);

}  // namespace dz
