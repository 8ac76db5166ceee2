#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

/// Digests as raw bytes; string_ext::toHex makes them readable.
namespace dz::digest {

std::string md5(std::string_view bytes);
/// Of the pieces one after another.
std::string md5(std::initializer_list<std::string_view> pieces);
std::string sha1(std::string_view bytes);
std::string sha256(std::string_view bytes);
/// The keyed SHA-512 digest (HMAC): only a holder of `key` can make the one that fits `bytes`.
std::string sha512Keyed(std::string_view key, std::string_view bytes);

/// CRC-32/MPEG-2.
std::uint32_t hash(std::string_view bytes);

}  // namespace dz::digest
