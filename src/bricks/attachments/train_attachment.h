#pragma once

#include "bricks/catalogue/blocks_info_dict.h"
#include "bricks/tables/machines_list.h"
#include "foundation/display/node.h"

namespace dz {

/// The smoke of a chimney.
struct EmitterDefinition {
    std::string filename;  ///< The emitter's parameter file.
    bool viewVisible = true;
    /// From the emitter to the sticker's picture. The automatic offset is used where none is given.
    std::optional<double> offsetX, offsetY;
    bool autoOffsetX = false;
    bool autoOffsetY = false;
    double rotation = 0;    ///< Added to the file's angle.
    std::string imagePath;  ///< The sticker's picture; filled in when the attachment is made.
};

/// What a vehicle asks of all its attachments but the emitters.
struct AttachmentOptions {
    bool noIndicator = false;  ///< A machine shows no marks on its joints.
    /// A machine's parts take the whole collision filter that the vehicle is started with, in place of their rig's,
    /// whose categories are a level's: for a vehicle in a world of its own, that meets nothing of the level behind it.
    bool isApart = false;
};

/// How to make the live object of a piece that is more than a picture: a skeleton, an emitter or a machine.
struct AttachmentDefinition {
    std::string name;   ///< The class that makes it.
    std::string spine;  ///< Skeletons: the folder under "assets/spine/shape/".
    bool isAlarm = false;
    std::string alramName;  ///< An alarm light's sound: "redblue", "red" or "blue".
    std::optional<EmitterDefinition> particle;
    std::optional<MachineDefinition> machine;

    // For a coloured piece, as every machine is.
    std::string key;  ///< Its white key, after which a machine's rig is named.
    std::optional<ColorEntry> colorInfo;

    AttachmentOptions options;
};

/// A light, animated sticker, chimney or machine of a driving vehicle. Made by the attachment table.
class TrainAttachment : public Node {
public:
    bool isParticle = false;
    bool isSpine = false;
    bool isAlarm = false;
    std::string alramName;

    /// Starts and stops its animation or smoke. Each does nothing the second time.
    virtual void startPlay() {}
    virtual void stopPlay() {}
    /// Multiplies the size of what it shows, as the vehicle scales its sticker.
    virtual void scaleView(Vec2 factor) { scale(factor.x, factor.y); }
    /// Puts what it shows where the vehicle has its sticker.
    virtual void placeView(Vec2 point) { setPosition(point); }
    /// What it shows, for measuring.
    virtual DisplayObject& view() { return *this; }
    /// Stops it, releases what it made and removes it.
    virtual void clearSelf() { removeSelf(); }
};

}  // namespace dz
