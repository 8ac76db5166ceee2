#pragma once

#include <string>

namespace dz::string_ext {

/// At most that many bytes from the start of a text, ending on a whole character.
inline std::string utf8Prefix(std::string_view text, std::size_t maxBytes) {
    const auto continuesCharacter = [text](std::size_t at) { return at < text.size() && (text[at] & 0xc0) == 0x80; };
    while (maxBytes > 0 && continuesCharacter(maxBytes)) --maxBytes;
    return std::string(text.substr(0, maxBytes));
}

/// The text with each piece of it that is no UTF-8 replaced by U+FFFD, as the usual decoders do: the start of a
/// character that breaks off is one piece, and so is each byte that begins none. Overlong forms, surrogates and what
/// lies beyond U+10FFFF are no UTF-8.
std::string validUtf8(std::string_view text);

}  // namespace dz::string_ext
