#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

// A resource archive is lines of text and raw bytes, with no checksum and no mark of being enciphered:
//
//     <signature>\n<entry count, 8 hexadecimal digits>\n
//     <path>\n<stored length, decimal>\n<stored bytes>        for each entry
namespace dz {

/// What the reader and the writer of one archive must agree on, and where they report.
struct ArchiveSettings {
    std::string signature = "vesurumt";
    /// With a key, every entry is enciphered on its own.
    std::optional<std::string> key;
    /// Gets the progress and error lines. Without it the work is silent.
    std::function<void(const std::string& line)> console;

    // How the app takes its pictures from it.

    /// When off, every request decodes its picture anew.
    bool enableCache = true;
    /// The scale of each suffix, such as "@2x". A picture that lacks the screen's own falls back on the next lower.
    std::map<std::string, double, std::less<>> imageSuffix;

    void say(std::string_view progress) const;
    /// Reports an error with a trace of the call that met it. Always false.
    bool refuse(std::string_view problem, std::string_view operation, const std::source_location& caller) const;
};

namespace archive_format {

std::string header(std::string_view signature, std::size_t entryCount);

/// Whether the path can stand on a line of its own.
bool isValidPath(std::string_view path);

/// An entry as it is stored.
std::string entry(std::string_view path, std::string_view bytes, const std::optional<std::string>& key);

}  // namespace archive_format
}  // namespace dz
