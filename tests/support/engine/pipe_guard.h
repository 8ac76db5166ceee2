#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace dz {

/// Does the work, and answers whether it did so without waiting on any of the pipes. Opening or reading a pipe that no
/// one writes to would wait for ever, so a guard opens each for writing once the work has taken long, which ends such a
/// wait: the test then fails rather than hangs. The guard's open succeeds only while a reader holds the pipe open.
inline bool endsWithoutWaitingOn(const std::vector<std::filesystem::path>& pipes, const std::function<void()>& work) {
    constexpr auto PATIENCE = std::chrono::seconds(5);
    std::mutex mutex;
    std::condition_variable finished;
    bool isFinished = false, hasWaited = false;
    std::thread guard([&] {
        std::unique_lock lock(mutex);
        if (finished.wait_for(lock, PATIENCE, [&] { return isFinished; })) return;
        do {
            for (const std::filesystem::path& pipe : pipes) {
                std::error_code ignored;
                if (!is_fifo(symlink_status(pipe, ignored))) continue;
                if (const int end = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK); end >= 0) {
                    hasWaited = true;
                    ::close(end);
                }
            }
        } while (!finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return isFinished; }));
    });
    work();
    {
        const std::lock_guard lock(mutex);
        isFinished = true;
    }
    finished.notify_one();
    guard.join();
    return !hasWaited;
}

}  // namespace dz
