/*
 * Tests how scenes are created, shown, hidden and destroyed as the scene manager changes between
 * them. A busy scene writes its steps into the test's list and counts its callbacks in the test's
 * counters, so the order of events can be checked, and also that nothing of a scene runs on after
 * it is left. Further tests cover transitions, refused and relayed changes, the scene to go back
 * to, and the freeing of pictures.
 */
#include <fstream>

#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/render/texture_cache.h"
#include "shell/scene/scene_empty.h"
#include "shell/scene/scene_manager.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using testing::ElementsAre;

/// Writes down its life, and starts one of everything that a scene can start.
class BusyScene : public MyScene {
public:
    // The list and the counter belong to the test, because they are read after the scene has been
    // destroyed.
    BusyScene(std::vector<std::string>& events, int& calls) : events_(events), calls_(calls) {}

private:
    void onCreate() override {
        note("create");
        // The button covers the whole layout, so a touch at the centre hits it.
        auto& button = view().add<RectShape>(layout().size());
        button.setPosition(layout().center());
        button.onTouch([this](const TouchEvent&) { return ++calls_; });
        timerMgr.setInterval(10ms, [this](const TimerEvent&) { ++calls_; });
        transMgr.add(button, {.iterations = FOREVER, .onUpdate = [this](double) { ++calls_; }});
        engine().onFrame(*this, [this] { ++calls_; });
    }
    void onShow(ScenePhase phase) override { note(phase == ScenePhase::Will ? "will show" : "did show"); }
    // The timer is started in both phases of hiding, when it could fire only after the scene was
    // left. The tests expect that it never does.
    void onHide(ScenePhase phase) override {
        note(phase == ScenePhase::Will ? "will hide" : "did hide");
        timerMgr.setTimeout(0ms, [this] { ++calls_; });
    }
    void onDestroy() override { note("destroy"); }
    void note(const std::string& step) { events_.push_back(info().name + " " + step); }

    std::vector<std::string>& events_;
    int& calls_;
};

class SceneTest : public EngineTest {
protected:
    // Each test begins in scene a, with the steps of getting there wiped from the list. The
    // counters are kept apart by scene name, so calls of a can be told from those of b.
    SceneTest() {
        sceneManager().add("a", [this] { return std::make_unique<BusyScene>(events, callsOfA); });
        sceneManager().add("b", [this] { return std::make_unique<BusyScene>(events, callsOfB); });
        gotoScene(SceneInfo("a"));
        events.clear();
    }

    std::vector<std::string> events;
    int callsOfA = 0;
    int callsOfB = 0;
};

TEST_F(SceneTest, AnImmediateChangeFromInsideTheScenesOwnHandler) {
    MyScene& scene = *sceneManager().current();
    const Handle<Group> view = scene.view();
    scene.timerMgr.setTimeout(0ms, [&] {
        gotoScene(SceneInfo("b"));
        // The change was asked for by a timer of the scene being left, so the scene must outlive
        // that handler. This reads it after the change to make sure.
        EXPECT_EQ(scene.info().name, "a");
    });
    step();
    EXPECT_THAT(events, ElementsAre("a will hide", "a did hide", "a destroy", "b create", "b will show", "b did show"));
    EXPECT_FALSE(view);
    EXPECT_EQ(sceneManager().previousName(), "a");
}

TEST_F(SceneTest, NothingOfTheOldSceneRunsOnceItBeginsToHide) {
    using namespace scene_transition;
    for (const SceneTransition transition : {SceneTransition{}, forward(), fromLeft(), slideLeft()}) {
        gotoScene(SceneInfo("a"));
        // The finger goes down in the old scene and is lifted in the middle of the change; neither
        // the lift nor the tap after it may reach the old button.
        press(layout().center());
        gotoScene(SceneInfo("b"), transition);
        // Calls count from here, once the change has begun.
        callsOfA = 0;
        lift();
        tap(layout().center());
        wait(1s);
        EXPECT_EQ(callsOfA, 0);
        EXPECT_EQ(events.back(), "b did show");
        EXPECT_EQ(sceneManager().current()->view().x(), 0);
        // What is left is the one interval and the one endless tween that b started; those of a
        // are gone, together with the timers it started while hiding.
        EXPECT_EQ(timers().activeCount(), 1);
        EXPECT_EQ(tweens().activeCount(), 1);
    }
}

TEST_F(SceneTest, AFadeTakesItsTimeAndAChangeAskedForMeanwhileFollowsIt) {
    // This transition is still hiding a after 100 ms, is showing b after 270 ms and is over after
    // 320 ms. The change asked for in between waits for that end and then, having no transition,
    // is done at once.
    gotoScene(SceneInfo("b"), scene_transition::forward());
    wait(100ms);
    EXPECT_THAT(events, ElementsAre("a will hide"));
    gotoScene(SceneInfo("a"));
    wait(170ms);
    EXPECT_EQ(events.back(), "b will show");
    wait(50ms);
    EXPECT_THAT(events, testing::Contains("b did show"));
    EXPECT_EQ(events.back(), "a did show");
}

