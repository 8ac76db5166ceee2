/*
 * Splits, joins, searches, pads and encodes byte strings, returning new strings except where
 * trimming gives a view. Splitting, URL coding and one of the space conversions go through the
 * pattern matcher, so their separators and sets follow its syntax; the remaining helpers take
 * their arguments literally. The piece accessors split the whole text on every call and keep no
 * state besides the separator.
 */
#include "foundation/text/string_ext.h"

#include <algorithm>

#include "engine/core/error.h"
#include "foundation/text/pattern.h"

namespace dz::string_ext {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

// Moves the 26 letters that begin at `from` to those that begin at `to`. Other bytes stay,
// including those of multi-byte characters.
std::string shiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& byte : result) {
        if (byte >= from && byte <= from + ('z' - 'a')) byte = static_cast<char>(byte - from + to);
    }
    return result;
}

std::string padding(std::string_view text, std::size_t width, char pad) {
    // The smaller of the two is subtracted, so a text wider than `width` gets no padding instead
    // of a wrapped, huge count.
    return std::string(width - std::min(width, text.size()), pad);
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separatorPattern) {
    std::vector<std::string> pieces;
    std::size_t position = 0;
    for (const pattern::Match& separator : pattern::findAll(text, separatorPattern)) {
        // Only a separator at position 0 adds no piece. ",a,,b," split at "," gives "a", "" and
        // "b"; the test after the loop drops the empty end.
        if (separator.begin > 0) pieces.emplace_back(text.substr(position, separator.begin - position));
        position = separator.end;
    }
    if (position < text.size()) pieces.emplace_back(text.substr(position));
    return pieces;
}

std::vector<std::string> fastSplit(std::string_view text, std::string_view piecePattern) {
    std::vector<std::string> pieces;
    // The first capture is the whole match unless the pattern has brackets, in which case only the
    // bracketed part is kept.
    for (pattern::Match& piece : pattern::findAll(text, piecePattern)) pieces.push_back(std::move(piece.captures[0]));
    return pieces;
}

std::vector<std::string> fastSplit(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t position = 0; position < text.size();) {
        // Without a further separator the piece runs to the end; `position` then becomes one more
        // than the size, which ends the loop.
        const std::size_t end = std::min(text.find(separator, position), text.size());
        if (end > position) pieces.emplace_back(text.substr(position, end - position));
        position = end + 1;
    }
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

std::string subString(std::string_view text, int first, int last) {
    const int length = static_cast<int>(text.size());
    // Negative positions are turned into positions from 1, then clamped to the text. For "hello",
    // -3 to -1 becomes 3 to 5, "llo". A range left reversed, as for an empty text, gives an empty
    // string.
    first = std::max(first < 0 ? length + first + 1 : first, 1);
    last = std::min(last < 0 ? length + last + 1 : last, length);
    return first > last ? std::string() : std::string(text.substr(first - 1, last - first + 1));
}

std::optional<std::size_t> indexOf(std::string_view text, std::string_view needle, std::size_t from) {
    const std::size_t position = text.find(needle, from);
    return position == std::string_view::npos ? std::nullopt : std::optional(position);
}

std::optional<std::size_t> lastIndexOf(std::string_view text, std::string_view needle) {
    // An empty needle would be found at the same place again and again. Each search below skips
    // the whole previous hit, so "aa" in "aaa" is at 0, not 1.
    if (needle.empty()) return std::nullopt;
    std::optional<std::size_t> last;
    while (const auto next = indexOf(text, needle, last ? *last + needle.size() : 0)) last = next;
    return last;
}

std::string charAt(std::string_view text, std::size_t index) {
    return index < text.size() ? std::string(1, text[index]) : std::string();
}

std::optional<int> charCodeAt(std::string_view text, std::size_t index) {
    if (index >= text.size()) return std::nullopt;
    // Through unsigned char, so that bytes above 127 give 128 to 255 and not negative numbers.
    return static_cast<unsigned char>(text[index]);
}

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    // For a blank text, substr() would throw on the position npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::string lower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string upper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string replaceAll(std::string_view text, std::string_view needle, std::string_view replacement) {
    // An empty needle would match without using up any text, and the loop would not end.
    if (needle.empty()) return std::string(text);
    std::string result;
    while (const auto position = indexOf(text, needle)) {
        result.append(text.substr(0, *position)).append(replacement);
        // The search goes on behind the hit, so a replacement that contains the needle is not
        // replaced again.
        text.remove_prefix(*position + needle.size());
    }
    result += text;
    return result;
}

std::string spaces2underbars(std::string_view text) {
    // Tabs and line breaks become underscores too, one for each byte, so underbars2spaces() does
    // not always restore the text.
    return pattern::replace(text, "%s", "_");
}

std::string underbars2spaces(std::string_view text) {
    return replaceAll(text, "_", " ");
}

std::string lpad(std::string_view text, std::size_t width, char pad) {
    return padding(text, width, pad) + std::string(text);
}

std::string rpad(std::string_view text, std::size_t width, char pad) {
    return std::string(text) + padding(text, width, pad);
}

std::string urlEncode(std::string_view text) {
    // The set has no repeat sign, so each match is one byte: "a b&" becomes "a+b%26". The percent
    // sign is encoded as well.
    return pattern::replace(text, "[^%w%.%-]", [](const pattern::Match& byte) {
        return byte.text == " " ? "+" : '%' + upper(toHex(byte.text));
    });
}

std::string urlDecode(std::string_view text) {
    // Two hexadecimal digits are required, so stoi() always has a valid number and "%zz" stays.
    // Decoding happens once: "%2541" becomes "%41".
    return pattern::replace(text, "%%(%x%x)", [](const pattern::Match& escape) {
        return std::string(1, static_cast<char>(std::stoi(escape.captures[0], nullptr, 16)));
    });
}

std::string toHex(std::string_view bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    // The unsigned byte keeps both indexes within 0 to 15.
    for (const unsigned char byte : bytes) text += {DIGITS[byte / 16], DIGITS[byte % 16]};
    return text;
}

std::optional<std::string> Pieces::get(std::string_view text, std::size_t index) const {
    std::vector<std::string> pieces = split(text, separator);
    if (index >= pieces.size()) return std::nullopt;
    return std::move(pieces[index]);
}

std::size_t Pieces::count(std::string_view text) const {
    return split(text, separator).size();
}

std::string Pieces::range(std::string_view text, std::size_t first, std::size_t last) const {
    const std::vector<std::string> pieces = split(text, separator);
    if (first > last || first >= pieces.size()) return {};
    // `last` is capped before 1 is added, so the default npos cannot wrap to 0. split() reads the
    // separator as a pattern but join() writes it out literally, so it should be a text that
    // matches itself.
    return join({pieces.begin() + first, pieces.begin() + std::min(last, pieces.size() - 1) + 1}, separator);
}

std::string Pieces::set(std::string_view text, std::size_t index, std::string_view value) const {
    std::vector<std::string> pieces = split(text, separator);
    require(index <= pieces.size(), "a piece can be set at most one past the last");
    // Grows by one empty piece when `index` is just past the end: WORDS.set("a b", 2, "c") is "a b
    // c".
    pieces.resize(std::max(pieces.size(), index + 1));
    pieces[index] = value;
    return join(pieces, separator);
}

}  // namespace dz::string_ext
