/*
 * Converts a build log between JSON and typed steps. Each step is an array that starts with its
 * kind, and StepWriter puts the fields at the indexes from which the parse functions read them, so
 * both sides have to change together. Reading runs from the oldest step to the newest and collects
 * the names of the added pieces, because a later scale is checked against the limit of the piece
 * it refers to. Moves, scales and deletes that cannot be read become Unknown and keep their place.
 */
#include "bricks/building/operation_log.h"

#include "bricks/storage/stored_geometry.h"
#include "foundation/json/json.h"

namespace dz {
namespace {

using namespace operation;

/// A damaged Add still takes its id, or every later step would name the wrong piece.
Add parseAdd(const Json& step) {
    const std::string name = step[1].text();
    // An unusable type is derived from the name, an unusable scale becomes 1, 1 and an unusable
    // position 0, 0.
    return {.name = name,
            .blockType = parseBlockType(step[2].text()).value_or(getBlockType(name)),
            .scale = readScale(step[3], step[4], largestScaleOf(name)).value_or(Vec2{1, 1}),
            .position = readPosition(step[5], step[6]).value_or(Vec2{})};
}

Order parseOrder(const Json& step) {
    Order order{.id = step[1].integer()};
    for (size_t i = 2; i < step.size(); ++i) {
        // Entries that are not integers are dropped, and the rest keep their order.
        if (const auto id = step[i].asInteger()) order.ids.push_back(*id);
    }
    return order;
}

/// `names` are those of the pieces added so far, by their ids.
Operation parseOperation(const Json& step, const std::vector<std::string>& names) {
    const std::string kind = step[0].text();
    if (kind == "add") return parseAdd(step);
    if (kind == "order") return parseOrder(step);
    if (const auto id = step[1].asInteger()) {
        if (kind == "delete") return Delete{*id};
        if (const auto position = readPosition(step[2], step[3]); position && kind == "move")
            return Move{*id, *position};
        // After two adds only ids 0 and 1 have a name; any other id gets an empty one, where
        // indexing would read past the list.
        const std::string_view name = *id >= 0 && *id < std::ssize(names) ? std::string_view(names[*id]) : "";
        if (const auto scale = readScale(step[2], step[3], largestScaleOf(name)); scale && kind == "scale")
            return Scale{*id, *scale};
    }
    // Also reached by a known kind whose id, position or scale does not parse.
    return Unknown{step.dump()};
}

struct StepWriter {
    Json operator()(const Add& add) const {
        return Json::array(
            {"add", add.name, blockTypeName(add.blockType), add.scale.x, add.scale.y, add.position.x, add.position.y});
    }
    Json operator()(const Move& move) const { return Json::array({"move", move.id, move.position.x, move.position.y}); }
    Json operator()(const Scale& scale) const { return Json::array({"scale", scale.id, scale.scale.x, scale.scale.y}); }
    Json operator()(const Order& order) const {
        Json step = Json::array({"order", order.id});
        for (const int id : order.ids) step.push(id);
        return step;
    }
    Json operator()(const Delete& removal) const { return Json::array({"delete", removal.id}); }
    Json operator()(const Unknown& unknown) const { return parseJson(unknown.json).value_or(Json()); }
};

}  // namespace

std::optional<OperationLog> parseOperationLog(const Json& json) {
    if (!json["data"].isArray()) return std::nullopt;
    OperationLog log;
    log.version = json["version"].text(log.version);
    log.bounds = readBounds(json["bounds"]);
    std::vector<std::string> names;
    for (const Json& step : json["data"].items()) {
        log.data.push_back(parseOperation(step, names));
        // Only an Add appends a name, so a name's index equals the id of its piece.
        if (const auto* add = std::get_if<Add>(&log.data.back())) names.push_back(add->name);
    }
    return log;
}

Json toJson(const OperationLog& log) {
    Json steps = Json::array();
    for (const Operation& step : log.data) steps.push(std::visit(StepWriter(), step));
    Json json = Json::object({{"version", log.version}, {"data", std::move(steps)}});
    if (log.bounds) json.set("bounds", toJson(*log.bounds));
    return json;
}

}  // namespace dz
