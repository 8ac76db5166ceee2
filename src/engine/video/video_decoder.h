#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/millis.h"
#include "engine/render/yuv_picture.h"

namespace dz {

/// Reads a clip's pictures in order. The real decoder and the stand-in of tests both answer it.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    virtual PixelSize size() const = 0;
    /// How long each picture is shown.
    virtual Millis frameInterval() const = 0;
    /// Decodes the next picture and says when it is due, counted from the start of the clip. Empty at the end, and
    /// where the rest of the clip is damaged.
    virtual std::optional<Millis> decode() = 0;
    /// Writes the picture decoded last into colour planes of the clip's size.
    virtual void convert(YuvPicture& picture) = 0;
    /// Goes back to before the first picture. False when that cannot be read any more.
    virtual bool rewind() = 0;
};

/// Opens a clip from its file's bytes. Null when they hold no picture that can be read.
using VideoOpener = std::function<std::unique_ptr<VideoDecoder>(std::shared_ptr<const std::string> bytes)>;

/// The real decoder, for Ogg Theora and whatever else the system's codecs read. Pictures larger than 4096 pixels a
/// side are refused.
std::unique_ptr<VideoDecoder> openClip(std::shared_ptr<const std::string> bytes);

}  // namespace dz
