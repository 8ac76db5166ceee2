#pragma once

#include "foundation/time/transition_manager.h"
#include "ui/popups/popup_group.h"

namespace dz {

/// An advertisement's page inside the app, under a title bar with a back button, which removes it. It lies on the
/// stage, and loads when `popup` has ended.
class Webview : public PopupGroup {
public:
    Webview(const std::string& title, std::string url, double ratio);

private:
    TransitionManager transMgr_;
};

}  // namespace dz
