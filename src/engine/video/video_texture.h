#pragma once

#include <memory>
#include <string>

#include "engine/platform/directories.h"
#include "engine/render/stream_texture.h"
#include "engine/video/video_decoder.h"

namespace dz {

/// A video as a texture that a shape can be filled with. It shows its first picture until it plays, and its clock moves
/// only by `advance`, which the owner calls from its frame listener. Made by `video()`; shared by whoever shows it.
class VideoTexture {
public:
    VideoTexture(std::unique_ptr<VideoDecoder> decoder, std::string path, Directory directory);

    /// The fill. Null once released.
    const std::shared_ptr<StreamTexture>& texture() const { return texture_; }
    /// The clip's file, as it was asked for.
    const std::string& path() const { return path_; }
    Directory directory() const { return directory_; }

    void play();
    void pause();
    /// Halts, and goes back to the first picture. The video is active again.
    void stop();
    bool isPlaying() const { return isPlaying_; }
    /// Since the first picture.
    Millis position() const { return position_; }

    /// Moves a playing video on by that much, decoding what has come due. At the end it stops being active.
    void advance(Millis elapsed);
    /// Shows the latest picture that has come due.
    void invalidate();
    /// False once the video has played to its end, or is released.
    bool isActive() const { return isActive_ && decoder_; }

    /// Lets go of the decoder and the picture. What is done to it afterwards does nothing.
    void release();
    bool isReleased() const { return !decoder_; }

private:
    /// Takes up the pictures that have come due.
    void catchUp();
    void end();

    std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<StreamTexture> texture_;
    std::string path_;
    Directory directory_;
    /// The picture that is due next, when it has been decoded ahead.
    std::optional<Millis> nextDue_;
    /// The end of the picture decoded last.
    Millis lastEnds_{};
    Millis position_{};
    Bitmap converted_;
    bool hasConverted_ = false;
    bool isPlaying_ = false;
    bool isActive_ = true;
};

}  // namespace dz
