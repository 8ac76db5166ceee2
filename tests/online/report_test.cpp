/*
 * Follows events from `reportServer()` to the stubbed service and, when they fail or the engine
 * quits, into `report.cache` and back. A case sets the service's answer first, adds events, lets
 * the requests end with `settle`, and compares the requests received with what is left in the
 * cache.
 */
#include "online/report.h"

#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "online/start_services.h"
#include "shell/notices/error_reports.h"
#include "support/online/with_service.h"

namespace dz {
namespace {

using testing::SizeIs;

class ReportTest : public WithService<EngineTest> {
protected:
    // The referrer stored here comes back as `source` in the content of install events.
    ReportTest() : WithService({.preferences = {{"store_referrer", "poster"}}}) {}
    // A cache that is missing or can't be read counts as an empty value, so `size()` and `empty()`
    // work on it.
    static Json cached() { return data().loadJsonSafe("report.cache").value_or(Json()); }
    std::vector<stub::Request> sent() const { return service.requests("/stat_report"); }
};

TEST_F(ReportTest, AFailedInstallEventIsKeptOnceAndTriedAgain) {
    service.answer("/stat_report", stub::Reply{.status = 503});
    startServices(true);
    reportServer().add(Report::Type::Install);
    reportServer().add(Report::Type::RTest);
    settle();
    // Starting with true sends an event by itself, which makes three with the two added. After the
    // failures the install event is cached once, and the test event not at all.
    EXPECT_THAT(sent(), SizeIs(3));
    EXPECT_EQ(cached().dump(), R"([{"content":{"source":"poster"},"type":"install"}])");

    service.answer("/stat_report", {});
    // Runs up to frame 7200 for the next try. The event is still cached then, and leaves when its
    // request has been answered.
    step(7200 - static_cast<int>(engine().frame()));
    EXPECT_EQ(cached().size(), 1);
    settle();
    ASSERT_THAT(sent(), SizeIs(4));
    EXPECT_EQ(sent()[3].fields, (stub::Table{{"type", "install"}, {"content", R"({"source":"poster"})"}}));
    EXPECT_TRUE(cached().empty());

    errorReports().onReport.emit("Save failed", "why");
    settle();
    EXPECT_EQ(service.requests("/report").at(0).body, "type=error&content=Save+failed&detail=why");
    EXPECT_EQ(service.requests("/report").at(0).header("x-vesu-install_date"), "20300601");
}

TEST_F(ReportTest, AnInstallAnswerThatCannotBeReadIsKeptNowhereAndTheEventIsTriedAgain) {
    for (const char* body : {"", "null", "[1, 2, 3]", "20300601", R"({"msg": )"}) {
        // Both files go before each body; a record left by the previous round would otherwise
        // satisfy the checks below.
        file_util::deleteFile("install_response");
        file_util::deleteFile("report.cache");
        service.answer("/stat_report", stub::Reply{.body = body});
        reportServer().add(Report::Type::Install);
        settle();
        // Asking for the install date leaves an empty record there.
        EXPECT_EQ(data().loadJsonSafe("install_response").value_or(Json()).size(), 0) << body;
        EXPECT_EQ(cached().dump(), R"([{"content":{"source":"poster"},"type":"install"}])") << body;
    }
}

TEST_F(ReportTest, QuittingDuringASlowRequestLosesNothing) {
    service.hold("/stat_report");
    startServices(true);
    // Waits until the first request is out but unanswered. The event added next has to queue
    // behind it, so a single request is seen while both events are in the cache.
    runUntil([this] { return !sent().empty(); });
    reportServer().add(Report::Type::RTest);
    engine().requestExit();
    step();
    EXPECT_THAT(sent(), SizeIs(1));
    EXPECT_EQ(cached().size(), 2);

    service.release();
    restartEngine();
    // The new engine has to be pointed at the service again before anything is sent. Starting with
    // false adds no event, so the two requests that follow come from the cache, in their old
    // order.
    useService();
    startServices(false);
    settle();
    ASSERT_THAT(sent(), SizeIs(3));
    EXPECT_EQ(sent()[2].field("content"), "{}");
}

TEST_F(ReportTest, UnknownCachedEventsDoNotBlockTheQueue) {
    // Of these three entries one is sent; with the event added below that makes two. The other two
    // must be passed over without stopping the queue.
    data().save("report.cache", *parseJson(R"([7, {"type": "old"}, {"type": "rtest", "content": 3}])"));
    startServices(false);
    settle();
    reportServer().add(Report::Type::RTest);
    settle();
    EXPECT_THAT(sent(), SizeIs(2));
    EXPECT_FALSE(reportServer().isBlocked());
}

}  // namespace
}  // namespace dz
