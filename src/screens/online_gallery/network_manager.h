#pragma once

#include "online/network_module.h"

namespace dz {

/// The client of the online gallery. It tells the service how large the editor is, and a download is rebuilt from its
/// document by our own saver, so that no stranger's picture or zip enters the gallery.
class NetworkManager final : public NetworkModule {
public:
    explicit NetworkManager(MyScene& scene);

    void requestNewest(OnList onDone, Callback onFail = {}) override;
    void requestBest(OnList onDone, Callback onFail = {}) override;
    /// Needs no `baseURL`. The save runs on the scene's timers. A work that is listed already is listed again.
    void requestJson(const std::string& baseURL, const SharedWork& work, OnFile onOK, Callback onFail) override;
    /// Sends no custom files.
    void upload(const std::string& name, std::vector<std::string> customFiles, HttpCallback onOK,
                Callback onFail) override;
};

}  // namespace dz
