#pragma once

#include <sys/resource.h>

#include <csignal>

namespace dz {

/// While it lives, the system lets no file of this process grow past `bytes`. A write beyond that fails as on a full
/// disk, or kills the process on the spot.
class WriteLimit {
public:
    enum Outcome { Fails, Kills };

    explicit WriteLimit(rlim_t bytes, Outcome outcome = Fails)
        : handler_(std::signal(
              SIGXFSZ, outcome == Fails ? SIG_IGN : +[](int) { std::raise(SIGKILL); })) {
        getrlimit(RLIMIT_FSIZE, &original_);
        const rlimit limit{bytes, original_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~WriteLimit() {
        setrlimit(RLIMIT_FSIZE, &original_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit original_{};
};

}  // namespace dz
