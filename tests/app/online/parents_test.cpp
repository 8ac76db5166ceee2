/*
 * Checks what the app sends and opens before and after consent, and then the page for parents:
 * rating, the store's site, policies, feedback and their texts in many languages. The tests of
 * screens relaunch the app as a given device and store, adjust the build settings, and then start
 * it. What the app asks of its host is read through opened(), which also empties the list, so a
 * check sees just what came since the last call. The stub service records requests and can fail,
 * cut off or hold its replies.
 */
#include "app/online/online_test.h"
#include "config/layout.h"
#include "engine/dialogs/web_view.h"
#include "engine/input/keys.h"
#include "engine/text/text_layout.h"
#include "foundation/text/string_ext.h"
#include "screens/feedback/rate_text.h"
#include "screens/parents/about_text.h"
#include "shell/notices/error_reports.h"

namespace dz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Places of the two answers in the alert that rating brings up, as answerAlert() takes them.
constexpr int LIKE = 0, DISLIKE = 1;

using ConsentTest = OnlineTest;

TEST_F(ConsentTest, NothingIsSentBeforeItIsGivenAndItIsAskedOnce) {
    relaunch("desktop", "huawei");
    launch();
    tapOn("decline");
    // A report raised before consent must not go out, nor anything on a timer that falls due
    // within the 130 seconds. No install id may be made either.
    errorReports().onReport.emit("early", "");
    wait(130s);
    EXPECT_THAT(service.requests(), IsEmpty());
    EXPECT_THAT(opened(), IsEmpty());
    EXPECT_FALSE(app->hasStarted() || data().existsCompatibly("install_id"));

    // Reading a policy tells nothing about the install.
    tapOn("link/privacy_policy_kids");
    runUntil([this] { return !service.requests().empty(); });
    const stub::Request page = service.requests().at(0);
    EXPECT_EQ(page.path, "/privacy_policy_kids.html");
    // Compared as a whole, so any further field in the request would fail the test.
    EXPECT_EQ(page.fields, (stub::Table{{"sid", "dozomat"}, {"ats", "huawei"}}));
    EXPECT_EQ(page.header("x-vesu-app"), "");
    EXPECT_FALSE(findShown("link/user_agreement"));
    tapOn("common/close.png");
    EXPECT_TRUE(findShown("link/user_agreement"));

    tapOn("accept");
    awaitScene(scene_name::HOME);
    EXPECT_THAT(service.requests("/stat_report"), SizeIs(1));
    EXPECT_THAT(opened(), ElementsAre("checkAppUpdate"));
    EXPECT_EQ(stored("agreement_and_privacy").dump(), R"({"agree":true})");

    relaunch("desktop", "huawei");
    startApp();
    settle();
    EXPECT_THAT(service.requests("/stat_report"), SizeIs(1));
}

TEST_F(ConsentTest, DecliningEndsTheAppWhereItCan) {
    relaunch("phone", "xiaomi");
    launch();
    // Here declining ends the app itself, unlike on the desktop above, where the prompt stays and
    // its links still work. The harmony device below asks its host to end it.
    tapOn("decline");
    step();
    EXPECT_TRUE(engine().hasExited());

    // The host's page comes from the web site; while that is down, ours stands in.
    relaunch("harmony", "huawei");
    service.answer("/popup.html", stub::Reply{.body = "<p>cut off</p>", .isCutOff = true});
    launch();
    runUntil([] { return findShown("link/user_agreement"); });
    EXPECT_THAT(service.requests(), SizeIs(1));
    tapOn("decline");
    EXPECT_THAT(opened(), ElementsAre("kestroView TERMINATE_ABILITY"));
}

