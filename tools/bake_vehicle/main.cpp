// Turns a piece list into a saved vehicle's folder, through the app's own building rules and saver.
// content/vehicles/blueprint.py writes such lists.
#include "app/registries/registries.h"
#include "bake_vehicle/workshop.h"
#include "engine/engine.h"
#include "foundation/log.h"

int main(int argc, char** argv) {
    using namespace dz;
    if (argc != 4) {
        fmt::print(stderr, "usage: bake_vehicle RESOURCES PIECE_LIST.json OUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path list = argv[2];
    try {
        const ScratchFolder scratch;
        EngineOptions options = EngineOptions::repeatable({}, scratch.path());
        options.directories.resource = argv[1];
        Engine engine(std::move(options));
        logger().setDebugMode(false);
        fillRegistries();

        Workshop workshop;
        workshop.build(readPieceList(list));
        workshop.saveTo(argv[3]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", list.stem().string(), error.what());
        return 1;
    }
}
