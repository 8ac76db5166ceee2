#pragma once

#include "bricks/attachments/train_attachment.h"

namespace dz {

class LevelContext;

/// Makes an attachment as the top child of `parent`. The context is null for the machine stickers of the editor.
using AttachmentFactory =
    std::function<TrainAttachment&(Group& parent, LevelContext* ctx, const AttachmentDefinition& definition)>;

/// Knows which pieces are attachments, and makes them through classes that the app registers by name.
/// One for the app, reached through `attachmentTable()`.
class TrainAttachmentManager {
public:
    static constexpr std::string_view SPINE_CLASS = "SpinePlayer";
    static constexpr std::string_view EMITTER_CLASS = "kestro_particle_object";
    /// The base of the machines, which the editor uses as the look of every machine sticker.
    static constexpr std::string_view MACHINE_CLASS = "Machine";

    TrainAttachmentManager();

    void registerClass(std::string_view className, AttachmentFactory factory);

    /// With `key` and `colorInfo` filled in for a coloured brick, controller or machine.
    std::optional<AttachmentDefinition> get(std::string_view blockName) const;
    bool has(std::string_view blockName) const { return findRow(blockName) != nullptr; }
    bool isParticle(std::string_view blockName) const;
    /// The definition of a machine sticker of any colour; null for any other name.
    const MachineDefinition* machineOf(std::string_view blockName) const;

    /// `imagePath` is the sticker's picture, which an emitter shows. Throws for a name without a row.
    TrainAttachment& createByName(Group& parent, LevelContext* ctx, std::string_view blockName,
                                  const std::string& imagePath, const AttachmentOptions& extra = {}) const;
    /// Makes an object of the definition's class. Throws when no such class is registered.
    TrainAttachment& create(Group& parent, LevelContext* ctx, const AttachmentDefinition& definition) const;

    /// The stickers and fittings among the children that have a row under exactly their name.
    std::vector<DisplayObject*> findOutEquips(const Group& group) const;

private:
    const AttachmentDefinition* findRow(std::string_view blockName) const;

    std::map<std::string, AttachmentDefinition, std::less<>> rows_;
    std::map<std::string, AttachmentFactory, std::less<>> classes_;
};

TrainAttachmentManager& attachmentTable();

}  // namespace dz
