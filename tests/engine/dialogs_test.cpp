#include <fstream>

#include "engine/dialogs/alert.h"
#include "engine/dialogs/text_field.h"
#include "engine/dialogs/web_view.h"
#include "engine/display/rect_shape.h"
#include "engine/input/keys.h"
#include "support/engine/engine_test.h"
#include "support/engine/find_objects.h"

namespace dz {
namespace {

using testing::ElementsAre;
using DialogsTest = EngineTest;

TEST_F(DialogsTest, AnAlertStaysOnTopTakesEveryTouchAndAnswersOnce) {
    std::vector<int> answers;
    const Handle<Alert> alert = showAlert(owner, {"Leave?", "", {"Yes", "No"}}, [&](int i) { answers.push_back(i); });
    int touchesBeneath = 0;
    stage().add<RectShape>(CONTENT_SIZE * 3).onTouch([&](const TouchEvent&) { return ++touchesBeneath > 0; });
    wait(300ms);

    tap(Vec2{10, 10});
    drag(findNamed("alert/Yes")->contentBounds().center(), {10, 10});
    EXPECT_TRUE(alert);
    tap(*findNamed("alert/No"));
    step(3);
    EXPECT_FALSE(alert);
    EXPECT_THAT(answers, ElementsAre(1));
    EXPECT_EQ(touchesBeneath, 0);
}

TEST_F(DialogsTest, AnAlertWhoseOwnerIsGoneClosesSilently) {
    showAlert(owner, {.message = "Full"}, [](int) { FAIL(); });
    owner.expire();
    Alert::topmost()->answer(Alert::DISMISSED);
    step();
    EXPECT_EQ(Alert::topmost(), nullptr);
}

TEST_F(DialogsTest, ATextFieldEditsWholeCharactersWhileItHasTheFocus) {
    auto& field = stage().add<TextField>(TextFieldOptions{.size = {600, 120}, .text = "挖掘"});
    std::vector<InputPhase> phases;
    field.onUserInput.connect(owner, [&](InputPhase phase) { phases.push_back(phase); });
    keys().type("lost");
    tap(field);
    keys().send({"left"});
    keys().send({"backspace"});
    keys().send({"backspace"});
    keys().type("é");
    keys().send({"return"});
    keys().type("lost");

    EXPECT_EQ(field.text(), "é掘");
    using enum InputPhase;
    EXPECT_THAT(phases, ElementsAre(Began, Editing, Editing, Submitted));
}

TEST_F(DialogsTest, ATextBoxTakesLinesAndLosesTheFocusToAnother) {
    auto& box = stage().add<TextField>(TextFieldOptions{.size = {600, 400}, .isMultiLine = true});
    box.focus();
    keys().send({"return"});
    InputPhase last = InputPhase::Began;
    box.onUserInput.connect(owner, [&](InputPhase phase) { last = phase; });
    stage().add<TextField>(TextFieldOptions{.size = {600, 120}}).focus();
    keys().type("elsewhere");
    EXPECT_EQ(box.text(), "\n");
    EXPECT_EQ(last, InputPhase::Ended);
}

TEST(WebPage, KeepsTextAndLinksAndDropsTheRest) {
    using enum PageBlock::Kind;
    EXPECT_THAT(
        readPage("<title>x</title><STYLE>p>a{}</STYLE><!-- <p>no</p> --><h1>Tom &amp;\n <b>Jo</b>&#33;</h1>"
                 "<p>Read <a class=x HREF='a?b=1&amp;c'>this</a>. <script>never"),
        ElementsAre(PageBlock{Heading, "Tom & Jo!"}, PageBlock{Text, "Read"}, PageBlock{Link, "this", "a?b=1&c"}));
    for (const char* broken : {"<", "<>", "<a href", "<a href=\"", "&#;&#x110000;&", "<!--", "</>"}) readPage(broken);
}

TEST(WebPage, LinksAreResolvedAgainstTheirPage) {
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
    auto& view = stage().add<WebView>(WebViewOptions{{1000, 500}});
    std::vector<std::string> reports;
    view.onUrlRequest.connect(owner,
                              [&](const UrlRequest& r) { reports.push_back(r.url + (r.error ? " failed" : "")); });
    view.request("page.html", Directory::Documents);
    EXPECT_TRUE(reports.empty());
    step();

    tap(*findNamed("link/../secret"));
    drag({0, 200}, {0, -2000});
    tap(*findNamed("link/app:terms"));
    step(3);
    EXPECT_THAT(reports, ElementsAre("page.html", "../secret", "../secret failed", "app:terms", "app:terms failed"));
    EXPECT_EQ(view.url(), "page.html");
}

}  // namespace
}  // namespace dz
