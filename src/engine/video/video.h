#pragma once

#include "engine/core/owner.h"
#include "engine/video/video_texture.h"

namespace dz {

/// Makes video textures from clips. Its timers outlast whoever showed a video, so a texture can be released after its
/// rectangle is gone. A service of the engine.
class Video : public Owner {
public:
    Video();

    /// Null when the file is missing, or holds no picture that can be read.
    std::shared_ptr<VideoTexture> newTexture(const std::string& path, Directory directory = Directory::Resource);
    /// For tests: clips are read by another decoder from now on. An empty opener brings the real one back.
    void setOpener(VideoOpener opener);

private:
    VideoOpener opener_;
};

Video& video();

}  // namespace dz
