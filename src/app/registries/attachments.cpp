/*
 * Fills the one attachment table from two sources, whose classes it then makes by name.
 */
#include "app/registries/registries.h"
#include "bricks/attachments/train_attachment_manager.h"
#include "vehicle/attachments/attachment_classes.h"
#include "vehicle/machines/machine_classes.h"

namespace dz {

void registerAttachments() {
    addAttachmentClasses(attachmentTable());
    addMachineClasses(attachmentTable());
}

}  // namespace dz
