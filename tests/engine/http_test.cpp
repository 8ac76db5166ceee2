#include "engine/net/http.h"

#include <httplib.h>

#include <future>
#include <thread>

#include "support/engine/engine_test.h"

namespace dz {
namespace {

class HttpTest : public EngineTest {
protected:
    HttpTest() {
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
        server_.Get("/never", [over = isOver_.get_future().share()](Request, Response) { over.wait(); });
        server_.Get("/to-elsewhere", [this](Request, Response response) { response.set_redirect(elsewhere + "/"); });
        server_.Get("/to-elsewhere-by-host", [this](Request, Response response) {
            response.set_redirect(elsewhere.substr(elsewhere.find("//")) + "/");
        });
        server_.Get("/to-here-then-elsewhere",
                    [](Request, Response response) { response.set_redirect("/to-elsewhere", 307); });
        elsewhere_.Get("/", [this](Request request, Response response) {
            const std::scoped_lock lock(mutex_);
            heardElsewhere_ += request.get_header_value("x-say");
            response.set_content("elsewhere", "text/plain");
        });
        elsewhere = listen(elsewhere_, elsewhereThread_);
        base = listen(server_, thread_);
    }

    ~HttpTest() override {
        isOver_.set_value();
        server_.stop();
        elsewhere_.stop();
    }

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
    static std::string listen(httplib::Server& server, std::jthread& thread) {
        server.set_keep_alive_max_count(1);
        const std::string url = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        return url;
    }

    std::promise<void> isOver_;
    std::mutex mutex_;
    std::string heardElsewhere_;
    httplib::Server server_, elsewhere_;
    std::jthread thread_, elsewhereThread_;
};

TEST_F(HttpTest, CarriesHeadersAndBinaryBodiesAndTakesAnErrorStatusAsAnAnswer) {
    const std::string body("a\0\xff\n", 4);
    const auto response =
        fetch({.method = "POST", .url = base + "/echo", .headers = {{"x-say", "hello"}}, .body = body});
    EXPECT_FALSE(response.isError());
    EXPECT_EQ(response.status, 418);
    EXPECT_EQ(response.header("x-said"), "hello");
    EXPECT_EQ(response.body, body);
}

TEST_F(HttpTest, FollowsRedirects) {
    const auto response = fetch({.url = base + "/to-long"});
    EXPECT_EQ(response.body.size(), 5000u);
    EXPECT_EQ(response.url, base + "/long");
}

TEST_F(HttpTest, ARequestThatKeepsToItsOriginFollowsOnlyRedirectsWithinIt) {
    EXPECT_EQ(fetch({.url = base + "/to-long", .keepsToOrigin = true}).body.size(), 5000u);
    for (const char* path : {"/to-elsewhere", "/to-elsewhere-by-host", "/to-here-then-elsewhere"}) {
        const auto response = fetch({.url = base + path, .headers = {{"x-say", "secret"}}, .keepsToOrigin = true});
        EXPECT_EQ(response.error, "redirected to another server") << path;
        EXPECT_EQ(response.body, "") << path;
    }
    EXPECT_EQ(heardElsewhere(), "");
    // Any other request goes wherever it is sent.
    EXPECT_EQ(fetch({.url = base + "/to-here-then-elsewhere", .headers = {{"x-say", "plain"}}}).body, "elsewhere");
    EXPECT_EQ(heardElsewhere(), "plain");
}

TEST_F(HttpTest, RefusesWhatIsUnsafeOrEndless) {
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
        EXPECT_EQ(response.body, "") << request.url;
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
    EXPECT_THAT(answers, testing::IsEmpty());
    step();
    EXPECT_THAT(answers, testing::ElementsAre("x", "failed"));
    EXPECT_EQ(http().pendingCount(), 0);
}

TEST_F(HttpTest, ARequestEndsWithItsOwner) {
    Owner scene;
    http().request(scene, {.url = base + "/long"}, [](const HttpResponse&) { ADD_FAILURE(); });
    scene.expire();
    fetch({.url = base + "/long"});
    EXPECT_EQ(http().pendingCount(), 0);
}

}  // namespace
}  // namespace dz
