/*
 * Fetches lists of shared works, their pictures and whole works from the service, and puts a
 * downloaded work into the local gallery. requestJson drives a whole download: the document comes
 * first, then the picture and the zip of custom files through requestThumb, then the unpacking.
 * WorkDownload carries the parts between these callbacks, and its finish writes the folder and the
 * list entry. Pictures and zips are kept under Temporary, and unpacked files wait in Caches until
 * they are moved.
 */
#include <algorithm>

#include "config/app_config.h"
#include "engine/dialogs/alert.h"
#include "engine/engine.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "foundation/storage/zip_util.h"
#include "foundation/text/string_ext.h"
#include "online/network_module.h"
#include "online/service_config.h"

namespace dz {
namespace {

using enum Directory;

constexpr int FOLDER_ID_LENGTH = 12;
/// Before the letters of a work that was built freely, rather than after an outline.
constexpr const char* FREE_PREFIX = "free_";

std::string folderOf(const std::string& path) {
    // Keeps the closing slash: "a/b/c.png" gives "a/b/". Without a slash rfind gives npos, which
    // wraps to 0 when 1 is added, so the folder is empty.
    return path.substr(0, path.rfind('/') + 1);
}

bool isCachePath(const std::string& path) {
    return !file_util::pathForFile(path, Temporary).empty() && !file_util::isDirectory(path, Temporary);
}

std::string newFolderName(std::string_view prefix) {
    const auto& newName = downloadFolders().newName;
    require(bool(newName), "cannot name the folder of a download: no namer of the gallery's folders is set");
    return newName(prefix, FOLDER_ID_LENGTH);
}

/// A work whose document has arrived, on its way into the gallery. Nothing is written there until all of it is here.
struct WorkDownload {
    void fail() {
        // The picture, the zip, the unpacking and the entry can each fail, but the caller hears of
        // the first failure only.
        if (!std::exchange(hasFailed, true) && onFail) onFail();
    }

    void finish(const std::vector<std::string>& customFiles) {
        const std::optional<std::string> listedName = enterInList(customFiles);
        // Files that were moved into the folder have left Caches by now. This removes the rest,
        // which stay behind when the work was listed already or a move failed.
        for (const std::string& file : customFiles) file_util::deleteFile(file, Caches);
        if (!listedName) {
            // No folder was named, and so none made, for a work that was listed already or a list that cannot be read.
            if (!name.empty()) file_util::removeDirRecursive("data/" + name);
            return fail();
        }
        if (onOK) onOK("data/" + *listedName + "/data.json");
    }

    /// Answers the name under which the work is listed now, as the newest.
    std::optional<std::string> enterInList(const std::vector<std::string>& customFiles) {
        // A list that cannot be read is still the only index of the child's work.
        Json list = data().existsCompatibly(listFile) ? data().loadJsonSafe(listFile).value_or(Json()) : Json::array();
        if (!list.isArray()) return std::nullopt;

        Json::Array& entries = list.editItems();
        const auto listed =
            std::ranges::find_if(entries, [this](const Json& entry) { return entry.has("id") && entry["id"] == id; });
        if (listed != entries.end()) {
            // Moves the entry to the end and keeps the order of the others: with A listed in [A,
            // B, C] the list becomes [B, C, A]. Its folder stays as it is, and name stays empty,
            // so finish has no folder to remove if saving fails.
            std::rotate(listed, listed + 1, entries.end());
        } else if (name = newFolderName(prefix); writeFolder(customFiles)) {
            // Entered only after the whole folder has been written, so the list does not name a
            // folder with parts missing.
            entries.push_back(Json::object({{"name", name}, {"uploaded", true}, {"id", id}}));
        } else {
            showAlert(serviceConfig(), {.title = "!!", .message = "Not enough storage.", .buttons = {"Ok"}});
            return std::nullopt;
        }
        // The last entry is the work in both cases, whether moved or added. If saving fails, a new
        // folder is removed again by finish.
        return data().save(listFile, list) ? entries.back()["name"].asText() : std::nullopt;
    }

    bool writeFolder(const std::vector<std::string>& customFiles) const {
        const std::string folder = "data/" + name + "/";
        const auto moveIn = [&folder](const std::string& file) {
            return file_util::makeDirP(folderOf(folder + file)) &&
                   file_util::move(file, Caches, folder + file, Documents);
        };
        // Each step runs only if the one before it succeeded, and finish removes a half-filled
        // folder. The picture is copied, not moved, so requestThumb can still answer from the one
        // in Temporary.
        return file_util::makeDirP(folder) && std::ranges::all_of(customFiles, moveIn) &&
               file_util::write(folder + "data.json", document) &&
               file_util::copy(thumb, Temporary, folder + "thumb.png", Documents);
    }

