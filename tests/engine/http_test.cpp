/*
 * Sends real HTTP requests to two loopback servers and checks what comes back: bodies, redirects,
 * limits, and when callbacks run. One server plays the origin and redirects in many ways; the
 * other stands for a different origin and records the "x-say" headers that reach it. Handlers run
 * outside the test's own thread, so that record is locked, while answers are delivered to the test
 * only as it steps the engine.
 */
#include "engine/net/http.h"

#include <future>

#include "support/engine/engine_test.h"
#include "support/engine/loopback_server.h"

namespace dz {
namespace {

/// Of a POST, and how it is sent on.
constexpr std::tuple<const char*, int, const char*> REDIRECTS[] = {{"/moved", 301, "GET "},
                                                                   {"/found", 302, "GET "},
                                                                   {"/see-other", 303, "GET "},
                                                                   {"/temporary", 307, "POST form"},
                                                                   {"/permanent", 308, "POST form"}};

// Sets up both servers afresh for each test. The routes are all in place before either server
// starts, and handlers that hold a request back are let go when the fixture ends.
class HttpTest : public EngineTest {
protected:
    HttpTest() {
        base = server_.url();
        elsewhere = elsewhere_.url();
        using Request = const httplib::Request&;
        using Response = httplib::Response&;
        server_.Post("/echo", [](Request request, Response response) {
            response.status = 418;
            response.set_header("X-Said", request.get_header_value("x-say"));
            response.set_content(request.body, "application/octet-stream");
        });
        server_.Get("/long",
                    [](Request, Response response) { response.set_content(std::string(5000, 'x'), "text/plain"); });
        server_.Get("/to-long", [](Request, Response response) { response.set_redirect("/long"); });
        server_.Get("/to-file", [](Request, Response response) { response.set_redirect("file:///etc/hostname"); });
        // A shared future can be waited on by several handlers at once, each with its own copy,
        // and a single set_value releases them all.
        const std::shared_future<void> over = isOver_.get_future().share();
        server_.Get("/never", [over](Request, Response) { over.wait(); });
        // Answers after a second at the latest, so a request whose time limit got lost fails with
        // "slow" as its body instead of hanging the test.
        server_.Get("/slow", [over](Request, Response response) {
            over.wait_for(1s);
            response.set_content("slow", "text/plain");
        });
        server_.Get("/to-slow", [](Request, Response response) { response.set_redirect("/slow"); });
        server_.Get("/to-elsewhere", [this](Request, Response response) { response.set_redirect(elsewhere + "/"); });
        server_.Get("/to-elsewhere-by-host", [this](Request, Response response) {
            response.set_redirect(elsewhere.substr(elsewhere.find("//")) + "/");
        });
        // The address begins with this server's own, but the host is the one after the "@".
        // Comparing beginnings would take it for the same origin.
        server_.Get("/to-elsewhere-behind-a-user", [this](Request, Response response) {
            response.set_redirect(base + "\\@" + elsewhere.substr(elsewhere.find("//") + 2) + "/");
        });
        // The first hop stays here and only the second leaves, so checking just the first redirect
        // is not enough.
        server_.Get("/to-here-then-elsewhere",
                    [](Request, Response response) { response.set_redirect("/to-elsewhere", 307); });
        // The number is how many redirects are still to come: /hops/5 takes five and then answers
        // "arrived".
        server_.Get(R"(/hops/(\d+))", [](Request request, Response response) {
            const int left = std::stoi(request.matches[1]);
            left == 0 ? response.set_content("arrived", "text/plain")
                      : response.set_redirect(fmt::format("/hops/{}", left - 1));
        });
        // Carries a Location as well as a body, so a client that followed every 3xx would end up
        // at the other server.
        server_.Get("/choices", [this](Request, Response response) {
            response.set_redirect(elsewhere + "/", 300);
            response.set_content("choose", "text/plain");
        });
        server_.Get("/unchanged", [this](Request, Response response) { response.set_redirect(elsewhere + "/", 304); });
        for (const auto& [path, status, _] : REDIRECTS) {
            server_.Post(path, [status](Request, Response response) { response.set_redirect("/method", status); });
        }
        // Tells which method arrived and with what body. A GET without one gives "GET " with the
        // space at its end, as the table of redirects expects.
        const auto tellMethod = [](Request request, Response response) {
            response.set_content(request.method + " " + request.body, "text/plain");
        };
        server_.Get("/method", tellMethod).Post("/method", tellMethod);
        elsewhere_.Get("/", [this](Request request, Response response) {
            const std::scoped_lock lock(mutex_);
            // Appends, so one header that should not have been sent stays visible however many
            // requests follow.
            heardElsewhere_ += request.get_header_value("x-say");
            response.set_content("elsewhere", "text/plain");
        });
        elsewhere_.start();
        server_.start();
    }

