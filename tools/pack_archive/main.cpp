// Packs a resource folder's pictures and data into its data.bin, under the build's archive key.
#include <cstdio>

#include "config/build_settings.h"
#include "foundation/archive/archive_writer.h"
#include "foundation/storage/assets_manager.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: pack_archive RESOURCE_FOLDER\n", stderr);
        return 2;
    }
    dz::ArchiveSettings settings = dz::AssetsManager::archiveSettings(dz::BuildSettings());
    settings.console = [](const std::string& line) {
        if (line.starts_with("Error")) std::fprintf(stderr, "%s\n", line.c_str());
    };
    const dz::ArchiveRecipe recipe{
        .baseDir = argv[1],
        .output = dz::AssetsManager::ARCHIVE_NAME,
        // Sounds, fonts and pages are opened as files.
        .exclude = {"mp3", "wav", "ttf", "otf", "html"},
    };
    return dz::writeArchive(recipe, settings) ? 0 : 1;
}
