/*
 * Enciphers or deciphers a whole string in memory with OpenSSL's EVP calls. Both public functions
 * go through run, which derives key and initialisation vector afresh and keeps no state between
 * calls. They differ in the direction and in how failure shows: encrypt throws, decrypt returns
 * nothing.
 */
#include "foundation/storage/cipher_adapter.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "engine/core/error.h"
#include "foundation/storage/digest.h"

namespace dz::cipher {
namespace {

constexpr std::size_t BLOCK_SIZE = 16;

// The numbers are those EVP_CipherInit expects for its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::optional<std::string> run(Direction direction, std::string_view input, std::string_view keyText) {
    // EVP counts bytes in int, and the output can be a block longer than the input, so that sum
    // must fit as well.
    if (input.size() > INT_MAX - BLOCK_SIZE) return std::nullopt;
    const std::string key = digest::sha256(keyText);
    const std::string iv = digest::sha256(key);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32.
    std::string output(input.size() + BLOCK_SIZE, '\0');
    auto* target = reinterpret_cast<unsigned char*>(output.data());
    int body = 0, tail = 0;
    const bool succeeded =
        context &&
        EVP_CipherInit(context.get(), EVP_aes_256_cbc(), bytesOf(key), bytesOf(iv), static_cast<int>(direction)) &&
        EVP_CipherUpdate(context.get(), target, &body, bytesOf(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), target + body, &tail);
    if (!succeeded) return std::nullopt;
    // Enciphering 20 bytes gives a body of 16 and a tail of 16, so 32 of the 36 reserved bytes are
    // kept.
    output.resize(static_cast<std::size_t>(body + tail));
    return output;
}

}  // namespace

std::string encrypt(std::string_view bytes, std::string_view key) {
    std::optional<std::string> ciphertext = run(Direction::Encrypt, bytes, key);
    require(ciphertext, "cannot encipher {} bytes", bytes.size());
    return std::move(*ciphertext);
}

std::optional<std::string> decrypt(std::string_view bytes, std::string_view key) {
    return run(Direction::Decrypt, bytes, key);
}

}  // namespace dz::cipher
