/*
 * Reads short plist texts and checks what comes back: typed lookups by key and by index, printed
 * complaints, printing back, and how handles share entries. Plist texts pass through read(), while
 * console() catches what the reader prints, because stray tags and missing keys are reported on
 * stdout and not thrown. Dictionaries and arrays behave as handles, so a release through one shows
 * in the others. The last tests leave the reader and check the number, text and geometry helpers
 * and the property tables of the custom classes.
 */
#include "level/plist/lh_object.h"

#include <sstream>

#include "level/plist/lh_custom_classes.h"
#include "level/plist/lh_helpers.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

LHDictionary read(const std::string& text) {
    std::istringstream file(text);
    return LHDictionary::initWithContentOfFile(file);
}

/// What the readers printed while `action` ran.
template <class Action>
std::string console(Action&& action) {
    // GoogleTest allows one stdout capture at a time, so calls to console() must not be nested,
    // and an action that throws would leave the capture open.
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

// Kept apart from BODY so that a test can show that the declaration, the doctype and the opening
// plist tag change nothing in the result.
const std::string HEADER =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";

// Holds some oddities among the plain entries: a string spread over three lines, an entity, two
// values after one key, a closing dict tag inside the array List and a closing array tag inside
// the dictionary Inner.
const std::string BODY =
    "<dict>\n"
    "<key>Gravity</key>\n<string>{0, -10}</string>\n"
    "<key>GameWorld</key>\n<string>{{0, 0}, {480, 320}}</string>\n"
    "<key>Script</key>\n<string>move,speed=2;\nrotate\n</string>\n"
    "<key>Entity</key>\n<string>a &amp; b</string>\n"
    "<key>Twice</key>\n<string>first</string>\n<string>second</string>\n"
    "<key>Seven</key>\n<integer>7</integer>\n"
    "<key>Half</key>\n<real>2.5</real>\n"
    "<key>On</key>\n<true/>\n"
    "<key>List</key>\n<array>\n<integer>7</integer>\n<array/>\n</dict>\n<dict>\n<key>k</key>\n<false/>\n</dict>\n"
    "<string>x</string>\n</array>\n"
    "<key>Inner</key>\n<dict>\n<key>Stray</key>\n</array>\n<dict/>\n</dict>\n"
    "</dict>\n"
    "</plist>\n";

TEST(LHDictionary, ReadsTheEditorsFilesAsTheyAreWritten) {
    LHDictionary root;
    const std::string printed = console([&] { root = read(HEADER + BODY); });
    // Equality with the bare body proves that the header is skipped. This second read prints its
    // two complaints again, outside the capture.
    EXPECT_EQ(root, read(BODY));
    EXPECT_THAT(printed, HasSubstr("ERROR: Can't have end of dict in an array.\n"));
    EXPECT_THAT(printed, HasSubstr("ERROR: End of array cannot be in a dictionary\n"));

    EXPECT_EQ(root.pointForKey("Gravity"), Vec2(0, -10));
    EXPECT_EQ(root.rectForKey("GameWorld"), (LHRect{{0, 0}, {480, 320}}));
    // The pieces of a string that spans lines are joined without the line breaks, so the semicolon
    // is what still separates the two commands.
    EXPECT_EQ(root.stringForKey("Script"), "move,speed=2;rotate");
    // Entities are not decoded: the text keeps the five characters of the ampersand entity.
    EXPECT_EQ(root.stringForKey("Entity"), "a &amp; b");
    // A second value after the same key replaces the first.
    EXPECT_EQ(root.stringForKey("Twice"), "second");
    EXPECT_EQ(root.stringForKey("Seven"), "7");
    EXPECT_EQ(root.intForKey("Seven"), 7);
    // intForKey does not round: a stored 2.5 comes back as 2.5.
    EXPECT_EQ(root.intForKey("Half"), 2.5);
    EXPECT_TRUE(root.boolForKey("On"));

    const LHArray list = *root.arrayForKey("List");
    // The stray closing dict tag in List neither ends the array nor adds an entry, so the count is
    // four: a number, an empty array, a dictionary and a string.
    ASSERT_EQ(list.count(), 4);
    // Indexes start at 1, and the payload of an integer tag is a double.
    EXPECT_EQ(list.objectAtIndex(1)->m_object, LHObject::Payload(7.0));
    EXPECT_EQ(list.objectAtIndex(2)->m_type, LH_OBJECT_TYPE::LH_ARRAY_TYPE);
    EXPECT_EQ(list.arrayAtIndex(2)->count(), 0);
    EXPECT_FALSE(list.dictAtIndex(3)->boolForKey("k"));
    // dictAtIndex2 counts one lower than dictAtIndex: 2 here and 3 there name the same third
    // entry.
    EXPECT_EQ(list.dictAtIndex2(2), list.dictAtIndex(3));
    // The stray closing array tag does not use up the pending key, so the empty dictionary after
    // it still lands under Stray.
    EXPECT_EQ(root.dictForKey("Inner")->dictForKey("Stray")->isEmpty(), true);
}

TEST(LHDictionary, MissingKeysSayWhichAndGiveDefaults) {
    const LHDictionary empty = read("<plist>\n</plist>\n");
    EXPECT_TRUE(empty.isEmpty());
    const std::string printed = console([&] {
        EXPECT_FALSE(empty.arrayForKey("NODES_INFO"));
        EXPECT_EQ(empty.pointForKey("Where"), Vec2());
        EXPECT_EQ(empty.stringForKey("Name"), "");
        EXPECT_EQ(empty.floatForKey("F"), 0);
        EXPECT_FALSE(empty.boolForKey("B"));
        EXPECT_EQ(empty.rectForKey("R"), LHRect{});
        // A missing dictionary is reported by the empty result alone. The expected output below
        // has a line for each of the other six lookups and none for D.
        EXPECT_FALSE(empty.dictForKey("D"));
    });
    EXPECT_EQ(printed,
              "Array for key NODES_INFO is not available\nPoint for key Where is not available\n"
              "String for key Name is not available\nFloat for key F is not available\n"
              "Bool for key B is not available\nRect for key R is not available\n");
}

// Input that stops early is no error. Finished entries stay, an unclosed container or string keeps
// its key and type, but it has no content to hand out.
TEST(LHDictionary, ACutFileKeepsWhatWasReadAndAnUnclosedArrayIsNone) {
    const LHDictionary root = read("<dict>\n<key>A</key>\n<real>1</real>\n<key>L</key>\n<array>\n<real>2</real>\n");
    EXPECT_EQ(root.floatForKey("A"), 1);
    EXPECT_EQ(root.objectForKey("L")->m_type, LH_OBJECT_TYPE::LH_ARRAY_TYPE);
    // The key exists, so the "not available" message is not printed even though no array is
    // returned.
    EXPECT_EQ(console([&] { EXPECT_FALSE(root.arrayForKey("L")); }), "");
    EXPECT_EQ(read("<dict>\n<key>S</key>\n<string>never closed\n").objectForKey("S")->hasPayload(), false);
}

// 5000 dictionaries inside one another raise Error, while 100 nested arrays are accepted, although
// none of them is closed. The limit turns hostile depth into an exception that a caller can catch.
TEST(LHDictionary, RefusesNestingTooDeepToReadSafely) {
    std::string deep = "<dict>\n";
    for (int i = 0; i < 5000; ++i) deep += "<key>k</key>\n<dict>\n";
    EXPECT_THROW(read(deep), Error);
    std::string fine = "<dict>\n";
    for (int i = 0; i < 100; ++i) fine += "<key>k</key>\n<array>\n";
    EXPECT_NO_THROW(read(fine));
}

TEST(LHDictionary, PrintReadsBackEqual) {
    const LHDictionary original = read(BODY);
    std::ostringstream out;
    // print() writes the entries without the dict tags around them, so the test adds those to make
    // the text readable again.
    out << "<dict>\n";
    original.print(out);
    out << "</dict>\n";
    EXPECT_EQ(read(out.str()), original);
    EXPECT_THAT(out.str(), HasSubstr("<key>Half</key>\n<real>2.5</real>\n"));
    // Seven is written as an integer and Half as a real, so the tag follows the type of the entry
    // and not just its numeric payload.
    EXPECT_THAT(out.str(), HasSubstr("<key>Seven</key>\n<integer>7</integer>\n"));
}

TEST(LHDictionary, HandlesShareTheirEntriesAndReleaseGoesAllTheWayDown) {
    LHDictionary first = read(BODY);
    // The array is taken before the release, to show that a nested handle held elsewhere is
    // emptied too.
    const LHArray list = *first.arrayForKey("List");
    LHDictionary second = LHDictionary::initWithDictionary(&first);
    EXPECT_TRUE(second.sharesEntriesWith(first));
    // Removing the second handle clears the entries it shares with the first, and the release goes
    // on into List. Anyone still holding such a handle sees zero entries, not a stale copy.
    second.removeSelf();
    EXPECT_TRUE(first.isEmpty());
    EXPECT_EQ(list.count(), 0);

    LHDictionary replaced;
    LHArray old = LHArray::emptyArray();
    old.addObject(LHObject::init(1.0, LH_OBJECT_TYPE::FLOAT_TYPE));
    replaced.setObjectForKey(LHObject::init(old, LH_OBJECT_TYPE::LH_ARRAY_TYPE), "k");
    // Storing under a key that is taken releases the previous value. The array is emptied even
    // though the variable old still refers to it, so a value needed later must not be overwritten
    // this way.
    replaced.setObjectForKey(LHObject::init(true, LH_OBJECT_TYPE::BOOL_TYPE), "k");
    EXPECT_EQ(old.count(), 0);
}

TEST(LHArray, EditsCountFromOne) {
    LHArray list;
    for (const double n : {1.0, 2.0, 3.0}) list.addObject(LHObject::init(n, LH_OBJECT_TYPE::INT_TYPE));
    list.addObject(LHObject());
    list.addObject(LHObject::init(LHDictionary(), LH_OBJECT_TYPE::LH_DICT_TYPE));
    // Five objects were added and four are counted. The table below lists the three numbers alone,
    // so it is no substitute for count() or for walking the entries.
    EXPECT_EQ(list.count(), 4);
    EXPECT_THAT(list.tableWithObjects(), ElementsAre(LHScalar(1.0), LHScalar(2.0), LHScalar(3.0)));
    // Removing entry 1 moves the others down, so the next call, which also uses 1, replaces the
    // former second number: 1, 2, 3 becomes 2, 3 and then x, 3.
    list.reMoveObjectAtIdx(1);
    list.setObjectAtIdx(LHObject::init(std::string("x"), LH_OBJECT_TYPE::STRING_TYPE), 1);
    EXPECT_THAT(list.tableWithObjects(), ElementsAre(LHScalar(std::string("x")), LHScalar(3.0)));
    // An index past the end gives the default point and does not throw.
    EXPECT_EQ(list.pointAtIndex(9), Vec2());
}

TEST(LHHelpers, NumbersTextsAndGeometry) {
    EXPECT_EQ(lh_valueForField("<key>Name</key>"), "Name");
    EXPECT_FALSE(lh_valueForField("<true/>"));
    for (const auto& [text, value] :
         std::vector<std::pair<std::string, std::optional<double>>>{{" 2.5 ", 2.5},
                                                                    {"-3e2", -300},
                                                                    {"+.5", 0.5},
                                                                    {"abc", std::nullopt},
                                                                    {"0x10", std::nullopt},
                                                                    {"inf", std::nullopt},
                                                                    {"nan", std::nullopt},
                                                                    {"", std::nullopt},
                                                                    {"1 2", std::nullopt}}) {
        // The whole text must be one decimal number. Spaces around it are accepted, but
        // hexadecimal, infinity, not-a-number, empty text and anything left over give no value.
        EXPECT_EQ(lh_numberValue(text), value) << text;
    }
    EXPECT_EQ(lh_pointFromString("{1.5, -2}"), Vec2(1.5, -2));
    // The format is strict: without the space after the comma the text does not parse, and the
    // result is the default point.
    EXPECT_EQ(lh_pointFromString("{1.5,-2}"), Vec2());
    EXPECT_EQ(lh_pointToString({1.0 / 3, 2}), "{0.33333333333333, 2}");
    // Truncation goes towards zero, so -2.7 becomes -2 and not -3.
    EXPECT_EQ(lh_toInt(-2.7), -2);
    EXPECT_EQ(lh_toInt(2.7), 2);
    EXPECT_FALSE(lh_CheckSign(0));
    // Empty pieces at either end are dropped, but the one between two separators is kept.
    EXPECT_THAT(lh_splitString(",a,,b,", ","), ElementsAre("a", "", "b"));
    // A percent sign in the separator escapes the next character, so two of them match a single
    // one in the text.
    EXPECT_THAT(lh_splitString("a%b", "%%"), ElementsAre("a", "b"));
    EXPECT_THAT(lh_quadFromSize(4, 2), ElementsAre(-2, 1, -2, -1, 2, -1, 2, 1));

    LHArray polygon;
    for (const char* point : {"{0, 0}", "{1, 0}", "{0, 1}"}) {
        polygon.addObject(LHObject::init(std::string(point), LH_OBJECT_TYPE::STRING_TYPE));
    }
    LHArray fixtures;
    fixtures.addObject(LHObject::init(polygon, LH_OBJECT_TYPE::LH_ARRAY_TYPE));
    const auto elements = lh_polygonPointsFromStrings(fixtures, {10, 20}, 1, 0.5, 0.25, {});
    ASSERT_EQ(elements.size(), 1u);
    // Each point is multiplied by (10, 20), its y is negated, and the order is reversed. So {0, 1}
    // comes first, as (0, -20), then {1, 0} as (10, 0), then the origin.
    EXPECT_THAT(elements[0].shape, ElementsAre(0, -20, 10, 0, 0, 0));
}

TEST(LHCustomClass, KnowsItsNineClassesLetterForLetter) {
    LHDictionary properties;
    properties.setObjectForKey(LHObject::init(std::string("play"), LH_OBJECT_TYPE::STRING_TYPE), "onLoad");
    properties.setObjectForKey(LHObject::init(std::string("tap"), LH_OBJECT_TYPE::STRING_TYPE), "onTouch");

    auto fallback = lh_customClassInstanceWithName("Default");
    const auto untouched = lh_customClassInstanceWithName("Default");
    fallback->setPropertiesFromDictionary(&properties);
    // The table keeps its 18 names whatever the dictionary holds. Onload takes the given text, and
    // onRoleCollied1 stays out for as long as the dictionary lacks it.
    EXPECT_EQ(fallback->properties().size(), 18u);
    EXPECT_EQ(fallback->properties().at("onLoad"), "play");
    EXPECT_FALSE(fallback->properties().contains("onRoleCollied1"));
    // A second instance is unaffected, so each one owns its properties.
    EXPECT_EQ(untouched->properties().at("onLoad"), "");

    auto rotating = lh_customClassInstanceWithName("RotateClass");
    rotating->setPropertiesFromDictionary(&properties);
    // This class knows onLoad alone, and onTouch from the dictionary is ignored.
    EXPECT_EQ(rotating->properties(), (CustomInfo{{"onLoad", "play"}}));
    // The lookup is by exact spelling, with the capital L in CLass. Correcting it in the code
    // would stop levels that use this name from finding the class.
    EXPECT_TRUE(lh_customClassInstanceWithName("MoveLeftRightCLass"));
    EXPECT_FALSE(lh_customClassInstanceWithName("MoveLeftRightClass"));
    EXPECT_EQ(lh_customClassInstanceWithName("RockDown")->properties(), (CustomInfo{{"onRoleCollied", ""}}));
    EXPECT_EQ(lh_customClassInstanceWithName("normalwood")->className(), "normalwood");

    properties.setObjectForKey(LHObject::init(std::string("hit"), LH_OBJECT_TYPE::STRING_TYPE), "onRoleCollied1");
    fallback->setPropertiesFromDictionary(&properties);
    EXPECT_EQ(fallback->properties().at("onRoleCollied1"), "hit");
}

}  // namespace
}  // namespace dz
