#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "level/action/action_text.h"

namespace dz {

class LevelContext;

/// The action lists of the levels under one root context, each read once: those that a level's objects carry and every
/// braced list within them as the level is brought to life, any other at its first run. Reading is all that is kept:
/// variables are looked up when the actions are made, at every run. The root owns it, and it ends with the levels.
class ParsedLists {
public:
    using List = std::shared_ptr<const std::vector<action_text::Statement>>;

    /// The statements of a list without white space, read now unless they were read before.
    List get(const std::string& text);
    /// The same, and every braced value of its statements as a list of its own, however deep.
    List readAll(const std::string& text);

    size_t size() const { return lists_.size(); }
    void clear() { lists_.clear(); }

private:
    std::unordered_map<std::string, List> lists_;
};

/// The lists of the context's root.
ParsedLists& parsedLists(LevelContext& ctx);

}  // namespace dz
