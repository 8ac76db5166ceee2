/*
 * Plays the app's drawing scene by touches. Objects are looked up on the stage by the end of their
 * names, and a tap or a pull then starts at the centre of what was found. The scene has to be open
 * before any gesture, and the gestures run the engine's clock themselves, including a pause for
 * what they set off.
 */
#include "support/app/editor_test.h"

#include "editor/test_drive/carriage_manager.h"
#include "foundation/storage/data.h"
#include "support/bricks/bricks_test.h"

namespace dz {

void EditorTest::open(const DrawSceneInfo& info) {
    if (app) {
        sceneManager().gotoScene(scene_info::draw(info));
    } else {
        startApp(scene_info::draw(info));
        sceneManager().add<MyScene>(scene_name::CREATE_TRAIN);
    }
    wait(2s);
}

void EditorTest::openRunabout(const std::function<void(Json&)>& change) {
    installVehicle("runabout");
    const std::string path = "data/runabout/data.json";
    if (change) {
        Json document = data().loadJson(path).value();
        // The change has to be saved before `open`, which hands the scene a path and not this
        // document.
        change(document);
        require(data().save(path, document), "cannot change {}", path);
    }
    open({.pageNo = 3, .dataPath = path, .dataInfo = DrawSceneInfo::DataInfo{"runabout", path}});
}

DisplayObject* EditorTest::findShown(std::string_view name, Group& within) {
    // Counting down meets the later children first, which lie on top. A parent is tried before its
    // own children.
    for (int i = within.numChildren() - 1; i >= 0; --i) {
        DisplayObject& child = within.child(i);
        // A hidden or fully transparent object is passed over with all its children, unless it is
        // hit-testable: an unseen touch area still counts as shown.
        if (!child.isHitTestable() && (!child.isVisible() || child.alpha() == 0)) continue;
        if (child.name().ends_with(name)) return &child;
        if (DisplayObject* found = child.asGroup() ? findShown(name, *child.asGroup()) : nullptr) return found;
    }
    return nullptr;
}

DisplayObject& EditorTest::shown(std::string_view name, Group& within) {
    DisplayObject* found = findShown(name, within);
    require(found, "nothing called {} is shown", name);
    return *found;
}

Piece& EditorTest::pullOut(std::string_view card, Vec2 finger) {
    const Vec2 start = shown(card).contentBounds().center();
    press(start);
    moveTo(start - Vec2{0, 300}, 100ms);
    moveTo(finger, 200ms);
    wait(200ms);
    // Looked up while the finger is still down, as a held piece stands in the temporary group.
    return *piecesOf(page().tempGroup()).at(0);
}

Handle<Piece> EditorTest::place(std::string_view card, Vec2 finger) {
    const Handle<Piece> piece = pullOut(card, finger);
    lift();
    wait(400ms);
    return piece;
}

void EditorTest::push(std::string_view name) {
    tap(shown(name));
    wait(400ms);
}

void EditorTest::startTestDrive() {
    tap(shown("next.png"));
    ASSERT_TRUE(waitUntil([this] { return !page().buildGroup().isVisible(); }, 5s));
}

void EditorTest::arrive() {
    // Emits the arrival itself, so that no test has to drive the vehicle to its goal.
    page().carriageMgr().sigEmit(CarriageManager::ARRIVAL, {});
    wait(2s);
}

void EditorTest::enterStickerStep() {
    startTestDrive();
    wait(500ms);
    arrive();
}

}  // namespace dz
