/*
 * Turns function calls into request events for the host, and its answers into Json. The calls that
 * talk to the host all end in send, some through sendBytes, sendData or one another, and its
 * return value carries the answer back. No state is kept between calls. createConnectKey and
 * packSceneData stand apart: they only build strings and ask the host nothing.
 */
#include "shell/host/host_requests.h"

#include "config/platform.h"
#include "engine/platform/host.h"
#include "shell/host/host_protocol.h"

namespace dz::host_requests {
namespace {

using namespace host_protocol;
using Field = std::pair<const char*, Json>;

constexpr const char* BYTES = "_bytesData";

// An absent text becomes null, which send drops, while an empty text still travels as a field.
Json orNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

/// Null fields are left out.
Json send(const char* type, std::initializer_list<Field> fields = {}) {
    HostEvent event{REQUEST, {{"type", type}}};
    for (const auto& [key, value] : fields) {
        // Text goes as it is, without JSON quotes. Other values go as their dump, so the number 3
        // is sent as the text 3.
        if (!value.isNull()) event.fields[key] = value.isText() ? value.text() : value.dump();
    }
    const HostAnswer answer = host().request(event);
    // An answer that parses as JSON becomes that value; one that does not is kept as text, so
    // nothing the host said is lost.
    return answer ? parseJson(*answer).value_or(Json(*answer)) : Json();
}

Json sendBytes(const std::string& deviceId, int command, const Json& data, const Json& bytes) {
    return send(TYPE::SEND_DATA, {{"deviceId", deviceId}, {"command", command}, {"data", data}, {BYTES, bytes}});
}

}  // namespace

Json openMarket() {
    return send(TYPE::OPEN_MARKET);
}

Json terminate() {
    return send(TYPE::TERMINATE_ABILITY);
}

Json test() {
    return send(TYPE::TEST);
}

Json requestDataSyncPermission() {
    return send(TYPE::REQUEST_PERMISSION);
}

Json getContinueData() {
    return send(TYPE::GET_CONTINUE_DATA);
}

Json setSavedData(const Json& data, bool asBytes) {
    return send(TYPE::SET_SAVED_DATA, {{asBytes ? BYTES : "data", data}});
}

Json showDialog(const std::string& dialogName, const std::optional<DialogParams>& params) {
    // Must come first, or it would close the dialog that is asked for next.
    closeDialog(CONSTANT::DIALOG_ALL);
    if (!params) return send(TYPE::SHOW_DIALOG, {{"dialogName", dialogName}, {"hasParams", false}});
    return send(TYPE::SHOW_DIALOG, {{"dialogName", dialogName},
                                    {"hasParams", true},
                                    {"title", params->title},
                                    {"content", params->content},
                                    {"buttons", params->buttons},
                                    {"options", params->options}});
}

Json closeDialog(const std::string& dialogName) {
    return send(TYPE::CLOSE_DIALOG, {{"dialogName", dialogName}});
}

Json showToast(const std::string& text, int duration) {
    return send(TYPE::SHOW_TOAST, {{"text", text}, {"duration", duration}});
}

Json speech(const std::string& text) {
    return send(TYPE::TEXT_TO_SPEECH, {{"text", text}});
}

Json getRemoteDevices() {
    const Json devices = send(TYPE::GET_REMOTE_DEVICES);
    // On a simulator the request still goes out, but its answer is replaced by a list of one
    // made-up device.
    return pf().isSimulator() ? Json::array({Json::object({{"name", "test"}, {"id", "none"}})}) : devices;
}

Json getLocalDeviceId() {
    return send(TYPE::GET_LOCAL_DEVICE_INFO);
}

Json connectRemoteDevice(const std::string& deviceId) {
    return send(TYPE::CONNECT_REMOTE_DEVICE, {{"deviceId", deviceId}});
}

Json continueAbility(const std::string& deviceId) {
    return send(TYPE::CONTINUE_ABILITY, {{"deviceId", deviceId}});
}

Json startAbility(const std::string& deviceId, const std::optional<std::string>& bytes) {
    return send(TYPE::START_ABILITY, {{"deviceId", deviceId}, {BYTES, orNull(bytes)}});
}

Json stopRemoteServiceAbility(const std::string& deviceId) {
    return send(TYPE::STOP_ABILITY, {{"deviceId", deviceId}});
}

Json hardDisconnectRemoteDevice(const std::string& deviceId) {
    return send(TYPE::DISCONNECT_REMOTE_DEVICE, {{"deviceId", deviceId}});
}

Json softDisconnectRemoteDevice(const std::string& deviceId) {
    return send(TYPE::SOFT_DISCONNECT_REMOTE_DEVICE, {{"deviceId", deviceId}});
}

Json disconnectRemoteDevice(const std::string& deviceId) {
    if (deviceId.empty()) return {};
    // The answer is dropped: the hard disconnect follows even if this one failed, and only its
    // result reaches the caller.
    softDisconnectRemoteDevice(deviceId);
    return hardDisconnectRemoteDevice(deviceId);
}

Json remoteGotoScene(const std::string& deviceId, const Json& sceneData, const std::optional<std::string>& bytes) {
    // What counts is whether bytes were given, not how many: an empty string also picks the
    // asynchronous command.
    const int command = bytes ? COMMAND::ASYNC::REMOTE_GOTO_SCENE_ASYNC : COMMAND::SYNC::REMOTE_GOTO_SCENE;
    return sendBytes(deviceId, command, sceneData, orNull(bytes));
}

Json sendData(const std::string& deviceId, int command, const Json& data, bool isAsync) {
    return send(TYPE::SEND_DATA, {{"deviceId", deviceId}, {"command", command}, {"data", data}, {"isAsync", isAsync}});
}

Json sendRemoteBytesDataSync(const std::string& deviceId, const Json& data, const std::string& bytes) {
    return sendBytes(deviceId, COMMAND::SYNC::SEND_REMOTE_BYTES_DATA_SYNC, data, bytes);
}

Json sendRemoteBytesDataAsync(const std::string& deviceId, const Json& data, const std::string& bytes) {
    return sendBytes(deviceId, COMMAND::SYNC::SEND_REMOTE_BYTES_DATA_ASYNC, data, bytes);
}

Json getRemoteAbilityInfo(const std::string& deviceId) {
    return sendData(deviceId, COMMAND::SYNC::REMOTE_GET_ABILITY_INFO, "test_connect");
}

Json sendTouchEventToRemote(const std::string& deviceId, const Json& data) {
    return sendData(deviceId, COMMAND::ASYNC::TOUCH_EVENT, data);
}

std::string createConnectKey(const std::string& first, const std::optional<std::string>& second) {
    // An empty second text still adds the comma, so its key differs from that of the first text
    // alone.
    return second ? first + "," + *second : first;
}

std::optional<std::string> packSceneData(const Json& sceneData, const std::optional<std::string>& bytes) {
    const std::string text = sceneData.dump();
    // This form has no length limit. A reader can tell the two apart by the first byte, since JSON
    // text cannot begin with 255.
    if (!bytes) return text;
    // Counted in bytes, not characters: 65535 still fits, 65536 does not.
    if (text.size() > 0xffff) return std::nullopt;
    // Each cast keeps the low eight bits. A text of 300 bytes gives the header 255, 1, 44, as 1 *
    // 256 + 44 = 300.
    return std::string{'\xff', static_cast<char>(text.size() >> 8), static_cast<char>(text.size())} + text + *bytes;
}

}  // namespace dz::host_requests
