#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files by absolute path: what the store, the archive and file_util stand on. After a failure, `lastError`
/// tells why.
namespace dz::disk {

std::optional<std::string> read(const std::filesystem::path& file);

/// True when every byte has been written and flushed to the disk.
bool write(const std::filesystem::path& file, std::string_view bytes);
bool append(const std::filesystem::path& file, std::string_view bytes);

/// Where `replace` prepares the new content.
std::filesystem::path temporaryFor(const std::filesystem::path& file);

/// Writes the bytes beside the file, reads them back, and renames them over it. However that fails or is cut short,
/// the file is whole: either as it was or as it should be.
bool replace(const std::filesystem::path& file, std::string_view bytes);

/// "<file>: <the system's text for its latest error>"
std::string lastError(const std::filesystem::path& file);

}  // namespace dz::disk
