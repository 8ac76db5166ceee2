/*
 * Reads an object's lists without running them and gathers a line for each fault. `check` takes
 * one trigger key at a time, strips whitespace and the prefix, and hands the rest to `checkList`,
 * which calls itself for lists held in properties.
 */
#include "level/trigger/list_check.h"

#include "level/action/action_registry.h"
#include "level/action/action_text.h"
#include "level/trigger/parser.h"

namespace dz {

std::vector<std::string> ListCheck::check(const CustomInfo& info) {
    std::vector<std::string> faults;
    for (const auto& [key, text] : info) {
        // The parser skips empty lists too, before it looks at the key, so an unknown key without
        // a list is no fault.
        if (text.empty()) continue;
        const std::optional<std::string_view> prefix = triggerPrefix(key);
        if (!prefix) {
            faults.push_back(fmt::format("{}: no trigger has that name", key));
            continue;
        }
        std::string list = action_text::withoutWhitespace(text);
        if (!prefix->empty()) action_text::takePrefix(list, *prefix);
        checkList(list, key, faults);
    }
    return faults;
}

void ListCheck::checkList(std::string_view list, const std::string& where, std::vector<std::string>& faults) {
    for (const action_text::Statement& statement : action_text::readStatements(list)) {
        if (statement.isComment()) continue;
        const std::optional<ActionSchema>& known = schema(statement.type);
        if (!known) {
            faults.push_back(fmt::format("{}: no action is called \"{}\"", where, statement.type));
            continue;
        }
        for (const auto& [key, value] : statement.properties) {
            if (!known->takesAnyKey && !known->keys.contains(key) && !known->lists.contains(key)) {
                faults.push_back(fmt::format("{}: {} has no property \"{}\"", where, statement.type, key));
            }
            if (statement.type == "script" && key == "name" && !registry_.hasScript(value)) {
                faults.push_back(fmt::format("{}: no script is called \"{}\"", where, value));
            }
            const auto inside = action_text::insideBraces(value);
            if (known->flatLists.contains(key) && inside && inside->find('{') != std::string_view::npos) {
                faults.push_back(fmt::format("{}: {} loses every brace of its {}, which cannot hold a list of its own",
                                             where, statement.type, key));
            }
            // The place grows with each level: a list in property `k` of an action `t` under
            // "onTouch" is reported as "onTouch > t.k".
            if (known->lists.contains(key) && inside && value.starts_with('{')) {
                checkList(*inside, fmt::format("{} > {}.{}", where, statement.type, key), faults);
            }
        }
    }
}

const std::optional<ActionSchema>& ListCheck::schema(const std::string& type) {
    // An unknown type is cached as well, as an empty optional, so the registry is asked once per
    // type. The cache must keep its entries in place, as a map does, because `checkList` holds a
    // reference to one while nested lists add more.
    if (const auto found = schemas_.find(type); found != schemas_.end()) return found->second;
    return schemas_.emplace(type, registry_.schema(type, ctx_)).first->second;
}

}  // namespace dz
