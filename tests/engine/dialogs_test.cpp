/*
 * Drives alerts, text fields and web views with simulated touches and keys and compares what they
 * report with what they show. Objects are found by name, a web link under "link/" followed by its
 * address as written in the page. Answers and reports may come on a later frame, so a test steps
 * the engine before it reads them. The tests of leaving a site run two local servers, one as the
 * page's own site and one as a stranger that records each request it gets. For a view that keeps
 * to its site, that record has to stay empty.
 */
#include <fstream>

#include "engine/dialogs/alert.h"
#include "engine/dialogs/text_field.h"
#include "engine/dialogs/web_view.h"
#include "engine/display/rect_shape.h"
#include "engine/input/keys.h"
#include "engine/net/http.h"
#include "support/engine/engine_test.h"
#include "support/engine/find_objects.h"
#include "support/engine/loopback_server.h"

namespace dz {
namespace {

using testing::ElementsAre;
using DialogsTest = EngineTest;

TEST_F(DialogsTest, AnAlertStaysOnTopTakesEveryTouchAndAnswersOnce) {
    std::vector<int> answers;
    const Handle<Alert> alert = showAlert(owner, {"Leave?", "", {"Yes", "No"}}, [&](int i) { answers.push_back(i); });
    int touchesBeneath = 0;
    // Far larger than the screen, so a touch that got past the alert anywhere would be counted.
    stage().add<RectShape>(CONTENT_SIZE * 3).onTouch([&](const TouchEvent&) { return ++touchesBeneath > 0; });
    wait(300ms);

    tap(Vec2{10, 10});
    // A press that begins on a button and ends elsewhere is no answer.
    drag(findNamed("alert/Yes")->contentBounds().center(), {10, 10});
    EXPECT_TRUE(alert);
    tap(*findNamed("alert/No"));
    step(3);
    EXPECT_FALSE(alert);
    // The answer is the button's index from 0, so "No" gives 1, and it is given once.
    EXPECT_THAT(answers, ElementsAre(1));
    EXPECT_EQ(touchesBeneath, 0);
}

TEST_F(DialogsTest, AnAlertWhoseOwnerIsGoneClosesSilently) {
    showAlert(owner, {.message = "Full"}, [](int) { FAIL(); });
    // The owner goes before the answer, so the callback, which would fail the test, must not run
    // although the alert still closes.
    owner.expire();
    Alert::topmost()->answer(Alert::DISMISSED);
    step();
    EXPECT_EQ(Alert::topmost(), nullptr);
}

TEST_F(DialogsTest, ATextFieldEditsWholeCharactersWhileItHasTheFocus) {
    auto& field = stage().add<TextField>(TextFieldOptions{.size = {600, 120}, .text = "挖掘"});
    std::vector<InputPhase> phases;
    field.onUserInput.connect(owner, [&](InputPhase phase) { phases.push_back(phase); });
    // Typed before the field has the focus, so it goes nowhere; so does the text after return.
    keys().type("lost");
    tap(field);
    // Tapping leaves the caret at the end, and this puts it between the two characters. The first
    // backspace then removes the whole character before it, several bytes long, the second finds
    // nothing to remove, and the typed letter lands in front of the other character.
    keys().send({"left"});
    keys().send({"backspace"});
    keys().send({"backspace"});
    keys().type("é");
    keys().send({"return"});
    keys().type("lost");

    EXPECT_EQ(field.text(), "é掘");
    using enum InputPhase;
    // The backspace at the start of the text changes nothing and so reports nothing: the two edits
    // are the one deletion and the one insertion.
    EXPECT_THAT(phases, ElementsAre(Began, Editing, Editing, Submitted));
}

TEST_F(DialogsTest, ATextBoxTakesLinesAndLosesTheFocusToAnother) {
    auto& box = stage().add<TextField>(TextFieldOptions{.size = {600, 400}, .isMultiLine = true});
    box.focus();
    // In a field of many lines return adds a line instead of submitting.
    keys().send({"return"});
    InputPhase last = InputPhase::Began;
    box.onUserInput.connect(owner, [&](InputPhase phase) { last = phase; });
    // Giving another field the focus ends the editing of the first, which also gets none of the
    // text typed afterwards.
    stage().add<TextField>(TextFieldOptions{.size = {600, 120}}).focus();
    keys().type("elsewhere");
    EXPECT_EQ(box.text(), "\n");
    EXPECT_EQ(last, InputPhase::Ended);
}

TEST(WebPage, KeepsTextAndLinksAndDropsTheRest) {
    using enum PageBlock::Kind;
    // Entities are decoded in text and addresses alike, and a line break with its spaces shrinks
    // to one space. The full stop left over after the link makes no block of its own, and the
    // script that is never closed swallows the rest.
    EXPECT_THAT(
        readPage("<title>x</title><STYLE>p>a{}</STYLE><!-- <p>no</p> --><h1>Tom &amp;\n <b>Jo</b>&#33;</h1>"
                 "<p>Read <a class=x HREF='a?b=1&amp;c'>this</a>. <script>never"),
        ElementsAre(PageBlock{Heading, "Tom & Jo!"}, PageBlock{Text, "Read"}, PageBlock{Link, "this", "a?b=1&c"}));
    // Only returning matters here, so the results are ignored. The hexadecimal entity is one past
    // the last Unicode code point.
    for (const char* broken : {"<", "<>", "<a href", "<a href=\"", "&#;&#x110000;&", "<!--", "</>"}) readPage(broken);
}

TEST(WebPage, LinksAreResolvedAgainstTheirPage) {
    // The slash in the first page's query is not part of its path, so the link replaces "y.html"
    // and not the text after "?q=/". A link that begins with two slashes takes only the scheme
    // from its page, and one with a scheme of its own is left as it is.
    const std::array<std::string_view, 3> cases[] = {{"https://a.test/x/y.html?q=/", "z", "https://a.test/x/z"},
                                                     {"https://a.test/x/y", "/z", "https://a.test/z"},
                                                     {"https://a.test", "z", "https://a.test/z"},
                                                     {"http://a.test/x", "//b.test", "http://b.test"},
                                                     {"pages/y.html", "app:terms", "app:terms"},
                                                     {"y.html", "z.html", "z.html"}};
    for (const auto& [page, link, expected] : cases) EXPECT_EQ(resolveLink(page, link), expected);
}

TEST_F(DialogsTest, AWebViewScrollsAndReportsEachAddressAndEachFailure) {
    std::ofstream(engine().directories().documents / "page.html")
        << "<a href='../secret'>One</a><p>2<p>3<p>4<p>5<p>6<p>7</p><a href='app:terms'>Terms</a>";
    auto& view = stage().add<WebView>(WebViewOptions{.size = {1000, 500}, .followsLinksOut = true});
    std::vector<std::string> reports;
    view.onUrlRequest.connect(owner,
                              [&](const UrlRequest& r) { reports.push_back(r.url + (r.error ? " failed" : "")); });
    view.request("page.html", Directory::Documents);
    // Even a page from the disk is reported on a later frame, not from within the request.
    EXPECT_TRUE(reports.empty());
    step();

    tap(*findNamed("link/../secret"));
    // The page is longer than the view, so the last link has to be scrolled into reach before it
    // can be tapped.
    drag({0, 200}, {0, -2000});
    tap(*findNamed("link/app:terms"));
    step(3);
    // Each address is reported when it is asked for and again if it fails.
    EXPECT_THAT(reports, ElementsAre("page.html", "../secret", "../secret failed", "app:terms", "app:terms failed"));
    // A failed link leaves the view on the page that it was showing.
    EXPECT_EQ(view.url(), "page.html");
}

// So that a child cannot browse out of the app from a page that the app opens.
TEST_F(DialogsTest, AWebViewFollowsOnlyLinksWithinTheSiteOfThePageItOpened) {
    LoopbackServer site, elsewhere("127.0.0.2");
    // Host and port without the scheme, to be built into other forms of address.
    const std::string away = elsewhere.url().substr(std::string_view("http://").size());
    // Five ways of writing an address that may lead to the other server. Before an "@" the site's
    // own address is only user information, and the host comes after it. With a backslash in
    // front, some parsers end the host there and others read on to the "@".
    const std::string linksOut[] = {elsewhere.url() + "/", "//" + away + "/", site.url() + "\\@" + away + "/",
                                    site.url() + "@" + away + "/", "http://" + away + "/in.html"};
    std::string start = "<h1>Start</h1>";
    for (const std::string& link : linksOut) start += fmt::format("<p><a href='{0}'>{0}</a></p>", link);
    start += "<p><a href='in.html'>Within</a></p>";
    site.Get("/start.html", [&start](const auto&, auto& response) { response.set_content(start, "text/html"); });
    site.Get("/in.html", [](const auto&, auto& response) { response.set_content("<h1>In</h1>", "text/html"); });
    // Atomic because the server answers on threads of its own.
    std::atomic<int> heardElsewhere = 0;
    elsewhere.Get(".*", [&heardElsewhere](const auto&, auto& response) {
        ++heardElsewhere;
        response.set_content("<h1>Elsewhere</h1>", "text/html");
    });
    site.start();
    elsewhere.start();

    auto& view = stage().add<WebView>(WebViewOptions{{1600, 2400}});
    view.setPosition({1024, 1366});
    std::vector<std::string> reports;
    view.onUrlRequest.connect(owner,
                              [&](const UrlRequest& r) { reports.push_back(r.url + (r.error ? " failed" : "")); });
    // Each round waits for the answers under way and then gives the view a frame to handle them.
    // It is repeated because handling one answer can lead to another request.
    const auto load = [this] {
        for (int frame = 0; frame < 3; ++frame) {
            http().awaitAnswers();
            step();
        }
    };
    // Loads the start page afresh, so that each link is tried from the same place. The assertion
    // leaves only this lambda, and the test goes on with the next link.
    const auto tapOnStart = [&](const std::string& link) {
        view.request(site.url() + "/start.html");
        load();
        ASSERT_TRUE(findNamed("link/" + link)) << view.url();
        tap(*findNamed("link/" + link));
        load();
    };
    for (const std::string& link : linksOut) {
        tapOnStart(link);
        EXPECT_EQ(view.url(), site.url() + "/start.html") << link;
    }
    EXPECT_EQ(heardElsewhere, 0);
    // Refused links are not reported at all: the list holds nothing but the start page, once for
    // each load.
    EXPECT_THAT(reports, testing::Each(site.url() + "/start.html"));
    tapOnStart("in.html");
    EXPECT_EQ(view.url(), site.url() + "/in.html");
    EXPECT_EQ(reports.back(), site.url() + "/in.html");

    // A page of the app's leads only to another.
    std::ofstream(engine().directories().documents / "page.html")
        << fmt::format("<a href='{}/in.html'>Site</a><a href='next.html'>Next</a>", site.url());
    std::ofstream(engine().directories().documents / "next.html") << "<h1>Next</h1>";
    // The view that has just been on the site now shows a page from the disk, and from there even
    // that site is out of bounds.
    view.request("page.html", Directory::Documents);
    load();
    tap(*findNamed("link/" + site.url() + "/in.html"));
    load();
    EXPECT_EQ(view.url(), "page.html");
    tap(*findNamed("link/next.html"));
    load();
    EXPECT_EQ(view.url(), "next.html");
}

// A redirect is checked as a link is: a view that keeps to its site neither shows nor asks for anything elsewhere,
// whether its page or a link on it is sent on, and one that follows links out follows redirects as a browser does.
TEST_F(DialogsTest, AWebViewThatKeepsToItsSiteKeepsToItThroughEveryRedirect) {
    LoopbackServer site, elsewhere("127.0.0.2");
    const int statuses[] = {301, 302, 303, 307, 308};
    std::string start = "<h1>Start</h1>";
    for (const int status : statuses) {
        start += fmt::format("<p><a href='/hop/{0}'>Hop {0}</a></p>", status);
        // There are two ways into each redirect: the page address is opened directly, the hop
        // address is reached by a link on the start page. Both lead to the other server under the
        // same path.
        site.Get(fmt::format("/page/{}", status), [&elsewhere, status](const auto&, auto& response) {
            response.set_redirect(fmt::format("{}/page/{}", elsewhere.url(), status), status);
        });
        site.Get(fmt::format("/hop/{}", status), [&elsewhere, status](const auto&, auto& response) {
            response.set_redirect(fmt::format("{}/hop/{}", elsewhere.url(), status), status);
        });
    }
    site.Get("/start.html", [&start](const auto&, auto& response) { response.set_content(start, "text/html"); });
    // The other server adds to the list on its own threads while the test reads it.
    std::mutex mutex;
    std::vector<std::string> heardElsewhere;
    elsewhere.Get(".*", [&](const auto& request, auto& response) {
        const std::scoped_lock lock(mutex);
        heardElsewhere.push_back(request.path);
        response.set_content("<h1>Elsewhere</h1>", "text/html");
    });
    site.start();
    elsewhere.start();
    const auto load = [this] {
        for (int frame = 0; frame < 3; ++frame) {
            http().awaitAnswers();
            step();
        }
    };
    // Takes the list and leaves it empty, so each check sees only the requests since the last one.
    const auto heard = [&] {
        const std::scoped_lock lock(mutex);
        return std::exchange(heardElsewhere, {});
    };

    for (const bool followsLinksOut : {false, true}) {
        // Removes the view of the round before, whose links have the same names and could be found
        // instead of the new ones.
        stage().removeChildren();
        auto& view = stage().add<WebView>(WebViewOptions{.size = {1600, 2400}, .followsLinksOut = followsLinksOut});
        view.setPosition({1024, 1366});
        std::vector<std::string> failures;
        view.onUrlRequest.connect(owner, [&](const UrlRequest& r) {
            if (r.error) failures.push_back(r.url + " " + *r.error);
        });
        for (const int status : statuses) {
            const std::string page = fmt::format("{}/page/{}", site.url(), status);
            const std::string hop = fmt::format("{}/hop/{}", site.url(), status);
            view.request(page);
            load();
            // Copied now, since the next request changes what the view shows.
            const std::string shownAfterPage = view.url();
            // The address alone would not tell whether the stranger's content had been shown under
            // the site's own address.
            const bool showedElsewhere =
                std::ranges::any_of(view.page(), [](const PageBlock& block) { return block.text == "Elsewhere"; });
            view.request(site.url() + "/start.html");
            load();
            // Two slashes, because the address in the link itself starts with one.
            ASSERT_TRUE(findNamed(fmt::format("link//hop/{}", status))) << view.url();
            tap(*findNamed(fmt::format("link//hop/{}", status)));
            load();
            if (followsLinksOut) {
                EXPECT_EQ(shownAfterPage, fmt::format("{}/page/{}", elsewhere.url(), status));
                EXPECT_TRUE(showedElsewhere) << status;
                EXPECT_EQ(view.url(), fmt::format("{}/hop/{}", elsewhere.url(), status));
                // One request for each way in, so a redirect is followed once and not asked for
                // again.
                EXPECT_THAT(heard(), ElementsAre(fmt::format("/page/{}", status), fmt::format("/hop/{}", status)));
            } else {
                EXPECT_FALSE(showedElsewhere || shownAfterPage.starts_with(elsewhere.url())) << status;
                EXPECT_EQ(view.url(), site.url() + "/start.html") << status;
                // The target is checked before anything is sent, so the other server does not even
                // hear of it.
                EXPECT_THAT(heard(), testing::IsEmpty()) << status;
                // The failure names the address that was asked for, made absolute for the link,
                // and not the one it was sent on to.
                EXPECT_THAT(failures,
                            ElementsAre(page + " redirected to another server", hop + " redirected to another server"))
                    << status;
            }
            // Emptied for the next status, whose check expects exactly two failures.
            failures.clear();
        }
    }
}

}  // namespace
}  // namespace dz
