/*
 * Drives the home banners, the ad icon, the local ads and the share buttons as a player would,
 * against a stub server. The tests put counts into stored documents, start or visit a scene, tap,
 * and pass the gate that stands between a tap and anything leaving the app. They then judge by
 * what was stored and by opened(), which lists the outside calls made since it was last read.
 * Reading it before passGate() therefore shows that nothing slipped out early, and reading it
 * afterwards shows exactly what the gate released.
 */
#include "app/online/online_test.h"
#include "config/app_config.h"
#include "engine/dialogs/web_view.h"
#include "screens/online_gallery/work_card.h"
#include "screens/promotion/ads.h"
#include "screens/promotion/advertisement.h"
#include "screens/promotion/banner.h"
#include "screens/sharing/share.h"
#include "screens/sharing/share_text.h"
#include "ui/buttons/button_group.h"

namespace dz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PromotionTest : public OnlineTest {
protected:
    // The stored documents are written after the relaunch and before startApp(), so that the home
    // scene finds them when it first counts a visit and picks a banner. The "times" of
    // moreapps.data is text on purpose: one opening must still bring it to 1.
    void visitHome(const std::string& store, const char* rateState, const char* device = "tablet") {
        relaunch(device, store);
        data().save("agreement_and_privacy", Json::object({{"agree", true}}));
        data().save("rate.data", *parseJson(rateState));
        data().save("moreapps.data", Json::object({{"rate", 1}, {"times", "x"}}));
        startApp(scene_info::home());
        settle();
    }
    /// As a visit to the home scene does.
    Advertisement& addIcon() {
        // Takes the last visit's icon away, so that a search for "ad_icon" can only find the one
        // added now.
        stage().removeChildren();
        auto& icon = stage().add<Advertisement>(screen);
        icon.setPosition({1000, 1000});
        icon.updateOpenTimes();
        return icon;
    }
    void announce(int id, const std::string& url, Json isPop = {}) {
        const Json ad = Json::object({{"id", id}, {"title", "t"}, {"content", "c"}, {"url", url}, {"is_pop", isPop}});
        service.answer("/ad", stub::Reply{.body = ad.dump()});
    }
    /// In test mode, where an ad is asked for at every visit and its page opens in the app. Two visits, since the
    /// first ad's icon shows from the visit after the one that brought it.
    void openAd(int id, const std::string& url) {
        // Outside test mode the same icon hands the address to the system with openURL, and no
        // page opens in the app.
        appConfig().testMode = true;
        announce(id, url);
        for (int visit = 0; visit < 2; ++visit) {
            addIcon();
            settle();
        }
        tapOn("ad_icon");
        passGate();
    }

    MyScene screen;
};

TEST_F(PromotionTest, WhichBannerIsBuilt) {
    // Ten stored visits are needed before a banner comes. From then on a rate of 1 gives the
    // rating banner and a rate of 0 the other one, while four counted openings of the store turn
    // even a rate of 1 over to the other. Values of the wrong type must build nothing.
    const std::pair<const char*, std::string> cases[] = {
        {R"({"tryTimes": 9, "rate": 1})", ""},
        {R"({"tryTimes": 10, "rate": 1})", "rate"},
        {R"({"tryTimes": 10, "rate": 0})", "moreapps"},
        {R"({"tryTimes": 10, "rate": 1, "times": 4})", "moreapps"},
        {R"({"tryTimes": "many", "rate": [], "times": {}})", ""},
    };
    for (const auto& [state, banner] : cases) {
        visitHome("google", state);
        const DisplayObject* built = findShown("_banner");
        // When nothing is built both sides read "_banner", because the expected prefix is then
        // empty.
        EXPECT_EQ(built ? built->name() : "_banner", banner + "_banner") << state;
    }
    // Left by the last case: each value of the wrong type gives way to a default, so "many" counts
    // as no visits and this visit makes it 1.
    EXPECT_EQ(stored("rate.data").dump(), R"({"rate":0.3,"times":0,"tryTimes":1})");
    // One for each of the five cases, as the count outlives the relaunches between them.
    EXPECT_EQ(appConfig().homeOpenTimes, 5);

    buildSettings().siteUrl.clear();
    EXPECT_FALSE(MoreApps(screen, stage()).isShowed());
}

