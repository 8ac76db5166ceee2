/*
 * Makes a texture from a file by reading it whole, opening a decoder on its bytes and handing that
 * to the texture; a step that fails gives null.
 */
#include "engine/video/video.h"

#include "engine/engine.h"
#include "engine/platform/read_file.h"

namespace dz {

Video::Video() : opener_(openClip) {}

std::shared_ptr<VideoTexture> Video::newTexture(const std::string& path, Directory directory) {
    auto bytes = readFile(engine().directories().resolve(path, directory));
    if (!bytes) return nullptr;
    std::unique_ptr<VideoDecoder> decoder = opener_(std::make_shared<const std::string>(std::move(*bytes)));
    if (!decoder) return nullptr;
    auto texture = std::make_shared<VideoTexture>(std::move(decoder), path, directory);
    // The constructor has already tried to read the first picture, so a clip without one is
    // inactive here.
    return texture->isActive() ? texture : nullptr;
}

void Video::setOpener(VideoOpener opener) {
    opener_ = opener ? std::move(opener) : VideoOpener(openClip);
}

Video& video() {
    return engine().service<Video>();
}

}  // namespace dz