class ParentsPageTest : public OnlineTest {
protected:
    /// A payment type that is no store of its own is sold in another.
    void openPage(const std::string& store, const std::string& soldIn = {}) {
        relaunch("tablet", soldIn.empty() ? store : soldIn);
        // Must follow relaunch(), which gives both settings the same name: "wx" sold in "tencent"
        // starts with tencent twice, then has its payment type replaced. The consent is saved
        // before the start so that no prompt covers the page, and opened() is called to drop what
        // the start itself asked of the host.
        buildSettings().paymentType = store;
        buildSettings().storeHost = "store.test";
        buildSettings().developerId = "id7";
        data().save("agreement_and_privacy", Json::object({{"agree", true}}));
        startApp(scene_info::purchaseView());
        opened();
    }
    void openForm() {
        openPage("google");
        tapOn("rate");
        answerAlert(DISLIKE);
    }
    void type(const std::string& text) {
        tapOn("field1");
        keys().type(text);
        step(2);
    }
};

TEST_F(ParentsPageTest, EachStoreRatesAndShowsItsSiteInItsOwnWay) {
    // Here asks says whether an alert comes before the rating; rating and site are what the host
    // is then asked to do, empty for nothing. For win32 the site is "openURL ", the service's
    // address, "google_apps" and the query.
    struct Case {
        std::string store;
        bool asks;
        std::string rating, site;
        std::string soldIn = {};
    };
    const std::string site = "openURL " + service.url(), query = "?com.vesu.dozomat";
    const Case cases[] = {
        {"google", true, "storePopup google", ""},
        {"win32", true, "storePopup google", site + "google_apps" + query},
        {"amazon", true, "marketUtil", site + "amazon_apps" + query},
        {"onestore", true, "marketUtil dozomat", site + "onestore_apps" + query},
        {"tencent", true, "marketUtil", site + "tencent_apps" + query},
        {"huawei_ohos", true, "storePopup dozomat", site + "huawei_apps" + query},
        {"ohos", false, "kestroView OPEN_MARKET", ""},
        {"apple_ios", false, "openURL itms-apps://store.test/app/dozomat?action=write-review",
         "openURL itms-apps://store.test/developer/id7"},
        {"apple_macos", false, "storePopup dozomat", ""},
        {"samsung", false, "", site + "samsung_apps" + query},
        {"gdsa", true, "marketUtil", ""},
        {"huawei", true, "marketUtil", site + "huawei_apps" + query},
        {"wx", true, "marketUtil", site + "tencent_apps" + query, "tencent"},
        {"xiaomi", true, "marketUtil", ""},
    };
    for (const Case& each : cases) {
        openPage(each.store, each.soldIn);
        // tapOn() waits for its target, so a page without the button has to skip it. Such a
        // store's row must then have asks false and an empty rating.
        if (findShown("rate")) tapOn("rate");
        ASSERT_EQ(Alert::topmost() != nullptr, each.asks) << each.store;
        if (each.asks) answerAlert(LIKE);
        EXPECT_EQ(string_ext::join(opened(), "|"), each.rating) << each.store;
        tapOn("site0");
        EXPECT_EQ(string_ext::join(opened(), "|"), each.site) << each.store;
    }

    openPage("apple_macos");
    // Set after the page has opened, so it has to be read at the tap. It takes the place of the
    // popup that the table expects for this store.
    buildSettings().reviewUrl = "macappstore://store.test/review";
    tapOn("rate");
    EXPECT_THAT(opened(), ElementsAre("openURL macappstore://store.test/review"));
}

TEST_F(ParentsPageTest, TheSiteTabAndThePolicies) {
    openPage("xiaomi");
    tapOn("site0");
    settle();
    EXPECT_FALSE(findShown("rate"));
    EXPECT_EQ(shown("web_view").as<WebView>()->url(), service.url() + "xiao_apps?com.vesu.dozomat");
    tapOn("pay0");
    EXPECT_TRUE(findShown("rate") && !findShown("web_view"));
    tapOn("agreement");
    runUntil([this] { return !service.requests("/user_agreement.html").empty(); });

    openPage("google");
    EXPECT_FALSE(findShown("agreement") || findShown("app_info"));
    tap(layout().SCREEN_BOUNDS.bottomRight() - Vec2{50, 50});
    EXPECT_TRUE(findShown("app_info"));
}

