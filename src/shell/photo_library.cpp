/*
 * Renders a display object to a numbered PNG in the pictures folder, first looking for a file name
 * that is not taken; a failed save is logged and answered with nullopt.
 */
#include "shell/photo_library.h"

#include "config/layout.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "foundation/log.h"

namespace dz {
namespace {

std::filesystem::path unusedPicturePath(std::string_view subject) {
    const std::filesystem::path& folder = engine().directories().pictures;
    std::error_code ignored;  // A folder that cannot be made shows up as a failed save.
    std::filesystem::create_directories(folder, ignored);
    // Takes the first gap: with numbers 1 and 3 present, it answers 2. If exists fails, it returns
    // false, so the loop ends then too.
    for (int number = 1;; ++number) {
        const auto file = folder / fmt::format("dozomat-{}-{}.png", subject, number);
        if (!std::filesystem::exists(file, ignored)) return file;
    }
}

}  // namespace

std::optional<std::filesystem::path> saveToPhotoLibrary(const DisplayObject& object, std::string_view subject) {
    const auto file = unusedPicturePath(subject);
    if (renderer().save(object, file, {.area = layout().SCREEN_BOUNDS, .background = Color::grey(0)})) return file;
    logger().error("cannot save " + file.string());
    return std::nullopt;
}

}  // namespace dz
