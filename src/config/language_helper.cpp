#include "config/language_helper.h"

#include <algorithm>
#include <cctype>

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

}  // namespace

std::string getCurrent() {
    std::string code = engine().device().language;
    std::ranges::replace(code, '-', '_');
    const bool isInterfaceLanguage = pf().isIos() || pf().isSimulator();
    // A desktop's "zh-Hans" must find the tables' "zh_hans".
    if (isInterfaceLanguage || pf().isDesktop()) {
        std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::tolower(c); });
    }
    return isInterfaceLanguage ? simplified(code) : code;
}

std::string translate(TextTable table) {
    for (const std::string& code : {getCurrent(), std::string("default"), std::string("en")}) {
        const auto found = std::ranges::find(table, code, &Translation::code);
        if (found != table.end()) return std::string(found->text);
    }
    return {};
}

}  // namespace dz::language_helper