// The page lies behind the gate, where a grown-up may browse on from the maker's site.
TEST_F(ParentsPageTest, TheSiteTabFollowsALinkOrARedirectToAnotherServer) {
    // Has an address of its own, so that following the link really leaves the first server.
    ServiceStub elsewhere(0, "127.0.0.2");
    const std::string away = elsewhere.url() + "offer.html";
    service.answer("/xiao_apps",
                   stub::Reply{.body = fmt::format("<a href='{}'>Out</a>", away), .contentType = "text/html"});
    openPage("xiaomi");
    tapOn("site0");
    tapOn("link/" + away);
    settle();
    EXPECT_EQ(shown("web_view").as<WebView>()->url(), away);

    // The added ?moved tells this address from the one reached by the link. Leaving the tab and
    // coming back loads the site again; link and redirect make up the two requests counted at the
    // end.
    service.answer("/xiao_apps", stub::Reply{.status = 302, .headers = {{"Location", away + "?moved"}}});
    tapOn("pay0");
    tapOn("site0");
    settle();
    EXPECT_EQ(shown("web_view").as<WebView>()->url(), away + "?moved");
    EXPECT_THAT(elsewhere.requests("/offer.html"), SizeIs(2));
}

TEST_F(ParentsPageTest, FeedbackSurvivesFailuresAndIsClearedWhenSent) {
    // A content that is no text counts as blank and must not keep the form from opening.
    data().save("input_tmp", Json::object({{"name", "Ann"}, {"content", 5}}));
    openForm();
    tapOn("submit");
    EXPECT_EQ(answerAlert(Alert::DISMISSED), "the content can not be blank");

    type("More cranes & dogs");
    // An explicit Reply{} is an answer with nothing in it, which ends the submission one request
    // early, before /rate is asked. The plain braces further down take it away again.
    service.answer("/request_a_short_rcode", stub::Reply{});
    tapOn("submit");
    settle();
    EXPECT_EQ(answerAlert(Alert::DISMISSED), "Submit failed,please try again later");
    EXPECT_THAT(service.requests("/rate"), IsEmpty());

    service.answer("/request_a_short_rcode", {});
    // Opens the form after a relaunch and types nothing, so the text sent must be the one kept
    // from the failed try. Its & would split the field if it were not escaped. Afterwards the
    // content is emptied, but the name stays.
    openForm();
    tapOn("submit");
    settle();
    EXPECT_EQ(answerAlert(Alert::DISMISSED), "We have received your suggestion,thank you very much");
    EXPECT_EQ(service.requests("/rate").at(0).field("content"), "More cranes & dogs");
    EXPECT_EQ(stored("input_tmp").dump(), R"({"content":"","email":"","name":"Ann"})");
    wait(300ms);
    EXPECT_FALSE(findShown("feedback_form"));
}

TEST_F(ParentsPageTest, AnAnswerThatComesAfterThePageWasLeftIsNotTold) {
    openForm();
    type("Bigger wheels");
    service.answer("/rate", stub::Reply{.status = 500});
    // The failure is held back until the home scene is up, and the wait for the request makes sure
    // that it was sent before the page is left. An alert for it would come up over another scene.
    service.hold("/rate");
    tapOn("submit");
    runUntil([this] { return !service.requests("/rate").empty(); });
    sceneManager().gotoScene(scene_info::home());
    runUntil([] { return sceneManager().currentName() == scene_name::HOME && !sceneManager().isChanging(); });
    service.release();
    settle();
    wait(1s);
    EXPECT_FALSE(Alert::topmost() || findShown("feedback_form"));
    // What was typed is kept for the next try.
    EXPECT_EQ(stored("input_tmp")["content"], "Bigger wheels");
}

