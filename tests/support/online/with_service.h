#pragma once

#include "config/build_settings.h"
#include "engine/dialogs/alert.h"
#include "engine/net/http.h"
#include "service_stub/service_stub.h"
#include "support/engine/engine_test.h"
#include "support/engine/find_objects.h"
#include "support/engine/recording_host.h"
#include "ui/popups/calculater.h"

namespace dz {

/// Gives an engine fixture a stand-in service on loopback, and a host that records what is opened outside the app.
template <class Fixture>
class WithService : public Fixture {
protected:
    explicit WithService(Device device = {}) : Fixture(std::move(device)) { useService(); }

    /// Call it again after restarting the engine.
    void useService() {
        buildSettings().serviceUrl = buildSettings().siteUrl = buildSettings().devServerUrl = service.url();
        engine().service<RecordingHost>();
    }

    static std::vector<std::string> opened() { return engine().service<RecordingHost>().take(); }

    /// Runs frames, at the pace of the network, until the condition holds. Throws when it never does.
    void runUntil(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + 60s;
        while (!condition()) {
            require(std::chrono::steady_clock::now() < limit, "waited in vain");
            http().waitForNews(FRAME_TIME);
            this->step();
        }
    }

    /// Until no request has been under way for a few frames.
    void settle() {
        runUntil([quiet = 0]() mutable { return (quiet = http().pendingCount() > 0 ? 0 : quiet + 1) > 5; });
    }

    /// Taps a button of the topmost alert, and answers the message that it had.
    std::string answerAlert(int button = 0) {
        require(Alert::topmost(), "there is no alert");
        const std::string message = Alert::topmost()->options().message;
        Alert::topmost()->answer(button);
        this->step(3);
        return message;
    }

    /// Does the parental gate's sum on its keypad.
    void passGate() {
        this->wait(400ms);
        Calculater* gate = nullptr;
        for (DisplayObject& child : stage().children()) gate = child.as<Calculater>() ? child.as<Calculater>() : gate;
        require(gate, "there is no gate");
        const Handle<Calculater> open = gate;
        for (const char digit : std::string(gate->ask())) this->tap(*gate->keyShowing(digit));
        runUntil([open] { return !open; });
    }

    ServiceStub service;
};

}  // namespace dz
