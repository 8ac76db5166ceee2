/*
 * Exercises the Json value, its parser and printer, and the JsonReader, which pairs a value with
 * its file name and the way leading to it. Json reads leniently and falls back when a value is
 * absent or does not fit, while JsonReader throws an Error naming the place. Texts go through the
 * parser, and the outcome is compared as printed text, as a value or as a message. A watcher
 * handed to JsonReader::parse is asked about each object while the text is being read.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "foundation/json/json_reader.h"

namespace dz {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Json, ADocumentSavedAgainKeepsWhatWasNotUnderstood) {
    Json document = *parseJson(R"({"later": {"a": [1, 2.5, null, "é\n\""]}, "list": [], "sound": 1})");
    // edit gives access to the list inside the document, so the pushes go there. Negative zero
    // prints as 0, 1e5 without an exponent, and 0.1 + 0.2 with the 17 digits it takes to read back
    // the same number.
    document.set("sound", 3).edit("list").push(-0.0).push(1e5).push(0.1 + 0.2);
    EXPECT_EQ(document.dump(),
              R"({"later":{"a":[1,2.5,null,"é\n\""]},"list":[0,100000,0.30000000000000004],"sound":3})");
    EXPECT_EQ(parseJson(document.dump()), document);
}

TEST(Json, EmptyTablesAreAlikeAndZeroIsSet) {
    // An empty table is not yet an array or an object: set makes it one, push the other, and the
    // reader accepts it as either.
    EXPECT_EQ(Json::array(), Json::object());
    EXPECT_EQ(Json::array().set("a", 1).dump(), R"({"a":1})");
    EXPECT_EQ(Json::object().push(1).dump(), "[1]");
    EXPECT_TRUE(JsonReader(Json::object(), "f").items().empty());
    EXPECT_TRUE(JsonReader(Json::array(), "f").members().empty());
    // Zero and the empty text count as set; false and null do not.
    EXPECT_TRUE(Json(0).isSet() && Json("").isSet());
    EXPECT_FALSE(Json(false).isSet() || Json().isSet());
}

TEST(Json, LenientReadingFallsBack) {
    Json value = *parseJson(R"({"big": 1e30, "inner": {"name": "crane"}})");
    // 1e30 is a valid number but fits no integer, so the fallback is given.
    EXPECT_EQ(value["big"].integer(7), 7);
    // A missing key or index can be looked into further; the fallback comes in at the end of the
    // chain.
    EXPECT_EQ(value["nothing"][3]["more"].text("none"), "none");
    // The new content comes out of the value it replaces, so it has to survive the assignment.
    value = value["inner"];
    EXPECT_EQ(value["name"].text(), "crane");
}

TEST(Json, MergingGoesIntoObjectsOnly) {
    Json ours = *parseJson(R"({"a": {"x": 1, "y": 2}, "b": [1, 2]})");
    // "a" is an object on both sides and is merged key by key: x stays 1, y becomes 3. "b" is an
    // array and is replaced whole, giving [4] and not [4,2].
    ours.deepreplace(*parseJson(R"({"a": {"y": 3}, "b": [4], "c": {"z": 5}})"));
    EXPECT_EQ(ours.dump(), R"({"a":{"x":1,"y":3},"b":[4],"c":{"z":5}})");
}

TEST(Json, HostileTextIsRefused) {
    // Refused are empty and unfinished texts, a comma before the closing bracket, a number too
    // large for a double, a byte that is no UTF-8, anything after the document, and nesting beyond
    // the limit.
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("[1,]"), std::string("1e999"), std::string("\"\xff\""),
          std::string("{} x"), std::string(100000, '[') + std::string(100000, ']')}) {
        EXPECT_FALSE(parseJson(text)) << text.substr(0, 20);
    }
    // The limit is inclusive: a depth of exactly MAX_JSON_DEPTH still parses.
    EXPECT_TRUE(parseJson(std::string(MAX_JSON_DEPTH, '[') + std::string(MAX_JSON_DEPTH, ']')));
    EXPECT_TRUE(parseJson(Json::array({"\xff", std::nan("")}).dump())) << "whatever is written can be read";
}

TEST(JsonReader, ErrorsNameTheFileAndTheKey) {
    const auto level = JsonReader::parse(R"({"nodes": [{"at": [1, 2]}, {"scale": "big", "z": 1.5}]})", "level.json");
    const JsonReader node = level["nodes"].items()[1];
    // The fallback 1 stands in for a missing key, not for one of the wrong type, so "big" is an
    // error. "alpha" below is missing and does get its fallback.
    EXPECT_THAT([&] { node["scale"].number(1); },
                ThrowsMessage<Error>(StrEq("level.json: nodes[1].scale: expected a number")));
    // Walking through missing keys throws nothing. The error comes when a text is asked for
    // without a fallback, and it names the whole way.
    EXPECT_THAT([&] { node["skin"]["tints"][2].text(); },
                ThrowsMessage<Error>(StrEq("level.json: nodes[1].skin.tints[2]: missing, expected a text")));
    EXPECT_THROW(node["z"].integer(), Error);
    EXPECT_THROW(level.items(), Error);

    EXPECT_EQ(node["alpha"].number(0.5), 0.5);
    EXPECT_EQ(level["nodes"][0]["at"].vec2(), (Vec2{1, 2}));
    EXPECT_THAT(level["nodes"][0]["at"].integers(), ElementsAre(1, 2));
}

/// Writes down the way to each object, and refuses the object at `refused` of them.
class WayRecorder final : public JsonWatcher {
public:
    std::optional<std::string> opening(const std::vector<JsonStep>& way) override {
        std::string text;
        // A step is either an index or a key. The root has no steps and gives an empty text; the
        // key layout followed by index 0 gives ".layout[0]".
        for (const JsonStep& step : way)
            text += step.index ? fmt::format("[{}]", *step.index) : "." + std::string(step.key);
        ways.push_back(text);
        if (ways.size() == refused) return "too many at " + text;
        return std::nullopt;
    }

    std::vector<std::string> ways;
    // Counted from 1. The current object is already in `ways` when this is compared, so 0 refuses
    // nothing.
    std::size_t refused = 0;
};

TEST(JsonReader, AWatcherIsToldTheWayToEachObjectAndCanStopTheReadingThere) {
    const std::string text = R"({"layout": [{"children": [{}, 3, {"body": {}}]}, {}], "version": "1.0"})";
    WayRecorder all;
    EXPECT_EQ(JsonReader::parse(text, "scene.json", &all).json(), *parseJson(text));
    // An object is announced before those inside it. Arrays and the number 3 are not announced,
    // but the 3 takes up index 1, so the next object is children[2].
    EXPECT_THAT(all.ways, ElementsAre("", ".layout[0]", ".layout[0].children[0]", ".layout[0].children[2]",
                                      ".layout[0].children[2].body", ".layout[1]"));

    WayRecorder stopping;
    stopping.refused = 3;
    // Refused before the mistake further on is met.
    EXPECT_THAT([&] { JsonReader::parse(text.substr(0, text.size() - 4), "scene.json", &stopping); },
                ThrowsMessage<Error>(StrEq("scene.json: too many at .layout[0].children[0]")));
    // The refused object is the last one recorded: reading ends there.
    EXPECT_EQ(stopping.ways.size(), 3u);
}

}  // namespace
}  // namespace dz