TEST_F(SceneTest, ClosingInMidChangeLeavesNothing) {
    gotoScene(SceneInfo("b"), scene_transition::forward());
    step();
    // The scene being hidden still goes through its remaining steps in order, and b is not created
    // any more.
    sceneManager().close();
    wait(1s);
    EXPECT_THAT(events, ElementsAre("a will hide", "a did hide", "a destroy"));
    EXPECT_EQ(timers().activeCount() + tweens().activeCount(), 0);
}

TEST_F(SceneTest, AnUnknownSceneIsRefusedAndTheCurrentOneStays) {
    EXPECT_THAT([] { gotoScene(SceneInfo("c")); }, testing::ThrowsMessage<Error>("cannot find scene c"));
    // The name is looked up before the current scene is told to hide, so there are no events.
    EXPECT_TRUE(events.empty());
}

TEST_F(SceneTest, TheRelaySceneHandsOnItsParameters) {
    sceneManager().add<EmptyScene>(scene_name::EMPTY);
    sceneManager().add<MyScene>(scene_name::CREATE_TRAIN);
    // The empty scene carries the other scene's info as its parameters. It is still there after
    // five steps, and the sixth brings the change.
    gotoScene(scene_info::empty(scene_info::createTrain(1, "x", "data/x/data.json")));
    step(5);
    EXPECT_EQ(sceneManager().currentName(), scene_name::EMPTY);
    step();
    const SceneInfo& info = sceneManager().current()->info();
    EXPECT_EQ(info.pageNo, 1);
    EXPECT_EQ(info.params<CreateTrainParams>().carriageName, "x");
    // Asking for another type than the one stored throws.
    EXPECT_THROW(info.params<SceneInfo>(), Error);
}

TEST_F(SceneTest, RemembersTheSceneToGoBackTo) {
    using namespace scene_name;
    EXPECT_FALSE(getGameBackScene());
    // The scene that was left, and the one to go back to: the two galleries and the selection lead
    // back to themselves, the web view to home.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {EDITOR_GALLERY, EDITOR_GALLERY}, {GALLERY, GALLERY}, {SELECT, SELECT}, {WEBVIEW, HOME}};
    for (const auto& [from, backTo] : cases) {
        sceneManager().add<MyScene>(from);
        gotoScene(SceneInfo(from));
        // Going on to a makes `from` the previous scene, which is then remembered.
        gotoScene(SceneInfo("a"));
        setGameBackScene(WhichScene::Previous);
        EXPECT_EQ(scene_info::of(*getGameBackScene(), 1).name, backTo);
    }
}

/// Shows a picture of its own and one that every such scene shows, from files.
class PictureScene : public MyScene {
    void onCreate() override {
        // Scene a shows a.png and shared.png, and b shows b.png and the same shared.png.
        for (const std::string& name : {info().name, std::string("shared")}) {
            view().add<RectShape>(textures().load(name + ".png", Directory::Documents), Vec2{10, 10});
        }
    }
};

using SceneChangeTest = EngineTest;

// The pictures that only a scene that was left showed are freed once it has gone, rather than lingering beside those
// of the next scene while it loads.
TEST_F(SceneChangeTest, FreesThePicturesThatOnlyTheSceneLeftShowed) {
    for (const char* name : {"a", "b", "shared"}) {
        // The stream is a temporary, so the file is closed and complete when the statement ends.
        std::ofstream(engine().directories().documents / (std::string(name) + ".png"), std::ios::binary)
            << Bitmap(4, 4).encodePng();
    }
    for (const char* name : {"a", "b"}) sceneManager().add(name, [] { return std::make_unique<PictureScene>(); });
    for (const SceneTransition transition : {SceneTransition{}, scene_transition::forward()}) {
        gotoScene(SceneInfo("a"));
        wait(1s);
        // A weak pointer watches the texture without keeping it alive, so it expires when the last
        // real owner lets go.
        const std::weak_ptr<Texture> left = textures().load("a.png", Directory::Documents);
        const std::weak_ptr<Texture> shared = textures().load("shared.png", Directory::Documents);

        gotoScene(SceneInfo("b"), transition);
        wait(1s);
        // Only a showed the first picture, while b shows the shared one and so keeps it.
        EXPECT_TRUE(left.expired());
        EXPECT_FALSE(shared.expired());
    }
}

}  // namespace
}  // namespace dz