    /// Named just before its folder is made, so that nothing made while the files came is in its way.
    std::string name;
    std::string prefix, document, thumb, listFile;
    Json id;
    NetworkModule::OnFile onOK;
    Callback onFail;
    // The picture and the zip. A failed file is not counted off, so unpacking starts only when
    // both are there.
    int filesAwaited = 2;
    bool hasFailed = false;
};

}  // namespace

DownloadFolders& downloadFolders() {
    return engine().service<DownloadFolders>();
}

void NetworkModule::requestList(HttpRequest request, OnList onDone, Callback onFail) {
    const auto isList = [](const Json& reply) {
        // Without this check a reply of another shape would reach onDone, which is promised items
        // and a thumb_url.
        return reply.isObject() && reply["items"].isArray() && reply["thumb_url"].isText();
    };
    const auto onOK = [onDone = std::move(onDone)](const Json& reply, const HttpResponse&) {
        if (onDone) onDone(reply);
    };
    send(std::move(request), documentListener(isList, onOK, std::move(onFail)));
}

void NetworkModule::requestNewest(OnList onDone, Callback onFail) {
    const std::string query = appConfig().testMode ? "?test=1" : "?test=0";
    requestList({.url = appConfig().network.newest + query}, std::move(onDone), std::move(onFail));
}

void NetworkModule::requestBest(OnList onDone, Callback onFail) {
    requestList({.url = appConfig().network.best}, std::move(onDone), std::move(onFail));
}

void NetworkModule::requestThumb(const std::string& baseURL, const std::string& path, OnFile onOK, Callback onFail,
                                 Callback failHandler) {
    // Takes a copy of onFail, because the original is moved into the listener below while finish
    // still needs one for a bad path or a failed write.
    const auto finish = [path, onOK = std::move(onOK), onFail](bool isThere) {
        if (isThere && onOK) onOK(path);
        if (!isThere && onFail) onFail();
    };
    if (!isCachePath(path)) return finish(false);
    // A file fetched before is answered at once, inside this call and without a request, so
    // callers must be ready for onOK before requestThumb returns.
    if (file_util::fileExists(path, Temporary)) return finish(true);

    const auto store = [path, finish](const HttpResponse& answer) {
        finish(file_util::makeDirP(folderOf(path), Temporary) && file_util::write(path, answer.body, Temporary));
    };
    // An address under the service's "app/" is a base to which the path is added. Another address
    // is taken as complete, and the path then says only where to store the file.
    const bool isOnService = baseURL.starts_with(appConfig().network.baseURL + "app/");
    ClientListener listener = listenerMgr(store, std::move(onFail), std::move(failHandler));
    // An empty body would otherwise be stored as an empty file, and later calls would find it and
    // take it for the picture.
    listener.isReadable = [](const HttpResponse& answer) { return !answer.body.empty(); };
    send({.url = isOnService ? baseURL + path : baseURL}, std::move(listener));
}

void NetworkModule::requestJson(const std::string& baseURL, const SharedWork& work, OnFile onOK, Callback onFail) {
    // Shared by the callbacks below, which outlive this call and have to see the same count and
    // failure flag.
    const auto download = std::make_shared<WorkDownload>(WorkDownload{.thumb = work.tb,
                                                                      .listFile = options_.dataFileName,
                                                                      .id = work.id,
                                                                      .onOK = std::move(onOK),
                                                                      .onFail = std::move(onFail)});
    // The zip lies beside the picture: "7/thumb.png" gives "7/custom.zip".
    const std::string customZip = string_ext::replaceAll(work.tb, "thumb.png", "custom.zip");
    const auto fail = [download] { download->fail(); };

    const auto onFile = [=, this](const std::string&) {
        if (--download->filesAwaited > 0) return;
        const auto finish = [this, download](const std::vector<std::string>& files) {
            // The scene may have gone while the files were unpacked. Then nothing is entered in
            // the gallery and neither callback runs.
            if (scene_) download->finish(files);
        };
        zip_util::uncompress(pending_, {.zipFile = customZip, .zipBaseDir = Temporary, .dstBaseDir = Caches}, finish,
                             [this, fail] {
                                 if (scene_) fail();
                             });
    };
    const auto onDocument = [=, this](const Json& document, const HttpResponse& answer) {
        download->prefix = document["isFreeMode"].boolean() ? FREE_PREFIX : "";
        // The text is kept just as it came and becomes data.json, so fields that this code does
        // not know survive.
        download->document = answer.body;
        requestThumb(baseURL, download->thumb, onFile, fail);
        // The first request can fail before it returns, for example on a path that is no cache
        // path. The zip is then not asked for.
        if (!download->hasFailed) requestThumb(baseURL, customZip, onFile, fail);
    };
    peekJson(work, onDocument, fail);
}

}  // namespace dz
