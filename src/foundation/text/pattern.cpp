/*
 * Compiles a text pattern into a flat list of items, each a byte set with a repeat range, and runs
 * that list over a text by backtracking. Brackets become index ranges over the items, so captures
 * cost nothing during the search and are cut out of the text only after a match. The public
 * functions all build a matcher for the call, and nothing is cached between calls. Searching for
 * one match is the base; collecting, counting and replacing are built on collecting all matches.
 */
#include "foundation/text/pattern.h"

#include <bitset>

#include "engine/core/error.h"

namespace dz::pattern {
namespace {

using ByteSet = std::bitset<256>;
constexpr std::size_t UNBOUNDED = std::string_view::npos;

/// One step of a pattern: between `least` and `most` bytes of a set.
struct Item {
    ByteSet accepts;
    std::size_t least = 1;
    std::size_t most = 1;
    bool shortest = false;
};

/// The items [first, last) that a pair of brackets encloses.
struct Capture {
    // Equal indexes mean an empty pair of brackets, which captures an empty text.
    std::size_t first = 0;
    std::size_t last = 0;
};

struct Program {
    std::vector<Item> items;
    std::vector<Capture> captures;
    bool anchoredAtStart = false;
    bool anchoredAtEnd = false;
};

/// Each class as pairs of first and last byte.
constexpr std::pair<char, std::string_view> CLASSES[] = {
    {'a', "azAZ"},   {'d', "09"},       {'l', "az"},
    {'u', "AZ"},     {'s', "\t\r  "},   {'w', "azAZ09"},
    {'x', "09afAF"}, {'p', "!/:@[`{~"}, {'c', {"\0\x1f\x7f\x7f", 4}},
};

// Both ends are included, and a reversed range such as "z-a" gives an empty set. The counter is
// wider than a byte because an unsigned char could never pass a `last` of 255.
ByteSet range(unsigned char first, unsigned char last) {
    ByteSet set;
    for (unsigned byte = first; byte <= last; ++byte) set.set(byte);
    return set;
}

/// What a percent sign followed by `letter` stands for.
ByteSet escaped(char letter) {
    for (const auto& [name, ranges] : CLASSES) {
        const bool complement = letter == name - 'a' + 'A';
        if (letter != name && !complement) continue;
        ByteSet set;
        for (std::size_t i = 0; i < ranges.size(); i += 2) set |= range(ranges[i], ranges[i + 1]);
        return complement ? ~set : set;
    }
    // Anything that names no class stands for itself, which is how "%." or "%%" lose their special
    // meaning.
    return range(letter, letter);
}

class Compiler {
public:
    explicit Compiler(std::string_view pattern) : pattern_(pattern), rest_(pattern) {}

    Program compile() {
        Program program;
        // Indexes of the captures still open, innermost last. A closing bracket ends the latest
        // one, while the captures keep the order of their opening brackets: "(a(b))" gives "ab",
        // then "b".
        std::vector<std::size_t> unclosed;
        program.anchoredAtStart = accept('^');
        while (!rest_.empty()) {
            // An anchor only as the very last byte; elsewhere "$" falls through to an ordinary
            // item. In the same way "^" is special only at the start.
            if (rest_ == "$") {
                program.anchoredAtEnd = accept('$');
            } else if (accept('(')) {
                unclosed.push_back(program.captures.size());
                program.captures.push_back({.first = program.items.size()});
            } else if (accept(')')) {
                if (unclosed.empty()) malformed();
                program.captures[unclosed.back()].last = program.items.size();
                unclosed.pop_back();
            } else {
                program.items.push_back(item());
            }
        }
        if (!unclosed.empty()) malformed();
        return program;
    }

private:
    // Reads one set and the repeat sign behind it, if there is one. A repeat sign with no item
    // before it, as in "*a", is read as a plain character.
    Item item() {
        const ByteSet accepts = single();
        if (accept('*')) return {accepts, 0, UNBOUNDED};
        if (accept('+')) return {accepts, 1, UNBOUNDED};
        if (accept('-')) return {accepts, 0, UNBOUNDED, true};
        if (accept('?')) return {accepts, 0, 1};
        return {accepts};
    }

    ByteSet single() {
        if (accept('.')) return ~ByteSet();
        if (accept('%')) return escaped(take());
        if (accept('[')) return set();
        const char byte = take();
        return range(byte, byte);
    }

    ByteSet set() {
        const bool complement = accept('^');
        ByteSet members;
        // A member is taken before the closing bracket is looked for, so "[]a]" holds "]" and "a".
        // A set that is never closed runs out of bytes in take(), which throws.
        do {
            const char first = take();
            if (first == '%') {
                members |= escaped(take());
            } else if (!rest_.starts_with("-]") && accept('-')) {
                members |= range(first, take());
            } else {
                members |= range(first, first);
            }
        } while (!accept(']'));
        return complement ? ~members : members;
    }

    bool accept(char expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    char take() {
        if (rest_.empty()) malformed();
        const char byte = rest_.front();
        rest_.remove_prefix(1);
        return byte;
    }

    [[noreturn]] void malformed() const { throw Error("malformed pattern: " + std::string(pattern_)); }

    std::string_view pattern_;
    std::string_view rest_;
};

/// Backtracks over the items of one pattern, so it recurses no deeper than the pattern is long.
class Matcher {
public:
    // `starts_` takes its size from `program_`, so the fields must stay declared in this order.
    // The text is only viewed and must outlive the matcher.
    Matcher(std::string_view text, std::string_view pattern)
        : text_(text), program_(Compiler(pattern).compile()), starts_(program_.items.size() + 1) {}