TEST_F(ParentsPageTest, TheComplaintEntryOpensTheFormOnlyWhereTheStoreAsksForIt) {
    // The order matters: the loop ends at home in the store that has the entry, and the lines
    // below go on from there.
    for (const std::string store : {"google", "huawei"}) {
        openPage(store);
        sceneManager().gotoScene(scene_info::home());
        awaitScene(scene_name::HOME);
        ASSERT_EQ(findShown("complaint") != nullptr, store == "huawei");
    }
    tapOn("complaint");
    type("Too loud");
    tapOn("submit");
    settle();
    EXPECT_EQ(service.requests("/rate").at(0).field("content"), "Too loud");
}

TEST_F(ParentsPageTest, EveryLanguageHasItsTextsAndNamesTheAddress) {
    const auto codes = string_ext::fastSplit(
        "ar ar_sa ca zh_hans zh_hant da nl_nl fi fr_ca fr_fr fr cs de_de el hi hu id it ja ko ms no pl pt_br pt_pt ro "
        "hr ru "
        "sk es_es es es_mx sv th tr uk vi",
        ' ');
    for (const std::string& code : codes) {
        // A code without texts is served the English ones, so the same address means that its own
        // are missing.
        EXPECT_NE(&RateText::of(code), &RateText::of("en")) << code;
        EXPECT_THAT(RateText::of(code).title(), testing::HasSubstr("(" + buildSettings().contactEmail + ")"));
        EXPECT_NE(RateText::of(code).submitText, nullptr) << code;
    }
}

TEST_F(ParentsPageTest, EveryTextHasItsGlyphs) {
    const auto lacks = [](const std::string& text) { return TextLayout({.text = text}).missingGlyphs() > 0; };
    std::vector<std::string> texts;
    for (const std::string code : {"en", "zh_hans", "zh_hant", "ar", "hi", "ja", "ko", "th", "el", "ru", "vi"}) {
        const RateText& words = RateText::of(code);
        texts.push_back(words.title());
        // Each of these must be set in the languages listed above, since a std::string cannot be
        // made from a null pointer.
        for (const char* text : {words.likeOrNotText, words.rateUpText, words.likeText, words.notLikeText,
                                 words.contentText, words.emailText, words.nameText, words.okText, words.failedText,
                                 words.contentNotEmpty, words.arithmeticNotEmpty, words.submitText}) {
            texts.emplace_back(text);
        }
    }
    for (const TextTable table : {TextTable(about_text::TITLE), TextTable(about_text::TEXT)}) {
        for (const Translation& each : table) texts.emplace_back(each.text);
    }
    for (const std::string& text : texts) EXPECT_FALSE(lacks(text)) << text;
    // Tries the check itself on a code point for private use, which has no standard glyph. Without
    // this, a check that finds nothing lacking in whatever it is given would go unnoticed.
    EXPECT_TRUE(lacks("\U000F0000"));
}

// The prompt for a German or Dutch device that names no region, or another one, is in its language.
TEST_F(ParentsPageTest, TextsServeALanguageWithoutItsRegion) {
    const std::pair<const char*, const char*> cases[] = {
        {"de", "de_de"},        {"de_AT", "de_de"},     {"nl", "nl_nl"},        {"nl_BE", "nl_nl"},
        {"zh_Hans", "zh_hans"}, {"zh-Hans", "zh_hans"}, {"zh_Hant", "zh_hant"}, {"fr_BE", "fr"},
        {"pt", "pt_br"},        {"pt_PT", "pt_pt"},     {"sw", "en"},           {"", "en"},
    };
    // The entries' codes are compared, not their wording: de_AT must reach the entry of de_de, and
    // zh-Hans with a hyphen that of zh_hans. A pair would also agree if both sides fell back to
    // English, which the German word below rules out for de.
    for (const auto& [code, served] : cases) EXPECT_EQ(RateText::of(code).codes, RateText::of(served).codes) << code;
    EXPECT_STREQ(RateText::of("de").submitText, "Senden");
}

}  // namespace
}  // namespace dz
