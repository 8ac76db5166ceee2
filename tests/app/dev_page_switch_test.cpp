/*
 * Launches the app with a request for a developer page and checks whether that page opens on an
 * empty stage, the app refuses and exits, or the home scene comes up as usual. The fixture sets
 * the build switches and catches the log before the launch, then adds its probe page to the table
 * and runs until the app has started or exited. The probe keeps the experiment it was given and
 * leaves a named drawing for the tests to find. A test that launches again restarts the engine in
 * between.
 */
#include <cstdlib>

#include "config/build_settings.h"
#include "devtools/base.h"
#include "foundation/log.h"
#include "shell/logo.h"
#include "support/app/app_test.h"
#include "support/engine/find_objects.h"

namespace dz {
namespace {

class Probe final : public TestBase {
public:
    // Stays "none" when no options come, which tells a plain request from one for an experiment.
    std::string experiment = "none";

private:
    void init(const std::optional<DevPageOptions>& options) override {
        if (options) experiment = options->experiment;
        layer->add<Group>().setName("probe_drawing");
    }
};

class DevPageSwitchTest : public AppTest {
protected:
    /// The app as a build with those switches makes it, asked for a page.
    void launchAsking(std::optional<std::string> devPage, bool debug, bool testMode) {
        // The switches and the console have to be in place before the launch, which depends on
        // both.
        buildSettings().debug = debug;
        buildSettings().testMode = testMode;
        logger().setConsole([lines = lines](const std::string& line) { lines->push_back(line); });
        launch({.devPage = std::move(devPage)});
        // The row goes in after launch() but before any frame is waited for, in time for the
        // request to be looked up.
        devPages().add(pageRow<Probe>("probe", {"first", "second"}));
        // An app that refuses its request never gets started, so an exit has to end the wait too.
        require(waitUntil([this] { return app->hasStarted() || engine().hasExited(); }), "start-up did not end");
        step();
    }

    static Probe* openProbe() {
        const auto pages = devPages().openPages();
        // Null both when no page is open and when the front one is of another class.
        return pages.empty() ? nullptr : dynamic_cast<Probe*>(pages.front());
    }

    /// Shared with the log, which the engine keeps after the fixture's members have gone.
    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
};

TEST_F(DevPageSwitchTest, ADeveloperBuildOpensTheNamedPageOnAnEmptyStage) {
    struct Case {
        std::string request;
        bool debug, testMode;
        std::string experiment;
    };
    // Either switch is enough by itself. The part after the colon names the experiment, so
    // "probe:second" opens the probe with "second".
    for (const auto& [request, debug, testMode, experiment] :
         {Case{"probe", true, false, "none"}, Case{"probe:second", false, true, "second"}}) {
        SCOPED_TRACE(request);
        launchAsking(request, debug, testMode);
        ASSERT_TRUE(openProbe());
        EXPECT_EQ(openProbe()->experiment, experiment);
        EXPECT_FALSE(sceneManager().current());
        EXPECT_FALSE(logo::isShown());
        EXPECT_NE(findNamed("probe_drawing"), nullptr);
        restartEngine();
    }
}

TEST_F(DevPageSwitchTest, AnUnknownNameIsRefusedInOneLineThatListsTheKnownOnes) {
    // The first name is no page at all; the second is a known page with an experiment that it
    // lacks.
    for (const std::string request : {"prob", "probe:third"}) {
        SCOPED_TRACE(request);
        launchAsking(request, true, true);
        EXPECT_FALSE(openProbe());
        EXPECT_TRUE(engine().hasExited());
        // One line has to carry both the error mark and the whole list: the page by itself, then
        // with its two experiments.
        const auto refusal = std::ranges::find_if(*lines, [](const std::string& line) {
            return line.starts_with("[ERROR]") && line.find("probe, probe:first, probe:second") != std::string::npos;
        });
        EXPECT_NE(refusal, lines->end());
        restartEngine();
    }
}

TEST_F(DevPageSwitchTest, AReleaseBuildIgnoresTheSwitchAndOpensHome) {
    launchAsking("probe", false, false);
    EXPECT_FALSE(openProbe());
    EXPECT_TRUE(waitForScene(scene_name::HOME));

    restartEngine();
    // Even a name that a developer build would refuse must not keep a release build from starting.
    launchAsking("nothing_of_the_sort", false, false);
    EXPECT_FALSE(engine().hasExited());
    EXPECT_TRUE(waitForScene(scene_name::HOME));
}

TEST_F(DevPageSwitchTest, TheEnvironmentVariableAsksWhenTheAppIsGivenNoPage) {
    ::setenv("DOZOMAT_DEV_PAGE", "probe:first", 1);
    launchAsking(std::nullopt, false, true);
    ::unsetenv("DOZOMAT_DEV_PAGE");
    // Checked after the variable has been removed, so that a failure here cannot leave it set for
    // later tests.
    ASSERT_TRUE(openProbe());
    EXPECT_EQ(openProbe()->experiment, "first");
}

TEST_F(DevPageSwitchTest, EveryPageOfTheTableOpensAndClosesLeavingNothing) {
    launchAsking(std::nullopt, true, true);
    for (const DevPages::Row& row : devPages().rows()) {
        SCOPED_TRACE(row.name);
        // The handle becomes empty when the page is destroyed, which a plain reference could not
        // show.
        const Handle<DevPage> page = &devPages().open(row.name);
        step();
        page->removeSelf();
        step();
        EXPECT_FALSE(page);
    }
    EXPECT_TRUE(devPages().openPages().empty());
}

}  // namespace
}  // namespace dz
