#include "app/online/online_test.h"
#include "bricks/storage/gallery_list.h"
#include "engine/display/text.h"
#include "engine/text/text_layout.h"
#include "online/service_config.h"
#include "screens/gallery/operation_preview.h"
#include "screens/online_gallery/unreachable_text.h"
#include "shell/notices/notices.h"
#include "support/bricks/bricks_test.h"

namespace dz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::SizeIs;

constexpr const char* NEWEST_TAB = "ui7-icon-2-1.png";
constexpr const char* DOWNLOADED_TAB = "ui7-icon-3-1.png";
constexpr const char* BEST_TAB = "ui7-icon-4-1.png";
constexpr const char* UPLOAD_TAB = "ui7-icon-5-1.png";
constexpr const char* DOWNLOAD = "ui7-icon-3-3.png";
constexpr const char* UPLOAD = "ui7-icon-5-3.png";
constexpr const char* MARK = "ui7-dian-1.png";
constexpr const char* REPLAY = "movie.png";
constexpr const char* TIP = "network_fail_tips";
/// What the tip says of every failure but the service's own refusal.
constexpr std::string_view UNREACHABLE = "The online gallery cannot be reached now";

class OnlineGalleryTest : public OnlineTest {
protected:
    void share(int count = 1) {
        while (count-- > 0) service.addWork(engine().directories().resource / "assets/vehicles/runabout");
    }
    void openGallery() {
        startApp(scene_info::webview());
        settle();
    }
    // The popup goes after a failure as well as after a success, so the caller must still check
    // which it was.
    void awaitPopupGone() {
        runUntil([] { return !findShown("action_popup"); });
    }
    /// Empty when there is none.
    static std::string tipText() {
        DisplayObject* tip = findShown(TIP);
        return tip ? findShown("message", *tip)->as<Text>()->text() : "";
    }
    /// Answers whether there was one.
    bool closeTip() {
        DisplayObject* tip = findShown(TIP);
        if (tip) tap(*findShown("close.png", *tip));
        return tip;
    }
    /// The next launch is that of another child.
    void becomeAnotherInstall() {
        // The app is ended before its files are removed. The seed is set last, as relaunch()
        // restarts the engine whose random it is.
        app.reset();
        file_util::removeDirRecursive("", Directory::Documents, /*keepRoot=*/true);
        relaunch();
        engine().random().seed(2);
    }
    /// Every file that the app can have written outside its temporary folder.
    static std::set<std::string> lastingFiles() {
        const Directories& folders = engine().directories();
        std::set<std::string> files;
        // Yields folders as well as files, so a stray empty folder is noticed too. A change within
        // a file is not, and a test that minds one must compare the content itself.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folders.documents.parent_path())) {
            if (!entry.path().string().starts_with(folders.temporary.string())) files.insert(entry.path());
        }
        return files;
    }
};

