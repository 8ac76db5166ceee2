#pragma once

#include <optional>
#include <string>

#include "foundation/json/json.h"

/// What the app can ask of the HarmonyOS host. Each answers at once with what the host has said, or with null where
/// there is no host; an answer that is not `isSet` is a failure. Data that is a table travels as its JSON text.
namespace dz::host_requests {

struct DialogParams {
    std::string title;
    std::string content;
    /// Labels by place: "left", "middle", "right".
    Json buttons = Json::object({{"middle", "default"}});
    Json options = Json::object();
};

// The host itself.
Json openMarket();
Json terminate();
Json test();
Json requestDataSyncPermission();
Json getContinueData();
Json setSavedData(const Json& data, bool asBytes = false);
/// Closes any other dialog first.
Json showDialog(const std::string& dialogName, const std::optional<DialogParams>& params = {});
Json closeDialog(const std::string& dialogName);
Json showToast(const std::string& text, int duration = 0);
Json speech(const std::string& text);

// The user's other devices.
Json getRemoteDevices();
Json getLocalDeviceId();
Json connectRemoteDevice(const std::string& deviceId);
Json continueAbility(const std::string& deviceId);
Json startAbility(const std::string& deviceId, const std::optional<std::string>& bytes = {});
Json stopRemoteServiceAbility(const std::string& deviceId);
Json hardDisconnectRemoteDevice(const std::string& deviceId);
Json softDisconnectRemoteDevice(const std::string& deviceId);
/// Softly and then hard. Does nothing for an empty id.
Json disconnectRemoteDevice(const std::string& deviceId);
Json remoteGotoScene(const std::string& deviceId, const Json& sceneData, const std::optional<std::string>& bytes = {});
Json sendData(const std::string& deviceId, int command, const Json& data, bool isAsync = false);
Json sendRemoteBytesDataSync(const std::string& deviceId, const Json& data, const std::string& bytes);
Json sendRemoteBytesDataAsync(const std::string& deviceId, const Json& data, const std::string& bytes);
Json getRemoteAbilityInfo(const std::string& deviceId);
Json sendTouchEventToRemote(const std::string& deviceId, const Json& data);

std::string createConnectKey(const std::string& first, const std::optional<std::string>& second = {});
/// The JSON text alone; with bytes: 255, the text's length in two bytes (high first), the text, the bytes.
/// Absent when that length does not fit.
std::optional<std::string> packSceneData(const Json& sceneData, const std::optional<std::string>& bytes = {});

}  // namespace dz::host_requests
