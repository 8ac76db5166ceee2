#pragma once

#include <string>
#include <vector>

#include "vehicle/carriage.h"
#include "vehicle/train_machine.h"
#include "vehicle/train_source.h"

namespace dz {

class BaffleGroup;
class LevelContext;
class Piece;
class PieceGroup;

/// The box of a saved vehicle's pieces, as `boxOfPieces` gives it, times `scale`.
Rect getCarriageBounds(const std::optional<Rect>& stored, const std::vector<PieceRecord>& pieces, double scale);

/// Builds one carriage from a vehicle's folder, in two steps between which the caller places it. It works in a group
/// whose coordinates are the stage's. Both steps throw an Error when the files are missing or damaged.
class CarriageBuilder {
public:
    CarriageBuilder(Group& train, LevelContext& ctx, const TrainSource& source, std::string folder);

    /// Adds the carriage to the train, with everything still inside it and the centre of its body on the origin.
    Carriage& create();
    /// Moves what does not ride rigidly on the carriage out beside it: machine, overlays and wheels.
    void spreadOut();

private:
    /// A piece that is drawn live, and its place in the document's order.
    struct Layered {
        DisplayObject* view;
        size_t groupIndex;
    };
    struct MachineMount {
        TrainMachine* machine;
        std::vector<PinnedObject> pins;
    };

    void addBody();
    void addPieces();
    void addWheel(const PieceRecord& record);
    void addAttachment(const PieceRecord& record, Piece* loaded, size_t groupIndex);
    void addBaffle(const PieceRecord& record, size_t groupIndex);
    void addSticker(const PieceRecord& record, Piece& loaded, size_t groupIndex);
    void centre();

    void placeWheels();
    Group& addOverlay();
    void fillFrontOverlay(Group& overlay);

    Group& train_;
    LevelContext& ctx_;
    const TrainSource& source_;
    std::string folder_;
    SavedVehicle document_;
    Carriage* carriage_ = nullptr;
    /// The pieces as the editor would load them. They tell which stickers are pinned, and lend their pictures.
    PieceGroup* tempGroup_ = nullptr;

    std::vector<DisplayObject*> wheelPictures_;
    std::vector<MachineMount> machines_;
    AttachmentsBySticker attachmentsDict_;
    std::vector<BaffleGroup*> baffles_;
    size_t pasterMaxIndex_ = 0;  ///< Of the last baffle.
    /// The attachments that sit on the body, and of them the stickers together with the plain ones.
    std::vector<Layered> bodyAttachments_;
    std::vector<Layered> covers_;
    bool hasPlainStickers_ = false;
};

}  // namespace dz
