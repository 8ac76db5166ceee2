#include "bricks/views/outline_group.h"

#include "bricks/attachments/machine_view.h"
#include "bricks/catalogue/config.h"
#include "bricks/views/piece_factory.h"
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "foundation/display/world.h"

namespace dz {
namespace {

constexpr Color CALIBRATE_FILL = Color::rgb(0xffffff, 0x88 / 255.0);
constexpr Color CALIBRATE_STROKE = Color::rgb(0xfc4b3b, 0xdd / 255.0);
constexpr double CALIBRATE_STROKE_WIDTH = 8;

/// A pale band, wider than the screen so that only its top border shows.
RectShape& addCalibrateLine(Group& parent) {
    auto& line = parent.add<RectShape>(layout().size() + Vec2{32, -8}, CALIBRATE_FILL);
    line.setStrokeColor(CALIBRATE_STROKE);
    line.setStrokeWidth(CALIBRATE_STROKE_WIDTH);
    // For a band centred on CX the extra 32 puts 16 beyond each side, so this shift to the left
    // still leaves 8 on the right.
    line.setX(layout().CX - CALIBRATE_STROKE_WIDTH);
    return line;
}

}  // namespace

OutlineGroup::OutlineGroup(std::string name, const PieceViewOptions& options)
    : OutlinedPiece(std::move(name)), srcType_(options.type) {
    PictureSource source;
    if (pasterIsMachine(this->name())) {
        const MachinePicture picture = createMachine(*this, this->name());
        require(picture.view, "there is no machine {}", this->name());
        // Set in this branch alone; the pinning queries below use a null machine_ to tell that
        // nothing can be pinned here.
        machine_ = picture.view;
        source = picture.source;
        setView(*machine_, source.filename);
    } else {
        const PasterPicture picture = createPaster(*this, this->name());
        source = picture.source;
        setView(picture.view, source.filename);
    }
    // Kept because makePinnedCopy() needs the size again for the copy's outline.
    wh_ = source.wh;
    if (!options.noOutline) setSelectedOutline(newOutlineImage(*this, wh_ * layout().IPAD_PRO));
    // Has to follow setView(), since the trace reads imagePath(). A piece on the exception list
    // goes without a polygon, and its whole box takes touches.
    if (!options.withOutPolygon && !catalogue().isPolygonException(source.key)) traceHitPolygon();
}

void OutlineGroup::removeSelf() {
    if (isRemoved()) return;
    // The stickers pinned to this machine are let go first, then this piece's own pin, while the
    // views involved still exist.
    clearPinnedObjects();
    release();
    OutlinedPiece::removeSelf();
}

void OutlineGroup::onRemove() {
    if (calibrateLine_) calibrateLine_->removeSelf();
    // May run after removeSelf() has released already; the target handle is empty by then, so the
    // machine is not told twice.
    release();
}

void OutlineGroup::setOutlineVisible(bool isVisible) {
    OutlinedPiece::setOutlineVisible(isVisible);
    if (pinnedOutline_) pinnedOutline_->setVisible(isVisible);
}

void OutlineGroup::scaleOutline() {
    if (!selectedOutline()) return;
    // The base call comes first because the copy's outline takes over the scale that it sets.
    OutlinedPiece::scaleOutline();
    rescalePinnedCopy();
}

void OutlineGroup::flipScale(double x, double y) {
    scale(x, y);
    rescalePinnedCopy();
}

void OutlineGroup::updateCalibrateLine(bool isVisible, Group* parent) {
    if (!wantsCalibrateLine_) return;
    if (!calibrateLine_) calibrateLine_ = addCalibrateLine(parent ? *parent : stage());
    // Moves an existing line to the given parent, before the bounds are compared below.
    if (parent) parent->insert(*calibrateLine_);
    if (!calibrateLine_) return;
    // Brings the line's yMin to the picture's yMax: at 40 and 120 it moves by 80.
    calibrateLine_->translate({0, view().contentBounds().yMax - calibrateLine_->contentBounds().yMin});
    calibrateLine_->setVisible(isVisible);
}

void OutlineGroup::updatePinnedAgent(bool isPinned, Group* part, MachineView* machine) {
    if (isPinned && part) {
        pinTo(*part, machine);
    } else {
        // A pin request without a part ends here too.
        release();
    }
}

void OutlineGroup::pinTo(Group& part, MachineView* machine) {
    // When the sticker passes from one machine to another, the former one must drop it, or both
    // would list it.
    if (pinnedTarget_ && pinnedTarget_.get() != machine) pinnedTarget_->removePinnedObject(*this);
    pinnedTarget_ = machine;
    if (!pinnedCopy_) makePinnedCopy(part);
    // Inserted before it is placed, as position, rotation and scale below are all relative to this
    // part. An existing copy is reused and simply changes parents.
    part.insert(*pinnedCopy_);
    pinnedCopy_->setPosition(part.contentToLocal(localToContent()));
    // A sticker at 90 degrees in the world on a part at 30 gets 60, and so looks unturned.
    pinnedCopy_->setRotation(getWorldRotation(*this) - getWorldRotation(part));
    rescalePinnedCopy();
    showCopy(true);
}

void OutlineGroup::release() {
    if (pinnedTarget_) pinnedTarget_->removePinnedObject(*this);
    pinnedTarget_.reset();
    if (pinnedCopy_) pinnedCopy_->removeSelf();
    // The sticker was hidden while its copy stood in for it.
    setVisible(true);
}

void OutlineGroup::makePinnedCopy(Group& part) {
    Group& copy = part.add<Group>();
    pinnedCopy_ = copy;
    if (selectedOutline()) {
        // Added ahead of the picture so that it lies behind it. Its scale is set later, by
        // rescalePinnedCopy().
        pinnedOutline_ = newOutlineImage(copy, wh_ * layout().IPAD_PRO);
        pinnedOutline_->setVisible(selectedOutline()->isVisible());
    }
    if (srcType_ == LoadType::Save || srcType_ == LoadType::Temp) {
        createBlockThumb(copy, name());
    } else {
        createPaster(copy, name());
    }
    // The sticker takes the drag as if it had been touched itself, and the drop pins or releases it again.
    copy.touchSignal().connect(*this, [this](const TouchEvent& event) {
        if (event.phase != TouchPhase::Began) return dispatchTouch(event);
        // The sticker is shown before it gets the touch, so that the drag starts on a visible
        // piece.
        showCopy(false);
        const bool isTaken = dispatchTouch(event);
        // A refused touch brings no drop to pin the sticker again, so the swap is undone here.
        if (!isTaken) showCopy(true);
        return isTaken;
    });
}

void OutlineGroup::showCopy(bool isShown) {
    // Without a copy nothing changes; otherwise the sticker could be hidden with nothing in its
    // place.
    if (!pinnedCopy_) return;
    pinnedCopy_->setVisible(isShown);
    setVisible(!isShown);
}

void OutlineGroup::rescalePinnedCopy() {
    if (!pinnedCopy_) return;
    // Cancels the part's scale: a sticker at 0.6 under a parent at 2 gets 0.3. A parent scale of 0
    // gives no finite result, and the copy keeps its last scale.
    const Vec2 scale = getWorldScale(*this) / getParentScale(*pinnedCopy_);
    if (scale.isFinite()) pinnedCopy_->setScaleXY(scale);
    // pinnedOutline_ is made only when there is a selected outline, which is why that pointer is
    // not tested here.
    if (pinnedOutline_) pinnedOutline_->setScaleXY(selectedOutline()->scaleXY());
}

bool OutlineGroup::checkPinned(Piece& sticker) {
    return machine_ && machine_->checkPinned(sticker);
}

void OutlineGroup::clearPinnedObjects() {
    if (machine_) machine_->clearPinnedObjects();
}

std::vector<PinnedObject> OutlineGroup::getPinnedObjects() const {
    return machine_ ? machine_->getPinnedObjects() : std::vector<PinnedObject>();
}

}  // namespace dz