// The service outlives the change of install, so the work that the first one uploads is number 1
// in the list that the second one opens.
TEST_F(OnlineGalleryTest, OneInstallUploadsAndAnotherReplaysDownloadsAndDrives) {
    installVehicle("runabout");
    startApp(scene_info::home());
    tapOn("ui7-icon-7-1.png");
    awaitScene(scene_name::WEBVIEW);
    tapOn(UPLOAD_TAB);
    tapOn("cell_1");
    tapOn(UPLOAD);
    awaitPopupGone();
    EXPECT_TRUE(findShown(MARK));
    EXPECT_TRUE(GalleryList::load().entries.at(0).uploaded);
    ASSERT_THAT(service.works(), SizeIs(1));
    EXPECT_THAT(service.works()[0].files,
                ElementsAre(Key("body.png"), Key("data.json"), Key("record.json"), Key("thumb.png")));
    const stub::Request upload = service.requests("/upload_data").at(0);
    EXPECT_GT(std::stoi(upload.header("x-vesu-uw")), 100);
    tap(shown("cell_1"));
    EXPECT_FALSE(findShown("action_popup"));
    tapOn(DOWNLOADED_TAB);
    tapOn(UPLOAD_TAB);
    settle();
    EXPECT_FALSE(findShown("cell_1")) << "an uploaded vehicle is offered no more";

    becomeAnotherInstall();
    openGallery();
    const stub::Request listing = service.requests("/newest").back();
    EXPECT_NE(listing.header("x-vesu-invzkdkjfkd"), upload.header("x-vesu-invzkdkjfkd"));
    EXPECT_EQ(listing.body, "uw=3640&uh=2048");

    tapOn(REPLAY);
    runUntil([] { return findShown("operation_preview"); });
    // Waits until the player holds an object 2, so that a replay which has really begun is closed.
    runUntil([] { return shown("operation_preview").as<OperationPreview>()->player().findObject(2); });
    tapOn("ui7-icon-x.png");
    runUntil([] { return !findShown("operation_preview"); });

    tapOn("cell_1");
    tapOn(DOWNLOAD);
    awaitPopupGone();
    EXPECT_TRUE(findShown(MARK));
    const GalleryEntry entry = GalleryList::load().entries.at(0);
    EXPECT_EQ(entry.id, Json(1));
    // The folder's name is drawn at the download, so it is taken from the list. The template is
    // "dw_" and the work's id, here 1.
    EXPECT_EQ(stored("data/" + entry.name + "/data.json")["fromTpl"], Json("dw_1"));

    tapOn(DOWNLOADED_TAB);
    tapOn("cell_1");
    tapOn("ui2-star-desktop.png");
    tapOn("level_select/1.png");
    awaitScene(scene_name::GAME);
    runUntil([] { return findShown("pad_go") && !loading().inLoading(); });
    wait(8s);
    const double start = shown("main_car").x();
    // The finger is not lifted, so the pad is held down for the 3 seconds in which the car must
    // gain more than 500.
    press(shown("pad_go").contentBounds().center());
    wait(3s);
    EXPECT_GT(shown("main_car").x(), start + 500);
}

TEST_F(OnlineGalleryTest, SevenWorksFillTwoPages) {
    share(7);
    openGallery();
    EXPECT_EQ(shown("page_number").as<Text>()->text(), "1 / 2");
    drag({2200, 800}, {400, 800});
    wait(1s);
    EXPECT_EQ(shown("page_number").as<Text>()->text(), "2 / 2");
    // Six works fill a page, so the seventh is alone on this one. Cell 8 is shown but holds no
    // work; it is tapped first, while no popup is open.
    tapOn("cell_8");
    EXPECT_FALSE(findShown("action_popup"));
    tapOn("cell_7");
    EXPECT_TRUE(findShown("action_popup"));
}

