/*
 * Cuts a text at its semicolons into key and value pairs, and looks settings up in the resulting
 * records, a part's before its skeleton's.
 */
#include "skeleton/data/custom_data.h"

#include "foundation/text/string_ext.h"

namespace dz {

CustomData CustomData::parse(std::string_view text) {
    const std::vector<std::string> items = string_ext::fastSplit(text, ';');
    CustomData record{.slotName = std::string(text), .name = items.empty() ? "" : items.front()};
    for (const std::string& item : items) {
        // The pair is the first two pieces that have exactly one "=" between them.
        const std::vector<std::string> pieces = string_ext::split(item, "=");
        // "a=b=c" stores b under a and drops c; "a==b" stores nothing. A key that comes again in a
        // later item overwrites the earlier value.
        for (size_t i = 0; i + 1 < pieces.size(); ++i) {
            if (pieces[i].empty() || pieces[i + 1].empty()) continue;
            record.values[pieces[i]] = pieces[i + 1];
            break;
        }
    }
    return record;
}

std::optional<std::string> CustomData::get(std::string_view key) const {
    const auto found = values.find(key);
    return found != values.end() ? std::optional(found->second) : std::nullopt;
}

std::vector<std::string> CustomData::list(std::string_view key) const {
    const std::string value = get(key).value_or("");
    // "a_1,b_2" gives "a_1" and "b_2", since one comma is enough to keep the underscores.
    return string_ext::fastSplit(value, value.find(',') != std::string::npos ? ',' : '_');
}

std::optional<std::string> configValue(std::string_view key, const CustomData& part, const CustomData& rootConfig) {
    // Both spellings are tried on the part first, so its "m" beats the skeleton's "material".
    for (const CustomData* record : {&part, &rootConfig}) {
        if (record->has(key)) return record->get(key);
        if (key == "material" && record->has("m")) return record->get("m");
    }
    return std::nullopt;
}

}  // namespace dz
