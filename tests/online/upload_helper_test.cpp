/*
 * Checks the helper that sends sets of files to a course server and fetches single files from it,
 * against a stubbed service. An upload calls start, sends the files spaced in time, asks
 * /clear_pool once they are through and then calls done; a failure on the way ends it with one
 * fail call. The callbacks write into notes, so the order and number of calls can be compared. A
 * test has to wait out the spacing or delay before it reads the result.
 */
#include "online/upload_helper.h"

#include "foundation/storage/file_util.h"
#include "support/online/with_service.h"

namespace dz {
namespace {

using upload_helper::DownloadEvent;

class UploadHelperTest : public WithService<EngineTest> {
protected:
    // The uploads read these local files; a name outside FILES, such as missing.png below, stands
    // for a file that cannot be read.
    UploadHelperTest() {
        for (const auto& [name, bytes] : FILES) file_util::write(name, bytes);
    }

    upload_helper::UploadOptions options() const {
        return {.url = service.url(), .type = "course_set", .id = "course_abc"};
    }

    /// Runs an upload of those files to its end, and notes what was called.
    void uploadAll(std::vector<upload_helper::UploadFile> files) {
        upload_helper::uploadFiles(
            std::move(files), options(), [this] { notes.push_back("start"); }, [this] { notes.push_back("done"); },
            [this](const std::optional<std::string>& error) { notes.push_back("fail " + error.value_or("")); });
        // Two rounds, so that whatever the first answers set off, such as the /clear_pool request
        // or a second callback, also has its time before notes is read.
        wait(1000ms);
        settle();
        wait(1000ms);
        settle();
    }

