#pragma once

#include <string>

namespace dz::string_ext {

/// At most that many bytes from the start of a text, ending on a whole character.
inline std::string utf8Prefix(std::string_view text, std::size_t maxBytes) {
    const auto continuesCharacter = [text](std::size_t at) { return at < text.size() && (text[at] & 0xc0) == 0x80; };
    while (maxBytes > 0 && continuesCharacter(maxBytes)) --maxBytes;
    return std::string(text.substr(0, maxBytes));
}

}  // namespace dz::string_ext