TEST_F(PromotionTest, ABannerOpensItsOwnStoreOnlyBehindTheGate) {
    visitHome("tencent", R"({"tryTimes": 10, "rate": 1})");
    tapOn("rate_banner");
    // The question whether the player likes the app must wait for the gate too, so no alert may be
    // up yet.
    EXPECT_FALSE(Alert::topmost());
    passGate();
    answerAlert(0);
    EXPECT_THAT(opened(), ElementsAre("marketUtil"));
    // The visit took tryTimes from 10 to 11, and opening the store took times from nothing to 1
    // and lowered the rate from 1 to 0.15.
    EXPECT_EQ(stored("rate.data").dump(), R"({"rate":0.15,"times":1,"tryTimes":11})");
    EXPECT_FALSE(findShown("rate_banner"));

    visitHome("xiaomi", R"({"tryTimes": 10, "rate": 0})");
    tapOn("moreapps_banner");
    EXPECT_THAT(opened(), IsEmpty());
    passGate();
    EXPECT_THAT(opened(), ElementsAre("openURL " + service.url() + "xiao_apps?com.vesu.dozomat"));
    // The text "x" counted as 0 before this opening was added.
    EXPECT_EQ(stored("moreapps.data").dump(), R"({"rate":0.2,"times":1})");

    // Here the like answer comes second, and the build names no store host.
    visitHome("apple_ios", R"({"tryTimes": 10, "rate": 1})", "ipad");
    tapOn("rate_banner");
    passGate();
    answerAlert(1);
    EXPECT_THAT(opened(), IsEmpty());
    EXPECT_FALSE(findShown("feedback_form"));
    // With no store to open, the answer is not counted as an opening.
    EXPECT_EQ(stored("rate.data")["times"], Json(0));
}

TEST_F(PromotionTest, AnAdIsAskedForAtTheTenthVisitAndOpensThreeTimes) {
    // Turned off so that the real interval between requests applies.
    appConfig().testMode = false;
    announce(1, "https://a.test/", 0);
    for (int visit = 1; visit <= 10; ++visit) {
        addIcon();
        settle();
        // Whole-number division: 0 for visits 1 to 9, and 1 at the tenth.
        EXPECT_THAT(service.requests("/ad"), SizeIs(visit / 10));
        // This holds at the tenth visit as well, since its ad arrives only after the icon was set
        // up.
        EXPECT_FALSE(findShown("ad_icon"));
    }
    // The eleventh visit, the first to find an ad already stored.
    addIcon();
    for (int opening = 0; opening < 3; ++opening) {
        tapOn("ad_icon");
        EXPECT_THAT(opened(), IsEmpty());
        passGate();
        EXPECT_THAT(opened(), ElementsAre("openURL https://a.test/"));
    }
    // The third opening used the ad up, so its icon goes.
    EXPECT_FALSE(findShown("ad_icon"));

    // An address that is not a web page's must open nothing, even after the gate.
    openAd(2, "file:///etc/passwd");
    EXPECT_FALSE(findShown("ad_page"));
    openAd(3, service.url() + "offer.html");
    // The page loads in its own time; closing it before the request arrived would prove nothing
    // about the address.
    runUntil([this] { return !service.requests("/offer.html").empty(); });
    tapOn("ad/back.png");
    EXPECT_FALSE(findShown("ad_page"));
    // Speaks for both test-mode ads: neither was handed to the system.
    EXPECT_THAT(opened(), IsEmpty());
}

// An ad's page opens behind the gate, where a grown-up may browse on.
TEST_F(PromotionTest, AnAdsPageFollowsALinkOrARedirectToAnotherServer) {
    // A second loopback address, so that the link and the redirect really lead to another host.
    ServiceStub elsewhere(0, "127.0.0.2");
    const std::string away = elsewhere.url() + "offer.html";
    service.answer("/linking.html",
                   stub::Reply{.body = fmt::format("<a href='{}'>Out</a>", away), .contentType = "text/html"});
    // The query tells an arrival by redirect from an arrival by link.
    service.answer("/moved.html", stub::Reply{.status = 301, .headers = {{"Location", away + "?moved"}}});
    openAd(1, service.url() + "linking.html");
    tapOn("link/" + away);
    settle();
    EXPECT_EQ(shown("web_view").as<WebView>()->url(), away);
    tapOn("ad/back.png");

    openAd(2, service.url() + "moved.html");
    runUntil([] { return findShown("web_view"); });
    settle();
    EXPECT_EQ(shown("web_view").as<WebView>()->url(), away + "?moved");
    // One request by the link and one by the redirect; the path is matched without its query.
    EXPECT_THAT(elsewhere.requests("/offer.html"), SizeIs(2));
}

