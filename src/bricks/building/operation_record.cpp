/*
 * Appends the steps of a running build to a log. A logged piece carries the id of its add, taken
 * from a counter that moves in step with the adds, so writing an add and handing out the number
 * belong together. For loaded pieces setData comes first: it sets the baselines that record
 * compares with, and either ties the pieces to a stored log or starts a new one. After that,
 * record and recordPositions only append.
 */
#include "bricks/building/operation_record.h"

#include "bricks/views/piece.h"

namespace dz {
namespace {

/// Marks a piece whose deletion is in the log.
struct LoggedAsDeleted {};

/// The log's last Order, trimmed in place of the pieces deleted after it. Null when there is none.
const operation::Order* finalOrder(std::vector<Operation>& steps) {
    const auto isOrder = [](const Operation& step) { return std::holds_alternative<operation::Order>(step); };
    const auto last = std::find_if(steps.rbegin(), steps.rend(), isOrder);
    if (last == steps.rend()) return nullptr;
    auto& order = std::get<operation::Order>(*last);
    // base() is the step right after the last Order, so the loop sees just the later steps. An
    // Order of 0, 1, 2 followed by a delete of 1 becomes 0, 2.
    for (auto later = last.base(); later != steps.end(); ++later) {
        const auto* removal = std::get_if<operation::Delete>(&*later);
        const auto listed = removal ? std::ranges::find(order.ids, removal->id) : order.ids.end();
        if (listed != order.ids.end()) order.ids.erase(listed);
    }
    return &order;
}

}  // namespace

Vec2 OperationRecord::getObjectScale(const Piece& piece) {
    return piece.isBlock() ? Vec2{1, 1} : piece.scaleXY();
}

void OperationRecord::record(Piece& piece, OperationKind kind) {
    if (!piece.operationId) {
        // A deleted piece has lost its id and bears the mark, so neither a late add nor another
        // kind of step gets through.
        if (kind == OperationKind::Add && !piece.has<LoggedAsDeleted>()) add(piece);
        return;
    }
    const int id = *piece.operationId;
    switch (kind) {
        case OperationKind::Add: break;
        case OperationKind::Move:
            if (piece.position() != piece.operationMove.position)
                log_.data.push_back(operation::Move{id, piece.position()});
            break;
        case OperationKind::Scale:
            if (piece.scaleXY() != piece.operationMove.scale)
                log_.data.push_back(operation::Scale{id, getObjectScale(piece)});
            // Or flipping a piece back would look like no change, and be missing from the replay.
            piece.operationMove.scale = piece.scaleXY();
            break;
        case OperationKind::Order: recordOrder(piece); break;
        case OperationKind::Delete:
            log_.data.push_back(operation::Delete{id});
            piece.operationId.reset();
            piece.ensure<LoggedAsDeleted>();
            break;
    }
}

void OperationRecord::recordPositions(const Group& group) {
    for (const Piece* piece : piecesOf(group)) {
        if (piece->operationId) log_.data.push_back(operation::Move{*piece->operationId, piece->position()});
    }
}

void OperationRecord::setData(std::optional<OperationLog> stored, const Group& group) {
    const std::vector<Piece*> pieces = piecesOf(group);
    for (Piece* piece : pieces) piece->operationMove = {piece->position(), piece->scaleXY(), group.indexOf(*piece)};

    const operation::Order* order = stored ? finalOrder(stored->data) : nullptr;
    // The number of pieces decides the match. The pairing by index relies on the loaded pieces
    // standing back to front as in the Order.
    if (order && order->ids.size() == pieces.size()) {
        for (size_t i = 0; i < pieces.size(); ++i) pieces[i]->operationId = order->ids[i];
        log_ = {.version = stored->version, .data = std::move(stored->data)};
        // Counting all adds, those of deleted pieces included, keeps old ids from being given
        // again: three adds and one delete make the next id 3.
        id_ = static_cast<int>(std::ranges::count_if(
            log_.data, [](const Operation& step) { return std::holds_alternative<operation::Add>(step); }));
        return;
    }

    id_ = 0;
    log_.data.clear();
    // The new log ends with one Order over all pieces, attributed to the last of them.
    operation::Order all{.id = static_cast<int>(pieces.size()) - 1};
    for (Piece* piece : pieces) {
        all.ids.push_back(id_);
        add(*piece);
    }
    log_.data.push_back(std::move(all));
}

void OperationRecord::add(Piece& piece) {
    log_.data.push_back(operation::Add{piece.name(), piece.blockType, getObjectScale(piece), piece.position()});
    piece.operationId = id_++;
}

void OperationRecord::recordOrder(const Piece& piece) {
    if (!piece.parent()) return;
    operation::Order order{.id = *piece.operationId};
    for (const Piece* sibling : piecesOf(*piece.parent())) {
        // A sibling without an id, such as one logged as deleted, is left out.
        if (sibling->operationId) order.ids.push_back(*sibling->operationId);
    }
    log_.data.push_back(std::move(order));
}

}  // namespace dz