    // Runs before the members are destroyed, so a handler still waiting in /never is released
    // before its server goes.
    ~HttpTest() override { isOver_.set_value(); }

    // Steps frames until the callback has run. The callback writes to a local by reference, which
    // holds because the loop cannot end before it. The loop has no limit of its own and relies on
    // each request ending in an answer or an error.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        http().request(owner, std::move(request), [&](const HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer) << "called back from inside the request";
        while (!answer) {
            http().waitForNews(10ms);
            step();
        }
        return *answer;
    }

    /// What the other server has been told in "x-say" headers.
    std::string heardElsewhere() {
        const std::scoped_lock lock(mutex_);
        return heardElsewhere_;
    }

    std::string base;
    /// Another origin.
    std::string elsewhere;

private:
    std::promise<void> isOver_;
    // Guards heardElsewhere_, which a server handler writes and the test reads.
    std::mutex mutex_;
    std::string heardElsewhere_;
    // Declared last and so destroyed first: the handlers use the members above through "this".
    LoopbackServer server_, elsewhere_;
};

TEST_F(HttpTest, CarriesHeadersAndBinaryBodiesAndTakesAnErrorStatusAsAnAnswer) {
    // The length is given because a plain literal would end at the zero byte and leave only "a".
    const std::string body("a\0\xff\n", 4);
    const auto response =
        fetch({.method = "POST", .url = base + "/echo", .headers = {{"x-say", "hello"}}, .body = body});
    // An error means that the exchange itself failed; a status of 418 is still an answer. The
    // header is then found although the server spelt it "X-Said".
    EXPECT_FALSE(response.isError());
    EXPECT_EQ(response.status, 418);
    EXPECT_EQ(response.header("x-said"), "hello");
    EXPECT_EQ(response.body, body);
}

TEST_F(HttpTest, FollowsRedirects) {
    const auto response = fetch({.url = base + "/to-long"});
    EXPECT_EQ(response.body.size(), 5000u);
    // The answer carries the address it finally came from, not the one asked for.
    EXPECT_EQ(response.url, base + "/long");
}

TEST_F(HttpTest, ARequestThatKeepsToItsOriginFollowsOnlyRedirectsWithinIt) {
    EXPECT_EQ(fetch({.url = base + "/to-long", .keepsToOrigin = true}).body.size(), 5000u);
    for (const char* path :
         {"/to-elsewhere", "/to-elsewhere-by-host", "/to-elsewhere-behind-a-user", "/to-here-then-elsewhere"}) {
        const auto response = fetch({.url = base + path, .headers = {{"x-say", "secret"}}, .keepsToOrigin = true});
        EXPECT_EQ(response.error, "redirected to another server") << path;
        EXPECT_EQ(response.body, "") << path;
    }
    // The refusal must come before the request is sent on: an error alone would not show that the
    // header stayed here.
    EXPECT_EQ(heardElsewhere(), "");
    // Any other request goes wherever it is sent.
    EXPECT_EQ(fetch({.url = base + "/to-here-then-elsewhere", .headers = {{"x-say", "plain"}}}).body, "elsewhere");
    EXPECT_EQ(heardElsewhere(), "plain");
}

// 300 offers choices and 304 says that a copy is still good: neither sends the request on.
TEST_F(HttpTest, FollowsOnlyRedirectsAndNoMoreThanFiveInARow) {
    // Both settings have to agree on what counts as a redirect and on how many are followed.
    for (const bool keepsToOrigin : {false, true}) {
        // The Location points to another server, yet this is no error even for a request that
        // keeps to its origin, since a 300 is not followed.
        const auto choices = fetch({.url = base + "/choices", .keepsToOrigin = keepsToOrigin});
        EXPECT_EQ(choices.error, "") << keepsToOrigin;
        EXPECT_EQ(choices.status, 300) << keepsToOrigin;
        EXPECT_EQ(choices.body, "choose") << keepsToOrigin;
        EXPECT_EQ(fetch({.url = base + "/unchanged", .keepsToOrigin = keepsToOrigin}).status, 304) << keepsToOrigin;
        EXPECT_EQ(fetch({.url = base + "/hops/5", .keepsToOrigin = keepsToOrigin}).body, "arrived") << keepsToOrigin;
        // The fifth redirect leads to /hops/1, which asks for a sixth.
        const auto endless = fetch({.url = base + "/hops/6", .keepsToOrigin = keepsToOrigin});
        EXPECT_EQ(endless.error, "too many redirects") << keepsToOrigin;
        EXPECT_EQ(endless.body, "") << keepsToOrigin;
    }
    EXPECT_EQ(heardElsewhere(), "");
}

TEST_F(HttpTest, ARedirectSendsAPostOnOrMakesItAGetAsHttpSays) {
    for (const bool keepsToOrigin : {false, true}) {
        for (const auto& [path, status, sentOn] : REDIRECTS) {
            const auto response =
                fetch({.method = "POST", .url = base + path, .body = "form", .keepsToOrigin = keepsToOrigin});
            // After 301, 302 and 303 the form is dropped and a GET goes out; 307 and 308 repeat
            // the POST with its body.
            EXPECT_EQ(response.body, sentOn) << status << " " << keepsToOrigin;
            EXPECT_EQ(response.url, base + "/method") << status << " " << keepsToOrigin;
        }
    }
}

TEST_F(HttpTest, RefusesWhatIsUnsafeOrEndless) {
    // The file address is tried directly and by way of a redirect. The line break in the header
    // would begin a second header, and the limit of 4999 is one byte short of the 5000 that /long
    // sends.
    const HttpRequest cases[] = {
        {.url = "file:///etc/hostname"},
        {.url = base + "/to-file"},
        {.url = base + "/long", .headers = {{"x-say", "a\r\nx-more: b"}}},
        {.url = base + "/long", .maxAnswerBytes = 4999},
        {.url = base + "/never", .timeout = 50ms},
    };
    for (const HttpRequest& request : cases) {
        const auto response = fetch(request);
        EXPECT_TRUE(response.isError()) << request.url;
        // Nothing of a partial answer may be handed over, even when almost all of it arrived.
        EXPECT_EQ(response.body, "") << request.url;
    }
}

// curl takes a time limit in whole milliseconds, and 0 for none.
TEST_F(HttpTest, ATimeLimitOfLessThanAMillisecondStillLimitsTheExchangeAndEachRedirect) {
    // Takes the wording of an ordinary timeout as the measure, so the short limits below must fail
    // for that reason and no other.
    const std::string timedOut = fetch({.url = base + "/never", .timeout = 50ms}).error;
    ASSERT_NE(timedOut, "");
    // Rounded to the nearest, the first three become 0, and cut off all four do; as 0 means no
    // limit, "slow" would then arrive.
    for (const Millis timeout : {Millis{0.01}, Millis{0.3}, Millis{0.49}, Millis{0.9}}) {
        for (const char* path : {"/slow", "/to-slow"}) {
            const auto response = fetch({.url = base + path, .timeout = timeout});
            EXPECT_EQ(response.error, timedOut) << path << " " << timeout.count();
            EXPECT_EQ(response.body, "") << path << " " << timeout.count();
        }
    }
}

// So a stepped clock delivers every answer on the frame after its request, however quickly the server gives it.
TEST_F(HttpTest, AwaitingTheAnswersLeavesEachOneToTheNextFrame) {
    std::vector<std::string> answers;
    const auto note = [&answers](const HttpResponse& response) {
        answers.push_back(response.isError() ? "failed" : response.body.substr(0, 1));
    };
    http().request(owner, {.url = base + "/long"}, note);
    http().request(owner, {.url = base + "/never", .timeout = 200ms}, note);
    http().awaitAnswers();
    // Both exchanges are over by now, but callbacks wait for the frame.
    EXPECT_THAT(answers, testing::IsEmpty());
    step();
    // One frame delivers both, including the one that ran out of time.
    EXPECT_THAT(answers, testing::ElementsAre("x", "failed"));
    EXPECT_EQ(http().pendingCount(), 0);
}

TEST_F(HttpTest, ARequestEndsWithItsOwner) {
    Owner scene;
    http().request(scene, {.url = base + "/long"}, [](const HttpResponse&) { ADD_FAILURE(); });
    // Expires while the request is still pending; its callback would fail the test.
    scene.expire();
    // Passes frames until a later request is answered, which gives a callback that was wrongly
    // kept the chance to run.
    fetch({.url = base + "/long"});
    EXPECT_EQ(http().pendingCount(), 0);
}

}  // namespace
}  // namespace dz
