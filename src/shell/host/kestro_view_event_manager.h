#pragma once

#include "engine/platform/host.h"
#include "shell/host/host_requests.h"

namespace dz {

using HostListener = std::function<void(const HostEvent&)>;
/// Answers true when it has heard enough.
using HostWatcher = std::function<bool(const HostEvent&)>;

struct SystemStateCallbacks {
    Callback onSystemSuspend, onSystemResume;
};

struct CommonDialog {
    host_requests::DialogParams params;
    Callback onLeftClick, onRightClick, onMiddleClick, onCancel;
};

struct SelectDeviceDialog {
    std::string title;
    HostListener onSelect;
    /// When null, everything but phones and tablets is left out of the list.
    Json options;
};

/// The app's side of the bridge to the HarmonyOS host: its events, and the exchanges that wait for one. An app-wide
/// service. Single requests are in host_requests.h, and all names in host_protocol.h.
///
/// A listener ends with its owner or its ticket; one that is kept in a Subscription is never registered twice.
class KestroViewEventManager : public Owner {
public:
    KestroViewEventManager();

    /// Replaces both callbacks.
    void setSystemStateEventListener(SystemStateCallbacks callbacks = {}) { systemState_ = std::move(callbacks); }

    // Listeners that the two clear operations end.
    Ticket addRecieveDataEventListener(const Owner& owner, HostListener listener);
    Ticket addSyncSceneEventListener(const Owner& owner, HostListener listener);
    Ticket addConnectStateEventListener(const Owner& owner, HostListener listener);
    Ticket addCommonEventListener(const Owner& owner, HostListener listener);
    /// For the first event of one of the four names of `EVENT`.
    Ticket addEventListenerOnce(const Owner& owner, const std::string& name, HostListener listener);
    /// Hears COMMON events until it has had enough or one carries `data`. Ends an earlier one for the same data.
    Ticket addCommonEventListenerOnce(const Owner& owner, const std::string& data, HostWatcher watcher);
    void clearEventListener(const std::string& name);
    void clearAllEventListener();

    // Listeners that they leave in place.
    static Ticket addGlobalConnectStateEventListener(const Owner& owner, HostListener listener);
    static Ticket addGlobalSyncSceneEventListener(const Owner& owner, HostListener listener);
    static Ticket addGlobalCommonEventListener(const Owner& owner, HostListener listener);

    // These go to the app's own listeners, and end whatever is waiting.
    static void dispatchCommonDialogCancelEvent();
    static void dispatchCommonConnectCancelEvent();
    static void dispatchUniqueCancelEvent(const std::string& name, const std::string& data);

    // Dialogs. Each cancels the one that is still waiting.
    Json showCommonDialog(const Owner& owner, CommonDialog dialog);
    Json showAskDialog(const Owner& owner, std::string title, std::string content, const std::string& leftText,
                       const std::string& rightText, Callback onRight, Callback onLeft, Callback onCancel = {});
    Json showSelectDeviceDialog(const Owner& owner, SelectDeviceDialog dialog);

    // Connections. Each cancels the one that is still waiting.
    Json connectRemoteDeviceWithCallback(const Owner& owner, const std::string& deviceId, HostWatcher onState);
    /// Decided by the first state that is reported. `onOther` hears of an unexpected one when there is no `onFail`.
    Json connectOrContinueRemote(const Owner& owner, const std::string& deviceId, Callback onSuccess, Callback onFail,
                                 HostListener onOther = {});
    Json sendCommonEventToRemote(const Owner& owner, const std::string& deviceId, Json data, bool isAsync = true,
                                 Callback onSent = {});
    void defaultConnectFailedCallback(const HostEvent& event);

private:
    Ticket track(const Owner& owner, const std::string& name, HostListener listener);
    Ticket watch(const Owner& owner, const std::string& name, HostWatcher watcher);
    /// Runs the listener for the first COMMON event whose data is one of `answers`.
    void awaitAnswer(const Owner& owner, std::map<std::string, HostListener> answers);

    SystemStateCallbacks systemState_;
    std::map<std::string, std::vector<Ticket>> listeners_;
};

KestroViewEventManager& hostBridge();

}  // namespace dz
