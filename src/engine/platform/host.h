#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/signal.h"

namespace dz {

/// A message between the app and its host. Numbers, flags and tables travel as their JSON text.
struct HostEvent {
    /// Empty when there is no such field.
    std::string field(std::string_view key) const;

    std::string name;
    std::map<std::string, std::string, std::less<>> fields;
};

/// Absent when nobody has dealt with the message.
using HostAnswer = std::optional<std::string>;
using HostHandler = std::function<HostAnswer(const HostEvent&)>;

/// The system and the native program that the app runs inside: the one way to the browser, store pages and share
/// sheets. A service of the engine. Without a window nobody is there, and nothing opens.
struct Host {
    /// The request to open the field "url" outside the app.
    static constexpr const char* OPEN_URL = "openURL";

    HostAnswer request(const HostEvent& event) const { return onRequest ? onRequest(event) : std::nullopt; }
    /// For the host, when it needs an answer from the app.
    HostAnswer ask(const HostEvent& event) const { return onQuestion ? onQuestion(event) : std::nullopt; }

    /// What the host tells the app. Tests stand in for it by emitting.
    Signal<const HostEvent&> onEvent;
    /// Set by the host.
    HostHandler onRequest;
    /// Set by the app.
    HostHandler onQuestion;
};

Host& host();

}  // namespace dz
