/*
 * Drives the online client against a stub service and checks what comes of each answer: callbacks,
 * tips, alerts, opened addresses and the headers sent. A test scripts the stub's reply for a path,
 * makes a request with callbacks that note a word, and reads the words back through outcome. The
 * tip shown for a failure is then taken away, so that the next round of a loop starts without it.
 * Result codes -996 and -997 are the service's own refusals, and their bodies may carry a notice
 * that opens as an alert.
 */
#include "online/client_test.h"

#include "config/alert_text.h"
#include "config/app_config.h"
#include "engine/text/text_layout.h"
#include "foundation/log.h"
#include "online/link.h"
#include "online/outside.h"
#include "online/service_config.h"
#include "online/views/audit_buttons.h"
#include "shell/notices/notices.h"

namespace dz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The body of a refusal that brings an alert: the message is its text, and the url is the address
// that its first button leads to.
std::string notice(const std::string& url) {
    return Json::object({{"message", "Please update"}, {"url", url}}).dump();
}

TEST(Protocol, Encoding) {
    // A line feed is sent as carriage return and line feed, a space as a plus sign. Dash, dot,
    // underscore and tilde are escaped too, although URL encoders usually leave them alone.
    EXPECT_EQ(urlencode("a b\n-._~é9"), "a+b%0D%0A%2D%2E%5F%7E%C3%A99");
    // Fields keep the order they are given in, an empty value keeps its equals sign, and the
    // underscore in the key stays unescaped, unlike one in a value.
    EXPECT_EQ(encodeForm({{"b_1", "x&y"}, {"a", ""}}), "b_1=x%26y&a=");
}

TEST(Protocol, PlainHttpIsOnlyForLoopback) {
    for (const char* url : {"https://a.test/", "http://127.0.0.1:80/", "http://localhost/x/", "http://[::1]:9/"}) {
        EXPECT_EQ(NetworkConfig(url).baseURL, url);
    }
    // Two of these merely begin like a loopback address: one is a longer host name, the other has
    // the loopback part as user and password before the real host. A refused address leaves the
    // configuration's own addresses empty.
    for (const char* url :
         {"http://a.test/", "http://localhost.a.test/", "http://127.0.0.1:80@a.test/", "ftp://localhost/"}) {
        EXPECT_EQ(NetworkConfig(url).test, "") << url;
    }
}

TEST_F(ClientTest, EveryKindOfAnswerEndsInOneCallbackAndTheRightTip) {
    // A result code or a JSON content type is enough for an answer to count as the service's; only
    // with neither is it "no result code". The HTTP status comes before the code: a 404 that
    // carries -997 is told as status 404, and its notice is not shown.
    const std::pair<stub::Reply, std::string> cases[] = {
        {{.code = "", .contentType = "application/json; charset=utf-8"}, ""},
        {{.contentType = "text/html"}, ""},
        {{.code = "", .contentType = "text/html"}, "Network Unavailable: no result code"},
        {{.body = "<not json", .code = "-996"}, "Network Error: -996"},
        {{.body = R"({"message": 5})", .code = "-997"}, "Network Error: -997"},
        {{.body = notice(""), .code = "-997", .status = 404}, "Network Unavailable: status 404"},
        {{.body = "x出了一点儿小小的问题", .status = 500}, "Network Unavailable: status 500"},
        {{.body = std::string(1000, 'x'), .isCutOff = true}, "Network Unavailable: "},
        {{.body = std::string(33 << 20, 'x')}, "Network Unavailable: the answer is too "},
        {{.status = 302, .headers = {{"Location", "file:///etc/passwd"}}}, "Network Unavailable: "},
    };
    for (const auto& [reply, tip] : cases) {
        service.answer("/test", reply);
        client.networkTest(noting("ok"), noting("fail"));
        // Checked before anything is settled, while the request is still under way.
        EXPECT_TRUE(findShown("spinner"));
        EXPECT_THAT(outcome(), ElementsAre(tip.empty() ? "ok" : "fail")) << tip;
        ASSERT_FALSE(Alert::topmost()) << tip;
        // After the colon come the HTTP library's own words.
        const std::string shownTip = takeTip();
        // A tip that ends in a colon and a space is compared only up to there, by its first 21
        // characters for "Network Unavailable: ". Others must match whole, including "the answer
        // is too ", which ends where the tip is cut, at 39 characters.
        EXPECT_EQ(tip.ends_with(": ") ? shownTip.substr(0, tip.size()) : shownTip, tip);
    }
}

