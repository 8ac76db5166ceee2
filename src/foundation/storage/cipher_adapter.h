#pragma once

#include <optional>
#include <string>
#include <string_view>

/// AES-256-CBC under a text key, for saved files and the resource archive. Files already written depend on all of this:
///
///  - the key is SHA-256 of the key text;
///  - the initialisation vector is the first 16 bytes of SHA-256 of that key;
///  - the padding is PKCS #7, and the output is the bare ciphertext.
///
/// It keeps casual eyes and editors out, no more: the key ships with the app, and nothing is authenticated.
namespace dz::cipher {

std::string encrypt(std::string_view bytes, std::string_view key);

/// Empty when the length or the padding is wrong. A wrong key nearly always gives that, and otherwise noise.
std::optional<std::string> decrypt(std::string_view bytes, std::string_view key);

}  // namespace dz::cipher
