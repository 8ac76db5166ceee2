#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>

#include "engine/engine.h"

namespace dz {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;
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

/// Scheme, host and port, as curl reads the address: relative to `base` unless that is null. Empty when it cannot be
/// read.
std::string originOf(const char* base, const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed{curl_url(), curl_url_cleanup};
    if (base && curl_url_set(parsed.get(), CURLUPART_URL, base, 0) != CURLUE_OK) return {};
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    std::string origin;
    for (const auto& [part, flags] : {std::pair{CURLUPART_SCHEME, 0u},
                                      {CURLUPART_HOST, 0u},
                                      {CURLUPART_PORT, static_cast<unsigned>(CURLU_DEFAULT_PORT)}}) {
        char* text = nullptr;
        if (curl_url_get(parsed.get(), part, &text, flags) != CURLUE_OK) return {};
        origin.append(text).push_back(' ');
        curl_free(text);
    }
    return lower(std::move(origin));
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(SPACE)));
    return text.substr(0, text.find_last_not_of(SPACE) + 1);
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
public:
    Transfer(const Owner& owner, std::shared_ptr<Pool> pool, HttpRequest request, HttpCallback onDone)
        : Task(&owner), pool_(std::move(pool)), request_(std::move(request)), onDone_(std::move(onDone)) {
        response_.url = request_.url;
        if (!isSafe(request_)) {
            response_.error = "control character in the request";
            isFinished_ = true;
            return;
        }
        configure();
        curl_multi_add_handle(pool_->multi.get(), easy_.get());
    }

    ~Transfer() override { curl_multi_remove_handle(pool_->multi.get(), easy_.get()); }

    void finish(CURLcode result) {
        isFinished_ = true;
        if (hasLeftOrigin_) {
            response_.error = "redirected to another server";
            response_.body.clear();
            return;
        }
        if (result != CURLE_OK) {
            response_.error = result == CURLE_WRITE_ERROR ? "the answer is too long" : curl_easy_strerror(result);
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
        set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_NOSIGNAL, 1L);
        // Breaking a request off must not wait for its name look-up.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        set(CURLOPT_TIMEOUT_MS, std::lround(request_.timeout.count()));
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        if (request_.keepsToOrigin) {
            set(CURLOPT_HEADERFUNCTION, &Transfer::receiveHeader);
            set(CURLOPT_HEADERDATA, this);
        }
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

    /// Breaks the transfer off before a redirect out of the request's origin: curl would send it the same headers.
    static std::size_t receiveHeader(char* bytes, std::size_t, std::size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        const std::string_view line(bytes, count);
        constexpr std::string_view STATUS = "HTTP/", LOCATION = "location:";
        if (line.starts_with(STATUS)) {
            const std::string_view code = trimmed(line.substr(line.find(' ') + 1));
            self.status_ = 0;
            std::from_chars(code.data(), code.data() + code.size(), self.status_);
        } else if (self.status_ / 100 == 3 && line.size() > LOCATION.size() &&
                   curl_strnequal(line.data(), LOCATION.data(), LOCATION.size())) {
            const char* here = nullptr;
            curl_easy_getinfo(self.easy_.get(), CURLINFO_EFFECTIVE_URL, &here);
            const std::string target(trimmed(line.substr(LOCATION.size())));
            const std::string origin = originOf(nullptr, self.request_.url);
            self.hasLeftOrigin_ = origin.empty() || originOf(here, target) != origin;
        }
        return self.hasLeftOrigin_ ? 0 : count;
    }

    std::shared_ptr<Pool> pool_;
    HttpRequest request_;
    HttpCallback onDone_;
    HttpResponse response_;
    bool isFinished_ = false;
    /// Of the answer whose headers are arriving, for a request that keeps to its origin.
    long status_ = 0;
    bool hasLeftOrigin_ = false;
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
