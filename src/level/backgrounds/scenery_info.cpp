/*
 * Reads the settings text of scenery into named entries of keys and values, and derives a layer's
 * movement from its "bg" entry. Missing settings fall back on one another, so the order of reading
 * matters.
 */
#include "level/backgrounds/scenery_info.h"

#include <span>

#include "foundation/text/number_text.h"
#include "foundation/text/pattern.h"
#include "foundation/text/string_ext.h"

namespace dz {

SceneryInfo decodeCustomInfo(std::string_view text) {
    SceneryInfo info;
    for (const std::string& statement : string_ext::fastSplit(pattern::replace(text, "%s", ""), ';')) {
        const std::vector<std::string> fields = string_ext::fastSplit(statement, ',');
        if (fields.empty()) continue;
        // Assigning an empty entry drops the fields of an earlier one with the same name, so that
        // the two are not mixed.
        SceneryEntry& entry = info[fields.front()] = {};
        for (const std::string& field : std::span(fields).subspan(1)) {
            // The last '=' divides a field, and a field without one is ignored.
            const size_t equals = field.rfind('=');
            if (equals != std::string::npos) entry[field.substr(0, equals)] = field.substr(equals + 1);
        }
    }
    return info;
}

double numberIn(const SceneryEntry& entry, std::string_view key, double fallback) {
    const auto found = entry.find(key);
    return found == entry.end() ? fallback : toNumber(found->second).value_or(fallback);
}

SceneryConfig SceneryConfig::from(const SceneryInfo& info) {
    SceneryConfig config;
    const auto found = info.find("bg");
    if (found == info.end()) return config;

    const SceneryEntry& entry = found->second;
    config.speed1 = numberIn(entry, "speed1", config.speed1);
    config.direction = numberIn(entry, "direction", config.direction);
    config.speed2 = numberIn(entry, "speed2", config.speed2);
    // Upright movement falls back on speed2 and zoom on speedy. So "bg,speed2=0.3" gives 0.3 for
    // the three of them, while a layer without a "bg" entry keeps 0.1, 1 and 1.
    config.speedy = numberIn(entry, "speedy", config.speed2);
    config.scale = numberIn(entry, "scale", config.speedy);
    // The key's presence counts, whatever its value.
    config.hasRange = entry.contains("hasRange");
    return config;
}

}  // namespace dz
