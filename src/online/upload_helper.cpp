#include "online/upload_helper.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/net/http.h"
#include "engine/time/timers.h"
#include "foundation/debug/overlays.h"
#include "foundation/log.h"
#include "foundation/storage/file_util.h"
#include "foundation/text/string_ext.h"

namespace dz::upload_helper {
namespace {

constexpr Millis FILE_SPACING = 20ms;
constexpr Millis CLOSING_PAUSE = 500ms;
constexpr int FIRST_FAILING_STATUS = 400;
constexpr std::string_view SKIPPED_PREFIX = ".KestroLive";

/// What the transfers belong to: the engine, and no scene.
struct Transfers : Owner {};

const Owner& transfers() {
    return engine().service<Transfers>();
}

/// One job's outcome: either every part arrives and `onDone` runs once, or the first failure calls `onFail` once.
/// Callers give the screen back and say "done" or "failed" when they hear, so a job that told them once for each file,
/// or that went quiet on an empty list, would leave them half-way or waiting for ever.
struct Job {
    void fail(const std::optional<std::string>& error) {
        if (std::exchange(hasFailed, true)) return;
        if (onFail) onFail(error);
    }
    /// Answers whether that was the last part.
    bool arrive() { return !hasFailed && ++arrived == expected; }

    size_t expected = 0, arrived = 0;
    bool hasFailed = false;
    OnFail onFail;
};

/// Network errors and failing statuses go to the job; anything else to `onOK`.
void send(HttpRequest request, const std::shared_ptr<Job>& job, std::function<void(const HttpResponse&)> onOK) {
    http().request(transfers(), std::move(request), [job, onOK = std::move(onOK)](const HttpResponse& answer) {
        if (answer.isError()) {
            logger().error("Network error: " + answer.error);
            return job->fail(answer.error);
        }
        if (answer.status >= FIRST_FAILING_STATUS) {
            logger().error(fmt::format("Network fail: {} {}", answer.status, answer.body));
            return job->fail(std::nullopt);
        }
        onOK(answer);
    });
}

/// A file's bytes as the body of an upload; a file that cannot be read fails the job.
std::optional<HttpRequest> uploadRequest(const std::string& url, const std::string& file, Directory baseDir,
                                         HttpHeaders headers) {
    std::optional<std::string> bytes = file_util::read(file, baseDir);
    if (!bytes) return std::nullopt;
    headers["Content-Type"] = "application/octet-stream";
    return HttpRequest{.method = "POST", .url = url, .headers = std::move(headers), .body = std::move(*bytes)};
}

void sendFile(const std::string& url, const std::string& file, Directory baseDir, HttpHeaders headers,
              const std::shared_ptr<Job>& job, std::function<void(const HttpResponse&)> onOK) {
    if (job->hasFailed) return;
    std::optional<HttpRequest> request = uploadRequest(url, file, baseDir, std::move(headers));
    if (!request) {
        logger().error("Cannot read " + file);
        return job->fail("cannot read " + file);
    }
    send(std::move(*request), job, std::move(onOK));
}

std::string lastPart(std::string_view folder) {
    while (folder.ends_with('/')) folder.remove_suffix(1);
    return std::string(folder.substr(folder.rfind('/') + 1));
}

}  // namespace

std::string queryString(const Params& params) {
    std::string query;
    for (const auto& [key, value] : params) {
        query += string_ext::urlEncode(key) + "=" + string_ext::urlEncode(value) + "&";
    }
    return query;
}

std::string withQuery(const std::string& url, const Params& params) {
    if (params.empty()) return url;
    return url + (url.find('?') == std::string::npos ? "?" : "&") + queryString(params);
}

void uploadFiles(std::vector<UploadFile> files, UploadOptions options, Callback onStart, Callback onDone,
                 OnFail onFail) {
    if (onStart) onStart();
    if (files.empty()) {
        if (onDone) onDone();
        return;
    }
    const auto job = std::make_shared<Job>(Job{.expected = files.size(), .onFail = std::move(onFail)});
    const auto closeSet = [job, options, onDone](const HttpResponse&) {
        logger().info("Upload complete!!!");
        timers().after(transfers(), CLOSING_PAUSE, [job, options, onDone] {
            const std::string url = withQuery(options.url + "clear_pool", {{"type", options.type}, {"id", options.id}});
            send({.url = url}, job, [onDone](const HttpResponse& answer) {
                logger().info("Sync data complete!!! " + answer.body);
                if (onDone) onDone();
            });
        });
    };
    for (size_t number = 1; number <= files.size(); ++number) {
        timers().after(
            transfers(), FILE_SPACING * static_cast<double>(number),
            [job, options, closeSet, file = files[number - 1]] {
                const HttpHeaders headers{
                    {"id", options.id}, {"type", options.type}, {"filename", file.uploadName}, {"Connection", "Close"}};
                sendFile(options.url + "upload_file", file.filename, options.baseDir, headers, job,
                         [job, closeSet](const HttpResponse& answer) {
                             logger().info(answer.body);
                             if (job->arrive()) closeSet(answer);
                         });
            });
    }
}

void upload(const std::string& folder, UploadOptions options, Callback onStart, Callback onDone, OnFail onFail) {
    const std::string root = folder.ends_with('/') ? folder : folder + "/";
    std::vector<std::string> files;
    for (const std::string& file : file_util::dirRecursive(folder, options.baseDir).files) {
        const std::string inside = file.starts_with(root) ? file.substr(root.size()) : file;
        if (!inside.starts_with(SKIPPED_PREFIX)) files.push_back(file);
    }
    const std::string name = lastPart(folder);
    if (options.type.empty()) options.type = name.substr(0, name.find('_'));
    if (options.id.empty()) options.id = name;

    if (onStart) onStart();
    if (files.empty()) {
        if (onDone) onDone();
        return;
    }
    const auto job = std::make_shared<Job>(Job{.expected = files.size(), .onFail = std::move(onFail)});
    for (const std::string& file : files) {
        const HttpHeaders headers{{"type", options.type}, {"id", options.id}, {"filename", file}};
        sendFile(options.url + "upload_file", file, options.baseDir, headers, job,
                 [job, onDone](const HttpResponse& answer) {
                     logger().info(answer.body);
                     if (!job->arrive()) return;
                     logger().info("Upload complete!!!");
                     if (onDone) onDone();
                 });
    }
}

void download(const std::string& url, const std::string& path, DownloadOptions options) {
    const auto start = [url, path, options] {
        logger().info("Progress Phase: began");
        http().request(transfers(), {.url = url}, [path, options](const HttpResponse& answer) {
            DownloadEvent event{.fileName = path, .baseDir = options.baseDir, .status = answer.status};
            const bool isFailure = answer.isError() || answer.status >= FIRST_FAILING_STATUS;
            if (isFailure || !file_util::write(path, answer.body, options.baseDir)) {
                event.error = answer.isError() ? answer.error : fmt::format("status {}", answer.status);
                logger().error(fmt::format("Network error - download failed: {} {}", path, event.error));
                if (options.onBlock) options.onBlock(event);
                return;
            }
            logger().info(path);
            if (options.onComplete) options.onComplete(event);
        });
    };
    if (!options.delay) return start();
    logOnScreen(fmt::format("{}", options.delay->count()));
    timers().after(transfers(), *options.delay, start);
}

}  // namespace dz::upload_helper
