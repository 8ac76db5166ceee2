#pragma once

#include "bricks/views/piece.h"
#include "editor/draw_scene.h"
#include "editor/pages/build_page.h"
#include "foundation/json/json.h"
#include "support/app/app_test.h"

namespace dz {

/// The app in its drawing scene, played by touches. An empty scene stands in for the creation scene.
class EditorTest : public AppTest {
protected:
    using AppTest::AppTest;

    /// Waits until the toolbar has come to rest.
    void open(const DrawSceneInfo& info = {});
    /// A copy of the baked "runabout", from the gallery, with its document changed first when asked.
    void openRunabout(const std::function<void(Json&)>& change = {});

    BuildPage& page() { return scene<DrawScene>().buildPage(); }
    /// The topmost object that is shown and whose name ends so; null when there is none.
    static DisplayObject* findShown(std::string_view name, Group& within = stage());
    /// Throws when there is none.
    static DisplayObject& shown(std::string_view name, Group& within = stage());
    Piece& placed(std::string_view name) { return *shown(name, page().buildGroup()).as<Piece>(); }

    /// Drags a piece out of a card that is in sight, and keeps the finger on it at `finger`.
    Piece& pullOut(std::string_view card, Vec2 finger);
    Handle<Piece> place(std::string_view card, Vec2 finger);
    /// Taps a button, and waits for whatever slides.
    void push(std::string_view name);

    /// Presses "next" and waits for the vehicle to stand in its level.
    void startTestDrive();
    void arrive();
    void enterStickerStep();
};

}  // namespace dz
