#include "config/app_config.h"
#include "engine/time/timers.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "foundation/storage/zip_util.h"
#include "online/link.h"
#include "online/network_module.h"
#include "online/service_config.h"

namespace dz {
namespace {

/// Writes only when it has found the entry, so a list that cannot be read is never replaced.
void markUploaded(const std::string& listFile, const std::string& name) {
    Json list = data().loadJsonSafe(listFile).value_or(Json());
    if (!list.isArray()) return;
    for (Json& entry : list.editItems()) {
        if (entry["name"].asText() != name) continue;
        entry.set("uploaded", true);
        data().save(listFile, list);
        return;
    }
}

}  // namespace

Ticket NetworkModule::uploadBinaryFile(const std::string& url, const std::string& fileName, Directory baseDir,
                                       HttpCallback listener, HttpHeaders extraHeaders) {
    if (!listener) listener = [](const HttpResponse&) {};
    const auto bytes = file_util::read(fileName, baseDir);
    const auto signature = file_util::calculateMD5(fileName, baseDir);
    if (!bytes || !signature) {
        return timers().after(pending_, 0ms, [listener] { listener({.error = "cannot read the file"}); });
    }

    HttpRequest post{.method = "POST", .url = url, .headers = std::move(extraHeaders), .body = *bytes};
    post.headers.insert(
        {{"filename", fileName}, {"x-vesu-fsg", *signature}, {"Content-Type", "application/octet-stream"}});
    const auto sendFile = [post, listener](const web_service::Challenge& challenge) mutable {
        post.url += "?" + encodeForm({{"rvalue", challenge.rvalue}, {"rcode", challenge.rcode}});
        web_service::send(serviceConfig(), std::move(post), listener);
    };
    return web_service::requestChallenge(pending_, sendFile, [listener](HttpResponse answer) {
        // Its notice has been shown.
        if (hasResultCode(answer)) answer.body.clear();
        listener(answer);
    });
}

void NetworkModule::uploadPackage(const std::string& name, std::vector<std::string> files, HttpHeaders headers,
                                  const ClientListener& listener, Callback onPacked) {
    const std::string package = name + ".zip";
    if (name.starts_with("free_")) headers["x-vesu-ext1"] = "isFreeMode";
    const auto onAnswer = [name, package, listFile = options_.dataFileName, listener](const HttpResponse& answer) {
        if (isSuccess(answer)) {
            file_util::deleteFile(package, Directory::Temporary);
            markUploaded(listFile, name);
        }
        listener(answer);
    };
    const auto sendPackage = [=, this] {
        if (onPacked) onPacked();
        uploadBinaryFile(appConfig().network.upload, package, Directory::Temporary, onAnswer, headers);
    };
    file_util::deleteFile(package, Directory::Temporary);
    zip_util::compress(pending_, {.zipFile = package, .zipBaseDir = Directory::Temporary, .srcFiles = std::move(files)},
                       sendPackage, [listener] { listener.abandon(); });
}

void NetworkModule::upload(const std::string& name, std::vector<std::string> customFiles, HttpCallback onOK,
                           Callback onFail) {
    const std::string folder = "data/" + name + "/";
    const std::string customZip = folder + "custom.zip";
    const ClientListener listener = listenerMgr(std::move(onOK), std::move(onFail));
    if (customFiles.empty()) file_util::write(customFiles.emplace_back(folder + "There_is_no_custom_draw.txt"), "");

    const auto packAll = [=, this] {
        uploadPackage(name, {folder + "thumb.png", folder + "data.json", customZip}, {}, listener,
                      [customZip] { file_util::deleteFile(customZip); });
    };
    file_util::deleteFile(customZip);
    zip_util::compress(pending_, {.zipFile = customZip, .srcFiles = std::move(customFiles)}, packAll,
                       [listener] { listener.abandon(); });
}

}  // namespace dz
