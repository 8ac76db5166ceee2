#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

#include "engine/engine.h"
#include "engine/net/origin.h"

namespace dz {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr int MAX_REDIRECTS = 5;
const char* const TIMED_OUT = curl_easy_strerror(CURLE_OPERATION_TIMEDOUT);
/// How long `awaitAnswers` waits for news at a time; curl's own timers need a call now and then.
constexpr Millis AWAIT_SLICE = 100ms;

bool isSafe(const HttpRequest& request) {
    return !hasControlCharacters(request.method) && !hasControlCharacters(request.url) &&
           std::ranges::none_of(request.headers, [](const auto& header) {
               return hasControlCharacters(header.first) || hasControlCharacters(header.second);
           });
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// The redirects that send a request on. 300 offers choices, and 304 says that a copy is still good.
bool isRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

bool hasControlCharacters(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

std::string HttpResponse::header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

struct Http::Pool {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
};

class Http::Transfer : public Task {
    using Clock = std::chrono::steady_clock;

public:
    Transfer(const Owner& owner, std::shared_ptr<Pool> pool, HttpRequest request, HttpCallback onDone)
        : Task(&owner), pool_(std::move(pool)), request_(std::move(request)), onDone_(std::move(onDone)) {
        response_.url = request_.url;
        const auto timeLimit = timeLeft();
        if (!isSafe(request_) || !timeLimit) {
            response_.error = timeLimit ? "control character in the request" : TIMED_OUT;
            isFinished_ = true;
            return;
        }
        configure();
        curl_easy_setopt(easy_.get(), CURLOPT_TIMEOUT_MS, *timeLimit);
        curl_multi_add_handle(pool_->multi.get(), easy_.get());
    }

    ~Transfer() override { curl_multi_remove_handle(pool_->multi.get(), easy_.get()); }

    void finish(CURLcode result) {
        if (result == CURLE_OK && followRedirect()) return;
        isFinished_ = true;
        if (!error_.empty() || result != CURLE_OK) {
            response_.error = !error_.empty()               ? error_
                              : result == CURLE_WRITE_ERROR ? "the answer is too long"
                                                            : curl_easy_strerror(result);
            response_.body.clear();
            return;
        }
        long status = 0;
        const char* url = nullptr;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_.get(), CURLINFO_EFFECTIVE_URL, &url);
        response_.status = static_cast<int>(status);
        response_.url = url;
        for (curl_header* at = nullptr; (at = curl_easy_nextheader(easy_.get(), CURLH_HEADER, -1, at));) {
            response_.headers[lower(at->name)] = at->value;
        }
    }

    bool isFinished() const { return isFinished_; }

    void deliverIfFinished() {
        if (!isFinished_ || !isActive()) return;
        end();
        if (onDone_) onDone_(response_);
    }

private:
    void configure() {
        const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); };
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        // Redirects are followed here, where each is checked before anything is sent on.
        set(CURLOPT_FOLLOWLOCATION, 0L);
        set(CURLOPT_NOSIGNAL, 1L);
        // Breaking a request off must not wait for its name look-up.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        if (request_.method == "HEAD") {
            set(CURLOPT_NOBODY, 1L);
        } else if (request_.method != "GET") {
            // curl sends a request again when a connection that it kept ends before the answer, and the server may have
            // had it: one that changes something goes by a connection of its own, and so is sent at most once.
            set(CURLOPT_FRESH_CONNECT, 1L);
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            set(CURLOPT_POSTFIELDS, request_.body.data());
            if (request_.method != "POST") set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
        }
        // "Name:" alone takes a header away, and "Name;" sends it empty.
        addHeader("Expect:");
        for (const auto& [name, value] : request_.headers) addHeader(value.empty() ? name + ";" : name + ": " + value);
        set(CURLOPT_HTTPHEADER, headers_.get());
    }

    void addHeader(const std::string& line) { headers_.reset(curl_slist_append(headers_.release(), line.c_str())); }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        if (self.response_.body.size() + count > self.request_.maxAnswerBytes) return 0;
        self.response_.body.append(bytes, count);
        return count;
    }

    /// What is left of the exchange's time, as curl's time limit: in whole milliseconds, since 0 would be no limit.
    /// None when less than one is left.
    std::optional<long> timeLeft() const {
        const Millis left = request_.timeout - (Clock::now() - startedAt_);
        if (left < 1ms) return std::nullopt;
        return static_cast<long>(left.count());
    }

    /// Sends the request on when the answer is a redirect that it may follow. Answers whether it has.
    bool followRedirect() {
        long status = 0;
        const char* target = nullptr;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_.get(), CURLINFO_REDIRECT_URL, &target);
        if (!isRedirect(status) || !target) return false;
        if (request_.keepsToOrigin && !isSameOrigin(target, request_.url)) {
            error_ = "redirected to another server";
            return false;
        }
        if (++redirects_ > MAX_REDIRECTS) {
            error_ = "too many redirects";
            return false;
        }
        const auto timeLimit = timeLeft();
        if (!timeLimit) {
            error_ = TIMED_OUT;
            return false;
        }
        // A POST is sent on as a GET after a 301 or 302, and anything but a HEAD after a 303.
        const bool becomesGet = request_.method != "HEAD" &&
                                (status == 303 || ((status == 301 || status == 302) && request_.method == "POST"));
        curl_multi_remove_handle(pool_->multi.get(), easy_.get());
        const std::string url = target;
        curl_easy_setopt(easy_.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy_.get(), CURLOPT_TIMEOUT_MS, *timeLimit);
        if (becomesGet) {
            curl_easy_setopt(easy_.get(), CURLOPT_HTTPGET, 1L);
            curl_easy_setopt(easy_.get(), CURLOPT_CUSTOMREQUEST, nullptr);
        }
        response_.body.clear();
        curl_multi_add_handle(pool_->multi.get(), easy_.get());
        return true;
    }

    std::shared_ptr<Pool> pool_;
    HttpRequest request_;
    HttpCallback onDone_;
    HttpResponse response_;
    bool isFinished_ = false;
    /// Why the exchange failed though the last transfer did not.
    std::string error_;
    int redirects_ = 0;
    Clock::time_point startedAt_ = Clock::now();
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

Http::Http()
    : pool_(std::make_shared<Pool>()), pumping_(engine().onPhase(Phase::Completions).connect([this] { pump(); })) {}

Http::~Http() = default;

Ticket Http::request(const Owner& owner, HttpRequest request, HttpCallback onDone) {
    return transfers_.add(std::make_shared<Transfer>(owner, pool_, std::move(request), std::move(onDone)));
}

void Http::waitForNews(Millis limit) {
    if (!transfers_.isEmpty())
        curl_multi_wait(pool_->multi.get(), nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

void Http::awaitAnswers() {
    const auto isUnderWay = [](const auto& task) {
        const auto& transfer = static_cast<const Transfer&>(*task);
        return transfer.isActive() && !transfer.isFinished();
    };
    for (receive(); std::ranges::any_of(transfers_.snapshot(), isUnderWay); receive()) waitForNews(AWAIT_SLICE);
}

void Http::receive() {
    int count = 0;
    curl_multi_perform(pool_->multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(pool_->multi.get(), &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->finish(message->data.result);
    }
}

void Http::pump() {
    const auto transfers = transfers_.snapshot();
    if (transfers.empty()) return;

    receive();
    for (const auto& transfer : transfers) {
        engine().guarded([&] { static_cast<Transfer&>(*transfer).deliverIfFinished(); });
    }
}

Http& http() {
    return engine().service<Http>();
}

}  // namespace dz
