#include "app/app.h"
#include "bricks/storage/gallery_list.h"
#include "bricks/storage/gallery_recovery.h"
#include "bricks/storage/saved_vehicle.h"
#include "config/layout.h"
#include "engine/engine.h"
#include "engine/input/touches.h"
#include "foundation/display/display_ext.h"
#include "foundation/storage/file_util.h"
#include "shell/scene/scene_helper.h"
#include "ui/pagers/pager_slide_view.h"

#include <benchmark/benchmark.h>

namespace dz {
namespace {

void fillGallery(int count) {
    GalleryList list;
    for (int number = 0; number < count; ++number) {
        const std::string folder = vehicleFolder(list.entries.emplace_back(std::to_string(number)).name);
        file_util::makeDirP(folder);
        // Whole, since start-up keeps out of the list what cannot be built.
        for (const std::string file : {"data.json", "thumb.png", "body.png"}) {
            file_util::copy("assets/course/digger/" + file, Directory::Resource, folder + file, Directory::Documents);
        }
    }
    require(list.save(), "cannot fill the gallery");
}

// Opening a gallery of that many vehicles, and its first frame.
void openGallery(benchmark::State& state) {
    const ScratchFolder scratch;
    Engine engine(EngineOptions::repeatable({}, scratch.path()));
    fillGallery(static_cast<int>(state.range(0)));
    const App app({.firstScene = scene_info::gallery()});
    while (!app.hasStarted()) engine.step();
    for (auto _ : state) {
        gotoScene(scene_info::gallery());
        engine.step();
    }
}
BENCHMARK(openGallery)->Arg(6)->Arg(8)->Arg(200)->Unit(benchmark::kMillisecond);

// What start-up does for a gallery of that many listed vehicles, each whole, none of it to mend: each document read
// and each picture measured, and each vehicle checked as its card builds it. The app has started already, so that
// the trains' reader is set, as at start-up.
void recoverGalleryAtStart(benchmark::State& state) {
    const ScratchFolder scratch;
    Engine engine(EngineOptions::repeatable({}, scratch.path()));
    fillGallery(static_cast<int>(state.range(0)));
    const App app({.firstScene = scene_info::gallery()});
    while (!app.hasStarted()) engine.step();
    for (auto _ : state) {
        require(recoverGallery() == 0, "start-up took a vehicle back into the gallery");
    }
    require(GalleryList::load().entries.size() == static_cast<size_t>(state.range(0)),
            "start-up left a vehicle out of the gallery");
}
BENCHMARK(recoverGalleryAtStart)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

// One swipe by a finger to the next page and back again, and the frames until the page has settled. A gallery of
// that many vehicles is opened on its first page, from which every gallery has a next one. From twelve on, the page
// after that is made as well.
void pageGallery(benchmark::State& state) {
    constexpr int SWIPE_FRAMES = 12, SETTLE_FRAMES = 30;
    const ScratchFolder scratch;
    Engine engine(EngineOptions::repeatable({}, scratch.path()));
    fillGallery(static_cast<int>(state.range(0)));
    const App app({.firstScene = scene_info::gallery()});
    while (!app.hasStarted()) engine.step();
    const auto findPages = [&engine] {
        PagerSlideView* pages = nullptr;
        allChildren(engine.stage(), [&pages](DisplayObject& each) {
            if (auto* found = each.as<PagerSlideView>()) pages = found;
        });
        return pages;
    };
    PagerSlideView* pages = nullptr;
    for (int frame = 0; frame < 600 && !pages; ++frame) {
        engine.step();
        pages = findPages();
    }
    require(pages, "the gallery shows no pages");
    for (int frame = 0; frame < SETTLE_FRAMES; ++frame) engine.step();
    const auto swipe = [&engine, pages](double way, int expected) {
        const Vec2 from = layout().center() + Vec2{way * 600, 0};
        touches().press(0, from);
        for (int frame = 1; frame <= SWIPE_FRAMES; ++frame) {
            touches().move(0, from - Vec2{way * 1200 * frame / SWIPE_FRAMES, 0});
            engine.step();
        }
        touches().release(0);
        for (int frame = 0; frame < SETTLE_FRAMES; ++frame) engine.step();
        require(pages->getCurrentPageNo() == expected, "the swipe left the gallery on page {}",
                pages->getCurrentPageNo());
    };
    for (auto _ : state) {
        swipe(1, 2);
        swipe(-1, 1);
    }
}
BENCHMARK(pageGallery)->Arg(6)->Arg(12)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dz