    static constexpr std::pair<const char*, const char*> FILES[] = {{"a.json", "{\"a\":1}"}, {"b.png", "PNG"}};
    std::vector<std::string> notes;
};

// Pairs end with &, so more can be appended directly; a space becomes + and the & inside x&y
// becomes %26. withQuery() joins with ? unless the address already has one, and then with &;
// without pairs it leaves the address alone.
TEST(UploadHelper, QueriesEndWithTheirSeparatorAndEscapeEveryPart) {
    EXPECT_EQ(upload_helper::queryString({{"type", "a b"}, {"id", "x&y"}}), "type=a+b&id=x%26y&");
    EXPECT_EQ(upload_helper::withQuery("http://h/clear_pool", {{"id", "1"}}), "http://h/clear_pool?id=1&");
    EXPECT_EQ(upload_helper::withQuery("http://h/x?k=v", {{"id", "1"}}), "http://h/x?k=v&id=1&");
    EXPECT_EQ(upload_helper::withQuery("http://h/x", {}), "http://h/x");
}

TEST_F(UploadHelperTest, FilesGoOutSpacedAndThenTheServerTakesTheSetOver) {
    const Millis start = engine().now();
    // Start and fail are empty functions here, and the upload has to get to its end without them.
    upload_helper::uploadFiles({{"a.json", "m1/data.json"}, {"b.png", "m1/thumb.png"}}, options(), {},
                               [this] { notes.push_back("done"); }, {});
    runUntil([this] { return !service.requests("/upload_file").empty(); });
    EXPECT_GE(engine().now() - start, 20ms);
    runUntil([this] { return !notes.empty(); });

    // The files leave spaced in their order, but each goes on its own request, so a busy machine may deliver
    // the second one first.
    std::vector<std::string> names;
    for (const auto& upload : service.requests("/upload_file")) {
        names.push_back(upload.header("filename"));
        EXPECT_EQ(upload.header("type"), "course_set");
        EXPECT_EQ(upload.header("id"), "course_abc");
        EXPECT_EQ(upload.header("content-type"), "application/octet-stream");
    }
    EXPECT_THAT(names, testing::UnorderedElementsAre("m1/data.json", "m1/thumb.png"));
    // One request closes the whole set, not one for each file, and it names the set by the id from
    // the options.
    ASSERT_EQ(service.requests("/clear_pool").size(), 1U);
    EXPECT_EQ(service.requests("/clear_pool")[0].field("id"), "course_abc");
    EXPECT_THAT(notes, testing::ElementsAre("done"));
    EXPECT_EQ(service.courseSets()["course_set"],
              (stub::Table{{"m1/data.json", "{\"a\":1}"}, {"m1/thumb.png", "PNG"}}));
}

TEST_F(UploadHelperTest, AnEmptyListIsDoneAtOnceWithoutAskingTheServer) {
    uploadAll({});
    EXPECT_THAT(notes, testing::ElementsAre("start", "done"));
    EXPECT_TRUE(service.requests().empty());
}

TEST_F(UploadHelperTest, TheFirstFailureEndsTheUploadWithOneCall) {
    struct Case {
        std::vector<upload_helper::UploadFile> files;
        // Empty means the stub's usual answer, which also takes back the canned reply of the case
        // before.
        std::optional<stub::Reply> reply;
    };
    // The first case has the server refuse the files, the second has a local file missing from the
    // middle; both have files left after the fault, which must not bring a second fail.
    const Case cases[] = {
        {{{"a.json", "1"}, {"b.png", "2"}, {"a.json", "3"}}, stub::Reply{.body = "no", .code = "", .status = 500}},
        {{{"a.json", "1"}, {"missing.png", "2"}, {"b.png", "3"}}, std::nullopt},
    };
    for (const auto& [files, reply] : cases) {
        notes.clear();
        service.answer("/upload_file", reply);
        uploadAll(files);
        ASSERT_EQ(notes.size(), 2U);
        EXPECT_EQ(notes[0], "start");
        EXPECT_TRUE(notes[1].starts_with("fail"));
        EXPECT_TRUE(service.requests("/clear_pool").empty());
    }
    service.answer("/upload_file", std::nullopt);
    // Now the file gets through and the closing request fails; the error is absent or empty, so
    // the note is "fail " with nothing behind it.
    service.answer("/clear_pool", stub::Reply{.code = "", .status = 503});
    notes.clear();
    uploadAll({{"a.json", "1"}});
    EXPECT_THAT(notes, testing::ElementsAre("start", "fail "));
}

TEST_F(UploadHelperTest, AFolderGoesUpWhole) {
    file_util::makeDirP("course_x/sub");
    file_util::write("course_x/one.json", "1");
    file_util::write("course_x/sub/two.png", "2");
    file_util::write("course_x/.KestroLive.tmp", "skip");
    // Neither type nor id is given: the requests carry course and the folder's name, and the
    // remote names keep the folder and subfolder in front.
    upload_helper::upload("course_x", {.url = service.url()}, {}, [this] { notes.push_back("done"); }, {});
    settle();
    EXPECT_THAT(notes, testing::ElementsAre("done"));
    std::vector<std::string> names;
    for (const auto& request : service.requests("/upload_file")) {
        names.push_back(request.header("filename"));
        EXPECT_EQ(request.header("type"), "course");
        EXPECT_EQ(request.header("id"), "course_x");
    }
    EXPECT_THAT(names, testing::UnorderedElementsAre("course_x/one.json", "course_x/sub/two.png"));
}

TEST_F(UploadHelperTest, ADownloadReplacesTheFileOnlyWhenTheServerHasIt) {
    // The stub serves course_info.json of the set named key as key-course-course_info.json.
    service.setCourseSet("key", {{"course_info.json", "[[]]"}});
    const auto fetch = [this](const std::string& name, std::optional<Millis> delay = {}) {
        upload_helper::download(service.url() + "download/" + name, "target.json",
                                {.onComplete = [this](const DownloadEvent&) { notes.push_back("complete"); },
                                 .onBlock = [this](const DownloadEvent& event) { notes.push_back(event.error); },
                                 .delay = delay});
        // 100 ms is longer than the 60 ms delay used below, so the request is out before settle().
        wait(100ms);
        settle();
    };
    file_util::write("target.json", "old");
    fetch("key-course-missing.json");
    EXPECT_EQ(file_util::read("target.json"), "old");
    service.answer("/download/key-course-course_info.json", stub::Reply{.body = "oops", .code = "", .status = 500});
    fetch("key-course-course_info.json");
    EXPECT_EQ(file_util::read("target.json"), "old");
    service.answer("/download/key-course-course_info.json", std::nullopt);
    fetch("key-course-course_info.json", 60ms);
    EXPECT_EQ(file_util::read("target.json"), "[[]]");
    EXPECT_THAT(notes, testing::ElementsAre("status 404", "status 500", "complete"));
}

TEST_F(UploadHelperTest, ADelayedDownloadStartsThatMuchLater) {
    service.setCourseSet("key", {{"course_info.json", "[[]]"}});
    upload_helper::download(service.url() + "download/key-course-course_info.json", "t.json", {.delay = 60ms});
    wait(50ms);
    // 50 ms of the 60 have passed; the next wait makes it 70.
    EXPECT_TRUE(service.requests().empty());
    wait(20ms);
    settle();
    EXPECT_EQ(service.requests().size(), 1U);
}

}  // namespace
}  // namespace dz
