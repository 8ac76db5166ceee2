/*
 * Tests the talk between the game and its host in both directions. Requests go to a recording
 * host, whose `take` returns them as lines of text, and `hostSays` emits events as if the host had
 * sent them. The callbacks made by `noting` add a word to `notes`, which shows which of them ran
 * and in what order.
 */
#include "shell/host/kestro_view_event_manager.h"
#include "support/engine/engine_test.h"
#include "support/engine/recording_host.h"

namespace dz {
namespace {

using namespace host_requests;
using testing::ElementsAre;
using testing::IsEmpty;

class HostBridgeTest : public EngineTest {
protected:
    static void hostSays(const std::string& name, const std::string& key, const std::string& value) {
        host().onEvent.emit({name, {{key, value}}});
    }
    // The callback accepts any arguments, so it fits every kind of listener. It holds its own copy
    // of the word, as it runs after this call has returned.
    auto noting(std::string word) {
        return [this, word](auto&&...) { notes.push_back(word); };
    }

    RecordingHost& fake = engine().service<RecordingHost>();
    std::vector<std::string> notes;
};

TEST_F(HostBridgeTest, RequestsCarryTheirFieldsAndReturnTheAnswer) {
    // Each dialog is preceded by a request to close the open ones, so these two calls make four
    // lines.
    showDialog("DIALOG_ACCEPT");
    showDialog("DIALOG_COMMON", DialogParams{.title = "Hi"});
    remoteGotoScene("pad", Json::object({{"page", 2}}), "xy");
    EXPECT_EQ(disconnectRemoteDevice("pad"), Json(true));
    disconnectRemoteDevice("");
    EXPECT_THAT(fake.take(),
                ElementsAre("kestroView DIALOG_ALL CLOSE_DIALOG", "kestroView DIALOG_ACCEPT false SHOW_DIALOG",
                            "kestroView DIALOG_ALL CLOSE_DIALOG",
                            R"(kestroView {"middle":"default"}  DIALOG_COMMON true {} Hi SHOW_DIALOG)",
                            R"(kestroView xy 8001 {"page":2} pad SEND_DATA)",
                            "kestroView pad SOFT_DISCONNECT_REMOTE_DEVICE", "kestroView pad DISCONNECT_REMOTE_DEVICE"));
    // With no host to ask, a request gives a null value and does not fail.
    host().onRequest = nullptr;
    EXPECT_TRUE(openMarket().isNull());
}

TEST_F(HostBridgeTest, ADialogTakesOneAnswerAndIsCancelledByTheNext) {
    hostBridge().showCommonDialog(owner, {.onMiddleClick = noting("middle"), .onCancel = noting("cancelled")});
    const auto askAgain = [&] { hostBridge().showCommonDialog(owner, {.onMiddleClick = noting("third")}); };
    // Opening this dialog cancels the first one at once. Its own cancel callback must stay silent,
    // because it has been answered by the time its handler opens the third.
    hostBridge().showAskDialog(owner, "t", "c", "no", "yes", askAgain, noting("left"), noting("wrongly cancelled"));
    // The first MIDDLE finds no such button. RIGHT answers the second dialog and so opens the
    // third, which has nothing for LEFT. The next MIDDLE answers it, and the last comes too late.
    for (const char* place : {"MIDDLE", "RIGHT", "LEFT", "MIDDLE", "MIDDLE"}) {
        hostSays("COMMON", "data", std::string("COMMON_DIALOG_BUTTON_CLICK_") + place);
    }
    EXPECT_THAT(notes, ElementsAre("cancelled", "third"));
}

TEST_F(HostBridgeTest, TheFirstStateDecidesAConnection) {
    // Each attempt gets two states, the second of them a success, so a connection that listened on
    // after the first would show up in the notes.
    const auto connect = [&](const std::string& state) {
        hostBridge().connectOrContinueRemote(owner, "pad", noting("success"), noting("failure"));
        fake.take();
        hostSays("CONNECT_STATE", "state", state);
        hostSays("CONNECT_STATE", "state", "STATE_CONNECT_DONE");
        return fake.take();
    };
    EXPECT_THAT(connect("STATE_ON_CONNECT"), IsEmpty());
    EXPECT_EQ(connect("STATE_CONNECT_DONE").back(), "kestroView pad START_ABILITY");
    // The host now answers false, so a connection that was made is cut again and counts as a
    // failure.
    fake.answer = [](const HostEvent&) { return "false"; };
    EXPECT_EQ(connect("STATE_CONNECT_DONE").back(), "kestroView pad DISCONNECT_REMOTE_DEVICE");
    EXPECT_THAT(notes, ElementsAre("failure", "success", "failure"));
}

TEST_F(HostBridgeTest, ClearingSparesGlobalListeners) {
    hostBridge().addCommonEventListener(owner, noting("tracked"));
    hostBridge().addGlobalCommonEventListener(owner, noting("global"));
    hostBridge().setSystemStateEventListener({noting("suspend"), noting("resume")});
    hostSays("COMMON", "data", "x");
    hostSays("SYSTEM_STATE", "type", "applicationSuspend");
    hostBridge().clearAllEventListener();
    // After both calls only the global listener is left: the second "x" is noted once, and the
    // resume not at all.
    hostBridge().setSystemStateEventListener();
    hostSays("COMMON", "data", "x");
    hostSays("SYSTEM_STATE", "type", "applicationResume");
    EXPECT_THAT(notes, ElementsAre("tracked", "global", "suspend", "global"));
}

TEST_F(HostBridgeTest, TheHostIsToldOnlyOfPathsInsideOurFolders) {
    hostBridge();
    EXPECT_EQ(host().ask({"PATH_FOR_FILE", {{"dir", "caches"}, {"file", "a.png"}}}),
              (engine().directories().caches / "a.png").string());
    // The two steps up lead out of the caches folder, so the host gets no path at all.
    EXPECT_FALSE(host().ask({"PATH_FOR_FILE", {{"dir", "caches"}, {"file", "../../a.png"}}}));
}

TEST_F(HostBridgeTest, ScenePackages) {
    // With its quotes the text is 300 bytes long, which is 0x012c. The package is a byte 0xff,
    // this length with its high byte first, and then the text from its opening quote on.
    EXPECT_EQ(packSceneData(std::string(298, 'a'), "B")->substr(0, 4), "\xff\x01\x2c\"");
    // Here the quotes make 65536 bytes, one more than two length bytes can tell.
    EXPECT_FALSE(packSceneData(std::string(65534, 'a'), "B"));
    EXPECT_EQ(packSceneData(Json::array({1})), "[1]");
}

}  // namespace
}  // namespace dz
