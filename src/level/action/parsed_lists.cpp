#include "level/action/parsed_lists.h"

#include "level/context/root_context.h"

namespace dz {
namespace {

/// What a level's texts come nowhere near. Past it, lists are read at every run rather than kept without bound.
constexpr size_t MOST_KEPT = 20'000;

}  // namespace

ParsedLists::List ParsedLists::get(const std::string& text) {
    if (const auto found = lists_.find(text); found != lists_.end()) return found->second;
    List list = std::make_shared<const std::vector<action_text::Statement>>(action_text::readStatements(text));
    if (lists_.size() < MOST_KEPT) lists_.emplace(text, list);
    return list;
}

ParsedLists::List ParsedLists::readAll(const std::string& text) {
    const bool isNew = !lists_.contains(text);
    List list = get(text);
    if (!isNew) return list;
    for (const action_text::Statement& statement : *list) {
        for (const auto& [key, value] : statement.properties) {
            if (const auto inside = action_text::insideBraces(value); inside && value.starts_with('{')) {
                readAll(std::string(*inside));
            }
        }
    }
    return list;
}

ParsedLists& parsedLists(LevelContext& ctx) {
    return ctx.root().ensure<ParsedLists>();
}

}  // namespace dz
