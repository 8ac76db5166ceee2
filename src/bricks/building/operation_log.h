#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "bricks/catalogue/brick_name.h"
#include "engine/core/rect.h"

namespace dz {

class Json;

/// The steps of a build. Pieces are numbered from 0 in the order of their Add.
namespace operation {

struct Add {
    std::string name;
    BlockType blockType = BlockType::Block;
    Vec2 scale{1, 1};
    Vec2 position;

    bool operator==(const Add&) const = default;
};

struct Move {
    int id = 0;
    Vec2 position;

    bool operator==(const Move&) const = default;
};

struct Scale {
    int id = 0;
    Vec2 scale;

    bool operator==(const Scale&) const = default;
};

struct Order {
    int id = 0;            ///< The piece whose drop changed the order.
    std::vector<int> ids;  ///< All pieces, back to front.

    bool operator==(const Order&) const = default;
};

struct Delete {
    int id = 0;

    bool operator==(const Delete&) const = default;
};

/// A stored step that this version does not understand. It does nothing, and is written back as it was read.
struct Unknown {
    std::string json;

    bool operator==(const Unknown&) const = default;
};

}  // namespace operation

using Operation = std::variant<operation::Add, operation::Move, operation::Scale, operation::Order, operation::Delete,
                               operation::Unknown>;

/// The content of a vehicle's record.json: how it was built, oldest step first.
struct OperationLog {
    std::string version = "2.0";  ///< "1.0" marks the logs of the older, coarser grid.
    std::vector<Operation> data;
    std::optional<Rect> bounds;  ///< Of the finished vehicle.
};

/// Nothing unless the value is an object with a `data` list.
std::optional<OperationLog> parseOperationLog(const Json& json);
Json toJson(const OperationLog& log);

}  // namespace dz
