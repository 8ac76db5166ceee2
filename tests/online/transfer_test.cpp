/*
 * Runs uploads and downloads of saved drawings through the client against a stubbed service, and
 * compares what the service received, what landed on disk and which callbacks ran. The fixture
 * puts an item on disk or a work on the service, starts a transfer and hands back the notes its
 * callbacks left. Transfers also change the list in saved.data and the folders under data/, which
 * the tests read back. Canned replies and damaged files have to be in place before the transfer
 * starts.
 */
#include "config/app_config.h"
#include "foundation/text/identifiers.h"
#include "online/client_test.h"

namespace dz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::SizeIs;

class TransferTest : public ClientTest {
protected:
    // The gallery, which tells the names that its folders and list hold, lies above this layer; the app hands its namer
    // over, and the app's tests download with it.
    TransferTest() {
        downloadFolders().newName = [](std::string_view prefix, int length) {
            return std::string(prefix) + getUID(length);
        };
    }

    // Saves a list that holds just this one entry, so a second call would replace the first
    // vehicle's entry while its folder stayed.
    void addVehicle(const std::string& name) {
        file_util::makeDirP("data/" + name);
        file_util::write("data/" + name + "/data.json", "{}");
        file_util::write("data/" + name + "/thumb.png", "picture");
        data().save("saved.data", Json::array({Json::object({{"name", name}})}));
    }
    Notes upload(const std::string& name) {
        client.upload(name, {}, noting("ok"), noting("fail"));
        return outcome();
    }
    // Works are numbered from 1 in the order they are added, so the first share() of a test is
    // what download(1) asks for.
    void share(const stub::Table& customFiles) {
        service.addWork(stub::Work{{{"data.json", R"({"isFreeMode": true})"},
                                    {"thumb.png", "picture"},
                                    {"custom.zip", stub::zipOf(customFiles)}}});
    }
    // On success the note is the path handed to the callback, on failure it is "fail", so one list
    // tells both the result and how often a callback ran.
    Notes download(int id) {
        const SharedWork work{.id = id, .tb = fmt::format("{}/thumb.png", id)};
        client.requestJson(
            files, work, [this](const std::string& path) { noting(path)(); }, noting("fail"));
        return outcome();
    }
    // Where nothing can be loaded this gives a null Json instead of an error, which lets a test
    // check that no list was made.
    static Json galleryList() { return data().loadJsonSafe("saved.data").value_or(Json()); }
    static std::vector<std::string> folders() {
        return file_util::getFilesInDirectory("data").value_or(std::vector<std::string>());
    }

    const std::string files = service.url() + "app/works/";
};

TEST_F(TransferTest, AnUploadPassesTheChallengeAndIsMarked) {
    addVehicle("free_car");
    EXPECT_THAT(upload("free_car"), ElementsAre("ok"));
    const stub::Table sent = service.works().at(0).files;
    EXPECT_THAT(sent, ElementsAre(Key("custom.zip"), Key("data.json"), Key("thumb.png")));
    // The folder has no custom drawings, yet the archive is still sent, with a placeholder entry
    // in it.
    EXPECT_THAT(stub::unzip(sent.at("custom.zip")), ElementsAre(Key("There_is_no_custom_draw.txt")));
    EXPECT_EQ(service.requests("/upload_data").at(0).header("x-vesu-ext1"), "isFreeMode");
    EXPECT_EQ(service.requests("/upload_data").at(0).header("filename"), "free_car.zip");
    EXPECT_TRUE(galleryList()[0]["uploaded"].isSet());
    EXPECT_FALSE(file_util::exists("free_car.zip", Directory::Temporary));
    EXPECT_FALSE(file_util::exists("data/free_car/custom.zip"));
}

TEST_F(TransferTest, AnUploadThatCannotStartSendsNoFile) {
    EXPECT_THAT(upload("missing"), ElementsAre("fail"));
    client.uploadBinaryFile(appConfig().network.upload, "missing.zip", Directory::Temporary,
                            [this](const HttpResponse& answer) { noting(answer.error)(); });
    EXPECT_THAT(outcome(), ElementsAre("cannot read the file"));
    EXPECT_THAT(service.requests(), IsEmpty());

    addVehicle("car");
    service.answer("/request_a_short_rcode", stub::Reply{.body = R"({"rcode": 7})"});
    EXPECT_THAT(upload("car"), ElementsAre("fail"));
    EXPECT_EQ(takeTip(), "Network Unavailable: Response is not va");

    service.answer("/request_a_short_rcode", stub::Reply{.body = R"({"message": "No"})", .code = "-996"});
    EXPECT_THAT(upload("car"), ElementsAre("fail"));
    EXPECT_EQ(answerAlert(), "No");
    EXPECT_FALSE(Alert::topmost());
    EXPECT_THAT(service.requests("/upload_data"), IsEmpty());
    EXPECT_FALSE(galleryList()[0]["uploaded"].isSet());
}