// What the service says itself is told by its code; every other failure, whatever the answer holds, as a service out of
// reach, in the words that a scene gives for that. Only the service's own refusal brings its notice, over the tip.
TEST_F(ClientTest, AFailureNotOfTheServicesOwnIsToldAsOneToConnect) {
    constexpr std::string_view UNREACHABLE = "Try again later";
    // A second client on the same scene that brings its own words for a service out of reach.
    NetworkModule translated{scene, {.unreachable = std::string(UNREACHABLE)}};
    const std::string list = R"({"items": [{"id": 1}], "thumb_url": "x/"})";
    struct Case {
        stub::Reply reply;
        std::string_view tip;
        std::string_view notice;
    };
    // Most cases change one thing about an answer that would otherwise pass: the transfer, the
    // status, the type and code, or the shape of the list, such as a number where the items
    // belong. The last is the only proper refusal, so it alone names its code and opens its
    // notice.
    const Case cases[] = {
        {{.body = list, .isCutOff = true}, UNREACHABLE, ""},
        {{.status = 400}, UNREACHABLE, ""},
        {{.body = "<html><body><h1>Not Found", .code = "", .status = 404, .contentType = "text/html"}, UNREACHABLE, ""},
        {{.body = "<html><body><h1>Internal", .code = "", .status = 500, .contentType = "text/html"}, UNREACHABLE, ""},
        {{.body = "", .code = "", .status = 503, .contentType = ""}, UNREACHABLE, ""},
        {{.body = list, .code = "", .contentType = "text/html"}, UNREACHABLE, ""},
        {{.body = R"({"items": [)"}, UNREACHABLE, ""},
        {{.body = "null"}, UNREACHABLE, ""},
        {{.body = "[1,2,3]"}, UNREACHABLE, ""},
        {{.body = R"({"items": 3, "thumb_url": "x/"})"}, UNREACHABLE, ""},
        {{.body = R"({"items": [], "thumb_url": 5})"}, UNREACHABLE, ""},
        {{.body = ""}, UNREACHABLE, ""},
        {{.body = "", .status = 204}, UNREACHABLE, ""},
        // A notice in an answer that is not the service's own refusal is no notice.
        {{.body = notice("https://a.test/"), .code = "", .status = 500, .contentType = "text/html"}, UNREACHABLE, ""},
        {{.body = notice("https://a.test/"), .code = "", .contentType = "text/html"}, UNREACHABLE, ""},
        {{.body = notice("https://a.test/"), .code = "", .contentType = ""}, UNREACHABLE, ""},
        {{.body = notice("https://a.test/"), .code = "-996", .status = 500}, UNREACHABLE, ""},
        {{.body = R"({"message": "Closed"})", .code = "-996"}, "Network Error: -996", "Closed"},
    };
    for (const auto& [reply, tip, shown] : cases) {
        service.answer("/newest", reply);
        translated.requestNewest(noting("ok"), noting("fail"));
        EXPECT_THAT(outcome(), ElementsAre("fail")) << reply.body;
        // Button 1 is Cancel, which closes the alert without leading anywhere. The next check
        // shows that no second alert lay beneath it.
        EXPECT_EQ(Alert::topmost() ? answerAlert(1) : "", shown) << reply.body;
        EXPECT_FALSE(Alert::topmost()) << reply.body;
        EXPECT_EQ(takeTip(), tip) << reply.body;
    }

    // A list that can be read, if empty, is the gallery's.
    for (const std::string& body : {list, std::string(R"({"items": [], "thumb_url": ""})")}) {
        service.answer("/newest", stub::Reply{.body = body});
        translated.requestNewest([this](const Json& reply) { noting(reply.dump())(); }, noting("fail"));
        // The expected body is parsed and dumped again, so spacing in the literal does not matter.
        EXPECT_THAT(outcome(), ElementsAre(parseJson(body)->dump()));
        EXPECT_EQ(takeTip(), "");
    }
}

