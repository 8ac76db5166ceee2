#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "engine/net/http.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

constexpr int POLL_MS = 20;

/// A server on loopback that answers every GET and keeps its connection for the next, and breaks a connection off at
/// a POST without a word: it closes it, or resets it. It counts the connections made to it and the POSTs that reach it.
class BreakingServer {
public:
    explicit BreakingServer(bool resets) : resets_(resets), listener_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener_, 8) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            fail("cannot listen on loopback");
        }
        url_ = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
        acceptor_ = std::jthread([this](const std::stop_token& stop) { accept(stop); });
    }

    ~BreakingServer() {
        acceptor_ = {};
        connections_.clear();
        close(listener_);
    }

    const std::string& url() const { return url_; }
    int connections() const { return accepted_; }
    int posts() const { return posts_; }

private:
    void accept(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pollfd waiting{.fd = listener_, .events = POLLIN, .revents = 0};
            if (poll(&waiting, 1, POLL_MS) <= 0) continue;
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection >= 0) {
                ++accepted_;
                connections_.emplace_back([this, connection](const std::stop_token& stop) { serve(stop, connection); });
            }
        }
    }

    void serve(const std::stop_token& stop, int connection) {
        std::string received;
        while (!stop.stop_requested()) {
            const size_t end = received.find("\r\n\r\n");
            if (end == std::string::npos) {
                if (!read(stop, connection, received)) break;
                continue;
            }
            if (received.starts_with("POST")) {
                ++posts_;
                if (resets_) {
                    const linger abort{.l_onoff = 1, .l_linger = 0};
                    setsockopt(connection, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
                }
                break;
            }
            received.erase(0, end + 4);
            constexpr std::string_view ANSWER = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
            if (send(connection, ANSWER.data(), ANSWER.size(), MSG_NOSIGNAL) < 0) break;
        }
        close(connection);
    }

    /// Answers false once the connection has ended or the server is to stop.
    static bool read(const std::stop_token& stop, int connection, std::string& received) {
        while (!stop.stop_requested()) {
            pollfd waiting{.fd = connection, .events = POLLIN, .revents = 0};
            if (poll(&waiting, 1, POLL_MS) <= 0) continue;
            char bytes[4096];
            const ssize_t count = recv(connection, bytes, sizeof bytes, 0);
            if (count <= 0) return false;
            received.append(bytes, count);
            return true;
        }
        return false;
    }

    const bool resets_;
    const int listener_;
    std::string url_;
    std::atomic<int> accepted_ = 0;
    std::atomic<int> posts_ = 0;
    /// Only the acceptor adds to them.
    std::vector<std::jthread> connections_;
    std::jthread acceptor_;
};

class HttpOnceTest : public EngineTest {
protected:
    /// Sends them all at once, and waits for every answer.
    std::vector<HttpResponse> fetch(const std::vector<HttpRequest>& requests) {
        std::vector<HttpResponse> answers;
        for (const HttpRequest& request : requests) {
            http().request(owner, request, [&answers](const HttpResponse& answer) { answers.push_back(answer); });
        }
        http().awaitAnswers();
        step();
        EXPECT_EQ(answers.size(), requests.size());
        return answers;
    }
};

// curl sends a request again, unasked, when the connection that it kept from an earlier one ends before any answer:
// it takes that for a connection that the server had dropped meanwhile. A form may have reached the server by then.
TEST_F(HttpOnceTest, APostReachesTheServerOnceWhateverConnectionsAreKept) {
    for (const bool resets : {false, true}) {
        const BreakingServer server(resets);
        // Two at a time leave two connections to be used again.
        for (const HttpResponse& answer : fetch({{.url = server.url() + "/a"}, {.url = server.url() + "/b"}})) {
            EXPECT_EQ(answer.body, "ok") << resets;
        }
        const HttpResponse sent = fetch({{.method = "POST", .url = server.url() + "/report", .body = "x=1"}}).at(0);
        EXPECT_TRUE(sent.isError()) << resets;
        EXPECT_EQ(server.posts(), 1) << resets;
        // And a GET still goes by a kept connection.
        const int made = server.connections();
        EXPECT_EQ(fetch({{.url = server.url() + "/c"}}).at(0).body, "ok") << resets;
        EXPECT_EQ(server.connections(), made) << resets;
    }
}

}  // namespace
}  // namespace dz
