#pragma once

#include "bricks/storage/gallery_list.h"
#include "bricks/storage/saved_vehicle.h"
#include "foundation/storage/file_util.h"
#include "support/app/app_test.h"
#include "support/engine/find_objects.h"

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
};

}  // namespace dz
