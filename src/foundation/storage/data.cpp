// The routing and the plain side of Data. The enciphered side is in data_crypt.cpp.
#include "foundation/storage/data.h"

#include <fmt/format.h>

#include "config/app_config.h"
#include "engine/engine.h"
#include "foundation/log.h"
#include "foundation/storage/disk.h"
#include "foundation/storage/file_util.h"

namespace dz {
namespace {

constexpr std::string_view NO_TEXT_CRUMB = "decode error, data is not string, content=nil";

/// The value that a text begins with, unless that is false or null.
std::optional<Json> decodeSetValue(std::string_view text) {
    // Text after the value is ignored here, whatever the value's type; jsonDecode is stricter.
    std::optional<Json> value = decodeJsonPrefix(text).value;
    if (value && !value->isSet()) value.reset();
    return value;
}

void noteFailure(std::string_view operation, std::string_view what, const JsonDecoding& decoding,
                 std::string_view text) {
    // Adds to the breadcrumb where leaveCrumb overwrites it, so the message still starts with the
    // step during which decoding failed.
    const std::string detail = fmt::format("at {}: {},content={}", decoding.position, decoding.message, text);
    logger().debug(fmt::format("Data:{} error {}", operation, detail));
    appConfig().errorMsg += fmt::format(" {} failed {}", what, detail);
}

}  // namespace

bool Data::isRouted(std::string_view name, Directory dir) const {
    // With the default settings "profile" in Documents is enciphered and "a/profile" is not;
    // setting all includes the second. Other directories stay plain whatever the settings.
    return cryptConfig_.enable && dir == Documents && (cryptConfig_.all || name.find('/') == std::string_view::npos);
}

void Data::leaveCrumb(std::string_view name, std::string_view step, std::string_view detail) {
    appConfig().errorMsg = fmt::format("{}--> {}{}", name, step, detail);
}

bool Data::save(std::string_view name, const Json& value, Directory dir, std::string_view key) const {
    // The plain side takes no key, so a key given for an unrouted name has no effect.
    return isRouted(name, dir) ? saveCrypt(name, value, dir, key) : savePlain(name, value, dir);
}

Json Data::load(std::string_view name, const Json& defaultValue, Directory dir, std::string_view key) const {
    return isRouted(name, dir) ? loadCrypt(name, defaultValue, dir, key) : loadPlain(name, defaultValue, dir);
}

Json Data::load1(std::string_view name, Directory dir, const Json& defaultValue) const {
    // The same load with its arguments in another order, and with the build's save key for a
    // routed name.
    return load(name, defaultValue, dir);
}

std::optional<Json> Data::loadJson(std::string_view name, Directory dir, std::string_view key) const {
    return isRouted(name, dir) ? loadJsonCrypt(name, dir, key) : loadJsonPlain(name, dir);
}

std::optional<Json> Data::loadJsonSafe(std::string_view name, Directory dir, const Fallback& fallback,
                                       std::string_view key) const {
    return isRouted(name, dir) ? loadJsonSafeCrypt(name, dir, fallback, key) : loadJsonSafePlain(name, dir, fallback);
}

bool Data::savePlain(std::string_view name, const Json& value, Directory dir) const {
    leaveCrumb(name, "save json encode ", value.typeName());
    const std::string text = value.dump();
    leaveCrumb(name, "save json decode ", text);
    // Decodes its own output before touching the disk. False, null or text that would not load
    // again is refused here, and the old file stays as it was.
    if (!decodeSetValue(text)) return false;
    if (disk::replace(file_util::pathForFile(name, dir), text)) return true;
    leaveCrumb(name, "Data:save() error ", value.typeName());
    return false;
}

Json Data::loadPlain(std::string_view name, const Json& defaultValue, Directory dir) const {
    leaveCrumb(name, "Data:load ", defaultValue.typeName());
    // Whatever stands in the file's place is read, so that what is no file is named, and never written over.
    if (file_util::isPresent(name, dir)) {
        const std::string text = read(name, dir);
        leaveCrumb(name, "load json decode ", text);
        // A stored false or null counts as not decoding, so the caller gets the default while the
        // file stays.
        if (std::optional<Json> value = decodeSetValue(text)) return std::move(*value);
        logger().debug(fmt::format("Waring (data_manager): fail to load {}!!!", name));
    } else if (!defaultValue.isSet()) {
        logger().debug(fmt::format("Waring (data_manager): {} has no init data!!!", name));
    } else if (dir != Resource) {
        // Resource is left out, so a missing packaged file is not created. The result is not
        // checked: the default is returned whether or not it could be saved.
        save(name, defaultValue, dir);
    }
    // Reached whenever no stored value was returned. An unset default turns into an empty table,
    // so the caller never receives null or false.
    return orEmptyTable(defaultValue);
}

std::optional<Json> Data::loadJsonPlain(std::string_view name, Directory dir) const {
    leaveCrumb(name, "Data:loadJson()");
    logger().debug(fmt::format("loadJson, {}", name));
    // read turns a missing file into empty text, so this call never takes the branch for absent
    // text; the enciphered side can.
    return jsonDecode(read(name, dir));
}

std::optional<Json> Data::loadJsonSafePlain(std::string_view name, Directory dir, const Fallback& fallback) const {
    leaveCrumb(name, "Data:loadJsonSafe()");
    if (file_util::isPresent(name, dir)) {
        if (std::optional<Json> value = jsonDecode(read(name, dir))) return value;
        logger().debug(fmt::format("loadJsonSafe, {}", name));
    }
    // What the fallback gives is returned as it is, neither checked nor saved.
    return fallback ? fallback() : std::nullopt;
}

std::optional<Json> Data::jsonDecode(std::optional<std::string_view> text) const {
    if (!text) {
        logger().debug("Data:jsonDecode error, data is not string, data=nil");
        // Replaces the whole breadcrumb, including the file name and step that the caller left
        // there.
        appConfig().errorMsg = NO_TEXT_CRUMB;
        return std::nullopt;
    }
    JsonDecoding decoding = decodeJsonPrefix(*text);
    // One byte may follow a plain value, such as a final newline. For "12;" the position is 2 and
    // 2 + 1 < 3 is false, so it passes; "12;;" is refused, while "{};;" passes as a table. Adding
    // to the position, rather than subtracting from the size, keeps empty text from wrapping
    // around.
    const bool isFollowed = decoding.position + 1 < text->size();
    if (decoding.value && decoding.value->isSet() && (decoding.value->isTable() || !isFollowed)) {
        return std::move(decoding.value);
    }
    noteFailure("jsonDecode", "decode", decoding, *text);
    return std::nullopt;
}

std::optional<Json> Data::jsonDecodeExt(std::optional<std::string_view> text, std::string_view kind) const {
    if (!text) {
        logger().debug("Data:jsonDecode error, data is not string");
        appConfig().errorMsg = NO_TEXT_CRUMB;
        return std::nullopt;
    }
    JsonDecoding decoding = decodeJsonPrefix(*text);
    // The type alone decides here: text after the value is not looked at, even when the kind is
    // not a table.
    if (decoding.value && decoding.value->isSet() && decoding.value->typeName() == kind) {
        return std::move(decoding.value);
    }
    noteFailure("jsonDecodeExt", "decode table", decoding, *text);
    return std::nullopt;
}

std::string Data::read(std::string_view name, Directory dir) const {
    // An unreadable file and an empty one look the same to the caller; use file_util::read where
    // the difference matters.
    return file_util::read(name, dir).value_or("");
}

bool Data::write(std::string_view name, std::string_view text, Directory dir) const {
    return file_util::write(name, text, dir);
}

bool Data::doesFileExist(std::string_view name, Directory dir) const {
    // A directory of that name does not count as a file.
    if (file_util::exists(name, dir) && !file_util::isDirectory(name, dir)) return true;
    logger().debug(fmt::format("File dos not exist: {}", name));
    return false;
}

std::optional<Json> Data::doesJsonFileValid(std::string_view name, Directory dir) const {
    // Gives the decoded value, not just a verdict, and leaves no breadcrumb. Text after a plain
    // value is ignored, so "12;;" passes here though loadJson refuses it.
    return decodeSetValue(read(name, dir));
}

bool Data::destroy(std::string_view name) const {
    // Deletes the bare name only. A document enciphered as "<name>_c" stays; deleteCompatibly is
    // the call that finds it.
    return file_util::deleteFile(name, Documents);
}

Data& data() {
    return engine().service<Data>();
}

}  // namespace dz