TEST_F(ClientTest, AnAnswerThatCannotBeReadAsAFileOrADocumentIsAFailureToo) {
    service.answer(".png", stub::Reply{.body = ""});
    client.requestThumb(service.url() + "app/works/", "1/thumb.png", noting("ok"), noting("fail"));
    EXPECT_THAT(outcome(), ElementsAre("fail"));
    EXPECT_EQ(takeTip(), "Network Unavailable: Response is not va");
    // A failed download must leave no file behind, since an empty one could later pass for a
    // thumbnail.
    EXPECT_FALSE(file_util::exists("1/thumb.png", Directory::Temporary));

    // The first two are no JSON at all. The list and the number are valid JSON, but a document has
    // to be an object.
    for (const char* document : {"", "{", "[1]", "7"}) {
        service.answer("/json_file", stub::Reply{.body = document});
        client.peekJson({.id = 1}, noting("ok"), noting("fail"));
        EXPECT_THAT(outcome(), ElementsAre("fail")) << document;
        EXPECT_EQ(takeTip(), "Network Unavailable: Response is not va") << document;
    }
}

// As text: what is no UTF-8 is replaced, and a character that the limit cuts is left out.
TEST_F(ClientTest, WhatAFailedAnswerHeldGoesToTheLogAlone) {
    const std::string longest(199, 'x');
    // Line breaks become spaces so that an entry stays on one line. In the second case the limit
    // falls inside the three-byte character after 199 letters, which is then left out. In the
    // third a lone broken byte fits within the limit and is replaced instead, so the limit is
    // applied to the raw bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"x出了一点儿小小的问题\n<h1>\xff\x80", "x出了一点儿小小的问题 <h1>\uFFFD\uFFFD"},
        {longest + "出了", longest},
        {longest + "\xe5", longest + "\uFFFD"},
    };
    std::vector<std::string> lines;
    logger().setConsole([&lines](const std::string& line) { lines.push_back(line); });
    for (const auto& [body, logged] : cases) {
        service.answer("/test", stub::Reply{.body = body, .status = 500});
        client.networkTest(noting("ok"), noting("fail"));
        EXPECT_THAT(outcome(), ElementsAre("fail"));
        EXPECT_EQ(takeTip(), "Network Unavailable: status 500");
        ASSERT_THAT(lines, testing::SizeIs(1));
        EXPECT_THAT(lines[0], testing::HasSubstr("/test"));
        EXPECT_THAT(lines[0], testing::EndsWith("status 500: " + logged));
        lines.clear();
    }
    logger().setConsole({});
}

TEST_F(ClientTest, ATimeOutIsATransportFailureAndASecondFailureKeepsTheFirstTip) {
    serviceConfig().timeout = 50ms;
    service.hold("/test");
    client.networkTest(noting("ok"), noting("fail"));
    EXPECT_THAT(outcome(), ElementsAre("fail"));
    // Fails because of its scheme. The tip from the time-out has not been taken yet, and the check
    // below shows that it still stands.
    client.request("file:///etc/passwd", "GET", noting("ok"), noting("fail"));
    EXPECT_THAT(outcome(), ElementsAre("fail"));
    EXPECT_THAT(takeTip(), testing::StartsWith("Network Unavailable: Timeout"));
}

