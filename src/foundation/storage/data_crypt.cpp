// The enciphered side of Data.
#include <fmt/format.h>

#include "config/build_settings.h"
#include "foundation/log.h"
#include "foundation/storage/cipher_adapter.h"
#include "foundation/storage/data.h"
#include "foundation/storage/disk.h"
#include "foundation/storage/file_util.h"

namespace dz {
namespace {

std::string encipheredName(std::string_view name) {
    return std::string(name) + "_c";
}

std::string_view orSaveKey(std::string_view key) {
    return key.empty() ? buildSettings().saveKey : key;
}

}  // namespace

bool Data::saveCrypt(std::string_view name, const Json& value, Directory dir, std::string_view key) const {
    const std::string file = encipheredName(name);
    leaveCrumb(file, "saveEncrypt json encode ", value.typeName());
    const std::string ciphertext = cipher::encrypt(value.dump(), orSaveKey(key));
    // Deciphers and decodes the new bytes before anything on disk changes. False and null fail
    // here too, and both the old enciphered file and a plain twin are then left alone.
    if (!jsonDecode(cipher::decrypt(ciphertext, orSaveKey(key)))) return false;
    if (!disk::replace(file_util::pathForFile(file, dir), ciphertext)) {
        leaveCrumb(file, "Data:saveEncrypt() error ", value.typeName());
        return false;
    }
    // Must come after the replace: until the new file stands, the twin may be the only copy. If
    // the deletion fails or is cut short, both files exist and getCryptInfo picks the enciphered
    // one, so the new value is still what loads.
    file_util::deleteFile(name, dir);
    return true;
}

Json Data::loadCrypt(std::string_view name, const Json& defaultValue, Directory dir, std::string_view key) const {
    if (existsCompatibly(name, dir)) {
        // A file that is present but does not decipher or decode leads to the default below,
        // without being overwritten.
        if (std::optional<Json> value = jsonDecode(readCompatibly(name, dir, key))) return std::move(*value);
    } else if (defaultValue.isSet()) {
        // Calls saveCrypt rather than save, so the new file is enciphered even where routing would
        // choose the plain side.
        saveCrypt(name, defaultValue, dir, key);
    } else {
        logger().debug(fmt::format("Waring (data_manager): fail to loadCrypt {} has no init data!!!", name));
    }
    return orEmptyTable(defaultValue);
}

std::optional<Json> Data::loadJsonCrypt(std::string_view name, Directory dir, std::string_view key) const {
    leaveCrumb(name, "Data:loadJson()");
    logger().debug(fmt::format("loadJsonCrypt, {}", name));
    // A failed deciphering reaches jsonDecode as absent text, but a document with neither file
    // arrives as empty text, so the two leave different breadcrumbs.
    return jsonDecode(readCompatibly(name, dir, key));
}

std::optional<Json> Data::loadJsonSafeCrypt(std::string_view name, Directory dir, const Fallback& fallback,
                                            std::string_view key) const {
    leaveCrumb(name, "Data:loadJsonSafeCrypt()");
    if (existsCompatibly(name, dir)) {
        if (std::optional<Json> value = jsonDecode(readCompatibly(name, dir, key))) return value;
        // Logs the name that was really tried, with "_c" when the enciphered file is there.
        logger().debug(fmt::format("loadJsonSafeCrypt, {}", getCryptInfo(name, dir).name));
    }
    return fallback ? fallback() : std::nullopt;
}

Data::CryptInfo Data::getCryptInfo(std::string_view name, Directory dir) const {
    // The enciphered file wins when both exist. With neither, the bare name comes back, and the
    // caller's own check or read finds it missing.
    if (file_util::isPresent(encipheredName(name), dir)) return {encipheredName(name), true};
    return {std::string(name), false};
}

bool Data::existsCompatibly(std::string_view name, Directory dir) const {
    return file_util::isPresent(getCryptInfo(name, dir).name, dir);
}

bool Data::deleteCompatibly(std::string_view name, Directory dir) const {
    // Removes one file a call: when both twins exist, the enciphered one goes and the plain one
    // stays.
    return file_util::deleteFile(getCryptInfo(name, dir).name, dir);
}

std::optional<std::string> Data::readCompatibly(std::string_view name, Directory dir, std::string_view key) const {
    const CryptInfo file = getCryptInfo(name, dir);
    // Only the enciphered branch can return nothing, since read gives empty text on failure.
    return file.isEnciphered ? readCrypt(file.name, dir, key) : read(name, dir);
}

std::optional<std::string> Data::readCrypt(std::string_view name, Directory dir, std::string_view key) const {
    const std::optional<std::string> ciphertext = file_util::read(name, dir);
    return ciphertext ? cipher::decrypt(*ciphertext, orSaveKey(key)) : std::nullopt;
}

bool Data::writeCrypt(std::string_view name, std::string_view text, Directory dir, std::string_view key) const {
    // Takes any text: unlike saveCrypt it makes no trial decoding, leaves no breadcrumb and does
    // not touch a plain twin.
    return write(name, cipher::encrypt(text, orSaveKey(key)), dir);
}

}  // namespace dz
