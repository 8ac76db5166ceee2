/*
 * Keeps named settings as one JSON object, stored beside a keyed digest when an integrity key is
 * set. open takes over stored values only if their digest matches, and save computes it afresh
 * each time.
 */
#include "shell/settings/settings_store.h"

#include <fmt/format.h>

#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "foundation/storage/digest.h"
#include "foundation/text/string_ext.h"

namespace dz {
namespace {

constexpr std::string_view VALUES = "values";
constexpr std::string_view DIGEST = "digest";

}  // namespace

// Needs integrityKey_ to be set, which open and save test first.
std::string SettingsStore::digestOf(const Json& values) const {
    return string_ext::toHex(digest::sha512Keyed(*integrityKey_, values.dump()));
}

void SettingsStore::open() {
    // Stays in place on the early returns, so a missing or rejected file means empty settings.
    values_ = Json::object();
    const std::optional<Json> stored = data().loadJson(name_);
    if (!stored || !(*stored)[VALUES].isObject()) return;
    const Json& values = (*stored)[VALUES];
    if (integrityKey_ && (*stored)[DIGEST].text() != digestOf(values)) {
        logger().error(
            fmt::format("the settings {} were changed outside the app; they start again from the defaults", name_));
        return;
    }
    values_ = values;
}

bool SettingsStore::save() const {
    Json stored = Json::object({{VALUES, values_}});
    if (integrityKey_) stored.set(DIGEST, digestOf(values_));
    return data().save(name_, stored);
}

SettingsStore createSetting(const Json& defaults, std::string name, std::string integrityKey) {
    SettingsStore store(std::move(name));
    // Has to come before open, which compares the digest only when there is a key.
    store.enableIntegrity(std::move(integrityKey));
    store.open();
    for (const auto& [key, value] : defaults.members()) {
        // Stored values win: {a: 3} with the defaults {a: 5, b: 1} becomes {a: 3, b: 1}.
        if (!store.has(key)) store.set(key, value);
    }
    store.save();
    return store;
}

}  // namespace dz
