#pragma once

#include <fmt/format.h>
#include <httplib.h>

#include <thread>

namespace dz {

/// An HTTP server on a loopback address, on a thread of its own from `start` until it is destroyed. Its address is
/// known from the start, for handlers that name it.
class LoopbackServer : public httplib::Server {
public:
    explicit LoopbackServer(const char* address = "127.0.0.1") {
        // An idle connection would keep it from stopping.
        set_keep_alive_max_count(1);
        url_ = fmt::format("http://{}:{}", address, bind_to_any_port(address));
    }
    ~LoopbackServer() override { stop(); }

    /// Once every handler is in place.
    void start() {
        thread_ = std::jthread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
    }

    /// With no "/" at the end.
    const std::string& url() const { return url_; }

private:
    std::string url_;
    std::jthread thread_;
};

}  // namespace dz
