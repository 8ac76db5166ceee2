#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace dz {

/// What becomes of a picture's bytes in each way that a vehicle's picture is found spoilt: nothing is a file that is
/// gone.
using PictureDamage = std::function<std::optional<std::string>(std::string bytes)>;
inline const std::pair<const char*, PictureDamage> PICTURE_DAMAGES[] = {
    {"missing", [](const std::string&) { return std::nullopt; }},
    {"empty", [](const std::string&) { return ""; }},
    {"garbage", [](const std::string& bytes) { return bytes.substr(0, 8) + std::string(bytes.size(), 'x'); }},
    {"truncated", [](const std::string& bytes) { return bytes.substr(0, bytes.size() * 2 / 3); }},
    {"one byte changed",
     [](std::string bytes) {
         bytes[bytes.size() / 2] ^= 0x20;
         return bytes;
     }},
};

}  // namespace dz
