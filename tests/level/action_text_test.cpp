/*
 * Checks how action text is cut up: a list into statements, a statement into a type and its
 * properties, a value into list items, numbers or a typed value. Braces shield the separators
 * inside them throughout. Input that does not fit gives an empty optional or is left out.
 */
#include "level/action/action_text.h"

#include <gmock/gmock.h>

#include "level/action/type_parser.h"

namespace dz {
namespace {

using namespace action_text;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(ActionText, SplitsStatementsAndFieldsOutsideGroups) {
    // The empty statement between the two semicolons is dropped, and so is the field "bare", which
    // has no equals sign. Spaces go even inside braces.
    const auto list =
        readStatements(" if, cond={$a == 1}, order={set,b={1,2};null} ;;// note,x={;} ; move,,bare,a=b=c");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].type, "if");
    EXPECT_THAT(list[0].properties, ElementsAre(Pair("cond", "{$a==1}"), Pair("order", "{set,b={1,2};null}")));
    EXPECT_TRUE(list[1].isComment());
    // The last equals sign divides key from value.
    EXPECT_THAT(list[2].properties, ElementsAre(Pair("a=b", "c")));
}

TEST(ActionText, AValueWithAGroupBecomesThatGroup) {
    // Text around the group is lost, and an unclosed group runs to the end.
    EXPECT_THAT(readStatement("a,k=x{1}y,open={2").properties, ElementsAre(Pair("k", "{1}"), Pair("open", "{2")));
    EXPECT_THAT(readStatement("a,k=1;b").properties, ElementsAre(Pair("k", "1;b")));
}

TEST(ActionText, APrefixNeedsItsSemicolon) {
    std::string list = "with=crate;null";
    EXPECT_EQ(takePrefix(list, "from"), std::nullopt);
    EXPECT_EQ(takePrefix(list, "with"), "crate");
    EXPECT_EQ(list, "null");
    list = "with=crate";
    EXPECT_EQ(takePrefix(list, "with"), std::nullopt);
}

TEST(ActionText, ReadsListValues) {
    EXPECT_THAT(listItems("{a,,b}"), ElementsAre("a", "b"));
    EXPECT_THAT(listItems("{}"), IsEmpty());
    // An unreadable item keeps its place as nullopt, so positions still match.
    EXPECT_THAT(decodeNumbers("{0x20,no,-1.5}"), ElementsAre(32, std::nullopt, -1.5));
    EXPECT_EQ(insideBraces("x{a{b}}y"), "a{b}");
    EXPECT_EQ(insideBraces("}{"), std::nullopt);
}

TEST(TypeParser, ReadsTypedValues) {
    using type_parser::typedValue;
    EXPECT_FALSE(typedValue("int#5")->text());
    EXPECT_EQ(typedValue("int#5")->number(), 5);
    EXPECT_FALSE(typedValue("float#x")->isSet());
    // Here "no" counts as true.
    EXPECT_TRUE(*typedValue("bool#no")->flag());
    EXPECT_FALSE(*typedValue("bool#false")->flag());
    EXPECT_TRUE(typedValue("a##word#cut#off")->is("cut"));
    for (const char* plain : {"#ff0000", "plain", "end#", "", "##", "{set,n=int#5}"})
        EXPECT_FALSE(typedValue(plain)) << plain;
}

}  // namespace
}  // namespace dz
