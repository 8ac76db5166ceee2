#pragma once

#include "config/asset_paths.h"
#include "engine/display/group.h"

namespace dz {

class SceneSoundManager;

struct TipImages {
    std::string frame = image("/scene/webview/ui7-kuang-1-1.png");
    std::string icon = image("/scene/webview/ui7-icon-1-1.png");
    std::string close = image("/scene/common/ui7-icon-x.png");
};

namespace network_fail_tips {

/// Tells of a failed request, over everything, until its close button is tapped; it needs nothing of the scene. While
/// one is open, that one is answered as it is. It is named "network_fail_tips".
Group& create(std::shared_ptr<SceneSoundManager> sndMgr, Group& parent, const TipImages& pictures,
              std::string_view message, Callback onClose = {});

}  // namespace network_fail_tips
}  // namespace dz
