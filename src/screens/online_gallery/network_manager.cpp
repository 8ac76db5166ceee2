/*
 * Turns the gallery's wishes into requests of `NetworkModule`. The two lists are form posts that
 * carry the upload size. A download is fetched as a JSON document, checked, and saved as a new
 * vehicle folder. An upload goes the other way: it collects the files of a vehicle folder and
 * describes them in headers read from its `data.json`.
 */
#include "screens/online_gallery/network_manager.h"

#include "bricks/catalogue/config.h"
#include "bricks/storage/conversions.h"
#include "bricks/storage/gallery_list.h"
#include "bricks/storage/saved_vehicle.h"
#include "config/app_config.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "foundation/text/number_text.h"
#include "online/link.h"
#include "online/service_config.h"
#include "screens/online_gallery/unreachable_text.h"
#include "shell/scene/my_scene.h"

namespace dz {
namespace {

constexpr int FOLDER_NAME_LENGTH = 12;

HttpRequest listRequest(const std::string& url) {
    const Vec2 size = catalogue().getUploadWH();
    return {.method = "POST",
            .url = url,
            .headers = web_service::FORM_HEADERS,
            .body = encodeForm({{"uw", toText(size.x)}, {"uh", toText(size.y)}})};
}

// An empty document will do: `upload` passes one when `data.json` cannot be loaded, and the edit
// count then falls back to 0.
HttpHeaders uploadHeaders(const Json& document) {
    HttpHeaders headers{{"x-vesu-from_tpl", headerValue(document["fromTpl"])},
                        {"x-vesu-edit_times", toText(document["editTimes"].number(0))}};
    if (const Json& bounds = document["bounds"]; bounds.isTable()) {
        const auto extent = [&bounds](const char* from, const char* to, double limit) {
            // Rounded down and kept below the limit. With a limit of 1000, bounds from 10.5 to
            // 400.2 give 389, and a width of 1200 gives 999.
            return toText(std::min(std::floor(bounds[to].number() - bounds[from].number()), limit - 1));
        };
        headers["x-vesu-uw"] = extent("xMin", "xMax", catalogue().getUploadWH().x);
        headers["x-vesu-uh"] = extent("yMin", "yMax", catalogue().getUploadWH().y);
    }
    // A header whose value came out empty is left out altogether.
    std::erase_if(headers, [](const auto& header) { return header.second.empty(); });
    return headers;
}

}  // namespace

NetworkManager::NetworkManager(MyScene& scene)
    : NetworkModule(scene, {.tip = {.close = image("/scene/level_select/close.png")},
                            .unreachable = language_helper::translate(galleryUnreachable())}) {}

void NetworkManager::requestNewest(OnList onDone, Callback onFail) {
    requestList(listRequest(appConfig().network.newest), std::move(onDone), std::move(onFail));
}

void NetworkManager::requestBest(OnList onDone, Callback onFail) {
    requestList(listRequest(appConfig().network.best), std::move(onDone), std::move(onFail));
}

void NetworkManager::requestJson(const std::string&, const SharedWork& work, OnFile onOK, Callback onFail) {
    // The check reads the vehicle, and the same reading is saved.
    const auto vehicle = std::make_shared<SavedVehicle>();
    // Fills the shared vehicle as a side effect, so `store` depends on this check having run
    // first. The shared pointer keeps the vehicle alive after `requestJson` has returned.
    const auto isVehicle = [vehicle](const Json& document) {
        *vehicle = parseSavedVehicle(document);
        // A document that parses but holds no parts is refused like a damaged one.
        return !vehicle->isDamaged && !vehicle->children.empty();
    };
    // `onFail` is copied here, because the original is moved into `peekJson` below. A failed save
    // thus reports through the same callback as a failed fetch.
    const auto store = [this, vehicle, id = work.id, onOK = std::move(onOK), onFail](const Json&, const HttpResponse&) {
        const std::string name = newVehicleName({.length = FOLDER_NAME_LENGTH});
        const auto onSaved = [onOK, name] {
            if (onOK) onOK(vehicleFolder(name) + "data.json");
        };
        // It refuses whatever is no sound vehicle.
        genDownloadData(scene().timerMgr, *vehicle, id, name, onSaved, onFail);
    };
    peekJson(work, store, std::move(onFail), isVehicle);
}

void NetworkManager::upload(const std::string& name, std::vector<std::string>, HttpCallback onOK, Callback onFail) {
    const std::string folder = vehicleFolder(name);
    // These two are listed without a look at the disk, while the extras below go along only if
    // they exist.
    std::vector files{folder + "thumb.png", folder + "data.json"};
    for (const char* extra : {"record.json", "body.png"}) {
        if (file_util::exists(folder + extra)) files.push_back(folder + extra);
    }
    uploadPackage(name, std::move(files), uploadHeaders(data().loadJsonSafe(folder + "data.json").value_or(Json())),
                  listenerMgr(std::move(onOK), std::move(onFail)));
}

}  // namespace dz
