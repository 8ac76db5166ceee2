/*
 * Makes two drawing actions directly through the registry, because level text can't name them. One
 * runs an order when a drawing's finished signal is emitted, which the tests do by hand without
 * drawing anything; the other must be refused if the host has no place for it or the config is
 * absent.
 */
#include "actions/doodle/doodle.h"

#include "level/action/action_registry.h"
#include "level/trigger/parser.h"
#include "support/actions/level_test.h"

namespace dz {
namespace {

class DoodleTest : public LevelTest {
protected:
    DoodleTest() { start({{"pond"}, {"sign"}}); }

    template <class Action>
    std::shared_ptr<Action> make(const char* name, const std::string& on, Properties properties) {
        return ActionRegistry::makeUnlisted<Action>(
            name, {.ctx = level(), .target = object(on), .properties = std::move(properties)});
    }

    void finishDrawing(const std::string& name) { object(name).ensure<DoodleFinished>().finished.emit(); }
};

TEST_F(DoodleTest, ADirectlyMadeCompletionRunsItsOrderOnceForEachFinishedDrawing) {
    make<DoodleComplete>("doodle_complete", "sign",
                         {{"tag", std::string("pond")}, {"order", std::string("{note,text=drawn}")}})
        ->execute();
    EXPECT_EQ(notes(), "");
    // The tag picks the object to listen to, so the sign, which only carries the action, must not
    // set it off.
    finishDrawing("sign");
    EXPECT_EQ(notes(), "");
    finishDrawing("pond");
    // Reading the notes also empties them, so the empty text further down means that nothing ran
    // again.
    EXPECT_EQ(notes(), "drawn");

    // Clearing the object's triggers clears this too.
    level().parser()->clearSignal(object("pond"));
    finishDrawing("pond");
    EXPECT_EQ(notes(), "");
}

TEST_F(DoodleTest, ADrawingWithoutAPlaceForItsLayerIsRefusedInOneClearLine) {
    EXPECT_THAT(
        [this] {
            make<Doodle>("doodle", "pond", {{"config", std::string("other/hippo")}});
        },
        StopsWith("doodle: this level's host has no draw layer group for the drawing other/hippo of pond"));
    EXPECT_THAT([this] { make<Doodle>("doodle", "pond", {}); }, StopsWith("config"));
}

}  // namespace
}  // namespace dz
