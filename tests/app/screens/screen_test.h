#pragma once

#include "bricks/storage/gallery_list.h"
#include "bricks/storage/saved_vehicle.h"
#include "foundation/storage/file_util.h"
#include "support/app/app_test.h"
#include "support/engine/find_objects.h"
#include "ui/popups/loading.h"

namespace dz {

/// The app on one of the menu screens, with vehicles of the test's choosing in the gallery.
class ScreenTest : public AppTest {
protected:
    using AppTest::AppTest;

    /// Opens the scene and waits until it can be touched.
    void enter(SceneInfo first) {
        startApp(std::move(first));
        wait(1s);
    }

    /// Copies of the runabout, called "v1" (the oldest) and so on.
    static void fillGallery(int count) {
        GalleryList list;
        for (int number = 1; number <= count; ++number) {
            const std::string name = "v" + std::to_string(number);
            file_util::makeDirP(vehicleFolder(name));
            for (const std::string file : {"data.json", "record.json", "thumb.png", "body.png"}) {
                file_util::copy("assets/vehicles/runabout/" + file, Directory::Resource, vehicleFolder(name) + file,
                                Directory::Documents);
            }
            list.entries.push_back({.name = name});
        }
        require(list.save(), "cannot fill the gallery");
    }

    static DisplayObject& inside(std::string_view outer, std::string_view inner) {
        DisplayObject* found = findShown(inner, shown(outer));
        require(found, "{} shows no {}", outer, inner);
        return *found;
    }

    /// Taps, and lets the bounce or slide that follows run out.
    void click(const DisplayObject& object) {
        tap(object);
        wait(700ms);
    }

    /// From the gallery, as a child does: the vehicle's cell, its play choice and the first level.
    void playFirstLevel(std::string_view cell) {
        click(shown(cell));
        click(shown("choice_play"));
        wait(500ms);
        tap(shown("level_select/1.png"));
    }

    /// Once the game has handed over the controls and the vehicle has settled: how far the go pedal, held for a few
    /// seconds, takes the main car.
    double distanceOnGo() {
        require(waitUntil([] { return findShown("pad_go") && !loading().inLoading(); }), "the controls never came");
        wait(8s);
        const double start = shown("main_car").x();
        press(shown("pad_go").contentBounds().center());
        wait(3s);
        return shown("main_car").x() - start;
    }
};

}  // namespace dz
