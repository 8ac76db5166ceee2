#include "foundation/text/utf8.h"

namespace dz::string_ext {
namespace {

constexpr std::string_view REPLACEMENT = "\uFFFD";
constexpr unsigned char LEAST_CONTINUATION = 0x80, MOST_CONTINUATION = 0xbf;

/// What begins at a byte: a whole character of so many bytes, or a piece of so many that is none.
struct Piece {
    std::size_t size;
    bool isCharacter;
};

Piece pieceAt(std::string_view text, std::size_t at) {
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < LEAST_CONTINUATION) return {1, true};
    // The second byte's bounds keep out the overlong forms, the surrogates and what lies beyond U+10FFFF.
    std::size_t size = 0;
    unsigned char least = LEAST_CONTINUATION, most = MOST_CONTINUATION;
    if (lead >= 0xc2 && lead <= 0xdf) {
        size = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        size = 3;
        if (lead == 0xe0) least = 0xa0;
        if (lead == 0xed) most = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        size = 4;
        if (lead == 0xf0) least = 0x90;
        if (lead == 0xf4) most = 0x8f;
    } else {
        return {1, false};
    }
    for (std::size_t next = 1; next < size; ++next) {
        if (at + next >= text.size() || byte(at + next) < least || byte(at + next) > most) return {next, false};
        least = LEAST_CONTINUATION;
        most = MOST_CONTINUATION;
    }
    return {size, true};
}

}  // namespace

std::string validUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Piece piece = pieceAt(text, at);
        valid += piece.isCharacter ? text.substr(at, piece.size) : REPLACEMENT;
        at += piece.size;
    }
    return valid;
}

}  // namespace dz::string_ext
