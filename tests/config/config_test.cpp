#include "config/alert_text.h"
#include "config/app_config.h"
#include "config/build_settings.h"
#include "config/connect_text.h"
#include "config/layout.h"
#include "config/platform.h"
#include "config/stores.h"
#include "engine/display/rect_shape.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using ConfigTest = EngineTest;
using enum Platform;

TEST_F(ConfigTest, TellsTabletsFromPhones) {
    const std::pair<Device, bool> cases[] = {
        {{.platform = Android, .pixelWidth = 1536, .pixelHeight = 2048, .dpi = 600}, true},
        {{.platform = Android, .pixelWidth = 800, .pixelHeight = 1280, .dpi = 213}, true},
        {{.platform = Android, .pixelWidth = 1080, .pixelHeight = 1920, .dpi = 420}, false},
        {{.platform = Ohos, .pixelWidth = 1200, .pixelHeight = 1600, .dpi = 600}, true},
        {*Device::named("harmony"), false},
        {*Device::named("ipad"), true},
        {*Device::named("iphone"), false},
        {*Device::named("desktop"), true},
        {{.isSimulator = true, .pixelWidth = 1000, .pixelHeight = 1600}, true},
        {{.isSimulator = true, .pixelWidth = 1000, .pixelHeight = 1601}, false},
    };
    for (const auto& [device, isTablet] : cases) {
        restartEngine(device);
        EXPECT_EQ(pf().isTablet(), isTablet) << device.platformName() << " " << device.pixelHeight;
    }
}

TEST_F(ConfigTest, TheUsableAreaIsCentredAndOutlastsAResize) {
    // Half a pixel to a unit, so the screen shows 4000 x 2048 units.
    Device device{.pixelWidth = 1024, .pixelHeight = 2000, .safeInsets = {.top = 20, .left = 15, .bottom = 10}};
    restartEngine(device);
    EXPECT_THAT(layout().SCREEN_BOUNDS, IsNear(Rect{-604, 40, 3336, 2008}));
    EXPECT_THAT(layout().size(), IsNear(Vec2{3940, 1968}));
    EXPECT_DOUBLE_EQ(layout().RATIO, 0.5);
    EXPECT_NEAR(ppi(1000), 1334, 0.1);
    EXPECT_THAT(pixelPerfectClamp({2.9, -3.1}), IsNear(Vec2{2, -4}));
    engine().resize(640, 480);
    EXPECT_DOUBLE_EQ(layout().L, -604);

    device.preferences["isAndroidCard"] = "true";
    restartEngine(device);
    EXPECT_THAT(layout().SCREEN_BOUNDS, IsNear(Rect{-634, 0, 3366, 2048}));
}

TEST_F(ConfigTest, ABoxInACornerOfTheAreaStandsClearOfTheScreensRoundedCorner) {
    // Half a pixel to a unit: a radius of 100 pixels is one of 200 units. From the side edge, then the clearance.
    struct Case {
        Device device;
        std::vector<std::pair<double, double>> clearances;
    };
    const Case cases[] = {
        {{.pixelWidth = 1024, .pixelHeight = 2000}, {{0, 0}}},
        // The box's corner 58.6 in from both of the screen's edges lies on the circle.
        {{.pixelWidth = 1024, .pixelHeight = 2000, .cornerRadius = 100},
         {{0, 200}, {58.58, 58.58}, {100, 200 - std::sqrt(30000)}, {200, 0}}},
        // The area begins 100 units in from the screen's left and right edges.
        {{.pixelWidth = 1024, .pixelHeight = 2000, .safeInsets = {.left = 50}, .cornerRadius = 100},
         {{0, 200 - std::sqrt(30000)}, {100, 0}}},
        // The inset is wider than the corner.
        {{.pixelWidth = 1024, .pixelHeight = 2000, .safeInsets = {.left = 100}, .cornerRadius = 100}, {{0, 0}}},
        {*Device::named("tablet"), {{0, 0}}},
        {*Device::named("phone"), {{0, 48 / (720 / 2048.0)}}},
        {*Device::named("harmony"), {{0, 48 / (720 / 2048.0)}}},
        // Its notch's insets are wider than its corners.
        {*Device::named("iphone"), {{0, 0}}},
    };
    for (const auto& [device, clearances] : cases) {
        restartEngine(device);
        for (const auto& [fromSide, clearance] : clearances) {
            EXPECT_NEAR(layout().cornerClearance(fromSide), clearance, 0.01)
                << device.model << " " << device.safeInsets.left << " " << device.cornerRadius << " " << fromSide;
            if (clearance > 0) {
                EXPECT_NEAR(layout().cornerClearanceFromEdge(clearance), fromSide, 0.01)
                    << device.model << " " << device.safeInsets.left << " " << device.cornerRadius << " " << clearance;
            }
        }
        const double inset = layout().cornerInset();
        EXPECT_NEAR(layout().cornerClearance(inset), inset, 0.01) << device.model;
    }
}

