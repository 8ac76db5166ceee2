#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/json.h"

namespace dz {

/// A persistent table of settings in one file of the documents, kept by `Data`. With integrity control on, the file
/// carries a keyed SHA-512 digest of its values: a file changed outside the app is detected on opening and read as
/// empty, with one log line.
class SettingsStore {
public:
    explicit SettingsStore(std::string name) : name_(std::move(name)) {}

    /// Reads the file again; with integrity control on, only when its digest fits under `integrityKey`.
    void open();
    /// From now on saves carry the digest under `key`, and opening checks it.
    void enableIntegrity(std::string key) { integrityKey_ = std::move(key); }

    /// Null when the key is missing.
    const Json& get(std::string_view key) const { return values_[key]; }
    bool has(std::string_view key) const { return values_.has(key); }
    void set(std::string_view key, Json value) { values_.set(key, std::move(value)); }
    const Json& values() const { return values_; }

    bool save() const;
    const std::string& name() const { return name_; }

private:
    std::string digestOf(const Json& values) const;

    std::string name_;
    std::optional<std::string> integrityKey_;
    Json values_ = Json::object();
};

/// Opens the store `name` with integrity control under `integrityKey`, gives every key of `defaults` that it lacks
/// its default value, and saves it once.
SettingsStore createSetting(const Json& defaults, std::string name, std::string integrityKey);

}  // namespace dz
