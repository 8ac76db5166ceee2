#include "config/language_helper.h"

#include <algorithm>
#include <cctype>

#include "config/platform.h"
#include "engine/engine.h"

namespace dz::language_helper {
namespace {

/// Drops script and region from an interface language such as "zh_Hans_CN"; only Chinese keeps its script.
std::string simplified(std::string code) {
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string language = code.substr(0, code.find('_'));
    if (language != "zh") return language;
    return code.starts_with("zh_hans") ? "zh_hans" : "zh_hant";
}

}  // namespace

std::string getCurrent() {
    std::string code = engine().device().language;
    std::ranges::replace(code, '-', '_');
    return pf().isIos() || pf().isSimulator() ? simplified(std::move(code)) : code;
}

std::string translate(TextTable table) {
    for (const std::string& code : {getCurrent(), std::string("default"), std::string("en")}) {
        const auto found = std::ranges::find(table, code, &Translation::code);
        if (found != table.end()) return std::string(found->text);
    }
    return {};
}

}  // namespace dz::language_helper
