/*
 * Opens the system share sheet through the host, with a separate request for Android and for iOS.
 * The first share in a scene goes through the parental gate, which leaves a mark on the scene's
 * view; later shares find the mark and open the sheet directly. The card button is a front for the
 * same path.
 */
#include "screens/sharing/share.h"

#include "config/app_config.h"
#include "config/platform.h"
#include "engine/platform/host.h"
#include "foundation/json/json.h"
#include "foundation/log.h"
#include "foundation/storage/file_util.h"
#include "screens/menu/corners.h"
#include "screens/online_gallery/work_card.h"
#include "shell/scene/my_scene.h"
#include "ui/popups/calculater.h"

namespace dz {
namespace {

/// On a scene's view, once a parent has passed the gate there.
struct CaclPassMark {};

// Android gets the full path of the picture and all links, packed as the text of a JSON array.
void androidShare(const ShareOptions& options) {
    const HostAnswer answer =
        host().request({"shareSheet",
                        {{"service", "social"},
                         {"message", options.message},
                         {"image", file_util::pathForFile(options.pictureFile, options.pictureDir)},
                         {"url", Json::arrayOf(options.url).dump()}}});
    if (answer) logger().debug("share sheet: " + *answer);
}

void iosShare(const ShareOptions& options) {
    // The copy has a fixed name and keeps the extension, so "car.png" goes out as
    // "_share_photo_temp.png". Each share overwrites the last copy of that type.
    const std::string copy = "_share_photo_temp" + std::filesystem::path(options.pictureFile).extension().string();
    // Otherwise the picture of the share before would go out.
    if (!file_util::copy(options.pictureFile, options.pictureDir, copy, Directory::Documents)) return;
    // Here the host gets the bare name of the copy in Documents, and of the links only the first,
    // or an empty text if there is none.
    host().request({"shareSheet",
                    {{"message", options.message},
                     {"image", copy},
                     {"url", options.url.empty() ? "" : options.url.front()},
                     {"origin", "[0,0]"}}});
}

void showPopup(const ShareOptions& options) {
    if (pf().isSimulator()) return;
    if (pf().isAndroid()) androidShare(options);
    if (pf().isIos()) iosShare(options);
}

}  // namespace

void share(MyScene& scene, const ShareOptions& options) {
    if (scene.view().find<CaclPassMark>()) return showPopup(options);
    // The gate answers after this function has returned, so the options are copied and the view is
    // held by a handle. If the view has gone by then, there is nothing to mark, but the sheet
    // still opens.
    ui::createACalculater({.onPass = [view = scene.view().handle(), options] {
        if (view) view->ensure<CaclPassMark>();
        showPopup(options);
    }});
}

// The button's callback refers to the scene itself, so the scene must outlive the card.
ButtonGroup* addShareButton(MyScene& scene, WorkCard& card, ShareOptions options) {
    if (!appConfig().sharingButtonVisible || pf().isHarmonyOS()) return nullptr;
    auto& button = ui::newButton(card, menuButton(scene, "/scene/common/share.png",
                                                  [&scene, options = std::move(options)] { share(scene, options); }));
    button.setPosition(card.cornerPosition({1, -1}));
    button.setScale(0.5);
    return &button;
}

}  // namespace dz
