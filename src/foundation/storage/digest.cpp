/*
 * Computes raw-byte digests of data already in memory. The unkeyed library digests share one
 * helper that runs the start, feed and finish steps, while the keyed one is a single library call;
 * when either fails, the result goes to `require`. The CRC needs no library, only a table built at
 * compile time.
 */
#include "foundation/storage/digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <memory>

#include "engine/core/error.h"

namespace dz::digest {
namespace {

constexpr std::uint32_t CRC_POLYNOMIAL = 0x04C11DB7;

// Entry i is what the byte i leaves in the register after eight shifts. For byte 1, seven shifts
// move its bit to the top and the eighth drops it and mixes in the polynomial, so entry 1 is
// 0x04C11DB7.
constexpr std::array<std::uint32_t, 256> CRC_TABLE = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc << 1) ^ (crc >> 31 ? CRC_POLYNOMIAL : 0);
        table[byte] = crc;
    }
    return table;
}();

// No separator goes between pieces: {"ab", "c"} and {"abc"} give the same digest.
std::string digestOf(const EVP_MD* algorithm, std::initializer_list<std::string_view> pieces) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::array<unsigned char, EVP_MAX_MD_SIZE> bytes;
    unsigned size = 0;
    bool succeeded = context && EVP_DigestInit(context.get(), algorithm);
    for (const std::string_view piece : pieces) {
        succeeded = succeeded && EVP_DigestUpdate(context.get(), piece.data(), piece.size());
    }
    succeeded = succeeded && EVP_DigestFinal(context.get(), bytes.data(), &size);
    require(succeeded, "the {} digest is not available", EVP_MD_get0_name(algorithm));
    return {bytes.begin(), bytes.begin() + size};
}

}  // namespace

std::string md5(std::string_view bytes) {
    return digestOf(EVP_md5(), {bytes});
}

std::string md5(std::initializer_list<std::string_view> pieces) {
    return digestOf(EVP_md5(), pieces);
}

std::string sha1(std::string_view bytes) {
    return digestOf(EVP_sha1(), {bytes});
}

std::string sha256(std::string_view bytes) {
    return digestOf(EVP_sha256(), {bytes});
}

std::string sha512Keyed(std::string_view key, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
    unsigned size = 0;
    const bool succeeded =
        HMAC(EVP_sha512(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data(), &size) != nullptr;
    require(succeeded, "the keyed SHA-512 digest is not available");
    return {digest.begin(), digest.begin() + size};
}

std::uint32_t hash(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    // The loop variable must be unsigned: a negative char would index outside the 256 entries.
    // Empty input returns the starting value, 0xFFFFFFFF.
    for (const unsigned char byte : bytes) crc = (crc << 8) ^ CRC_TABLE[(crc >> 24) ^ byte];
    return crc;
}

}  // namespace dz::digest
