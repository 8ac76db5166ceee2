/*
 * Maps block names to attachment definitions and turns a definition into a live object. The
 * constructor fills the rows, and every lookup but that of findOutEquips goes through findRow. To
 * make an object, createByName takes a copy of the row, completes it with colour and with either
 * picture or options, and passes it to create, which picks the factory by class name. The rows are
 * there from the start, but the factories must be registered before anything is made.
 */
#include "bricks/attachments/train_attachment_manager.h"

#include "bricks/catalogue/config.h"
#include "engine/engine.h"

namespace dz {
namespace {

constexpr const char* CHARACTER_LIST = "assets/images/pasters-character.json";

AttachmentDefinition animated(std::string spine) {
    return {.name = std::string(TrainAttachmentManager::SPINE_CLASS), .spine = std::move(spine)};
}

// An alarm light is an ordinary animated piece with two more fields set, so the same class makes
// both.
AttachmentDefinition alarmLight(std::string spine, std::string sound) {
    AttachmentDefinition light = animated(std::move(spine));
    light.isAlarm = true;
    light.alramName = std::move(sound);
    return light;
}

// For example, "smoke4" with {120, 200} and -35 reads assets/particles/smoke4.json, offsets the
// smoke by 120 and 200, and adds -35 to the angle in that file.
AttachmentDefinition chimney(std::string_view smoke, Vec2 offset, double rotation) {
    return {.name = std::string(TrainAttachmentManager::EMITTER_CLASS),
            .particle = EmitterDefinition{.filename = fmt::format("assets/particles/{}.json", smoke),
                                          .offsetX = offset.x,
                                          .offsetY = offset.y,
                                          .autoOffsetY = true,
                                          .rotation = rotation}};
}

/// Wheels and ordinary stickers are known by their exact name only.
bool isListedInWhite(std::string_view name) {
    return getBlockType(name) == BlockType::Block || pasterIsController(name) || pasterIsMachine(name);
}

}  // namespace

TrainAttachmentManager::TrainAttachmentManager()
    : rows_{
          {"equips-light-green-3", alarmLight("other/light/green", "redblue")},
          {"equips-light-red-2", alarmLight("other/light/red", "red")},
          {"equips-light-police-2", alarmLight("other/light/blue", "blue")},
          {"equips-light-police-1", alarmLight("other/policelight2", "redblue")},
          {"pasters-car-light-1", alarmLight("other/policelight", "redblue")},
          {"pasters-car-light-red", alarmLight("other/car_light_red", "red")},
          {"pasters-car-light-blue", alarmLight("other/car_light_blue", "blue")},
          {"pasters-car-light-orange", alarmLight("other/car_light_orange", "redblue")},
          {"pasters-character-animal-hippo", animated("other/hippo")},
          {"pasters-new-pasters-82", animated("other/airscrew2")},
          {"pasters-cons-chinmeny-1", chimney("smoke4", {120, 200}, -35)},
          {"pasters-cons-chinmeny-2", chimney("smoke5", {0, 105}, 0)},
          {"pasters-cons-chinmeny-3", chimney("smoke5", {26, 520}, -30)},
          {"pasters-truck-deco-3", chimney("smoke5", {16, 500}, -30)},
      } {
    // Assigning by key replaces a row of the same name, so machines win over the rows above, and
    // the characters below win over both.
    for (const auto& [key, machine] : machinesList()) rows_[key] = {.name = machine.name, .machine = machine};
    for (const std::string& name : readNameLists(CHARACTER_LIST)) {
        // Only characters whose colour field reads "spine" get a row here. An id field of "7"
        // would give the skeleton folder "attachments/7".
        if (brickField(name, COLOR_FIELD) == "spine")
            rows_[name] = animated("attachments/" + brickField(name, ID_FIELD));
    }
}

void TrainAttachmentManager::registerClass(std::string_view className, AttachmentFactory factory) {
    // Registering a name again replaces its factory, so filling the table twice leaves one factory
    // for each name.
    classes_[std::string(className)] = std::move(factory);
}

const AttachmentDefinition* TrainAttachmentManager::findRow(std::string_view blockName) const {
    // The white key comes first, so that all colours of a machine share one row. A name of another
    // kind, or one whose white key has no row, is then looked up exactly as it stands.
    auto row = isListedInWhite(blockName) ? rows_.find(whiteKey(blockName)) : rows_.end();
    if (row == rows_.end()) row = rows_.find(blockName);
    return row == rows_.end() ? nullptr : &row->second;
}

std::optional<AttachmentDefinition> TrainAttachmentManager::get(std::string_view blockName) const {
    const AttachmentDefinition* row = findRow(blockName);
    if (!row) return std::nullopt;
    // Copied because the colour belongs to this one name, while the row is shared by every colour
    // of the piece.
    AttachmentDefinition definition = *row;
    // Colour information alone is not enough: a piece outside the kinds listed in white keeps an
    // empty key and no colorInfo, even if the catalogue knows a colour for it.
    if (const auto info = catalogue().getColoredBlockInfo(blockName); info && isListedInWhite(blockName)) {
        definition.key = info->key;
        definition.colorInfo = info->color;
    }
    return definition;
}

bool TrainAttachmentManager::isParticle(std::string_view blockName) const {
    const AttachmentDefinition* row = findRow(blockName);
    return row && row->particle;
}

const MachineDefinition* TrainAttachmentManager::machineOf(std::string_view blockName) const {
    const AttachmentDefinition* row = findRow(blockName);
    // The pointer leads into the table's own row. It stays good as long as the table does, since
    // no method changes the rows after construction.
    return row && row->machine ? &*row->machine : nullptr;
}

TrainAttachment& TrainAttachmentManager::createByName(Group& parent, LevelContext* ctx, std::string_view blockName,
                                                      const std::string& imagePath,
                                                      const AttachmentOptions& extra) const {
    std::optional<AttachmentDefinition> definition = get(blockName);
    require(definition, "{} is not an attachment", blockName);
    if (definition->particle) {
        // An emitter gets the picture and drops the options; anything else gets the options and no
        // picture.
        definition->particle->imagePath = imagePath;
    } else {
        definition->options = extra;
    }
    TrainAttachment& attachment = create(parent, ctx, *definition);
    // These flags are set only after the factory has returned, so a class that needs them while it
    // is being built must read the definition instead.
    attachment.isParticle = definition->particle.has_value();
    attachment.isSpine = definition->name == SPINE_CLASS;
    attachment.isAlarm = definition->isAlarm;
    attachment.alramName = definition->alramName;
    return attachment;
}

TrainAttachment& TrainAttachmentManager::create(Group& parent, LevelContext* ctx,
                                                const AttachmentDefinition& definition) const {
    const auto found = classes_.find(definition.name);
    // The iterator is dereferenced next, so an unregistered class has to stop here.
    require(found != classes_.end(), "Equip action name {} not exists", definition.name);
    return found->second(parent, ctx, definition);
}

std::vector<DisplayObject*> TrainAttachmentManager::findOutEquips(const Group& group) const {
    std::vector<DisplayObject*> equips;
    for (DisplayObject& child : group.children()) {
        const std::string directory = brickField(child.name(), DIRECTORY_FIELD);
        // Asks the rows directly instead of calling has(), which would also accept a coloured name
        // through its white key. The pointers keep the order of the children and own nothing, so
        // they are of use only while those children exist.
        if ((directory == "pasters" || directory == "equips") && rows_.contains(child.name())) equips.push_back(&child);
    }
    return equips;
}

TrainAttachmentManager& attachmentTable() {
    return engine().service<TrainAttachmentManager>();
}

}  // namespace dz
