#include "app/app.h"
#include "bricks/storage/gallery_list.h"
#include "bricks/storage/saved_vehicle.h"
#include "engine/engine.h"
#include "foundation/storage/file_util.h"
#include "shell/scene/scene_helper.h"

#include <benchmark/benchmark.h>

namespace dz {
namespace {

void fillGallery(int count) {
    GalleryList list;
    for (int number = 0; number < count; ++number) {
        const std::string folder = vehicleFolder(list.entries.emplace_back(std::to_string(number)).name);
        file_util::makeDirP(folder);
        file_util::copy("assets/course/digger/thumb.png", Directory::Resource, folder + "thumb.png",
                        Directory::Documents);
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

}  // namespace
}  // namespace dz
