/*
 * Holds constants alone; nothing here runs. A request goes out under one name and says in "type"
 * what it wants, and SEND_DATA adds a number in "command". Answers and news come back as named
 * events, whose "state" or "data" field takes one of the texts below. The host has to use the same
 * values, so a constant may be renamed freely here, but changing its value breaks the agreement
 * unless the host changes too.
 */
#pragma once

#include <string_view>

/// The words that the app and the HarmonyOS host have agreed on.
namespace dz::host_protocol {

/// The name of every request. Its field "type" is one of `TYPE`.
inline constexpr const char* REQUEST = "kestroView";

namespace TYPE {
// These are plain C strings: == between two of them compares addresses. Compare through
// std::string or std::string_view to compare the text.
inline constexpr const char* GET_REMOTE_DEVICES = "GET_REMOTE_DEVICES";
inline constexpr const char* GET_LOCAL_DEVICE_INFO = "GET_LOCAL_DEVICE_INFO";
inline constexpr const char* CONNECT_REMOTE_DEVICE = "CONNECT_REMOTE_DEVICE";
inline constexpr const char* TERMINATE_ABILITY = "TERMINATE_ABILITY";
inline constexpr const char* CONTINUE_ABILITY = "CONTINUE_ABILITY";
inline constexpr const char* START_ABILITY = "START_ABILITY";
inline constexpr const char* STOP_ABILITY = "STOP_ABILITY";
inline constexpr const char* GET_CONTINUE_DATA = "GET_CONTINUE_DATA";
inline constexpr const char* SET_SAVED_DATA = "SET_SAVED_DATA";
inline constexpr const char* SHOW_ASK_DIALOG = "SHOW_ASK_DIALOG";
inline constexpr const char* TEXT_TO_SPEECH = "TEXT_TO_SPEECH";
inline constexpr const char* STOP_SPEECH = "STOP_SPEECH";
inline constexpr const char* OPEN_MARKET = "OPEN_MARKET";
inline constexpr const char* DISCONNECT_REMOTE_DEVICE = "DISCONNECT_REMOTE_DEVICE";
inline constexpr const char* SOFT_DISCONNECT_REMOTE_DEVICE = "SOFT_DISCONNECT_REMOTE_DEVICE";
inline constexpr const char* SHOW_DIALOG = "SHOW_DIALOG";
inline constexpr const char* SHOW_TOAST = "SHOW_TOAST";
inline constexpr const char* CLOSE_DIALOG = "CLOSE_DIALOG";
inline constexpr const char* SEND_DATA = "SEND_DATA";
inline constexpr const char* TEST = "TEST";
inline constexpr const char* REQUEST_PERMISSION = "REQUEST_PERMISSION";
}  // namespace TYPE

/// The field "command" of SEND_DATA requests.
namespace COMMAND::ASYNC {
// The number 1 is also COMMAND::RETURN::OK, so a bare number does not tell its meaning; go by the
// namespace it belongs to.
inline constexpr int TOUCH_EVENT = 1;
inline constexpr int COMMON = 9999;
// One above COMMAND::SYNC::REMOTE_GOTO_SCENE, 8000. Both are ints, so the compiler does not notice
// if they are mixed up.
inline constexpr int REMOTE_GOTO_SCENE_ASYNC = 8001;
}  // namespace COMMAND::ASYNC

namespace COMMAND::SYNC {
inline constexpr int REMOTE_GOTO_SCENE = 8000;
inline constexpr int REMOTE_GET_ABILITY_INFO = 8100;
inline constexpr int SEND_REMOTE_BYTES_DATA_SYNC = 8200;
// Belongs to COMMAND::SYNC in spite of its ending, and is not found under COMMAND::ASYNC.
inline constexpr int SEND_REMOTE_BYTES_DATA_ASYNC = 8201;
}  // namespace COMMAND::SYNC

namespace COMMAND::RETURN {
// Neither result is 0, so a bare truth test takes a failure for a success. Compare with OK or
// FAILED.
inline constexpr int OK = 1;
inline constexpr int FAILED = -1;
}  // namespace COMMAND::RETURN

/// The names of the host's events that may be listened to.
namespace EVENT {
inline constexpr const char* RECEIVE_DATA = "RECEIVE_DATA";
// The name of the event; the namespace CONNECT_STATE below holds the values that come in its
// "state" field.
inline constexpr const char* CONNECT_STATE = "CONNECT_STATE";
inline constexpr const char* SYNC_SCENE = "SYNC_SCENE";
// A text, unlike COMMAND::ASYNC::COMMON, which is the number 9999.
inline constexpr const char* COMMON = "COMMON";
}  // namespace EVENT

/// The field "state" of CONNECT_STATE events.
namespace CONNECT_STATE {
// Here the texts differ from the constants' names: CONNECTED, for one, is "STATE_CONNECT_DONE".
// The text cannot be worked out from the name, nor the other way round.
inline constexpr const char* ON_CONNECT = "STATE_ON_CONNECT";
inline constexpr const char* ON_DISCONNECT = "STATE_ON_DISCONNECT";
inline constexpr const char* SHOW_ACCEPT_DIALOG = "STATE_SHOW_ACCEPT_DIALOG";
inline constexpr const char* ANSWER_YES = "STATE_REMOTE_ANSWER_YES";
inline constexpr const char* ANSWER_NO = "STATE_REMOTE_ANSWER_NO";
inline constexpr const char* CONNECTED = "STATE_CONNECT_DONE";
// A text for the connection's state, not to be confused with the number COMMAND::RETURN::FAILED.
inline constexpr const char* FAILED = "STATE_CONNECT_FAILED";
inline constexpr const char* DISCONNECTED = "STATE_DISCONNECT_DONE";
}  // namespace CONNECT_STATE

/// Dialog names, the answers in the field "data" of COMMON events, and device types.
namespace CONSTANT {
inline constexpr const char* DIALOG_DEVICE_LIST = "DIALOG_DEVICE_LIST";
inline constexpr const char* DIALOG_ACCEPT = "DIALOG_ACCEPT";
inline constexpr const char* DIALOG_CONNECTING = "DIALOG_CONNECTING";
inline constexpr const char* DIALOG_CONNECT_FAILED = "DIALOG_CONNECT_FAILED";
inline constexpr const char* DIALOG_COMMON = "DIALOG_COMMON";
inline constexpr const char* DIALOG_ALL = "DIALOG_ALL";
inline constexpr const char* COMMON_DEVICE_SELECTED = "COMMON_DEVICE_SELECTED";
inline constexpr const char* COMMON_DIALOG_ANSWER_YES = "COMMON_DIALOG_ANSWER_YES";
inline constexpr const char* COMMON_DIALOG_ANSWER_NO = "COMMON_DIALOG_ANSWER_NO";
inline constexpr const char* COMMON_DIALOG_ANSWER_CANCEL = "COMMON_DIALOG_ANSWER_CANCEL";
inline constexpr const char* COMMON_DIALOG_BUTTON_CLICK_LEFT = "COMMON_DIALOG_BUTTON_CLICK_LEFT";
inline constexpr const char* COMMON_DIALOG_BUTTON_CLICK_MIDDLE = "COMMON_DIALOG_BUTTON_CLICK_MIDDLE";
inline constexpr const char* COMMON_DIALOG_BUTTON_CLICK_RIGHT = "COMMON_DIALOG_BUTTON_CLICK_RIGHT";
// Four texts for cancelling differ by a word or two: this one, COMMON_DIALOG_ANSWER_CANCEL,
// COMMON_CONNECT_CANCEL and COMMON_CANCEL. Code that handles one of them does not match the
// others.
inline constexpr const char* COMMON_DIALOG_CANCEL = "COMMON_DIALOG_CANCEL";
inline constexpr const char* COMMON_CONNECT_CANCEL = "COMMON_CONNECT_CANCEL";
inline constexpr const char* COMMON_CANCEL = "COMMON_CANCEL";
// From here on device types. The monitor list below names what is excluded, so a phone, a pad and
// a TV pass, and so does a type added later unless it is put on that list. The list holds
// string_views, so comparing with its entries compares text.
inline constexpr const char* UNKNOWN_TYPE = "UNKNOWN_TYPE";
inline constexpr const char* LAPTOP = "LAPTOP";
inline constexpr const char* SMART_PHONE = "SMART_PHONE";
inline constexpr const char* SMART_PAD = "SMART_PAD";
inline constexpr const char* SMART_WATCH = "SMART_WATCH";
inline constexpr const char* SMART_CAR = "SMART_CAR";
inline constexpr const char* SMART_TV = "SMART_TV";
}  // namespace CONSTANT

/// The host's entry points.
namespace ABILITY {
// Mixed case, unlike the other texts here, and a comparison of text tells the cases apart.
inline constexpr const char* MAIN = "MainAbility";
inline constexpr const char* TV = "TvAbility";
}  // namespace ABILITY

/// The kinds of device that cannot serve as a monitor.
inline constexpr std::string_view defaultMonitorExcludeType[] = {CONSTANT::LAPTOP, CONSTANT::SMART_WATCH,
                                                                 CONSTANT::SMART_CAR, CONSTANT::UNKNOWN_TYPE};

}  // namespace dz::host_protocol