TEST_F(ClientTest, WithoutAServiceEveryRequestFailsInTheNextFrame) {
    appConfig().network = NetworkConfig("");
    std::string error;
    web_service::report("error", "x", {.onBlock = [&](const HttpResponse& answer) { error = answer.error; }});
    client.requestNewest(noting("ok"), noting("fail"));
    // Nothing was handed to the HTTP client, and yet no callback has run either. Callers can rely
    // on a failure never arriving inside the call that made the request.
    EXPECT_EQ(http().pendingCount(), 0);
    EXPECT_EQ(error, "");
    step();
    EXPECT_EQ(error, "no service address");
    EXPECT_EQ(takeTip(), "Network Unavailable: no service address");
    EXPECT_THAT(outcome(), ElementsAre("fail"));
}

TEST_F(ClientTest, CancelledRequestsAndThoseOfADeadSceneCallNobody) {
    client.requestNewest(noting("ok"), noting("fail"));
    client.requestBest(noting("ok"), noting("fail"));
    client.networkTest(noting("tested"), noting("fail"));
    // Drops the two gallery requests, but the network test still gets its answer.
    client.cancelAll();
    EXPECT_THAT(outcome(), ElementsAre("tested"));

    service.answer("/best", stub::Reply{.status = 500});
    client.requestBest(noting("ok"), noting("fail"));
    // The failure of this request arrives while the scene is alive and is noted. The network test
    // is still open when the scene expires, so its word must be missing from the outcome.
    settle();
    client.networkTest(noting("tested"), noting("fail"));
    scene.expire();
    EXPECT_THAT(outcome(), ElementsAre("fail"));
    EXPECT_NE(takeTip(), "");
}

TEST_F(ClientTest, AnOptionalNoticeOpensItsAddressOnlyBehindTheGate) {
    const auto show = [&](const std::string& url) {
        service.answer("/best", stub::Reply{.body = notice(url), .code = "-996"});
        // Asked for quietly, the failure shows no tip, but the notice in the refusal opens all the
        // same.
        client.request(appConfig().network.best, "GET", noting("ok"), noting("fail"), QUIET);
        EXPECT_THAT(outcome(), ElementsAre("fail"));
        EXPECT_FALSE(findShown("network_fail_tips"));
    };
    show("https://a.test/");
    EXPECT_EQ(answerAlert(1), "Please update");
    EXPECT_FALSE(findShown("parental gate"));

    show("https://a.test/");
    // Button 0 is OK. It leads to the parental gate, and the address is opened only once that has
    // been passed.
    answerAlert(0);
    EXPECT_THAT(opened(), IsEmpty());
    passGate();
    EXPECT_THAT(opened(), ElementsAre("openURL https://a.test/"));
    EXPECT_FALSE(Alert::topmost());
}

TEST_F(ClientTest, AMandatoryNoticeAlwaysComesBack) {
    service.answer("/report", stub::Reply{.body = notice("market://details"), .code = "-997"});
    web_service::report("error", "x");
    settle();
    // One report is enough for both rounds: after the address has been opened the alert returns by
    // itself, and the second round answers that one. Dismissing it counts the same as pressing its
    // button.
    for (const int button : {0, Alert::DISMISSED}) {
        answerAlert(button);
        passGate();
        step(2);
        EXPECT_THAT(opened(), ElementsAre("openURL market://details"));
    }
    EXPECT_TRUE(Alert::topmost());
}

