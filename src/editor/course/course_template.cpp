/*
 * Loads a saved vehicle as faint ghosts and keeps a slot for each, with a steady outline and a
 * hidden blinking one. The slots are then grouped by piece name and sorted into building order,
 * which decides the slot that the next piece is made for. Toolbar cards and pieces hold pointers
 * to these classes and slots, so neither vector may grow or be reordered after construction.
 * During the build, findFit looks for a slot near a piece, setFitted records the result, and
 * showHint and cancelHint move the blinking outline to the page and back.
 */
#include "editor/course/course_template.h"

#include <algorithm>

#include "bricks/building/operation_record.h"
#include "bricks/catalogue/config.h"
#include "bricks/storage/data_loader.h"
#include "bricks/views/outlined_piece.h"
#include "bricks/views/piece_factory.h"
#include "config/app_config.h"
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/render/canvas.h"
#include "engine/render/effect.h"
#include "engine/render/renderer.h"
#include "graphics/shader.h"

namespace dz {
namespace {

constexpr double GHOST_ALPHA = 0.22;
constexpr Vec2 OUTLINE_MARGIN{64, 64};
constexpr double OUTLINE_PIXEL_SCALE = 0.5;
constexpr Color OUTLINE_COLOR{0.1, 0.3, 0.6, 0.5};
constexpr double HINT_WIDTH = 1.5;
constexpr Color HINT_ORANGE{1, 0.38, 0.11, 0.9};
constexpr Color HINT_GREEN = Color::rgb(0x1b9100, 0xaa / 255.0);
/// How far each edge of a piece may lie from its slot's, before the grid scale.
constexpr double BLOCK_TOLERANCE = 12, LOOSE_TOLERANCE = 48;

/// A picture of the ghost's shape, with room around it for an outline.
CanvasRef drawSilhouette(const Piece& ghost) {
    // The margin is added to the whole size: a ghost of 200 by 100 gets a canvas of 264 by 164.
    const CanvasRef canvas = Canvas::create(ghost.contentSize() + OUTLINE_MARGIN, OUTLINE_PIXEL_SCALE);
    Group& sheet = canvas->cache();
    if (ghost.isBlock()) {
        createMeshBlockThumb(sheet, ghost.name(), catalogue().cellSize(), {.withOutPolygon = true});
    } else if (catalogue().isSpecialScalablePaster(ghost.name())) {
        createPieceView(sheet, ghost.name(), {.noOutline = true}).scaleTo(OperationRecord::getObjectScale(ghost));
    } else {
        createBlockThumb(sheet, ghost.name()).setScaleXY(ghost.scaleXY());
    }
    canvas->invalidateCache();
    return canvas;
}

RectShape& addOutline(Group& parent, const CanvasRef& silhouette, const Piece& ghost) {
    auto& outline = parent.add<RectShape>(silhouette, silhouette->size());
    // Centring on the ghost's content spreads the margin evenly around it.
    outline.setPosition(ghost.contentBounds().center());
    return outline;
}

// Height outweighs sideways distance a thousandfold. A slot 200 from the left and 50 above the
// bottom ranks 20 + 5000 = 5020, and one 900 from the left and 40 up ranks 90 + 4000 = 4090, so it
// comes first.
double rankOf(const SlotClass& slots) {
    const Vec2 first = slots.slots.front()->ghost->position();
    return (first.x - layout().L) * 0.1 + (layout().B - first.y) * 100;
}

}  // namespace

CourseSlot* SlotClass::firstFree() const {
    const auto found = std::ranges::find(slots, false, &CourseSlot::isUsed);
    return found == slots.end() ? nullptr : *found;
}

// Differs from firstFree while a piece is in hand or lies away from the model: its slot is used
// but not fitted.
CourseSlot* SlotClass::firstUnfitted() const {
    const auto found = std::ranges::find(slots, false, &CourseSlot::isFitOK);
    return found == slots.end() ? nullptr : *found;
}

CourseTemplate::CourseTemplate(const SavedVehicle& model, Group& topGroup)
    : topGroup_(topGroup), outlines_(add<Group>()), hints_(add<Group>()) {
    ghosts_ = &loadVehicle(*this, model, LoadType::Course);
    // All slots are added before classify takes their addresses, since a growing vector would move
    // them.
    for (Piece* ghost : piecesOf(*ghosts_)) addSlot(*ghost);
    classify();
    // The hints blink only once the child has to be shown a slot.
    renderer().foresee(shader::filters::BLINKED_OUTLINE);
}

void CourseTemplate::addSlot(Piece& ghost) {
    const CanvasRef silhouette = drawSilhouette(ghost);
    addOutline(outlines_, silhouette, ghost)
        .setEffect(shader::filters::OUTLINE)
        ->set("x", 1)
        .set("y", 1)
        .set("color", OUTLINE_COLOR);

    RectShape& hint = addOutline(hints_, silhouette, ghost);
    hint.setName("slot-hint");
    hint.setAlpha(0);
    hint.setEffect(shader::filters::BLINKED_OUTLINE)
        ->set("outlineWidth", HINT_WIDTH * layout().RW / layout().W)
        .set("color1", HINT_ORANGE)
        .set("color2", HINT_GREEN);

    // The piece that is pulled out for the slot needs the outline of its picture, which would hold up that frame.
    if (!ghost.isBlock() && !ghost.imagePath().empty()) OutlinedPiece::prepareHitPolygon(ghost.imagePath());
    ghost.setAlpha(GHOST_ALPHA);
    // Goes through setFitted rather than relying on the flag's default, because that also lifts a
    // sticker's ghost into the top group.
    setFitted(slots_.emplace_back(CourseSlot{&ghost, &hint}), false);
}

// From (100, 300), a slot at (160, 280) is more beside than above, so the left one is first. One
// at (80, 200) is more above, so the lower one is first although it lies further right. At equal
// distances height decides.
bool CourseTemplate::isBuiltBefore(Vec2 a, Vec2 b) {
    if (std::abs(a.y - b.y) >= std::abs(a.x - b.x)) return a.y > b.y;
    return a.x < b.x;
}

void CourseTemplate::classify() {
    for (CourseSlot& slot : slots_) {
        auto found = std::ranges::find(classes_, slot.ghost->name(), &SlotClass::name);
        if (found == classes_.end()) found = classes_.insert(found, {slot.ghost->name(), {}});

        // An insertion sort, which is safe with any comparison.
        std::vector<CourseSlot*>& sorted = found->slots;
        // Starts at the end and steps back past slots that are built later. A slot at the same
        // position as another stays behind it.
        auto place = sorted.end();
        while (place != sorted.begin() && isBuiltBefore(slot.ghost->position(), place[-1]->ghost->position())) --place;
        sorted.insert(place, &slot);
    }
    // Has to follow the loop, as the rank is read from the first slot of each sorted class.
    std::ranges::stable_sort(classes_, {}, rankOf);
}

bool CourseTemplate::isAllFitted() const {
    return std::ranges::all_of(slots_, &CourseSlot::isFitOK);
}

CourseSlot* CourseTemplate::findFit(const SlotClass& slots, const Piece& piece) {
    const double tolerance = (piece.isBlock() ? BLOCK_TOLERANCE : LOOSE_TOLERANCE) * appConfig().game.gridScale;
    const Rect own = piece.contentBounds();
    // All four edges must be near, which tests size as well as place. At grid scale 1, a brick 8
    // units off fits and one 15 off does not; a wheel 300 wide on a ghost 200 wide is 50 off at
    // both sides, beyond 48, even when centred.
    const auto found = std::ranges::find_if(slots.slots, [&](const CourseSlot* slot) {
        const Rect box = slot->ghost->contentBounds();
        return std::max({std::abs(box.xMin - own.xMin), std::abs(box.yMin - own.yMin), std::abs(box.xMax - own.xMax),
                         std::abs(box.yMax - own.yMax)}) <= tolerance;
    });
    return found == slots.slots.end() ? nullptr : *found;
}

void CourseTemplate::setFitted(CourseSlot& slot, bool isFitted) {
    slot.isFitOK = isFitted;
    // The ghost of a filled sticker slot goes back among the others, below the vehicle, and
    // returns to the top group when the slot is vacated.
    if (slot.ghost->isPaster()) (isFitted ? *ghosts_ : topGroup_).insert(*slot.ghost);
}

void CourseTemplate::showHint(CourseSlot& slot, Group& page) {
    slot.dashedLine->setAlpha(1);
    // This moves the outline itself, not a copy, so it stays in the page until cancelHint is
    // called for the same slot.
    page.insert(*slot.dashedLine);
}

void CourseTemplate::cancelHint(CourseSlot& slot) {
    slot.dashedLine->setAlpha(0);
    hints_.insert(*slot.dashedLine);
}

void CourseTemplate::restoreTextures() {
    for (const CourseSlot& slot : slots_) {
        // The steady outline was made from the same canvas, so this covers both.
        slot.dashedLine->texture()->asCanvas()->invalidateCache();
        slot.ghost->onSystemResume();
    }
}

}  // namespace dz
