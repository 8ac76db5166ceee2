#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The action-list language: `type,key=value,key={nested;list};type,...`. White space means nothing, and a brace
/// group shields the separators inside it.
namespace dz::action_text {

/// One statement as written: nothing is converted or looked up yet.
struct Statement {
    std::string type;
    std::vector<std::pair<std::string, std::string>> properties;

    bool isComment() const { return type.starts_with("//"); }
};

/// A text whose outermost brace groups are replaced by "{1}", "{2}" and so on.
struct Encoded {
    std::string text;
    std::vector<std::string> groups;
};

Encoded encodeActionsInfo(std::string_view text);
/// The group that `value` holds a placeholder of, braces included; any other value as it is.
std::string decodeActionInfo(std::string_view value, const std::vector<std::string>& groups);

/// Reads the whole text as one statement: a ";" does not end it.
Statement readStatement(std::string_view text);
/// Reads a list. Comments are among the result, since only level files may have them.
std::vector<Statement> readStatements(std::string_view text);

/// Takes a leading "<key>=<value>;" off a list without white space and returns the value.
std::optional<std::string> takePrefix(std::string& list, std::string_view key);

std::string withoutWhitespace(std::string_view text);
std::string withoutBraces(std::string_view text);
/// What lies between the first "{" and the last "}".
std::optional<std::string_view> insideBraces(std::string_view text);
/// The items of a list value such as "{a,b,c}"; the braces are optional.
std::vector<std::string> listItems(std::string_view text);

/// How deep its brace groups go: 0 without any.
int nestingDepth(std::string_view text);

/// The items of a list value as numbers; an item that is none leaves its place empty.
std::vector<std::optional<double>> decodeNumbers(std::string_view text);

}  // namespace dz::action_text
