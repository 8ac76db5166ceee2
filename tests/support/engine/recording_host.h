#pragma once

#include <vector>

#include "engine/platform/host.h"

namespace dz {

/// A host that notes every request and agrees to it. Make it with `engine().service<RecordingHost>()`.
struct RecordingHost {
    RecordingHost() {
        host().onRequest = [this](const HostEvent& event) {
            requests.push_back(event);
            return answer ? answer(event) : "true";
        };
    }

    /// The requests since the last call, each as its name and its fields' values in the order of their keys.
    std::vector<std::string> take() {
        std::vector<std::string> lines;
        for (const HostEvent& event : std::exchange(requests, {})) {
            std::string& line = lines.emplace_back(event.name);
            for (const auto& [key, value] : event.fields) line += " " + value;
        }
        return lines;
    }

    std::vector<HostEvent> requests;
    HostHandler answer;
};

}  // namespace dz
