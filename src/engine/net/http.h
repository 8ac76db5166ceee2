#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/millis.h"
#include "engine/core/task_list.h"

namespace dz {

using HttpHeaders = std::map<std::string, std::string>;

struct HttpRequest {
    /// A request of any but GET and HEAD reaches the server at most once, by a connection of its own.
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    /// For the whole exchange, in real time, to the millisecond: with less than one left, at the start or at a
    /// redirect, it fails as timed out.
    Millis timeout = 30s;
    /// A longer answer is a transport failure.
    std::size_t maxAnswerBytes = 32 << 20;
    /// Follows no redirect out of the address's origin (`originOf` in `origin.h`): such a redirect is a transport
    /// failure, "redirected to another server", and nothing is sent there. For a request whose headers only its own
    /// server may see.
    bool keepsToOrigin = false;
};

/// What came back. A status of 400 or more is an answer like any other; only a transport failure is an error.
struct HttpResponse {
    bool isError() const { return !error.empty(); }
    /// By its name in lower case. Empty when absent.
    std::string header(const std::string& name) const;

    std::string error;
    int status = 0;
    /// Of the last answer when there were redirects, with their names in lower case.
    HttpHeaders headers;
    std::string body;
    /// The address that answered.
    std::string url;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// Asynchronous http and https with checked certificates. Answers arrive at the start of a later frame.
/// A request belongs to its owner and is broken off when that expires. It follows the redirects 301, 302, 303, 307 and
/// 308, five in a row at the most (one more is the transport failure "too many redirects"); any other 3xx is an
/// answer.
class Http {
public:
    Http();
    ~Http();

    /// Any other scheme, or a control character in the method or a header, fails without a connection.
    Ticket request(const Owner& owner, HttpRequest request, HttpCallback onDone);

    int pendingCount() const { return transfers_.activeCount(); }
    /// Blocks until a transfer has news, or for `limit`. For a stepped clock, which would outrun any server.
    void waitForNews(Millis limit);
    /// Blocks until every request under way has its answer or has failed, which the next frame then delivers. For a
    /// stepped clock that is to run alike however quickly the server answers: there game time stands still meanwhile.
    void awaitAnswers();

private:
    class Transfer;
    struct Pool;

    void pump();
    /// Takes in what the transfers have received.
    void receive();

    std::shared_ptr<Pool> pool_;
    TaskList transfers_;
    Subscription pumping_;
};

Http& http();

bool hasControlCharacters(std::string_view text);

}  // namespace dz
