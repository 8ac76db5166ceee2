/*
 * Carries the host's events to listeners inside the app, and builds dialogs and connections on
 * them as waits for an answer. Events pass through the one signal host().onEvent, where listen
 * picks them by name; track also keeps the ticket in listeners_ so that it can be cleared by name,
 * and watch ends a listener once it has heard enough. An exchange keeps a fixed order: emit a
 * cancel to end the earlier wait, register the new one, then send the request. Cancels are
 * ordinary events on the same signal, so other listeners of that name hear them too.
 */
#include "shell/host/kestro_view_event_manager.h"

#include "config/app_config.h"
#include "config/connect_text.h"
#include "engine/engine.h"
#include "foundation/storage/file_util.h"
#include "shell/host/host_protocol.h"

namespace dz {
namespace {

using namespace host_protocol;
using namespace host_requests;

// The directory names that the host may use in a question. One that is not in this table gets no
// answer.
constexpr std::pair<std::string_view, Directory> DIRECTORY_NAMES[] = {{"documents", Directory::Documents},
                                                                      {"resources", Directory::Resource},
                                                                      {"temporary", Directory::Temporary},
                                                                      {"caches", Directory::Caches}};

void call(const Callback& callback) {
    if (callback) callback();
}

// The result is a set listener even when the callback is empty, so it can be called without a
// check.
HostListener ignoringEvent(Callback callback) {
    return [callback = std::move(callback)](const HostEvent&) { call(callback); };
}

Ticket listen(const Owner& owner, std::string name, HostListener listener) {
    return host().onEvent.connect(owner,
                                  [name = std::move(name), listener = std::move(listener)](const HostEvent& event) {
                                      // The signal is shared by all event names, so each listener
                                      // is called for every event and drops the others here.
                                      if (event.name == name) listener(event);
                                  });
}

HostAnswer answerQuestion(const HostEvent& event) {
    if (event.name != "PATH_FOR_FILE") return std::nullopt;
    for (const auto& [name, directory] : DIRECTORY_NAMES) {
        if (event.field("dir") != name) continue;
        // An empty path counts as not found: the loop runs on, matches no other name, and the
        // question stays unanswered.
        if (const auto path = file_util::pathForFile(event.field("file"), directory); !path.empty())
            return path.string();
    }
    return std::nullopt;
}

// The excluded types are the keys of a table, each with the value true, not the items of an array.
Json defaultDeviceListOptions() {
    Json types = Json::object({{CONSTANT::SMART_TV, true}});
    for (const std::string_view type : defaultMonitorExcludeType) types.set(type, true);
    return Json::object({{"excludeTypeList", types}, {"excludeNameList", Json::object()}});
}

/// Whether the app on a connected device answers. One that is in the background is brought forward.
bool wakeRemoteApp(const std::string& deviceId) {
    // No answer means that the connection is of no use, so it is dropped at once and the caller
    // sees a failure.
    if (!getRemoteAbilityInfo(deviceId).isSet()) {
        hardDisconnectRemoteDevice(deviceId);
        return false;
    }
    // The same command asks a second question here, told apart only by its data. Any set answer
    // leads to the start request, whose own result does not change the outcome.
    if (sendData(deviceId, COMMAND::SYNC::REMOTE_GET_ABILITY_INFO, "is_ability_background").isSet()) {
        startAbility(deviceId);
    }
    return true;
}

}  // namespace

KestroViewEventManager::KestroViewEventManager() {
    // A single slot, not a signal: assigning it replaces whatever answered questions before.
    host().onQuestion = answerQuestion;
    // Uses listen and not track, so that clearing the listeners does not cut the app off from
    // suspend and resume.
    listen(*this, "SYSTEM_STATE", [this](const HostEvent& event) {
        // A callback may replace the two.
        const SystemStateCallbacks callbacks = systemState_;
        if (event.field("type") == "applicationSuspend") call(callbacks.onSystemSuspend);
        if (event.field("type") == "applicationResume") call(callbacks.onSystemResume);
    });
}

Ticket KestroViewEventManager::track(const Owner& owner, const std::string& name, HostListener listener) {
    std::vector<Ticket>& tracked = listeners_[name];
    // Tickets that ended by themselves or with their owner are removed here, or the list would
    // grow with each finished exchange.
    std::erase_if(tracked, [](const Ticket& ticket) { return !ticket.isActive(); });
    return tracked.emplace_back(listen(owner, name, std::move(listener)));
}

Ticket KestroViewEventManager::watch(const Owner& owner, const std::string& name, HostWatcher watcher) {
    struct Watch {
        Ticket ticket;
        bool isBusy = false;
    };
    // The listener needs its own ticket to end itself, but the ticket exists only after
    // registration. Both therefore share this state, and the ticket is filled in afterwards.
    const auto state = std::make_shared<Watch>();
    // A watcher that starts the next exchange sends a cancel, which is not meant for itself.
    return state->ticket = track(owner, name, [state, watcher = std::move(watcher)](const HostEvent& event) {
               // If a dialog's click callback opens another dialog, the cancel sent for the new
               // one arrives while this watcher is still running. It is ignored here, and the
               // watcher then ends through its own result. Other events that arrive during the run
               // are missed as well.
               if (std::exchange(state->isBusy, true)) return;
               if (watcher(event)) state->ticket.cancel();
               state->isBusy = false;
           });
}

Ticket KestroViewEventManager::addRecieveDataEventListener(const Owner& owner, HostListener listener) {
    return track(owner, EVENT::RECEIVE_DATA, std::move(listener));
}

Ticket KestroViewEventManager::addSyncSceneEventListener(const Owner& owner, HostListener listener) {
    return track(owner, EVENT::SYNC_SCENE, std::move(listener));
}

Ticket KestroViewEventManager::addConnectStateEventListener(const Owner& owner, HostListener listener) {
    return track(owner, EVENT::CONNECT_STATE, std::move(listener));
}

Ticket KestroViewEventManager::addCommonEventListener(const Owner& owner, HostListener listener) {
    return track(owner, EVENT::COMMON, std::move(listener));
}

Ticket KestroViewEventManager::addEventListenerOnce(const Owner& owner, const std::string& name,
                                                    HostListener listener) {
    const bool isKnown = name == EVENT::RECEIVE_DATA || name == EVENT::CONNECT_STATE || name == EVENT::SYNC_SCENE ||
                         name == EVENT::COMMON;
    // An unknown name registers nothing, and the caller gets an empty ticket.
    if (!isKnown) return {};
    return watch(owner, name, [listener = std::move(listener)](const HostEvent& event) {
        listener(event);
        return true;
    });
}

Ticket KestroViewEventManager::addCommonEventListenerOnce(const Owner& owner, const std::string& data,
                                                          HostWatcher watcher) {
    // Sent before the new watcher is registered, which would otherwise be ended by its own cancel.
    dispatchUniqueCancelEvent(EVENT::COMMON, data);
    return watch(owner, EVENT::COMMON, [data, watcher = std::move(watcher)](const HostEvent& event) {
        // The watcher is asked first, so it also hears the event that ends it, including a cancel
        // from a later call with the same data.
        return watcher(event) || event.field("data") == data;
    });
}

void KestroViewEventManager::clearEventListener(const std::string& name) {
    // The list is taken out of the map before its tickets are cancelled. Waits for dialogs and
    // connections are in it too, and they end without any of their callbacks being run.
    for (const Ticket& ticket : std::exchange(listeners_[name], {})) ticket.cancel();
}

void KestroViewEventManager::clearAllEventListener() {
    // Clearing leaves the key in the map with an empty list, so the loop can go on while the lists
    // are emptied.
    for (const auto& [name, tracked] : listeners_) clearEventListener(name);
}

Ticket KestroViewEventManager::addGlobalConnectStateEventListener(const Owner& owner, HostListener listener) {
    return listen(owner, EVENT::CONNECT_STATE, std::move(listener));
}

Ticket KestroViewEventManager::addGlobalSyncSceneEventListener(const Owner& owner, HostListener listener) {
    return listen(owner, EVENT::SYNC_SCENE, std::move(listener));
}

Ticket KestroViewEventManager::addGlobalCommonEventListener(const Owner& owner, HostListener listener) {
    return listen(owner, EVENT::COMMON, std::move(listener));
}

void KestroViewEventManager::dispatchCommonDialogCancelEvent() {
    dispatchUniqueCancelEvent(EVENT::COMMON, CONSTANT::COMMON_DIALOG_CANCEL);
}

void KestroViewEventManager::dispatchCommonConnectCancelEvent() {
    // Uses the field "state", where connection watchers look for real states, and not "data" as
    // the other cancels do.
    host().onEvent.emit({EVENT::CONNECT_STATE, {{"state", CONSTANT::COMMON_CONNECT_CANCEL}}});
}

void KestroViewEventManager::dispatchUniqueCancelEvent(const std::string& name, const std::string& data) {
    host().onEvent.emit({name, {{"data", data}}});
}

void KestroViewEventManager::awaitAnswer(const Owner& owner, std::map<std::string, HostListener> answers) {
    // A dialog that is still waiting hears this as its cancel, so its onCancel runs before the new
    // wait begins.
    dispatchCommonDialogCancelEvent();
    watch(owner, EVENT::COMMON, [answers = std::move(answers)](const HostEvent& event) {
        const auto answer = answers.find(event.field("data"));
        // Data that is not among the answers leaves the wait in place. An answer with an empty
        // listener, as for a cancelled device list, still ends it.
        if (answer == answers.end()) return false;
        if (answer->second) answer->second(event);
        return true;
    });
}

Json KestroViewEventManager::showCommonDialog(const Owner& owner, CommonDialog dialog) {
    std::map<std::string, HostListener> answers{{CONSTANT::COMMON_DIALOG_CANCEL, ignoringEvent(dialog.onCancel)}};
    // With left and right given, the size is 2 and those two clicks are awaited. The default table
    // has only a middle button, so its size is 1.
    if (dialog.params.buttons.size() > 1) {
        answers[CONSTANT::COMMON_DIALOG_BUTTON_CLICK_LEFT] = ignoringEvent(dialog.onLeftClick);
        answers[CONSTANT::COMMON_DIALOG_BUTTON_CLICK_RIGHT] = ignoringEvent(dialog.onRightClick);
    } else {
        answers[CONSTANT::COMMON_DIALOG_BUTTON_CLICK_MIDDLE] = ignoringEvent(dialog.onMiddleClick);
    }
    // The wait is set up before the host is asked, so that an answer given during the request is
    // not missed.
    awaitAnswer(owner, std::move(answers));
    return showDialog(CONSTANT::DIALOG_COMMON, dialog.params);
}

Json KestroViewEventManager::showAskDialog(const Owner& owner, std::string title, std::string content,
                                           const std::string& leftText, const std::string& rightText, Callback onRight,
                                           Callback onLeft, Callback onCancel) {
    return showCommonDialog(owner,
                            {.params = {.title = std::move(title),
                                        .content = std::move(content),
                                        .buttons = Json::object({{"left", leftText}, {"right", rightText}}),
                                        .options = Json::object({{"cancelOutside", false}, {"cancelable", false}})},
                             .onLeftClick = std::move(onLeft),
                             .onRightClick = std::move(onRight),
                             .onCancel = std::move(onCancel)});
}

Json KestroViewEventManager::showSelectDeviceDialog(const Owner& owner, SelectDeviceDialog dialog) {
    awaitAnswer(owner,
                {{CONSTANT::COMMON_DEVICE_SELECTED, dialog.onSelect}, {CONSTANT::COMMON_DIALOG_CANCEL, nullptr}});
    // Only null brings in the defaults. An empty table is passed on as it is and excludes nothing
    // by itself.
    const Json options = dialog.options.isNull() ? defaultDeviceListOptions() : dialog.options;
    return showDialog(CONSTANT::DIALOG_DEVICE_LIST, DialogParams{.title = dialog.title, .options = options});
}

Json KestroViewEventManager::connectRemoteDeviceWithCallback(const Owner& owner, const std::string& deviceId,
                                                             HostWatcher onState) {
    dispatchCommonConnectCancelEvent();
    watch(owner, EVENT::CONNECT_STATE, [onState = std::move(onState)](const HostEvent& event) {
        // onState is called without a check, so it must be set. It sees the cancel too, before the
        // wait ends.
        return onState(event) || event.field("state") == CONSTANT::COMMON_CONNECT_CANCEL;
    });
    return connectRemoteDevice(deviceId);
}

Json KestroViewEventManager::connectOrContinueRemote(const Owner& owner, const std::string& deviceId,
                                                     Callback onSuccess, Callback onFail, HostListener onOther) {
    // The captures are copies, because the state is reported after this call may have returned.
    return connectRemoteDeviceWithCallback(owner, deviceId, [=](const HostEvent& event) {
        const std::string state = event.field("state");
        if (state == CONNECT_STATE::CONNECTED) {
            call(wakeRemoteApp(deviceId) ? onSuccess : onFail);
        } else if (state == CONNECT_STATE::DISCONNECTED || onFail) {
            call(onFail);
        } else if (onOther) {
            onOther(event);
        }
        return true;
    });
}

Json KestroViewEventManager::sendCommonEventToRemote(const Owner& owner, const std::string& deviceId, Json data,
                                                     bool isAsync, Callback onSent) {
    return connectRemoteDeviceWithCallback(owner, deviceId, [=](const HostEvent& event) {
        // Other states keep the wait alive, so a later CONNECTED still sends the data. A cancel
        // ends it in the calling method.
        if (event.field("state") != CONNECT_STATE::CONNECTED) return false;
        sendData(deviceId, COMMAND::ASYNC::COMMON, data, isAsync);
        call(onSent);
        return true;
    });
}

void KestroViewEventManager::defaultConnectFailedCallback(const HostEvent& event) {
    // Set for every state, before the check, so that connecting is allowed again whatever was
    // reported.
    appConfig().canConnect = true;
    if (event.field("state") != CONNECT_STATE::FAILED) return;
    // Ends dialogs that are still waiting for an answer, without running their onCancel.
    clearEventListener(EVENT::COMMON);
    showToast(std::string(connect_text::get("common", "toast_connect_failed")));
}

KestroViewEventManager& hostBridge() {
    return engine().service<KestroViewEventManager>();
}

}  // namespace dz