TEST_F(ClientTest, AReportBringsANoticeOnlyFromTheServicesOwnRefusal) {
    // The failure callback runs in all four cases; the notice needs more. A refusal code is not
    // enough when the status is 500, and a notice without any code is ignored.
    const std::pair<stub::Reply, std::string_view> cases[] = {
        {{.body = notice("https://a.test/"), .code = "", .contentType = "text/html"}, ""},
        {{.body = notice("https://a.test/"), .code = "", .contentType = ""}, ""},
        {{.body = notice("https://a.test/"), .code = "-997", .status = 500, .contentType = "text/html"}, ""},
        {{.body = notice("https://a.test/"), .code = "-996"}, "Please update"},
    };
    for (const auto& [reply, shown] : cases) {
        service.answer("/report", reply);
        web_service::report("error", "x", {.onBlock = noting("refused")});
        EXPECT_THAT(outcome(), ElementsAre("refused")) << reply.code << " " << reply.contentType;
        EXPECT_EQ(Alert::topmost() ? answerAlert(1) : "", shown) << reply.code << " " << reply.contentType;
    }
}

class AlertWordsTest : public WithService<EngineTest> {};

// The service's notices and the app's own say OK and Cancel in the child's language, as every other alert does.
TEST_F(AlertWordsTest, EveryAlertsButtonsSpeakTheChildsLanguage) {
    const auto serviceNotice = [this](std::string code) {
        // The code is copied into the returned function, which runs long after the outer call and
        // its parameter are gone.
        return [this, code] {
            service.answer("/report", stub::Reply{.body = notice("https://a.test/"), .code = code});
            web_service::report("error", "x");
            settle();
        };
    };
    const std::function<void()> optional = serviceNotice("-996"), mandatory = serviceNotice("-997");
    const std::function<void()> saveNotice = [this] { native_alert::showAlert(owner, saveHint()); };
    struct Case {
        std::string language;
        std::function<void()> open;
        std::vector<std::string> buttons;
    };
    // Code -996 gives a notice that can be cancelled, -997 one with a single button. A language
    // with a region, such as de-DE, finds the plain German words, while the two Chinese scripts
    // keep words of their own.
    const Case cases[] = {
        {"en", optional, {"OK", "Cancel"}},
        {"zh-Hans", optional, {"确定", "取消"}},
        {"de-DE", optional, {"OK", "Abbrechen"}},
        {"zh-Hant", mandatory, {"確定"}},
        {"ko", mandatory, {"확인"}},
        {"zh-Hans", saveNotice, {"确定"}},
        {"tr", saveNotice, {"Tamam"}},
    };
    for (const auto& [language, open, buttons] : cases) {
        SCOPED_TRACE(language);
        // The language is set when the engine starts, so each case needs a fresh one, and the
        // service is set up again on it before the alert opens.
        restartEngine({.language = language});
        useService();
        open();
        ASSERT_TRUE(Alert::topmost());
        EXPECT_EQ(Alert::topmost()->options().buttons, buttons);
    }
}

TEST_F(AlertWordsTest, TheButtonsHaveWordsWithTheirGlyphsInEveryLanguageOfTheNotices) {
    for (const TextTable words : {alert_text::OK, alert_text::CANCEL}) {
        for (const Translation& notice : saveHint()) {
            const auto found = std::ranges::find(words, notice.code, &Translation::code);
            ASSERT_NE(found, words.end()) << notice.code;
            // Lays the word out and counts the characters that have no glyph, so a translation
            // that could not be drawn fails here.
            EXPECT_EQ(TextLayout({.text = std::string(found->text)}).missingGlyphs(), 0) << notice.code;
        }
        // Each language of the save hint was found above, so equal sizes mean that the button
        // words have no language beyond those.
        EXPECT_EQ(words.size(), saveHint().size());
    }
}

TEST_F(ClientTest, ACrashIsReportedAndStillCountsAsUnhandled) {
    web_service::registerCrashReporter(owner);
    // The reporter sends the error but does not claim to have handled it, hence the false that
    // comes back.
    EXPECT_FALSE(engine().onUnhandledError.emit("boom"));
    settle();
    EXPECT_EQ(service.requests("/report").at(0).field("content"), "SceneName: main\r\nboom");
}

