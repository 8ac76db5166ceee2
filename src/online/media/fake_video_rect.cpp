/*
 * Fills a plain rectangle with the picture that lies beside a video, and leaves it without one
 * when the picture is missing or cannot be loaded.
 */
#include "online/media/fake_video_rect.h"

#include "engine/render/texture_cache.h"
#include "foundation/storage/file_util.h"

namespace dz {

FakeVideoRect::FakeVideoRect(const MovieRectOptions& options) : RectShape(Vec2{options.width, options.height}) {
    const auto still = stillOf(options.filename);
    if (!still || !file_util::exists(*still, options.baseDir)) return;
    if (TextureRef picture = textures().load(*still, options.baseDir)) setFill(std::move(picture));
}

std::optional<std::string> FakeVideoRect::stillOf(std::string_view filename) {
    // The last dot with something before it and after it.
    for (std::size_t dot = filename.size() >= 2 ? filename.size() - 2 : 0; dot >= 1; --dot) {
        if (filename[dot] == '.') return std::string(filename.substr(0, dot)) + ".jpg";
    }
    return std::nullopt;
}

}  // namespace dz
