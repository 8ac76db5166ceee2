/*
 * Works out the device's language code and picks the table text that suits it. Codes are brought
 * to one spelling, then compared whole, then by language alone. translate() runs that comparison
 * through closest() for the current code, and again for the fallback codes while no row fits.
 */
#include "config/language_helper.h"

#include <algorithm>
#include <cctype>
#include <ranges>
#include <vector>

#include "config/platform.h"
#include "engine/engine.h"

namespace dz::language_helper {
namespace {

/// Drops script and region from an interface language such as "zh_hans_cn"; only Chinese keeps its script.
std::string simplified(const std::string& code) {
    const std::string language = code.substr(0, code.find('_'));
    if (language != "zh") return language;
    return code.starts_with("zh_hans") ? "zh_hans" : "zh_hant";
}

// The pieces are views into `text`, so the caller's string must outlive them. An empty text gives
// no pieces.
std::vector<std::string_view> pieces(std::string_view text, char separator) {
    std::vector<std::string_view> found;
    for (const auto piece : std::views::split(text, separator)) found.emplace_back(piece.begin(), piece.end());
    return found;
}

std::string spelledAsInTables(std::string_view code) {
    std::string spelled(code);
    std::ranges::replace(spelled, '-', '_');
    std::ranges::transform(spelled, spelled.begin(), [](unsigned char c) { return std::tolower(c); });
    return spelled;
}

}  // namespace

std::string getCurrent() {
    const std::string& language = engine().device().language;
    const bool isInterfaceLanguage = pf().isIos() || pf().isSimulator();
    // A desktop's "zh-Hans" must find the tables' "zh_hans".
    if (isInterfaceLanguage || pf().isDesktop()) {
        const std::string code = spelledAsInTables(language);
        // On iOS "zh-Hans-CN" ends as "zh_hans", while a desktop keeps "zh_hans_cn".
        return isInterfaceLanguage ? simplified(code) : code;
    }
    // Case is kept here, so "zh-Hans" becomes "zh_Hans"; matchOf ignores that difference.
    std::string code = language;
    std::ranges::replace(code, '-', '_');
    return code;
}

std::string languageOf(std::string_view code) {
    const std::string spelled = spelledAsInTables(code);
    const std::vector<std::string_view> parts = pieces(spelled, '_');
    if (parts.empty() || parts[0] != "zh") return parts.empty() ? "" : std::string(parts[0]);
    const auto names = [&parts](std::string_view part) { return std::ranges::count(parts, part) > 0; };
    // A named script outranks the region: "zh-Hans-HK" gives "zh_hans".
    if (names("hans")) return "zh_hans";
    return names("hant") || names("tw") || names("hk") || names("mo") ? "zh_hant" : "zh_hans";
}

Match matchOf(std::string_view rowCodes, std::string_view code) {
    if (code.empty()) return Match::None;
    const std::string spelled = spelledAsInTables(code), language = languageOf(code);
    Match best = Match::None;
    for (const std::string_view row : pieces(rowCodes, ' ')) {
        if (spelledAsInTables(row) == spelled) return Match::SameCode;
        // The search goes on, since a later code may match exactly: for "zh-HK" the row "zh_tw
        // zh_hk" ends as SameCode.
        if (languageOf(row) == language) best = Match::SameLanguage;
    }
    return best;
}

std::string translate(TextTable table) {
    // "default" is tried before "en", so it wins in a table that has both.
    for (const std::string& code : {getCurrent(), std::string("default"), std::string("en")}) {
        if (const Translation* found = closest(table, code, &Translation::code)) return std::string(found->text);
    }
    return {};
}

}  // namespace dz::language_helper
