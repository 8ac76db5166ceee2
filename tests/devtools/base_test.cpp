/*
 * Checks the life of a developer page built on TestBase, from creation through logging to removal,
 * and the stopwatch that goes with it. A probe page records what exists when its init hook runs
 * and leaves a timer and a tween going, so that later tests can see whether removal ends them. The
 * fixture diverts the log into a list of lines, which the banner, log and stopwatch tests compare
 * whole.
 */
#include "devtools/base.h"
#include "engine/time/timers.h"
#include "foundation/log.h"
#include "support/engine/engine_test.h"
#include "support/engine/find_objects.h"

namespace dz {
namespace {

/// Notes what the base had made by the time its hook ran.
class ProbePage final : public TestBase {
public:
    std::optional<DevPageOptions> received;
    bool hadEverything = false;
    int timerRuns = 0;

private:
    void init(const std::optional<DevPageOptions>& options) override {
        received = options;
        // Sampled inside the hook, since a look after create() has returned could not tell whether
        // these were ready in time for a page's own init.
        hadEverything = layer && sndMgr && !debugTime.running && !title.empty();
        // Due at 500 ms, while the tween below ends at 1000 ms, so both are still pending when the
        // removal test acts at 100 ms.
        timerMgr.setTimeout(500ms, [this] { ++timerRuns; });
        auto& box = layer->add<Group>();
        transMgr.add(box, {.time = 1000ms, .x = 100});
    }
};

class BaseTest : public EngineTest {
protected:
    BaseTest() {
        // The callback holds its own copy of the pointer. The member's initialiser runs before
        // this body, so the list already exists here.
        logger().setConsole([lines = lines](const std::string& line) { lines->push_back(line); });
    }
    /// Shared with the log, which the engine keeps after the fixture's members have gone.
    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
};

TEST_F(BaseTest, CreationNamesThePagePrintsItsBannerAndHandsTheOptionsOverUnchanged) {
    const auto plain = TestBase::create<ProbePage>();
    EXPECT_EQ(plain->title, "ProbePage");
    EXPECT_THAT(*lines, testing::ElementsAre("[INFO]------------------- ProbePage -------------------"));
    EXPECT_TRUE(plain->hadEverything);
    EXPECT_FALSE(plain->received);

    const auto chosen = TestBase::create<ProbePage>(DevPageOptions{.experiment = "blur"});
    ASSERT_TRUE(chosen->received);
    EXPECT_EQ(chosen->received->experiment, "blur");
    EXPECT_EQ(TestBase::res("grid.png"), "assets/test/grid.png");
}

TEST_F(BaseTest, TheLayerStandsOnTheStageAboveWhatWasThere) {
    auto& before = stage().add<Group>();
    const auto page = TestBase::create<ProbePage>();
    ASSERT_TRUE(page->layer);
    EXPECT_EQ(page->layer->parent(), &stage());
    EXPECT_GT(stage().indexOf(*page->layer), stage().indexOf(before));
}

TEST_F(BaseTest, LogJoinsTheTextsOfItsArgumentsAfterTheTitle) {
    const auto page = TestBase::create<ProbePage>();
    // Creation has logged the banner, which would otherwise head the exact list below.
    lines->clear();
    page->log();
    page->log("gridScale: ", 0.6);
    page->log(true, 3, "x");
    EXPECT_THAT(*lines, testing::ElementsAre("[INFO][ProbePage]", "[INFO][ProbePage]gridScale: , 0.6",
                                             "[INFO][ProbePage]true, 3, x"));
}

TEST_F(BaseTest, RemovingThePageEndsItsTimersAndTweensAndTakesItsLayerAway) {
    const auto page = TestBase::create<ProbePage>();
    const Handle<Group> layer = page->layer;
    wait(100ms);
    page->removeSelf();
    // A second removal must do no harm.
    page->removeSelf();
    // With the 100 ms before it this reaches 1100 ms, past both the timer and the tween's end, so
    // a surviving timer would have counted.
    wait(1000ms);
    EXPECT_EQ(page->timerRuns, 0);
    EXPECT_FALSE(layer);
    EXPECT_EQ(timers().activeCount(), 0);
    EXPECT_EQ(tweens().activeCount(), 0);
    EXPECT_TRUE(page->isRemoved());
}

TEST_F(BaseTest, ThePageLivesOnAcrossWhateverHappensBelowIt) {
    const auto page = TestBase::create<ProbePage>();
    for (const auto& child : stage().childHandles()) {
        if (child.get() != page->layer.get()) child->removeSelf();
    }
    wait(600ms);
    EXPECT_EQ(page->timerRuns, 1);
}

TEST_F(BaseTest, TheCloseControlRemovesAPageOfTheTable) {
    devPages().add(pageRow<ProbePage>("probe"));
    DevPage& opened = devPages().open("probe");
    // A handle rather than the reference, because the page is gone by the time it is tested.
    const Handle<DevPage> page = &opened;
    ASSERT_EQ(devPages().openPages().size(), 1U);
    tap(*findShown(std::string(TestBase::CLOSE_NAME)));
    step();
    EXPECT_FALSE(page);
    EXPECT_TRUE(devPages().openPages().empty());
    EXPECT_EQ(findShown("dev_page"), nullptr);
}

TEST_F(BaseTest, TheStopwatchCountsOnlyWhileRunning) {
    DebugTime watch;
    EXPECT_EQ(watch.getElapsedMilliseconds(), 0);
    watch.start();
    wait(100ms);
    const double first = watch.getElapsedMilliseconds();
    wait(100ms);
    const double second = watch.getElapsedMilliseconds();
    // A bound a little under the 100 ms waited, so the check does not hang on the exact reading.
    EXPECT_GT(first, 90);
    EXPECT_GT(second, first);
    watch.stop();
    wait(100ms);
    EXPECT_EQ(watch.getElapsedMilliseconds(), second);
    EXPECT_DOUBLE_EQ(watch.getElapsedSeconds(), second / 1000);

    watch.start();
    wait(50ms);
    watch.reset();
    EXPECT_TRUE(watch.running);
    EXPECT_EQ(watch.getElapsedMilliseconds(), 0);
}

TEST_F(BaseTest, TheStopwatchPrintsItsReadingInMillisecondsAndSeconds) {
    DebugTime watch;
    // Setting both ends by hand fixes the reading at 1250 - 1000 = 250 ms, or 0.25 s, without any
    // waiting.
    watch.startTime = Millis{1000};
    watch.stopTime = Millis{1250};
    watch.printElapsed();
    watch.printElapsed("load");
    EXPECT_THAT(*lines, testing::ElementsAre("[INFO]Elapsed:[250ms]\t[0.25s]", "[INFO]load[250ms]\t[0.25s]"));
}

}  // namespace
}  // namespace dz