TEST_F(TransferTest, AnUploadThatOutlivesItsSceneIsStillMarked) {
    addVehicle("car");
    service.hold("/upload_data");
    std::optional<NetworkModule> shortLived(std::in_place, scene);
    shortLived->upload("car", {}, noting("ok"), noting("fail"));
    // The module may go only once the request has reached the service; after reset() the answer
    // finds no callback to run, yet the upload still gets its mark.
    runUntil([this] { return !service.requests("/upload_data").empty(); });
    shortLived.reset();
    service.release();
    EXPECT_THAT(outcome(), IsEmpty());
    EXPECT_TRUE(galleryList()[0]["uploaded"].isSet());
}

TEST_F(TransferTest, AListThatCannotBeReadIsNeverReplaced) {
    addVehicle("car");
    // Damaged after addVehicle(), whose save would otherwise write a readable list over it.
    file_util::write("saved.data_c", "damaged");
    EXPECT_THAT(upload("car"), ElementsAre("ok"));
    EXPECT_THAT(download(1), ElementsAre("fail"));
    EXPECT_EQ(file_util::read("saved.data_c"), "damaged");
    EXPECT_THAT(folders(), ElementsAre("car"));
}

TEST_F(TransferTest, AFileIsFetchedOnceAndOnlyIntoTheTemporaryFolder) {
    share({{"a", ""}});
    const auto fetch = [&](const std::string& base, const std::string& path) {
        client.requestThumb(base, path, noting("ok"), noting("fail"), QUIET);
        return outcome().at(0);
    };
    for (const char* path : {"../evil.png", "1/../../evil.png", "/../evil.png", ""})
        EXPECT_EQ(fetch(files, path), "fail");
    EXPECT_EQ(fetch("file:///etc/passwd", "passwd"), "fail");
    EXPECT_THAT(service.requests(), IsEmpty());

    // The leading slash makes no difference: both paths name one temporary file, so the second
    // fetch finds it and sends no request.
    EXPECT_EQ(fetch(files, "1/thumb.png"), "ok");
    EXPECT_EQ(fetch(files, "/1/thumb.png"), "ok");
    EXPECT_THAT(service.requests(), SizeIs(1));

    // An empty body counts as a failure and leaves no file, so the next fetch asks the service
    // again.
    service.answer("/elsewhere", stub::Reply{.body = ""});
    EXPECT_EQ(fetch(service.url() + "elsewhere", "2/thumb.png"), "fail");
    EXPECT_FALSE(file_util::exists("2/thumb.png", Directory::Temporary));
    service.answer("/elsewhere", stub::Reply{.body = "far"});
    EXPECT_EQ(fetch(service.url() + "elsewhere", "2/thumb.png"), "ok");
    EXPECT_EQ(file_util::read("2/thumb.png", Directory::Temporary), "far");
}

TEST_F(TransferTest, ADownloadIsListedOnce) {
    share({{"drawings/a.png", "mine"}});
    share({{"b.png", ""}});
    const Notes first = download(1);
    const std::string name = galleryList()[0]["name"].text();
    EXPECT_THAT(name, testing::MatchesRegex("free_.{12}"));
    EXPECT_THAT(first, ElementsAre("data/" + name + "/data.json"));
    EXPECT_EQ(file_util::read("data/" + name + "/drawings/a.png"), "mine");
    EXPECT_EQ(file_util::read("data/" + name + "/thumb.png"), "picture");

    // The newer download stands at the front, so work 1 is at index 1, and fetching it again
    // neither adds a folder nor moves its entry.
    download(2);
    EXPECT_EQ(download(1), first);
    EXPECT_THAT(folders(), SizeIs(2));
    EXPECT_EQ(galleryList()[1], Json::object({{"name", name}, {"uploaded", true}, {"id", 1}}));
}

TEST_F(TransferTest, AFailedDownloadFailsOnceAndLeavesNothing) {
    // In turn: an entry that climbs two levels above its folder, an absolute path, a work without
    // picture or archive, broken JSON, and an empty picture and archive. No work has id 6.
    share({{"a.png", "x"}, {"b/../../../evil", "x"}});
    share({{"/evil", "x"}});
    service.addWork(stub::Work{{{"data.json", "{}"}}});
    service.addWork(stub::Work{{{"data.json", "{"}}});
    service.addWork(stub::Work{{{"data.json", "{}"}, {"thumb.png", ""}, {"custom.zip", ""}}});
    for (int id = 1; id <= 6; ++id) EXPECT_THAT(download(id), ElementsAre("fail")) << id;
    EXPECT_THAT(folders(), IsEmpty());
    EXPECT_TRUE(galleryList().isNull());
    EXPECT_THAT(file_util::dirRecursive("", Directory::Caches).files, IsEmpty());
}

}  // namespace
}  // namespace dz
