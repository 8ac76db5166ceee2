#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text helpers beyond those of std::string. Texts are bytes, letters are ASCII, positions count from 0.
/// For patterns see pattern.h, for numbers number_text.h.
namespace dz::string_ext {

/// The pieces between the matches of a separator pattern. An empty first or last piece is dropped, others are kept.
std::vector<std::string> split(std::string_view text, std::string_view separatorPattern);
/// Every match of a piece pattern such as "[^,]+".
std::vector<std::string> fastSplit(std::string_view text, std::string_view piecePattern);
/// The runs of other characters between separators; never an empty piece.
std::vector<std::string> fastSplit(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// The bytes `first` to `last`, both included. Here alone positions count from 1, and from -1 at the end.
std::string subString(std::string_view text, int first, int last = -1);
std::optional<std::size_t> indexOf(std::string_view text, std::string_view needle, std::size_t from = 0);
/// The last of the occurrences that do not overlap, counted from the start.
std::optional<std::size_t> lastIndexOf(std::string_view text, std::string_view needle);
/// Empty beyond the end.
std::string charAt(std::string_view text, std::size_t index);
std::optional<int> charCodeAt(std::string_view text, std::size_t index);

/// A view into `text`, without the white space around it.
std::string_view trim(std::string_view text);
std::string lower(std::string_view text);
std::string upper(std::string_view text);
/// Replaces every occurrence of a plain text.
std::string replaceAll(std::string_view text, std::string_view needle, std::string_view replacement);
std::string spaces2underbars(std::string_view text);
std::string underbars2spaces(std::string_view text);
std::string lpad(std::string_view text, std::size_t width, char pad = ' ');
std::string rpad(std::string_view text, std::size_t width, char pad = ' ');

/// Form encoding: letters, digits, "." and "-" stay, a space becomes "+", any other byte "%XX".
std::string urlEncode(std::string_view text);
/// Undoes "%XX" only; a "+" stays.
std::string urlDecode(std::string_view text);
/// Two lower-case hexadecimal digits a byte.
std::string toHex(std::string_view bytes);

/// A text seen as the pieces that `split` finds between one separator: `WORDS.get("a b c", 1)` is "b".
struct Pieces {
    std::string_view separator;

    std::optional<std::string> get(std::string_view text, std::size_t index = 0) const;
    std::size_t count(std::string_view text) const;
    /// The pieces `first` to `last`, both included, joined again.
    std::string range(std::string_view text, std::size_t first = 0, std::size_t last = std::string::npos) const;
    /// The text with one piece replaced; an index just past the last piece adds one.
    std::string set(std::string_view text, std::size_t index, std::string_view value) const;
};

inline constexpr Pieces WORDS{" "};
inline constexpr Pieces FIELDS{"\t"};
inline constexpr Pieces RECORDS{"\n"};

}  // namespace dz::string_ext
