/*
 * Reads a file in one go, into a string sized beforehand.
 */
#include "engine/platform/read_file.h"

#include <fstream>

namespace dz {

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream in(file, std::ios::binary);
    // A file that has shrunk since it was measured reads short and gives nothing.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

}  // namespace dz