/// How far the box reaches past the usable area's edges or into the screen's rounded corners, at the most.
double overreach(const Rect& box) {
    const Rect area = layout().SCREEN_BOUNDS;
    double most = std::max({area.xMin - box.xMin, area.yMin - box.yMin, box.xMax - area.xMax, box.yMax - area.yMax});
    const Rect screen = engine().screen().bounds();
    const double radius = engine().screen().cornerRadius();
    if (radius <= 0) return most;
    for (const Vec2 corner : box.corners()) {
        const Vec2 middle{std::clamp(corner.x, screen.xMin + radius, screen.xMax - radius),
                          std::clamp(corner.y, screen.yMin + radius, screen.yMax - radius)};
        most = std::max(most, corner.distanceTo(middle) - radius);
    }
    return most;
}

TEST_F(ConfigTest, ABoxIsMovedTheLeastWayIntoTheAreaAndClearOfEveryCornerItReaches) {
    // Half a pixel to a unit: the area is -634 to 3366 by 0 to 2048, its corners' radius 200. A corner 58.58 in from
    // both edges, 100 in from one and 26.79 from the other, or 5 in from one and 155.56 from the other, lies on it.
    restartEngine({.pixelWidth = 1024, .pixelHeight = 2000, .cornerRadius = 100});
    constexpr double INSET = 58.579, NEAR = 26.795, FAR = 155.559;
    const std::pair<Rect, Vec2> cases[] = {
        {{0, 500, 400, 900}, {0, 0}},
        {{-700, 900, -500, 1100}, {66, 0}},
        {{1000, 2000, 1200, 2100}, {0, -52}},
        {{-634, 0, -434, 200}, {INSET, INSET}},
        {{-534, 0, -334, 200}, {0, NEAR}},
        {{-634, 100, -434, 300}, {NEAR, 0}},
        {{3166, 0, 3366, 200}, {-INSET, INSET}},
        {{-734, 1948, -534, 2148}, {100 + INSET, -100 - INSET}},
        {{3166, 1848, 3366, 2048}, {-INSET, -INSET}},
        // Bars that reach both corners of an edge move away from that edge.
        {{-629, 0, 3361, 100}, {0, FAR}},
        {{-629, 2000, 3361, 2100}, {0, -52 - FAR}},
        {{3266, 5, 3366, 2043}, {-FAR, 0}},
        // Larger than the area: it stays.
        {{-700, -50, 3400, 100}, {0, 0}},
        {{-634, -100, -434, 2100}, {0, 0}},
        // As large as the area: nothing clears all four corners, and it stays in the area.
        {{-634, 0, 3366, 2048}, {0, 0}},
        {{-654, -20, 3346, 2028}, {20, 20}},
    };
    for (const auto& [box, move] : cases) {
        EXPECT_THAT(layout().moveToFit(box), IsNear(move, 0.01)) << testing::PrintToString(box);
    }
}