    bool isAnchored() const { return program_.anchoredAtStart; }

    std::optional<Match> find(std::size_t from) {
        // The position past the last byte is tried too, since a pattern such as "a*" can match
        // nothing there. An anchored pattern is tried at `from` alone, even when that is not the
        // start of the text.
        for (std::size_t position = from; position <= text_.size(); ++position) {
            if (matchFrom(0, position)) return result();
            if (isAnchored()) break;
        }
        return std::nullopt;
    }

private:
    // Matches the items from `index` on, starting at `position`. Each attempt overwrites the
    // starts of the items it reaches, so after a success `starts_` describes exactly the path that
    // matched.
    bool matchFrom(std::size_t index, std::size_t position) {
        starts_[index] = position;
        if (index == program_.items.size()) return !program_.anchoredAtEnd || position == text_.size();

        const Item& item = program_.items[index];
        std::size_t count = 0;
        // Takes one more byte for this item, or returns false at its limit, at the end of the text
        // or at a byte outside its set.
        const auto grow = [&] {
            const std::size_t next = position + count;
            if (count == item.most || next == text_.size()) return false;
            if (!item.accepts[static_cast<unsigned char>(text_[next])]) return false;
            ++count;
            return true;
        };
        // Tries the rest of the pattern before each further byte. It starts from zero bytes and
        // never looks at `least`, which is 0 for these items.
        if (item.shortest) {
            do {
                if (matchFrom(index + 1, position + count)) return true;
            } while (grow());
            return false;
        }
        while (grow()) continue;
        // Gives back one byte at a time, down to `least`. For "%a+b" on "aab" the first item takes
        // 3 bytes, fails to find a "b" behind them, and succeeds with 2. The extra increment lets
        // the unsigned count include 0 without wrapping inside the loop.
        for (++count; count-- > item.least;) {
            if (matchFrom(index + 1, position + count)) return true;
        }
        return false;
    }

    // A capture ends where the item after it began, or at the end of the match. Valid only after a
    // successful matchFrom().
    std::string textOf(Capture items) const {
        return std::string(text_.substr(starts_[items.first], starts_[items.last] - starts_[items.first]));
    }

    Match result() const {
        Match found{starts_.front(), starts_.back(), textOf({0, program_.items.size()}), {}};
        for (const Capture& capture : program_.captures) found.captures.push_back(textOf(capture));
        if (found.captures.empty()) found.captures.push_back(found.text);
        return found;
    }

    std::string_view text_;
    Program program_;
    std::vector<std::size_t> starts_;  ///< Where each item began, and lastly where the match ended.
};

std::string expand(std::string_view replacement, const Match& found) {
    std::string text;
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        // A single percent sign at the very end is copied as it is.
        const bool isEscape = replacement[i] == '%' && i + 1 < replacement.size();
        const char byte = replacement[isEscape ? ++i : i];
        if (!isEscape || byte < '0' || byte > '9') {
            text += byte;
        } else if (const std::size_t number = byte - '0'; number <= found.captures.size()) {
            text += number == 0 ? found.text : found.captures[number - 1];
        } else {
            throw Error("no such capture in the replacement " + std::string(replacement));
        }
    }
    return text;
}

}  // namespace

std::optional<Match> find(std::string_view text, std::string_view pattern, std::size_t from) {
    return Matcher(text, pattern).find(from);
}

bool matches(std::string_view text, std::string_view pattern) {
    return find(text, pattern).has_value();
}

std::optional<std::string> match(std::string_view text, std::string_view pattern) {
    // result() leaves at least one capture, so front() exists.
    if (auto found = find(text, pattern)) return std::move(found->captures.front());
    return std::nullopt;
}

std::vector<Match> findAll(std::string_view text, std::string_view pattern) {
    Matcher matcher(text, pattern);
    std::vector<Match> all;
    std::size_t from = 0;
    while (auto found = matcher.find(from)) {
        // After an empty match the search moves on by a byte, or it would find the same one
        // forever. "a*" on "baa" gives an empty match at 0, "aa" at 1 and an empty one at 3; the
        // next start, 4, lies past the end and stops the loop.
        from = found->text.empty() ? found->end + 1 : found->end;
        all.push_back(std::move(*found));
        // Without this "^a" would match twice in "aa", as the anchor holds wherever a search
        // starts.
        if (matcher.isAnchored()) break;
    }
    return all;
}

std::string replace(std::string_view text, std::string_view pattern, std::string_view replacement) {
    return replace(text, pattern, [replacement](const Match& found) { return expand(replacement, found); });
}

// Copies the gaps between matches unchanged. Matches are all found in the original text first, so
// replacements are not searched again.
std::string replace(std::string_view text, std::string_view pattern,
                    const std::function<std::string(const Match&)>& replacement) {
    std::string result;
    std::size_t copied = 0;
    for (const Match& found : findAll(text, pattern)) {
        result += text.substr(copied, found.begin - copied);
        result += replacement(found);
        copied = found.end;
    }
    result += text.substr(copied);
    return result;
}

std::size_t numOfPatternMatch(std::string_view text, std::string_view pattern) {
    return findAll(text, pattern).size();
}

}  // namespace dz::pattern
