/*
 * Checks the text helpers, mostly with small tables of input and expected output: patterns,
 * splitting, encoding, UTF-8, identifiers, numbers, colours and digests. Patterns use the notation
 * of Lua, where % escapes and - is the shortest repetition, so regular expressions can't be
 * carried over as they are. A number that cannot be read gives no value, while a malformed pattern
 * or a bad colour given to fromHex throws an Error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/color.h"
#include "engine/core/error.h"
#include "foundation/storage/digest.h"
#include "foundation/text/identifiers.h"
#include "foundation/text/number_text.h"
#include "foundation/text/pattern.h"
#include "foundation/text/string_ext.h"
#include "foundation/text/utf8.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using namespace string_ext;
using testing::ElementsAre;
using testing::Pair;
using Texts = std::vector<std::string>;

TEST(Pattern, FindsAndCaptures) {
    // A pattern without groups gives its whole match as the one capture, so an empty list means no
    // match. In the two move texts ".-" stops at the first closing bracket and ".*" runs on to the
    // last. A "]" placed first in a set belongs to it.
    const struct {
        std::string text, pattern;
        Texts captures;
    } cases[] = {
        {"level_12b", "%d+", {"12"}},
        {"move(x=1)(y=2)", "^(%a+)%((.-)%)", {"move", "x=1"}},
        {"move(x=1)(y=2)", "%((.*)%)$", {"x=1)(y=2"}},
        {"a=-3.5;", "((-?%d+)%.?(%d*))", {"-3.5", "-3", "5"}},
        {"ab-]c", "[]%-]+", {"-]"}},
        {"x-a_Q", "[a-c_-]+", {"-a_"}},
        {"  two words ", "^%s*(.-)%s*$", {"two words"}},
        {"AB12", "[^%u]%D?", {"1"}},
        {"a$b^", "a$b^", {"a$b^"}},
        {"caf\xc3\xa9", "%W+", {"\xc3\xa9"}},
        {"xab", "^ab", {}},
        {"abx", "ab$", {}},
        {"", ".", {}},
    };
    for (const auto& [text, pattern, captures] : cases) {
        EXPECT_EQ(pattern::find(text, pattern).value_or(pattern::Match()).captures, captures) << pattern;
    }
    for (const char* malformed : {"(a", "a)", "[a", "a%"}) EXPECT_THROW(pattern::find("a", malformed), Error);
    // The repetition grows by one letter a million times; a matcher that called itself for each
    // would run out of stack.
    EXPECT_TRUE(pattern::matches(std::string(1'000'000, 'a') + 'b', "^a-b$")) << "long texts do not recurse";
}

TEST(Pattern, Replaces) {
    EXPECT_EQ(pattern::replace("a=1,b=2", "(%a)=(%d)", "%2%%%1"), "1%a,2%b");
    // An empty match is found before each letter and at the end, which makes four dashes for three
    // letters.
    EXPECT_EQ(pattern::replace("abc", "x*", "-"), "-a-b-c-");
    // An anchored pattern is replaced at the start and not tried again on the rest.
    EXPECT_EQ(pattern::replace("aaa", "^a", "<%0>"), "<a>aa");
    // Matches do not overlap: five letters hold two pairs, and one is left over.
    EXPECT_EQ(pattern::numOfPatternMatch("aaaaa", "aa"), 2u);
}

TEST(StringExt, SplitDropsOnlyAnEmptyFirstAndLastPiece) {
    EXPECT_THAT(split("a,b,,c", ","), ElementsAre("a", "b", "", "c"));
    EXPECT_THAT(split(",a,b,", ","), ElementsAre("a", "b"));
    // One empty piece is dropped at the front, and the second stays.
    EXPECT_THAT(split(",,a", ","), ElementsAre("", "a"));
    EXPECT_THAT(split("", ","), ElementsAre());
    // Given a text, fastSplit takes a pattern for the pieces to keep; given a character, it takes
    // the separator.
    EXPECT_THAT(fastSplit(",1,,2,", "[^,]+"), ElementsAre("1", "2"));
    EXPECT_THAT(fastSplit(",1,,2,", ','), ElementsAre("1", "2"));
    EXPECT_EQ(WORDS.count("a  b"), 3u);
    // Positions count from 0 and an end past the last word is cut back. Setting position 2 of two
    // fields appends a third.
    EXPECT_EQ(WORDS.range("a b c d", 2, 9), "c d");
    EXPECT_EQ(FIELDS.set("a\tb", 2, "c"), "a\tb\tc");
    EXPECT_EQ(RECORDS.get("a\nb", 2), std::nullopt);
}

TEST(StringExt, SearchesPadsAndEncodes) {
    // Occurrences are counted without overlap: the one at 0 uses up two letters, so 1 is no
    // answer.
    EXPECT_EQ(lastIndexOf("aaa", "aa"), 0u);
    EXPECT_EQ(lastIndexOf("a.b.png", "."), 3u);
    // Here positions count from 1, or from the end when negative, and both ends are included.
    EXPECT_EQ(subString("hello", 2, -2), "ell");
    EXPECT_EQ(subString("hello", 9), "");
    EXPECT_EQ(lpad("7", 3, '0') + rpad("abc", 1), "007abc");
    EXPECT_EQ(urlEncode("a b&c_d.-\xc3\xa9"), "a+b%26c%5Fd.-%C3%A9");
    // This does not undo urlEncode fully: a plus stays a plus. A broken escape is left as it
    // stands.
    EXPECT_EQ(urlDecode("%41+%zz%c3"), "A+%zz\xc3");
    EXPECT_THAT(getTagArray({{"DEFAULT", 0}, {"CAR", 1}, {"NUMBER_OF_TAGS", 2}}),
                ElementsAre(Pair(1, "car"), Pair(2, "default")));
}

// As the usual decoders do: a piece that begins a character and breaks off is one replacement, and so is each other
// byte that begins none.
TEST(Utf8, WhatIsNoUtf8BecomesTheReplacementCharacter) {
    // c0 80 is a longer form than its character needs, ed a0 80 a surrogate, and f4 90 lies past
    // U+10FFFF, so none of these begins a character. f4 8f bf bf is the last valid one.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"plain é 出 😀", "plain é 出 😀"},
        {"\xff\x80", "\uFFFD\uFFFD"},
        {"a\xe5\x87", "a\uFFFD"},
        {"\xf0\x9f\x98!", "\uFFFD!"},
        {"\xc0\x80", "\uFFFD\uFFFD"},
        {"\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"\xf4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(validUtf8(text), valid) << text;
}

using IdentifierTest = EngineTest;

TEST_F(IdentifierTest, AnIdDrawsEveryLetterAndDigitAndNothingElse) {
    EXPECT_EQ(getUID(0), "");
    const std::string id = getUID(2000);
    EXPECT_EQ(id.size(), 2000u);
    EXPECT_THAT(id, testing::MatchesRegex("[a-zA-Z0-9]*"));
    // 26 small letters, 26 capitals and 10 digits. With 2000 even draws, one missing by chance is
    // next to impossible, so the test does not depend on luck.
    EXPECT_EQ(std::set<char>(id.begin(), id.end()).size(), 62u);
    EXPECT_NE(getUID(12), getUID(12));
}

TEST(NumberText, PrintsPlainlyAndReadsStrictly) {
    EXPECT_EQ(toText(-0.0) + ' ' + toText(3.0) + ' ' + toText(2e6) + ' ' + toText(-0.125), "0 3 2000000 -0.125");
    EXPECT_EQ(toText(1234567.5), "1234567.5");
    // Space around the number and a leading plus are accepted; space within it is not.
    EXPECT_EQ(toNumber(" +1.5e2\n"), 150);
    EXPECT_EQ(toNumber("-.5"), -0.5);
    EXPECT_EQ(toNumber("0x1F"), 31);
    for (const char* text : {"", "1x", "1 2", "--1", "nan", "inf", "1e999"}) EXPECT_FALSE(toNumber(text)) << text;
    // A fraction is not rounded, and 1e20 is beyond 64 bits.
    EXPECT_FALSE(toInteger("1.5") || toInteger("1e20"));
}

TEST(ColorText, ReadsAndWritesHexadecimal) {
    EXPECT_EQ(Color::fromHex("#ff0000").toHex(), "ff0000ff");
    // Missing digits are filled up with f; the short form is not doubled to aabbcc.
    EXPECT_EQ(Color::fromHex("#abc").toHex(), "abcfffff");
    // Spaces are skipped, and digits after the fourth pair are ignored.
    EXPECT_EQ(Color::fromHex("01 02 03 AA 55"), (Color{1 / 255.0, 2 / 255.0, 3 / 255.0, 170 / 255.0}));
    // 0.5 of 255 is 127.5, which is cut to 127, or 7f, and not rounded up.
    EXPECT_EQ((Color{1, 0.5, 0, 1}).toHex(), "ff7f00ff");
    EXPECT_EQ(Color::hex2rgb("FFzz00", 0.5), (Color{1, 1 / 255.0, 0, 0.5}));
    EXPECT_THROW(Color::fromHex("#12345g"), Error);
    EXPECT_THROW(Color::fromRGB(256, 0, 0), Error);
}

TEST(Digest, MatchesThePublishedCheckValues) {
    EXPECT_EQ(digest::hash("123456789"), 0x0376E6E7u);
    EXPECT_EQ(digest::hash(""), 0xFFFFFFFFu);
    // The pieces are hashed as if joined, so this is the digest of "abc".
    EXPECT_EQ(toHex(digest::md5({"a", "bc"})), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(toHex(digest::sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

}  // namespace
}  // namespace dz
