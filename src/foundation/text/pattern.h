#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The app's text patterns. They work on bytes and are not regular expressions:
///
///     .          any byte               %a %d %l %u %s %w %x %p %c   a class; the capital is its complement
///     %.         that very character    [a-f%d]  [^,]                a set and a complemented set
///     * + ?      repeat one item        -                            repeat it as seldom as possible
///     ^ $        anchors                ( )                          a capture
///
/// A malformed pattern throws.
namespace dz::pattern {

struct Match {
    std::size_t begin = 0;
    std::size_t end = 0;  ///< Just past the last byte.
    std::string text;
    /// In the order of their opening brackets. A pattern without any captures the whole match.
    std::vector<std::string> captures;
};

/// The first match that begins at or after `from`.
std::optional<Match> find(std::string_view text, std::string_view pattern, std::size_t from = 0);

/// Whether the pattern occurs anywhere in the text.
bool matches(std::string_view text, std::string_view pattern);

/// The first capture of the first match.
std::optional<std::string> match(std::string_view text, std::string_view pattern);

/// Every match, without overlaps.
std::vector<Match> findAll(std::string_view text, std::string_view pattern);

/// Replaces every match. In `replacement`, "%1" to "%9" are the captures, "%0" the match and "%%" a percent sign.
std::string replace(std::string_view text, std::string_view pattern, std::string_view replacement);
std::string replace(std::string_view text, std::string_view pattern,
                    const std::function<std::string(const Match&)>& replacement);

std::size_t numOfPatternMatch(std::string_view text, std::string_view pattern);

}  // namespace dz::pattern