TEST_F(ClientTest, OnlyWebAndStoreAddressesLeaveTheApp) {
    // The last one is a web address in every respect but the line break, which alone gets it
    // refused.
    for (const char* url :
         {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "/bin/sh", "https://a.test/\nx"}) {
        EXPECT_FALSE(outside::openURL(url)) << url;
    }
    EXPECT_THAT(opened(), IsEmpty());
}

TEST_F(ClientTest, RequestsCarryTheCommonHeadersAndTheirFields) {
    const auto headerWith = [&](const Json& installDate) {
        data().save("install_response", Json::object({{"msg", installDate}}));
        web_service::report("error", "a b", {.detail = "c\n"});
        settle();
        return service.requests().back().header("x-vesu-install_date");
    };
    // A line break inside a header value would begin a new header, so such a value is not sent in
    // part but dropped as a whole. A value that is no plain text or number is dropped as well.
    EXPECT_EQ(headerWith("2030\r\nx-evil: 1"), "");
    EXPECT_EQ(headerWith(Json::array({1})), "");
    EXPECT_EQ(headerWith(20300601), "20300601");

    // One report for each of the three dates tried.
    ASSERT_EQ(service.requests().size(), 3);
    const stub::Request request = service.requests().back();
    EXPECT_EQ(request.body, "type=error&content=a+b&detail=c%0D%0A");
    EXPECT_EQ(request.header("accept"), "application/json");
    EXPECT_EQ(request.header("x-vesu-payment_type"), "win32");
    EXPECT_FALSE(request.headers.contains("x-vesu-osver"));

    client.peekJson({.id = "1&admin=1#"}, {}, {});
    client.checkUrl(service.url() + "api/vesu_bricks_v1", "test", noting("there"), noting("fail"));
    EXPECT_THAT(outcome(), ElementsAre("there"));
    // The ampersand and the hash reach the service as part of the value. Unescaped, the id would
    // have ended at "1" and a second field would have followed.
    EXPECT_EQ(service.requests("/json_file").at(0).fields, (stub::Table{{"id", "1&admin=1#"}}));
}

TEST_F(ClientTest, AuditButtonsAreForTestMode) {
    appConfig().testMode = false;
    service.addWork(stub::Work{});
    auto& cell = stage().add<Group>();
    cell.setPosition({1000, 1000});
    createAuditButtons(cell, {.id = 1});
    EXPECT_EQ(cell.numChildren(), 0);

    appConfig().testMode = true;
    // The work starts with status 1, and a tap on recommend moves the service's copy to 2. The
    // button of the current status is drawn stronger than the others, which the alphas show.
    createAuditButtons(cell, {.id = 1, .status = 1});
    tap(shown("recommend"));
    settle();
    EXPECT_EQ(service.works().at(0).status, 2);
    EXPECT_GT(shown("recommend").alpha(), shown("pass").alpha());
}

/// Those of the headers that only the service may see.
long serviceHeaders(const stub::Request& request) {
    // The install id is searched for by value, so it is found under whatever header name it
    // travels.
    return std::ranges::count_if(request.headers, [](const auto& header) {
        return header.first.starts_with("x-vesu-") || header.second == appConfig().network.installId;
    });
}

TEST_F(ClientTest, AThumbnailFromAnotherHostIsFetchedWithoutTheServicesHeaders) {
    ServiceStub elsewhere;
    elsewhere.answer(".png", stub::Reply{.body = "picture"});
    service.answer(".png", stub::Reply{.body = "picture"});
    // Set to a recognisable value, so that the count can spot it among the headers.
    appConfig().network.installId = "V2install";
    client.requestThumb(elsewhere.url() + "works/1/thumb.png", "thumbs/1.png", noting("there"), noting("fail"));
    client.requestThumb(service.url() + "app/works/", "thumbs/2.png", noting("there"), noting("fail"));
    EXPECT_THAT(outcome(), ElementsAre("there", "there"));
    ASSERT_THAT(elsewhere.requests(".png"), testing::SizeIs(1));
    EXPECT_EQ(serviceHeaders(elsewhere.requests(".png").at(0)), 0);
    // The service's own files still get them.
    EXPECT_GT(serviceHeaders(service.requests(".png").at(0)), 0);
}