TEST_F(PromotionTest, ALateAdKeepsNewerCounts) {
    // One short of ten, so the first visit below asks for an ad and the next two pass while its
    // answer is held back.
    data().save("ad.cache", Json::object({{"open_times", 9}, {"current", "x"}}));
    service.hold("/ad");
    for (int visit = 0; visit < 3; ++visit) addIcon();
    service.release();
    settle();
    // 9 and three visits make 12. An answer stored over the counts as they stood at the request
    // would bring back 10.
    EXPECT_EQ(stored("ad.cache")["open_times"], Json(12));
    // This test announces no ad, so the id is that of the stub's standard answer.
    EXPECT_EQ(stored("ad.cache")["ad"]["id"], Json(1));
}

TEST_F(PromotionTest, LocalAdsTakeTurnsAfterTheFirstLaunches) {
    relaunch("ipad", "apple_ios");
    // Both ads use the same pictures, so only their addresses tell which one was opened.
    const AdsConfig config{.rate = 1,
                           .repeatTimes = 1,
                           .coachNums = 2,
                           .advertisements = {{"sample", "https://a.test/1"}, {"sample", "https://a.test/2"}}};
    for (int launch = 1; launch <= 4; ++launch) {
        stage().add<Ads>();
        stage().add<Ads>(config);
        wait(1s);
        // Launches that show no ad are passed over here; the list of openings below settles that
        // two of the four showed one, and in which order.
        if (!findShown("sample/a.png")) continue;
        tapOn("sample/a.png");
        tapOn("sample/b.png");
        passGate();
        EXPECT_FALSE(findShown("sample/c.png"));
    }
    EXPECT_THAT(opened(), ElementsAre("openURL https://a.test/1", "openURL https://a.test/2"));
    EXPECT_EQ(stored("ads.data")["times"], Json(5));
}

TEST_F(PromotionTest, SharingAsksTheGateOnceInAScene) {
    relaunch("iphone", "apple_ios");
    buildSettings().siteUrl = "https://a.test/";
    startApp(scene_info::purchaseView());
    file_util::write("car.png", "picture", Directory::Caches);
    // Two texts are given, but only the first goes out: "second" appears in neither call below.
    share(scene(), {"car.png", Directory::Caches, "Look", {share_text::sharingGalleryUrl(), "second"}});
    EXPECT_THAT(opened(), IsEmpty());
    passGate();
    // No gate is passed before this call, so its entry below proves that the first pass still
    // counts in this scene.
    share(scene(), {"car.png", Directory::Caches});
    EXPECT_THAT(opened(), ElementsAre("shareSheet _share_photo_temp.png Look [0,0] https://a.test/tc?to="
                                      "https%3A%2F%2Fa.test%2Fapp%5Fupload%5Fshow%2Fshow.html%3Fapp%3Ddozomat",
                                      "shareSheet _share_photo_temp.png  [0,0] "));
    // The picture is shared from a copy under a fixed name, which must hold the bytes of car.png.
    EXPECT_EQ(file_util::read("_share_photo_temp.png"), "picture");
}

TEST_F(PromotionTest, ACardsShareButtonLeadsThroughTheGate) {
    relaunch("phone", "google");
    startApp(scene_info::purchaseView());
    auto& card = scene().view().add<WorkCard>(1);
    card.setPosition({1300, 1000});
    appConfig().sharingButtonVisible = false;
    // With sharing switched off no button is made and the result is null, so the switch must be on
    // before the result is dereferenced below.
    EXPECT_FALSE(addShareButton(scene(), card, {}));
    appConfig().sharingButtonVisible = true;
    tap(*addShareButton(scene(), card, {.pictureFile = "car.png", .message = "Look"}));
    EXPECT_THAT(opened(), IsEmpty());
    passGate();
    EXPECT_THAT(opened(), ElementsAre(testing::EndsWith("car.png Look social []")));
}

}  // namespace
}  // namespace dz
