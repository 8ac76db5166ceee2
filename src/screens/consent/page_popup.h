#pragma once

#include "foundation/time/transition_manager.h"
#include "ui/popups/popup_group.h"

namespace dz {

class WebView;

/// What the consent popup and the policy pages share: a white panel over the dimmed screen, and a web view on it that
/// starts hidden. It belongs to no scene, since it is needed before the first.
class PagePopup : public PopupGroup {
protected:
    static Vec2 panelSize();

    /// `margins` is what the web view leaves free of the panel's width and height. It shows once the popup is open.
    explicit PagePopup(Vec2 margins);

    /// Runs when the web view has been shown.
    virtual void onOpen() = 0;

    TransitionManager transMgr_;
    Handle<Group> selectGroup_;
    Handle<WebView> webview_;
};

}  // namespace dz