TEST_F(ConfigTest, EveryBoxThatCanClearTheCornersDoesOnEveryDevice) {
    for (const char* name : {"phone", "harmony", "iphone", "desktop", "tablet"}) {
        restartEngine(*Device::named(name));
        const Layout& area = layout();
        for (const Vec2 size : {Vec2{150, 150}, Vec2{600, 300}, Vec2{area.RW - 10, 150}, Vec2{150, area.RH - 10}}) {
            const auto places = [](double low, double high, double length) {
                return std::array{low - 50,           low,           low + 20,          (low + high - length) / 2,
                                  high - length - 20, high - length, high - length + 50};
            };
            for (const double x : places(area.L, area.R, size.x)) {
                for (const double y : places(area.T, area.B, size.y)) {
                    const Rect box = Rect::at({x, y}, size);
                    EXPECT_LE(overreach(box.translated(area.moveToFit(box))), 1e-6)
                        << name << " " << testing::PrintToString(box);
                }
            }
        }
    }
}

TEST_F(ConfigTest, AnObjectInAScaledParentIsMovedAsFarOnTheStageAsItsBoxMustGo) {
    restartEngine({.pixelWidth = 1024, .pixelHeight = 2000, .cornerRadius = 100});
    Group& parent = stage().add<Group>();
    parent.setPosition({300, 200});
    parent.setScale(2);
    parent.setRotation(90);
    auto& shape = parent.add<RectShape>(Vec2{50, 100});
    // 100 past the left edge, 500 from the top: on the stage it spans -734 to -534 and 650 to 750.
    shape.setPosition(parent.contentToLocal({-634, 700}));
    const Rect before = shape.contentBounds();
    shape.translate(layout().parentMoveToFit(shape));
    EXPECT_THAT(shape.contentBounds(), IsNear(before.translated({100, 0}), 1e-6));

    const Rect grown = before.grown(50);
    shape.setPosition(parent.contentToLocal({-634, 700}));
    shape.translate(layout().parentMoveToFit(shape, grown));
    EXPECT_THAT(shape.contentBounds(), IsNear(before.translated({150, 0}), 1e-6));
}

TEST_F(ConfigTest, LanguageCodes) {
    const std::tuple<Platform, const char*, const char*> cases[] = {
        {Ios, "zh-Hans-CN", "zh_hans"}, {Ios, "zh-Hant-TW", "zh_hant"}, {Ios, "zh-HK", "zh_hant"},
        {Ios, "ZH", "zh_hant"},         {Ios, "pt-BR", "pt"},           {Android, "pt-BR", "pt_BR"},
        {Win32, "zh-Hans", "zh_hans"},
    };
    for (const auto& [platform, language, code] : cases) {
        restartEngine({.platform = platform, .language = language});
        EXPECT_EQ(language_helper::getCurrent(), code);
        EXPECT_EQ(language_helper::translate(alert_text::YES), code == std::string("zh_hans") ? "是" : "Yes");
    }
}

// A table without the device's own code serves it from a row of the same language before its default, whatever the
// case or the separator of the code.
TEST_F(ConfigTest, ATableServesALanguageWithoutItsRegion) {
    constexpr Translation TABLE[] = {{"en", "English"},       {"de_de", "Deutsch"},    {"nl_nl", "Nederlands"},
                                     {"zh_hans", "简体中文"}, {"zh_hant", "繁體中文"}, {"pt_br", "Brasil"},
                                     {"pt_pt", "Portugal"}};
    const std::tuple<Platform, const char*, const char*> cases[] = {
        {Ios, "de-DE", "Deutsch"},        {Ios, "de", "Deutsch"},           {Android, "de", "Deutsch"},
        {Android, "de_AT", "Deutsch"},    {Android, "de-DE", "Deutsch"},    {Win32, "de", "Deutsch"},
        {Ios, "nl-NL", "Nederlands"},     {Android, "nl", "Nederlands"},    {Android, "zh-Hans", "简体中文"},
        {Android, "zh_Hans", "简体中文"}, {Android, "zh-Hant", "繁體中文"}, {Android, "zh_TW", "繁體中文"},
        {Android, "zh_CN", "简体中文"},   {Win32, "zh-Hans", "简体中文"},   {Ios, "zh-Hant-TW", "繁體中文"},
        {Ios, "pt-PT", "Brasil"},         {Android, "pt_PT", "Portugal"},   {Android, "pt", "Brasil"},
        {Android, "sw", "English"},       {Ios, "tlh", "English"},          {Android, "", "English"},
    };
    for (const auto& [platform, language, text] : cases) {
        restartEngine({.platform = platform, .language = language});
        EXPECT_EQ(language_helper::translate(TABLE), text) << language;
    }
    // A row of the device's own code comes before a row of its language, and a default before English.
    restartEngine({.platform = Android, .language = "de-AT"});
    constexpr Translation AUSTRIAN[] = {{"de_de", "Deutsch"}, {"de_at", "Österreichisch"}, {"default", "Default"}};
    EXPECT_EQ(language_helper::translate(AUSTRIAN), "Österreichisch");
    restartEngine({.platform = Android, .language = "sw"});
    constexpr Translation DEFAULTED[] = {{"en", "English"}, {"default", "Default"}};
    EXPECT_EQ(language_helper::translate(DEFAULTED), "Default");
}

