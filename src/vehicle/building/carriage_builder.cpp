/*
 * Rebuilds a saved vehicle as one carriage for the level. Creation loads the saved pieces into a
 * temporary group, works out the scale from the document to the thumbnail, and puts the body
 * picture and the live pieces into the carriage, noting which must leave it later. Spreading out
 * works from those notes, so it must follow creation, and the carriage should be placed by then
 * because the overlays copy its position. The temporary group has to live until that step, since
 * pinned stickers are known by its pieces.
 */
#include "vehicle/building/carriage_builder.h"

#include <algorithm>

#include "bricks/attachments/train_attachment_manager.h"
#include "bricks/catalogue/config.h"
#include "bricks/storage/data_loader.h"
#include "bricks/tables/covers_list.h"
#include "bricks/views/baffle_group.h"
#include "bricks/views/piece_factory.h"
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/render/texture_cache.h"
#include "foundation/display/world.h"
#include "foundation/log.h"
#include "skeleton/wheels/wheel_skeleton.h"
#include "vehicle/building/wheel_skeletons.h"

namespace dz {
namespace {

/// Takes the first piece of that name out of the list; null when there is none. Pairing by name keeps the loaded
/// pieces and the document's records together even where the loader had to leave one out.
Piece* takeNamed(std::vector<Piece*>& pieces, const std::string& name) {
    // The piece is taken out once matched, so records that share a name get the loaded pieces of
    // that name in turn.
    const auto found = std::ranges::find(pieces, name, &Piece::name);
    if (found == pieces.end()) return nullptr;
    Piece* piece = *found;
    pieces.erase(found);
    return piece;
}

}  // namespace

Rect getCarriageBounds(const std::optional<Rect>& stored, const std::vector<PieceRecord>& pieces, double scale) {
    const Rect box = boxOfPieces(stored, pieces);
    return Rect::at(box.topLeft() * scale, box.size() * scale);
}

CarriageBuilder::CarriageBuilder(Group& train, LevelContext& ctx, const TrainSource& source, std::string folder)
    : train_(train),
      ctx_(ctx),
      source_(source),
      folder_(std::move(folder)),
      document_(readSavedVehicle(folder_ + "data.json", source.baseDir)) {}

Carriage& CarriageBuilder::create() {
    require(!document_.children.empty(), "{}data.json is missing or has no pieces", folder_);
    // A scale of 1 measures in the document's own units; the width is a divisor below, so it has
    // to be above zero.
    const double width = getCarriageBounds(document_.bounds, document_.children, 1).width();
    const auto& sizes = document_.imageWH;
    require(width > 0, "{}data.json: children: the pieces give no width", folder_);
    require(sizes.has_value(), "{}data.json: imageWH: the pictures have no size", folder_);

    tempGroup_ = &loadSimpleCar(train_, document_, LoadType::Temp);
    carriage_ = &train_.add<Carriage>();
    carriage_->setName("carriage");
    // A thumbnail 300 wide for pieces 600 wide gives 0.5, and the saved positions are multiplied
    // by that.
    carriage_->realScale = sizes->thumb.x / width;
    carriage_->bodyShapes = document_.bodyShapes;
    addBody();
    addPieces();
    centre();
    return *carriage_;
}

void CarriageBuilder::addBody() {
    std::vector<PieceRecord> pieces = document_.children;
    std::erase_if(pieces, [](const PieceRecord& piece) { return piece.blockType == BlockType::Wheel; });
    const Rect box = getCarriageBounds(document_.bodyBounds, pieces, carriage_->realScale);

    Group& body = carriage_->add<Group>();
    RectShape& picture = body.add<RectShape>(textures().require(folder_ + "body.png", source_.baseDir));
    picture.setPosition(box.center());
    picture.setScale(box.width() / document_.imageWH->body.x);
    carriage_->bodyGroup = body;
    carriage_->bodyView = picture;
    // An empty group marks the body's middle; centring and the physics outline both measure from
    // it.
    carriage_->bodyAnchor = body.add<Group>();
    carriage_->bodyAnchor->setPosition(box.center());
    carriage_->realSize = box.size();
}

void CarriageBuilder::addPieces() {
    std::vector<Piece*> unpaired = piecesOf(*tempGroup_);
    size_t groupIndex = 0;
    for (const PieceRecord& record : document_.children) {
        // Each record claims its piece before its kind is looked at, wheels included, so later
        // records of the same name stay paired.
        Piece* loaded = takeNamed(unpaired, record.name);
        // Counting starts at 1, which leaves 0 to mean that there is no baffle.
        ++groupIndex;
        // A piece that throws an Error is logged and the loop goes on, so one bad piece does not
        // cost the whole vehicle.
        try {
            if (record.blockType == BlockType::Wheel) {
                addWheel(record);
            } else if (catalogue().isSpecialBaffle(record.name)) {
                addBaffle(record, groupIndex);
            } else if (attachmentTable().has(record.name)) {
                addAttachment(record, loaded, groupIndex);
            } else if (loaded && record.blockType == BlockType::Paster) {
                addSticker(record, *loaded, groupIndex);
            }
        } catch (const Error& error) {
            logger().error(fmt::format("the vehicle {} goes without {}: {}", folder_, record.name, error.what()));
        }
    }
}

void CarriageBuilder::addWheel(const PieceRecord& record) {
    DisplayObject& wheel = createBlockThumb(*carriage_, record.name);
    wheel.setName(record.name);
    wheel.setPosition(record.position * carriage_->realScale);
    wheel.setScaleXY(wheel.scaleXY() * record.scale * carriage_->realScale);
    wheelPictures_.push_back(&wheel);
}

void CarriageBuilder::addAttachment(const PieceRecord& record, Piece* loaded, size_t groupIndex) {
    const double realScale = carriage_->realScale;
    const bool isBlock = record.blockType == BlockType::Block;
    const Vec2 blockSize = isBlock ? getBlockWH(record.name, catalogue().cellSize()) : Vec2{};
    TrainAttachment& attachment = attachmentTable().createByName(
        *carriage_, &ctx_, record.name, catalogue().getBlockPath2(record.name).path, source_.options);
    attachment.setName(record.name);
    carriage_->attachments.emplace_back(attachment);

    if (isBlock) {
        const double fit = blockSize.x / attachment.view().contentWidth() * realScale;
        attachment.scaleView({fit, fit});
        // The saved position is a block's lower left corner, so its middle lies to the right and
        // up: (100, 200) with a size of (64, 32) gives (132, 184) before scaling.
        attachment.placeView((record.position + Vec2{blockSize.x, -blockSize.y} / 2) * realScale);
        carriage_->bodyGroup->insert(0, attachment);
        bodyAttachments_.push_back({&attachment, groupIndex});
        return;
    }
    attachment.scaleView(record.scale * layout().IPAD_PRO * realScale);
    attachment.placeView(record.position * realScale);
    // A machine is tested for first, since it leaves the carriage later and takes its pins along.
    // A pinned attachment only goes into the dictionary, which is handed to the machines when they
    // are spread out.
    if (auto* machine = attachment.as<TrainMachine>()) {
        machines_.push_back({machine, loaded ? loaded->getPinnedObjects() : std::vector<PinnedObject>()});
    } else if (loaded && loaded->isPinned()) {
        attachmentsDict_[loaded] = attachment;
    } else {
        carriage_->bodyGroup->insert(attachment);
        bodyAttachments_.push_back({&attachment, groupIndex});
        covers_.push_back({&attachment, groupIndex});
    }
}

void CarriageBuilder::addBaffle(const PieceRecord& record, size_t groupIndex) {
    auto& baffle = carriage_->add<BaffleGroup>(record.name, PieceViewOptions{.noOutline = true, .noEnterFrame = true});
    baffle.setScaleXY(record.scale * carriage_->realScale);
    baffle.setPosition(record.position * carriage_->realScale);
    baffles_.push_back(&baffle);
    pasterMaxIndex_ = groupIndex;
}

void CarriageBuilder::addSticker(const PieceRecord& record, Piece& loaded, size_t groupIndex) {
    const bool isInBodyPicture = isCover(record.name) || catalogue().pasterIsDecoline(record.name);
    // Stickers already drawn in the body picture are not shown twice, but a pinned one is kept
    // because a machine may carry it.
    if (isInBodyPicture && !loaded.isPinned()) return;
    // The loader has fitted the piece to this device's grid, but the body picture is in the document's own units.
    carriage_->insert(loaded);
    loaded.scaleTo(record.scale);
    loaded.setScaleXY(loaded.scaleXY() * carriage_->realScale);
    loaded.setPosition(record.position * carriage_->realScale);
    if (loaded.isPinned()) return;
    covers_.push_back({&loaded, groupIndex});
    hasPlainStickers_ = true;
}

void CarriageBuilder::centre() {
    const Vec2 middle = getCarriageBounds(document_.bounds, document_.children, carriage_->realScale).center();
    // The children shift first; the carriage's position is then taken from where the anchor has
    // ended up, so that the body's middle falls on the origin.
    for (DisplayObject& child : carriage_->children()) child.translate(-middle);
    carriage_->setPosition(-carriage_->bodyAnchor->localToContent());
}

void CarriageBuilder::spreadOut() {
    // Machines take their pins first, while the loaded pieces that the pins and the dictionary
    // refer to are still in the temporary group.
    for (const auto& [machine, pins] : machines_) {
        machine->addLevelPinnedObjects(pins, attachmentsDict_);
        display::changeParent(*machine, train_);
    }
    tempGroup_->removeSelf();
    carriage_->toFront();

    if (!baffles_.empty()) {
        carriage_->behindBody = addOverlay();
        for (BaffleGroup* baffle : baffles_) baffle->insertTargetTypeTo(*carriage_->behindBody, OrderType::Bottom);
    }
    placeWheels();
    if (!baffles_.empty() || hasPlainStickers_) {
        carriage_->frontBody = addOverlay();
        fillFrontOverlay(*carriage_->frontBody);
    }
}

void CarriageBuilder::placeWheels() {
    for (DisplayObject* picture : wheelPictures_) {
        if (!isComponentWheel(picture->name()) && !isTreadWheel(picture->name())) {
            display::changeParent(*picture, train_);
            carriage_->wheels.emplace_back(picture);
        } else if (WheelSkeleton* skeleton = createWheelSkeleton(train_, *picture)) {
            skeleton->addToCar(train_, *carriage_, carriage_->wheels);
            picture->removeSelf();
        }
    }
}

Group& CarriageBuilder::addOverlay() {
    Group& overlay = train_.add<Group>();
    overlay.setPosition(carriage_->position());
    return overlay;
}

void CarriageBuilder::fillFrontOverlay(Group& overlay) {
    for (BaffleGroup* baffle : baffles_) baffle->insertTargetTypeTo(overlay, OrderType::Top);
    // With plain stickers, every cover moves to the front, in document order. Otherwise only
    // attachments after the last baffle do: with a baffle at 4, one at 6 moves and one at 2 stays.
    for (const auto& [view, groupIndex] : hasPlainStickers_ ? covers_ : bodyAttachments_) {
        if (hasPlainStickers_ || groupIndex > pasterMaxIndex_) display::changeParent(*view, overlay);
    }
}

}  // namespace dz
