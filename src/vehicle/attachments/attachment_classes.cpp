/*
 * Ties two class names to factories that each build an attachment as a child of the given parent
 * and return it as the common base type; neither uses the level context.
 */
#include "vehicle/attachments/attachment_classes.h"

#include "bricks/attachments/train_attachment_manager.h"
#include "vehicle/attachments/kestro_particle_object.h"
#include "vehicle/attachments/spine_player.h"

namespace dz {

void addAttachmentClasses(TrainAttachmentManager& table) {
    table.registerClass(TrainAttachmentManager::SPINE_CLASS,
                        [](Group& parent, LevelContext*, const AttachmentDefinition& definition) -> TrainAttachment& {
                            return parent.add<SpinePlayer>(definition);
                        });
    table.registerClass(TrainAttachmentManager::EMITTER_CLASS,
                        [](Group& parent, LevelContext*, const AttachmentDefinition& definition) -> TrainAttachment& {
                            // A definition registered under this class must carry a particle
                            // definition, as it is dereferenced here.
                            return parent.add<KestroParticleObject>(*definition.particle);
                        });
}

}  // namespace dz
