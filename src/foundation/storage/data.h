#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/directories.h"
#include "foundation/json/json.h"

namespace dz {

struct CryptConfig {
    bool enable = true;
    /// Also encipher documents that lie in folders.
    bool all = false;
};

/// The store of JSON files: everything that the app keeps between runs. It caches nothing, never throws, and notes
/// each step in the breadcrumb. However a save fails or is cut short, the file is the old one or the new one, whole.
///
/// A name without "/" in the documents directory is kept enciphered as "<name>_c". A plain twin under the bare name is
/// read until the first save replaces it. An empty `key` means the build's save key.
class Data {
public:
    using enum Directory;
    using Fallback = std::function<std::optional<Json>()>;

    explicit Data(CryptConfig cryptConfig = {}) : cryptConfig_(cryptConfig) {}

    /// False and null cannot be saved. The folder must exist.
    bool save(std::string_view name, const Json& value, Directory dir = Documents, std::string_view key = {}) const;
    /// The stored value, else the default, else an empty table. A missing file is made from the default; one that does
    /// not decode is left as it is.
    Json load(std::string_view name, const Json& defaultValue = {}, Directory dir = Documents,
              std::string_view key = {}) const;
    Json load1(std::string_view name, Directory dir, const Json& defaultValue = {}) const;
    std::optional<Json> loadJson(std::string_view name, Directory dir = Documents, std::string_view key = {}) const;
    /// Asks the fallback when the file is missing or does not decode.
    std::optional<Json> loadJsonSafe(std::string_view name, Directory dir = Documents, const Fallback& fallback = {},
                                     std::string_view key = {}) const;

    /// Refuses false and null, and any other value but a table when more than one byte follows it.
    std::optional<Json> jsonDecode(std::optional<std::string_view> text) const;
    /// Accepts only a value with this Json::typeName.
    std::optional<Json> jsonDecodeExt(std::optional<std::string_view> text, std::string_view kind = "table") const;

    // The file of exactly this name, never enciphered.
    /// Empty when the file cannot be read.
    std::string read(std::string_view name, Directory dir = Documents) const;
    bool write(std::string_view name, std::string_view text, Directory dir = Documents) const;
    bool doesFileExist(std::string_view name, Directory dir = Resource) const;
    std::optional<Json> doesJsonFileValid(std::string_view name, Directory dir = Documents) const;
    bool destroy(std::string_view name) const;

    // The plain side of the first four, whatever the name.
    bool savePlain(std::string_view name, const Json& value, Directory dir = Documents) const;
    Json loadPlain(std::string_view name, const Json& defaultValue = {}, Directory dir = Documents) const;
    std::optional<Json> loadJsonPlain(std::string_view name, Directory dir = Documents) const;
    std::optional<Json> loadJsonSafePlain(std::string_view name, Directory dir = Documents,
                                          const Fallback& fallback = {}) const;

    // Their enciphered side.
    bool saveCrypt(std::string_view name, const Json& value, Directory dir = Documents,
                   std::string_view key = {}) const;
    Json loadCrypt(std::string_view name, const Json& defaultValue = {}, Directory dir = Documents,
                   std::string_view key = {}) const;
    std::optional<Json> loadJsonCrypt(std::string_view name, Directory dir = Documents,
                                      std::string_view key = {}) const;
    std::optional<Json> loadJsonSafeCrypt(std::string_view name, Directory dir = Documents,
                                          const Fallback& fallback = {}, std::string_view key = {}) const;

    // The enciphered file when there is one, otherwise its plain twin.
    struct CryptInfo {
        std::string name;
        bool isEnciphered;
    };
    CryptInfo getCryptInfo(std::string_view name, Directory dir = Documents) const;
    bool existsCompatibly(std::string_view name, Directory dir = Documents) const;
    bool deleteCompatibly(std::string_view name, Directory dir = Documents) const;
    std::optional<std::string> readCompatibly(std::string_view name, Directory dir = Documents,
                                              std::string_view key = {}) const;

    // Enciphered bytes under exactly this name.
    std::optional<std::string> readCrypt(std::string_view name, Directory dir = Documents,
                                         std::string_view key = {}) const;
    bool writeCrypt(std::string_view name, std::string_view text, Directory dir = Documents,
                    std::string_view key = {}) const;

private:
    bool isRouted(std::string_view name, Directory dir) const;
    static void leaveCrumb(std::string_view name, std::string_view step, std::string_view detail = {});
    static Json orEmptyTable(const Json& value) { return value.isSet() ? value : Json::object(); }

    CryptConfig cryptConfig_;
};

Data& data();

}  // namespace dz
