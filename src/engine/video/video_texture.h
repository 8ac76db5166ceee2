#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/directories.h"
#include "engine/render/stream_texture.h"
#include "engine/video/video_decoder.h"

namespace dz {
class DecodingAhead;
}

namespace dz {

/// A video as a texture that a shape can be filled with. It shows its first picture until it plays, and its clock moves
/// only by `advance`, which the owner calls from its frame listener. While a picture is shown, the ones after it are
/// decoded on a thread of the video's own. Made by `video()`; shared by whoever shows it.
class VideoTexture {
public:
    VideoTexture(std::unique_ptr<VideoDecoder> decoder, std::string path, Directory directory);
    ~VideoTexture();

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
    bool isActive() const { return isActive_ && reading_; }

    /// Lets go of the decoder and the picture. What is done to it afterwards does nothing.
    void release();
    bool isReleased() const { return !reading_; }

private:
    /// Takes up the pictures that have come due.
    void catchUp();
    /// Whether the picture after the last one taken up has been read, and is none: the clip ends with that one.
    bool isAtLastPicture() const;
    void end();

    /// How many pictures the reader may have read and not yet handed over: with one, a picture is read only once the
    /// one before is taken, and each handing over waits for a thread to wake.
    static constexpr int PICTURES_AHEAD = 2;

    std::unique_ptr<DecodingAhead> reading_;
    std::shared_ptr<StreamTexture> texture_;
    std::string path_;
    Directory directory_;
    /// The picture after the last one taken up, once it has been taken from the reader (or found missing at the
    /// clip's end).
    std::optional<YuvPicture> next_;
    std::optional<Millis> nextDue_;
    /// The end of the picture taken up last; the next one is not due before.
    Millis lastEnds_{};
    Millis position_{};
    /// The latest picture that has come due, until `invalidate` shows it.
    YuvPicture converted_;
    bool hasConverted_ = false;
    bool isPlaying_ = false;
    bool isActive_ = true;
};

}  // namespace dz
