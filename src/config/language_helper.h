#pragma once

#include <span>
#include <string>
#include <string_view>

namespace dz {

struct Translation {
    std::string_view code;
    std::string_view text;
};

/// One text in several languages. It has an entry for "default" or for "en", which serves every language not listed.
using TextTable = std::span<const Translation>;

namespace language_helper {

/// The code of the device's language as it is now: "en", "zh_hans" and so on.
std::string getCurrent();

/// A language code's language alone, in the tables' spelling: "de" for "de-AT". Chinese keeps its script, "zh_hans"
/// or "zh_hant", which a code without one takes from its region: Taiwan, Hong Kong and Macau write the traditional.
std::string languageOf(std::string_view code);

enum class Match { None, SameLanguage, SameCode };

/// How a table's row serves the language `code`. The row lists one or more codes, separated by spaces. Neither case
/// nor "-" against "_" counts, so that an Android "zh_Hans" is a table's "zh_hans".
Match matchOf(std::string_view rowCodes, std::string_view code);

/// The row for `code`, else the first row of its language, so that a table's "de_de" serves "de" and "de_AT"; null
/// when none is of that language. `codes` names a row's codes, as `matchOf` reads them.
template <class Row>
const Row* closest(std::span<const Row> rows, std::string_view code, std::string_view Row::*codes) {
    const Row* sameLanguage = nullptr;
    for (const Row& row : rows) {
        const Match match = matchOf(row.*codes, code);
        if (match == Match::SameCode) return &row;
        if (match == Match::SameLanguage && !sameLanguage) sameLanguage = &row;
    }
    return sameLanguage;
}

/// The table's text for the current language, as `closest` finds it, else its fallback.
std::string translate(TextTable table);

}  // namespace language_helper
}  // namespace dz
