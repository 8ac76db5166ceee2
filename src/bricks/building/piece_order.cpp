/*
 * Keeps the children of a build group in drawing order, back to front. Each child is given a
 * class, and sorting by class leaves the order inside a class alone, while blocks can also be
 * ordered among themselves by row. checkOrder raises a piece before it sorts, which brings the
 * piece forward within its class only, and updates the pins last, because they depend on the final
 * order.
 */
#include "bricks/building/piece_order.h"

#include <ranges>

#include "bricks/attachments/train_attachment_manager.h"
#include "bricks/catalogue/config.h"
#include "bricks/views/baffle_group.h"

namespace dz {
namespace {

// The values run from back to front, as sortIntoClasses uses them as sort keys; a new class has to
// go in at its depth.
enum class OrderClass {
    None,
    BackMachine,
    Block,
    Decoline,
    MiddleMachine,
    LowerBaffle,
    Wheel,
    UpperBaffle,
    TopMachine,
    Sticker,
};

OrderClass machineClass(std::string_view name) {
    const MachineDefinition* machine = attachmentTable().machineOf(name);
    if (!machine) return OrderClass::None;
    if (machine->layerState == LayerState::Top) return OrderClass::TopMachine;
    return machine->layerState == LayerState::Middle ? OrderClass::MiddleMachine : OrderClass::BackMachine;
}

OrderClass classOf(DisplayObject& child) {
    // Each layer is sorted by its own type, so one can lie behind the wheels and another in front
    // of them.
    if (const auto* layer = child.as<BaffleLayer>()) {
        return layer->orderType() == OrderType::Top ? OrderClass::UpperBaffle : OrderClass::LowerBaffle;
    }
    const auto* piece = child.as<Piece>();
    if (!piece) return OrderClass::None;
    if (piece->isBlock()) return OrderClass::Block;
    if (piece->isWheel()) return OrderClass::Wheel;
    if (pasterIsMachine(piece->name())) return machineClass(piece->name());
    if (child.as<BaffleGroup>()) return OrderClass::LowerBaffle;
    return catalogue().pasterIsDecoline(piece->name()) ? OrderClass::Decoline : OrderClass::Sticker;
}

/// Makes `order`, which holds every child once, the order of the group.
void arrange(Group& group, const std::vector<DisplayObject*>& order) {
    // Positions below i are already right and stay so, since each insert takes a child from
    // further on. From A, B, C to C, A, B takes one insert.
    for (int i = 0; i < group.numChildren(); ++i) {
        if (&group.child(i) != order[i]) group.insert(i, *order[i]);
    }
}

Piece* pieceUnder(const std::vector<Piece*>& pieces, Piece& sticker) {
    // Goes from the front, so the topmost piece that holds the sticker is the answer.
    for (Piece* piece : std::views::reverse(pieces)) {
        if (piece != &sticker && piece->checkPinned(sticker)) return piece;
    }
    return nullptr;
}

}  // namespace

void raisePiece(Piece& piece) {
    if (auto* baffle = piece.as<BaffleGroup>(); baffle && piece.parent()) {
        baffle->insertTo(*piece.parent());
    } else {
        piece.toFront();
    }
}

void sortIntoClasses(Group& group) {
    std::multimap<OrderClass, DisplayObject*> classes;
    // A multimap keeps equal keys in insertion order, so children of one class keep theirs.
    for (DisplayObject& child : group.children()) classes.emplace(classOf(child), &child);
    const auto sorted = std::views::values(classes);
    arrange(group, {sorted.begin(), sorted.end()});
}

void sortBlocks(Group& group) {
    std::vector<Piece*> blocks = piecesOf(group);
    std::erase_if(blocks, [](const Piece* piece) { return !piece->isBlock(); });
    // Snapping leaves rounding errors in y, which must not reorder the blocks of one row.
    std::ranges::stable_sort(blocks, std::greater(), [](const Piece* block) { return std::llround(block->y() * 16); });

    // Only the places held by blocks are refilled, from the lowest row up, so higher blocks come
    // to the front and other children keep their index.
    std::vector<DisplayObject*> order;
    auto nextBlock = blocks.begin();
    for (DisplayObject& child : group.children())
        order.push_back(classOf(child) == OrderClass::Block ? *nextBlock++ : &child);
    arrange(group, order);
}

bool checkPinned(const Group& group, Piece& sticker) {
    return pieceUnder(piecesOf(group), sticker) != nullptr;
}

void updatePins(const Group& group) {
    const std::vector<Piece*> pieces = piecesOf(group);
    for (Piece* sticker : pieces) {
        if (classOf(*sticker) != OrderClass::Sticker || !catalogue().isPinnedPaster(sticker->name())) continue;
        const Piece* carrier = pieceUnder(pieces, *sticker);
        // This only lets go: a sticker on a machine is left as it is.
        if (!carrier || !pasterIsMachine(carrier->name())) sticker->updatePinnedAgent(false);
    }
}

void checkOrder(Piece& piece, Group& group) {
    raisePiece(piece);
    sortIntoClasses(group);
    updatePins(group);
}

}  // namespace dz