TEST_F(ConfigTest, StoreRules) {
    const std::tuple<const char*, bool, bool> cases[] = {
        {"tencent", true, false}, {"google", false, false}, {"huawei", true, true}};
    buildSettings().paymentType = "";
    for (const auto& [store, needsConsent, needsComplaintEntry] : cases) {
        buildSettings().appstore = store;
        EXPECT_EQ(checkIfNeedsAgreementAndPrivacyPopup(), needsConsent);
        EXPECT_EQ(checkIfNeedsComplaintEntry(), needsComplaintEntry);
        EXPECT_EQ(getPaymentType(), store);
    }
    buildSettings().appstore = "bazaar";
    EXPECT_THAT(getTargetStore, testing::ThrowsMessage<Error>("getTargetStore() return bazaar"));
}

// A text for the host that is missing is a programming error, which names its key.
TEST_F(ConfigTest, AMissingHostTextIsNamed) {
    EXPECT_EQ(connect_text::get("common", "toast_connect_failed"), "很抱歉，连接失败了");
    EXPECT_THAT([] { connect_text::get("common", "devices_title_elsewhere"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("common/devices_title_elsewhere")));
    EXPECT_THAT([] { connect_text::get("system", "toast_connected"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("system/toast_connected")));
}

TEST_F(ConfigTest, TheActionLogKeepsTheLatestFifty) {
    appConfig().pushAction("");
    EXPECT_EQ(appConfig().actionQueueToString(), "ActionQueue:");
    for (int i = 1; i <= 51; ++i) appConfig().pushAction(std::to_string(i));
    EXPECT_THAT(appConfig().actionQueueToString(), testing::StartsWith("ActionQueue:\n2\n3\n"));
    EXPECT_THAT(appConfig().actionQueueToString(), testing::EndsWith("\n51"));
}

TEST_F(ConfigTest, TheHarmonyHostTurnsPromotionOff) {
    EXPECT_FALSE(appConfig().serviceCommon.adDisabled);
    restartEngine(*Device::named("harmony"));
    EXPECT_TRUE(appConfig().serviceCommon.adDisabled);
    EXPECT_TRUE(appConfig().serviceCommon.rateDisabled);
}

TEST_F(ConfigTest, ServiceAddressesAndHeaders) {
    EXPECT_EQ(NetworkConfig("").report, "");
    restartEngine({.country = ""});
    buildSettings().serviceUrl = "https://service.test/";
    buildSettings().apiKey = "key";
    NetworkConfig& network = appConfig().network;
    EXPECT_EQ(network.json, "https://service.test/api/vesu_bricks_v1/json_file");
    EXPECT_FALSE(network.genHeaders().contains("x-vesu-devzkdkjfkd"));

    network.installId = "V2id";
    auto headers = network.genHeaders();
    EXPECT_FALSE(headers.contains("x-vesu-country"));
    EXPECT_EQ(headers["x-vesu-key"], "key");
    EXPECT_EQ(headers["x-vesu-devzkdkjfkd"], "V2id");
    EXPECT_EQ(headers["x-vesu-invzkdkjfkd"], "V2id");
    EXPECT_EQ(headers["x-vesu-screen_width"], "768");
}

}  // namespace
}  // namespace dz
