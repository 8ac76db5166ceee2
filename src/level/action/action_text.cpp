/*
 * Parses statements written as a type followed by `key=value` fields, with commas between fields
 * and semicolons between statements. Whitespace goes first, then each outermost brace group is
 * swapped for a numbered placeholder, so that the splits cannot cut inside a group. `readEncoded`
 * puts the groups back into the values, where nested text stays unparsed for a later read.
 */
#include "level/action/action_text.h"

#include <algorithm>
#include <charconv>

#include "foundation/text/number_text.h"
#include "foundation/text/string_ext.h"

namespace dz::action_text {
namespace {

constexpr auto NONE = std::string_view::npos;

std::string without(std::string_view text, std::string_view unwanted) {
    std::string kept(text);
    std::erase_if(kept, [&](char c) { return unwanted.find(c) != NONE; });
    return kept;
}

/// Position of the brace that closes the one at `open`.
size_t closingBrace(std::string_view text, size_t open) {
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) return i;
    }
    return NONE;
}

Statement readEncoded(std::string_view text, const std::vector<std::string>& groups) {
    const std::vector<std::string> parts = string_ext::fastSplit(text, ',');
    if (parts.empty()) return {};

    Statement statement{.type = parts.front(), .properties = {}};
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::string& field = parts[i];
        // Splits at the last equals sign, so `a=b=c` has the key `a=b`. Signs inside a group are
        // hidden by its placeholder. A field without one is skipped.
        const size_t equals = field.rfind('=');
        if (equals == NONE) continue;
        statement.properties.emplace_back(field.substr(0, equals), decodeActionInfo(field.substr(equals + 1), groups));
    }
    return statement;
}

}  // namespace

// `move,to={1,2},by={3,4}` becomes `move,to={1},by={2}`, with `{1,2}` and `{3,4}` as the groups. A
// brace that is never closed is copied as plain text, and the scan goes on right after it.
Encoded encodeActionsInfo(std::string_view text) {
    Encoded encoded;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t close = text[i] == '{' ? closingBrace(text, i) : NONE;
        if (close == NONE) {
            encoded.text += text[i];
            continue;
        }
        encoded.groups.emplace_back(text.substr(i, close - i + 1));
        encoded.text += '{' + std::to_string(encoded.groups.size()) + '}';
        i = close;
    }
    return encoded;
}

// The first valid placeholder decides, and its group, braces included, is the whole result.
// Placeholders count from 1; a value with no number in range comes back unchanged.
std::string decodeActionInfo(std::string_view value, const std::vector<std::string>& groups) {
    const char* end = value.data() + value.size();
    for (size_t open = value.find('{'); open != NONE; open = value.find('{', open + 1)) {
        size_t number = 0;
        const auto [rest, error] = std::from_chars(value.data() + open + 1, end, number);
        const bool isPlaceholder = error == std::errc() && rest != end && *rest == '}';
        if (isPlaceholder && number >= 1 && number <= groups.size()) return groups[number - 1];
    }
    return std::string(value);
}

Statement readStatement(std::string_view text) {
    const Encoded encoded = encodeActionsInfo(withoutWhitespace(text));
    return readEncoded(encoded.text, encoded.groups);
}

std::vector<Statement> readStatements(std::string_view text) {
    const Encoded encoded = encodeActionsInfo(withoutWhitespace(text));
    std::vector<Statement> statements;
    // Groups are numbered across the whole list, so every statement is decoded against the same
    // set.
    for (const std::string& statement : string_ext::fastSplit(encoded.text, ';')) {
        statements.push_back(readEncoded(statement, encoded.groups));
    }
    return statements;
}

// With the key `loop`, `loop=2;move,x=1` yields `2` and leaves `move,x=1`. The list is untouched
// unless it starts with the key and has a semicolon.
std::optional<std::string> takePrefix(std::string& list, std::string_view key) {
    const std::string start = std::string(key) + '=';
    const size_t end = list.find(';');
    if (!list.starts_with(start) || end == NONE) return std::nullopt;

    std::string value = list.substr(start.size(), end - start.size());
    list.erase(0, end + 1);
    return value;
}

std::string withoutWhitespace(std::string_view text) {
    return without(text, " \t\n\v\f\r");
}

std::string withoutBraces(std::string_view text) {
    return without(text, "{}");
}

// Runs from the first opening to the last closing brace: `a{b{c}d}e` gives `b{c}d`. The result is
// a view, valid only as long as the caller's text.
std::optional<std::string_view> insideBraces(std::string_view text) {
    const size_t open = text.find('{');
    const size_t close = text.rfind('}');
    if (open == NONE || close == NONE || close < open) return std::nullopt;
    return text.substr(open + 1, close - open - 1);
}

// Nested lists are flattened, since all braces go before the split: `{1,{2,3}}` gives three items.
std::vector<std::string> listItems(std::string_view text) {
    return string_ext::fastSplit(withoutBraces(text), ',');
}

// `{a{b}}{c}` gives 2: groups side by side do not add up.
int nestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    for (const char c : text) {
        if (c == '{') deepest = std::max(deepest, ++depth);
        if (c == '}') --depth;
    }
    return deepest;
}

std::vector<std::optional<double>> decodeNumbers(std::string_view text) {
    std::vector<std::optional<double>> numbers;
    for (const std::string& item : listItems(text)) numbers.push_back(toNumber(item));
    return numbers;
}

}  // namespace dz::action_text
