#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/millis.h"
#include "engine/platform/directories.h"

// Moves files between the device and the developers' test server, over plain HTTP: a set of files that the server then
// takes over, a folder, or one file. Its timers and requests belong to no scene and run on after a scene change.
namespace dz::upload_helper {

using Params = std::vector<std::pair<std::string, std::string>>;

/// Each key and value escaped, as "key=value&" each: the text ends with "&".
std::string queryString(const Params& params);
/// The address with the query after "?", or after "&" when it has one already; unchanged without parameters.
std::string withQuery(const std::string& url, const Params& params);

struct UploadFile {
    std::string filename;    ///< In the base directory.
    std::string uploadName;  ///< What the server stores it as.
};

struct UploadOptions {
    std::string url;  ///< The server, ending with "/".
    std::string type;
    std::string id;
    Directory baseDir = Directory::Documents;
};

/// Gets the error of a failed connection, or nothing for an answer of status 400 or more.
using OnFail = std::function<void(const std::optional<std::string>& error)>;
using Callback = std::function<void()>;

/// Sends file i (from 1) 20 x i ms after the call; once all have arrived, asks the server to take the set over
/// ("clear_pool") 500 ms later, and calls `onDone` when it has. An empty list is done at once, without asking. The
/// first failure calls `onFail`, and nothing more is asked or called.
void uploadFiles(std::vector<UploadFile> files, UploadOptions options, Callback onStart, Callback onDone,
                 OnFail onFail);

/// Sends every file below a folder of the base directory at once. `type` defaults to the folder's last part before its
/// first "_", `id` to that last part. `onDone` once all have arrived, or `onFail` at the first failure.
void upload(const std::string& folder, UploadOptions options, Callback onStart, Callback onDone, OnFail onFail);

struct DownloadEvent {
    std::string fileName;  ///< The target's path in its directory.
    Directory baseDir = Directory::Documents;
    /// For a failure: the transport's error, or the status of 400 or more.
    std::string error;
    int status = 0;
};

struct DownloadOptions {
    Directory baseDir = Directory::Documents;
    std::function<void(const DownloadEvent&)> onComplete, onBlock;
    std::optional<Millis> delay;
};

/// Fetches one file into `path`. A failed connection or a status of 400 or more calls `onBlock` and leaves the file
/// that was there; anything else replaces it and calls `onComplete`.
void download(const std::string& url, const std::string& path, DownloadOptions options);

}  // namespace dz::upload_helper