// The HTTP client reads what comes before an "@" as a user, and connects to what follows it.
TEST_F(ClientTest, AnAddressThatHidesWhereItLeadsIsNotAskedFor) {
    // Listens on another loopback address, so that the two stubs differ in host and not just in
    // port.
    ServiceStub elsewhere(0, "127.0.0.2");
    elsewhere.answer(".png", stub::Reply{.body = "picture"});
    std::string serviceHost = service.url().substr(0, service.url().size() - 1);
    // Leaves only host and port, without the scheme and the closing slash, ready to be put behind
    // an "@".
    std::string elsewhereHost = elsewhere.url().substr(std::string_view("http://").size());
    elsewhereHost.pop_back();
    // The first three begin with the service's own address, so a comparison of beginnings would
    // take them for the service's. The fourth has an empty user before the "@".
    const std::string hidden[] = {
        serviceHost + "\\@" + elsewhereHost + "/thumb-w100.png",
        serviceHost + "@" + elsewhereHost + "/thumb-w100.png",
        serviceHost + "%5C@" + elsewhereHost + "/thumb-w100.png",
        "http://@" + elsewhereHost + "/thumb-w100.png",
    };
    int number = 0;
    for (const std::string& url : hidden) {
        client.requestThumb(url, fmt::format("thumbs/{}.png", ++number), noting("there"), noting("fail"));
        EXPECT_THAT(outcome(), ElementsAre("fail")) << url;
        takeTip();
    }
    // Gathered as text so that a failure prints which path was asked for and how many of the
    // headers went along.
    std::vector<std::string> heard;
    for (const stub::Request& request : elsewhere.requests()) {
        heard.push_back(fmt::format("{} with {} of the service's headers", request.path, serviceHeaders(request)));
    }
    EXPECT_THAT(heard, IsEmpty());
    // A plain address elsewhere is still asked for.
    client.requestThumb(elsewhere.url() + "thumb-w100.png", "thumbs/plain.png", noting("there"), noting("fail"));
    // Shows that the other stub does answer, so its silence above came from the refusals and not
    // from a host out of reach.
    EXPECT_THAT(outcome(), ElementsAre("there"));
    EXPECT_EQ(elsewhere.requests().size(), 1u);
}

TEST_F(ClientTest, NoRedirectTakesTheServicesHeadersToAnotherHost) {
    ServiceStub elsewhere;
    const stub::Reply away{.status = 302, .headers = {{"Location", elsewhere.url() + "api/vesu_bricks_v1/test"}}};
    for (const char* path : {"/test", "/newest", "/report", "/request_a_short_rcode"}) service.answer(path, away);
    client.networkTest(noting("ok"), noting("fail"));
    client.requestNewest(noting("ok"), noting("fail"));
    web_service::report("error", "x", {.onBlock = noting("fail")});
    file_util::write("package.zip", "zip", Directory::Temporary);
    client.uploadBinaryFile(appConfig().network.upload, "package.zip", Directory::Temporary, noting("answered"));
    // The four requests are open at once, so the order of their answers is not fixed. The upload
    // has a single callback, which runs for a failure too.
    EXPECT_THAT(outcome(), testing::UnorderedElementsAre("fail", "fail", "fail", "answered"));
    EXPECT_THAT(takeTip(), testing::StartsWith("Network Unavailable: redirected"));
    EXPECT_EQ(elsewhere.requests().size(), 0);
    // One request for each call, so a redirected request is not tried again.
    EXPECT_EQ(service.requests().size(), 4);
}

}  // namespace
}  // namespace dz
