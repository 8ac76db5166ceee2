/*
 * Builds the header and the entries of an archive as strings, and reports progress and errors to
 * the console when the settings have one.
 */
#include "foundation/archive/archive_format.h"

#include <fmt/format.h>

#include "foundation/storage/cipher_adapter.h"

namespace dz {

void ArchiveSettings::say(std::string_view progress) const {
    if (console) console(fmt::format("[ResourceArchive] {}", progress));
}

bool ArchiveSettings::refuse(std::string_view problem, std::string_view operation,
                             const std::source_location& caller) const {
    if (!console) return false;
    console(fmt::format("Error: [ResourceArchive] {}", problem));
    say("Trace:");
    console(fmt::format("\tFile: {}", caller.file_name()));
    console(fmt::format("\tLine: {}, Function: {}", caller.line(), operation));
    console(fmt::format("\tUsing Encryption: {}", key.has_value()));
    return false;
}

namespace archive_format {

std::string header(std::string_view signature, std::size_t entryCount) {
    // Three entries under the signature "abc" give "abc\n00000003\n".
    return fmt::format("{}\n{:08x}\n", signature, entryCount);
}

bool isValidPath(std::string_view path) {
    // A newline would end the path's line early, and its rest would stand where the length
    // belongs.
    return !path.empty() && path.find('\n') == std::string_view::npos;
}

std::string entry(std::string_view path, std::string_view bytes, const std::optional<std::string>& key) {
    // Enciphered before the length is written, because the length must count the bytes as stored.
    const std::string stored = key ? cipher::encrypt(bytes, *key) : std::string(bytes);
    return fmt::format("{}\n{}\n", path, stored.size()) + stored;
}

}  // namespace archive_format
}  // namespace dz