TEST_F(OnlineGalleryTest, HostileListsWriteNothingAndShowWhatTheyCan) {
    share();
    openGallery();
    const auto before = lastingFiles();
    service.answer("/thumb-w100.png", stub::Reply{.body = "no picture"});
    Json list = *parseJson(R"({"items": [
        {"id": 1, "tb": "../../evil/thumb.png"}, {"id": 2, "tb": "/tmp/evil/thumb.png", "dn": "many"},
        {"tb": 5, "dn": 1e300}, 7, {"id": [], "tb": "a/thumb.png"},
        {"id": 6, "tb": "b/thumb.png", "url": "file:///etc/passwd"}]})");
    list.set("thumb_url", service.url() + "app/works/");
    service.answer("/best", stub::Reply{.body = list.dump()});
    tapOn(BEST_TAB);
    settle();
    EXPECT_TRUE(closeTip());
    // The first item's picture would be asked for as evil/thumb-w100.png, so no such request means
    // that the name was turned down before anything was sent.
    EXPECT_THAT(service.requests("evil/thumb-w100.png"), IsEmpty());
    // One cell for each of the six items, even the bare 7: tapOn() waits for each to be shown, and
    // none may open a popup.
    for (int cell = 1; cell <= 6; ++cell) tapOn(fmt::format("cell_{}", cell));
    EXPECT_FALSE(findShown("action_popup"));

    // A list that cannot be read is a failure, told in the words of one to connect.
    const std::string bodies[] = {"", "null", "[1]", R"({"items": 3})", std::string(100'000, '[')};
    // The last body nests 100,000 arrays, which would exhaust the stack of a reader that recurses
    // without a limit. Each round ends on another tab, so that the next tap on the newest one is a
    // change of tab.
    for (const std::string& body : bodies) {
        service.answer("/newest", stub::Reply{.body = body});
        tapOn(NEWEST_TAB);
        settle();
        EXPECT_FALSE(findShown("cell_1") || findShown("spinner"));
        EXPECT_EQ(tipText(), UNREACHABLE) << body.substr(0, 10);
        EXPECT_TRUE(closeTip());
        tapOn(UPLOAD_TAB);
    }
    EXPECT_EQ(lastingFiles(), before);
}

TEST_F(OnlineGalleryTest, TheWordsOfAGalleryOutOfReachAreInEveryLanguageOfTheNotices) {
    const TextTable words = galleryUnreachable();
    // The English sentence may stand under English codes alone, so a language left untranslated
    // fails. The equal sizes at the end rule out a language that the notices lack.
    for (const Translation& notice : saveHint()) {
        const auto found = std::ranges::find(words, notice.code, &Translation::code);
        ASSERT_NE(found, words.end()) << notice.code;
        EXPECT_EQ(found->text == UNREACHABLE, notice.code.starts_with("en")) << notice.code;
        EXPECT_EQ(TextLayout({.text = std::string(found->text)}).missingGlyphs(), 0) << notice.code;
    }
    EXPECT_EQ(words.size(), saveHint().size());
}

TEST_F(OnlineGalleryTest, AFailedDownloadLeavesTheGalleryAsItWasAndCanBeTriedAgain) {
    share();
    installVehicle("heavy_truck");
    openGallery();
    const auto before = lastingFiles();
    const Json list = stored("saved.data");
    const std::string failed(UNREACHABLE);
    const std::pair<stub::Reply, std::string> cases[] = {
        {{.body = ""}, failed},
        {{.body = "[1, 2]"}, failed},
        {{.body = R"({"children": 4})"}, failed},
        {{.body = R"({"children": []})"}, failed},
        {{.body = R"({"children": [{"name": "../../x"}]})"}, failed},
        {{.code = "-996"}, "Network Error: -996"},
        {{.status = 500}, failed},
        {{.body = service.works()[0].files.at("data.json"), .isCutOff = true}, failed},
    };
    // The reply with a code of the service's own is told with that code; the others, from a 500 to
    // a sound document that breaks off, get the common words. The next round's taps show that the
    // cell and its popup still work.
    for (const auto& [reply, tip] : cases) {
        service.answer("/json_file", reply);
        tapOn("cell_1");
        tapOn(DOWNLOAD);
        awaitPopupGone();
        EXPECT_EQ(tipText(), tip) << reply.body;
        EXPECT_TRUE(closeTip());
    }
    EXPECT_EQ(lastingFiles(), before);
    EXPECT_EQ(stored("saved.data"), list);

    // Empty braces take the set reply back, so the service hands out the work itself. With the
    // truck installed at the start, that makes two entries.
    service.answer("/json_file", {});
    tapOn("cell_1");
    tapOn(DOWNLOAD);
    awaitPopupGone();
    EXPECT_THAT(GalleryList::load().entries, SizeIs(2));
}

TEST_F(OnlineGalleryTest, AFailedReplayIsSilentAndBlocksNoOther) {
    share();
    openGallery();
    // Nothing is closed and no tab is changed between the rounds, so the second tap, and the one
    // after the loop, also show that a failed replay has let go of the button.
    for (const stub::Reply& reply : {stub::Reply{.body = ""}, stub::Reply{.status = 404}}) {
        service.answer("/data.json", reply);
        tapOn(REPLAY);
        settle();
        EXPECT_FALSE(findShown(TIP) || findShown("operation_preview"));
    }
    // Its hostile pieces are left out, and the one that can be shown is.
    service.answer("/data.json", stub::Reply{.body = R"({"children": [{"name": "../x", "x": 1e300}, 4, )"
                                                     R"({"name": "blocks-block-red-4", "blockType": "block", )"
                                                     R"("position": [1072, 1299.5], "scale": [1, 1]}]})"});
    tapOn(REPLAY);
    settle();
    wait(3s);
    EXPECT_TRUE(findShown("operation_preview"));
}

TEST_F(OnlineGalleryTest, ADocumentCannotSmuggleAHeader) {
    installVehicle("runabout");
    Json document = stored("data/runabout/data.json");
    // A line break in the value would start a header of its own. The field must be left out whole,
    // not cut at the break. The missing edit count is sent as 0, and x-vesu-uw stays at 2731
    // despite a bound of 90,000.
    document.set("fromTpl", "dw_1\r\nx-evil: 1").erase("editTimes");
    document.edit("bounds").set("xMax", 90'000);
    data().save("data/runabout/data.json", document);
    openGallery();
    tapOn(UPLOAD_TAB);
    tapOn("cell_1");
    tapOn(UPLOAD);
    awaitPopupGone();
    const stub::Request upload = service.requests("/upload_data").at(0);
    EXPECT_FALSE(upload.headers.contains("x-vesu-from_tpl") || upload.headers.contains("x-evil"));
    EXPECT_EQ(upload.header("x-vesu-edit_times"), "0");
    EXPECT_EQ(upload.header("x-vesu-uw"), "2731");
}

TEST_F(OnlineGalleryTest, AnUploadThatCannotBePackedEndsWithItsSpinner) {
    installVehicle("runabout");
    openGallery();
    tapOn(UPLOAD_TAB);
    tapOn("cell_1");
    // Removed once the popup is open, so that the cell still comes from a whole vehicle. The
    // upload must then end before its first request, and the entry stays marked as not uploaded.
    file_util::deleteFile("data/runabout/data.json");
    tapOn(UPLOAD);
    awaitPopupGone();
    settle();
    EXPECT_FALSE(findShown("spinner"));
    EXPECT_THAT(service.requests("/upload_data"), IsEmpty());
    EXPECT_THAT(service.requests("/request_a_short_rcode"), IsEmpty());
    EXPECT_FALSE(GalleryList::load().entries.at(0).uploaded);
}

TEST_F(OnlineGalleryTest, AFingerLeftOnATabCannotStrandThePopup) {
    share();
    openGallery();
    service.hold("/json_file");
    // The reply is held so that finger 1 surely comes up from the tab while the download is under
    // way. The popup must still close and the work be stored.
    press(shown(BEST_TAB).contentBounds().center(), 1);
    tapOn("cell_1");
    tapOn(DOWNLOAD);
    lift(1);
    service.release();
    awaitPopupGone();
    EXPECT_THAT(GalleryList::load().entries, SizeIs(1));
}

TEST_F(OnlineGalleryTest, LeavingInMidRequestEndsInSilence) {
    share(3);
    service.hold("/thumb-w100.png");
    startApp(scene_info::webview());
    // Makes sure that a request is under way before leaving. Its answer, let go once the home
    // scene is up, finds the gallery gone.
    runUntil([this] { return !service.requests("/thumb-w100.png").empty(); });
    tapOn("cell_1");
    EXPECT_FALSE(findShown("action_popup"));
    tapOn("webview/back.png");
    awaitScene(scene_name::HOME);
    service.release();
    settle();
    EXPECT_FALSE(findShown(TIP) || findShown("spinner"));

    // The way into the gallery asks for /test first. Held beyond 50 ms, that ends in a tip; the
    // longer limit is set again before the second tap, which shows that a failed try does not
    // block the next.
    serviceConfig().timeout = 50ms;
    service.hold("/test");
    tapOn("ui7-icon-7-1.png");
    settle();
    EXPECT_TRUE(closeTip());
    service.release();
    serviceConfig().timeout = 30s;
    tapOn("ui7-icon-7-1.png");
    awaitScene(scene_name::WEBVIEW);
}

}  // namespace
}  // namespace dz
