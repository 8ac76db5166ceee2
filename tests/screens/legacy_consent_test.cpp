/*
 * Follows the consent page from the decision to offer it to the answer, on simulated devices. Each
 * test begins with the engine restarted as a phone with one of the stores where consent is asked
 * for. create() returns null where there is nothing to ask; otherwise the popup holds a web view
 * whose link addresses open policy pages over it. Accepting stores a record under
 * agreement_and_privacy, which makes a later create() return null.
 */
#include "config/build_settings.h"
#include "engine/dialogs/web_view.h"
#include "foundation/storage/data.h"
#include "screens/parents/agreement_and_privacy_popup.h"
#include "support/engine/find_objects.h"
#include "support/ui/ui_test.h"

namespace dz {
namespace {

class LegacyConsentTest : public UiTest {
protected:
    LegacyConsentTest() { relaunch("phone", "xiaomi"); }

    void relaunch(std::string_view device, const std::string& store, std::string language = "en") {
        Device named = Device::named(device).value();
        named.language = std::move(language);
        restartEngine(std::move(named));
        // The store is set once the engine has restarted and before create() is called, whose
        // answer depends on it.
        buildSettings().appstore = buildSettings().paymentType = store;
    }

    LegacyConsentPopup* create() { return LegacyConsentPopup::create({sounds, timerMgr, transMgr}); }

    // Searches depth first, the object itself before its children, and gives null where no web
    // view is found.
    static WebView* findWebView(DisplayObject& object) {
        if (auto* view = dynamic_cast<WebView*>(&object)) return view;
        if (Group* group = object.asGroup()) {
            for (DisplayObject& child : group->children()) {
                if (WebView* found = findWebView(child)) return found;
            }
        }
        return nullptr;
    }

    std::shared_ptr<SceneSoundManager> sounds = std::make_shared<SceneSoundManager>();
    TimerManager timerMgr{owner};
    TransitionManager transMgr;
};

TEST_F(LegacyConsentTest, IsOfferedOnlyOnAndroidInStoresWithoutTheirOwnAndUntilItIsGiven) {
    // The first four rows pair a store that does ask with a device that does not; the next three
    // pair a phone or tablet with a store that does not ask. So each condition is seen to refuse
    // without help from the other.
    const struct {
        const char* device;
        const char* store;
        bool offered;
    } CASES[] = {{"desktop", "xiaomi", false}, {"ipad", "xiaomi", false},  {"mac", "xiaomi", false},
                 {"harmony", "huawei", false}, {"phone", "google", false}, {"tablet", "samsung", false},
                 {"phone", "amazon", false},   {"phone", "xiaomi", true},  {"tablet", "huawei", true}};
    for (const auto& each : CASES) {
        relaunch(each.device, each.store);
        EXPECT_EQ(create() != nullptr, each.offered) << each.device << " " << each.store;
        EXPECT_EQ(findShown("legacy_consent") != nullptr, each.offered) << each.device << " " << each.store;
    }
    // A record counts as given whether it was stored ciphered or plain.
    for (const bool isCiphered : {false, true}) {
        relaunch("phone", "xiaomi");
        const Json record = Json::object({{"agree", true}});
        ASSERT_TRUE(isCiphered ? data().saveCrypt("agreement_and_privacy", record)
                               : data().savePlain("agreement_and_privacy", record));
        EXPECT_EQ(create(), nullptr) << isCiphered;
    }
}

TEST_F(LegacyConsentTest, AcceptActsAsTheFingerGoesDownAndIsKept) {
    LegacyConsentPopup* popup = create();
    ASSERT_NE(popup, nullptr);
    WebView& page = *findWebView(*popup);
    wait(200ms);
    EXPECT_FALSE(page.isVisible());
    tap(shown("accept"));
    EXPECT_TRUE(findShown("legacy_consent"));  // the opening blocked that tap
    wait(300ms);
    EXPECT_TRUE(page.isVisible());
    // The finger is still down when the popup is found gone, so it is the press that accepts and
    // not the lift.
    press(shown("accept").contentBounds().center());
    EXPECT_EQ(findShown("legacy_consent"), nullptr);
    lift();
    EXPECT_EQ(data().load("agreement_and_privacy").dump(), R"({"agree":true})");
    EXPECT_EQ(create(), nullptr);
}

TEST_F(LegacyConsentTest, APolicyLinkOpensItsPageOnceAndClosingItReloadsTheConsentPage) {
    LegacyConsentPopup* popup = create();
    WebView& page = *findWebView(*popup);
    wait(500ms);
    EXPECT_EQ(page.url(), "config/html/popup.html");
    tap(shown("link/user_agreement"));
    wait(500ms);
    ASSERT_NE(popup->agreementPage(), nullptr);
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(findWebView(*popup->agreementPage())->url(), "config/html/user_agreement.html");
    // With the agreement open, neither a second request for it nor one for the privacy policy may
    // open another page.
    for (const char* address :
         {"config/html/user_agreement", "a/privacy_policy_kids", "config/html/privacy_policy.html"})
        page.onUrlRequest.emit({.url = address});
    EXPECT_EQ(countShown("legacy_policy_page"), 1);
    EXPECT_EQ(popup->privacyPage(), nullptr);

    tap(shown("level_select/close.png"));
    EXPECT_EQ(popup->agreementPage(), nullptr);
    EXPECT_TRUE(page.isVisible());
    wait(100ms);
    EXPECT_EQ(page.url(), "config/html/popup.html");
    // Neither the folder nor the ending is that of the page file, yet the privacy page opens: part
    // of the address is enough to choose it.
    page.onUrlRequest.emit({.url = "x/privacy_policy"});
    wait(500ms);
    ASSERT_NE(popup->privacyPage(), nullptr);
    EXPECT_EQ(findWebView(*popup->privacyPage())->url(), "config/html/privacy_policy.html");
}

TEST_F(LegacyConsentTest, OnlySimplifiedChineseGetsTheChinesePages) {
    // Traditional Chinese gets the same popup.html as English does.
    for (const auto& [language, file] : {std::pair{"zh_hans", "popup_zh_cn.html"}, {"zh_hant", "popup.html"}}) {
        relaunch("phone", "xiaomi", language);
        WebView& page = *findWebView(*create());
        wait(500ms);
        EXPECT_EQ(page.url(), std::string("config/html/") + file) << language;
        // The address alone would also be right for a page that failed to load, so its content is
        // checked as well.
        EXPECT_FALSE(page.page().empty()) << language;
    }
}

TEST_F(LegacyConsentTest, NotNowEndsTheApp) {
    create();
    wait(500ms);
    tap(shown("not_now"));
    step();
    EXPECT_TRUE(engine().hasExited());
}

}  // namespace
}  // namespace dz
