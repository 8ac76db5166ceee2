#pragma once

#include <vector>

#include "engine/video/video_decoder.h"

namespace dz {

/// The stand-in decoder of tests: a clip of still pictures of one size, each shown for the same time. Their colours
/// are turned into colour planes as a clip holds them, so they come back within a step or two of what they were.
class StillPictures : public VideoDecoder {
public:
    StillPictures(const std::vector<Bitmap>& pictures, Millis interval);

    PixelSize size() const override { return size_; }
    Millis frameInterval() const override { return interval_; }
    std::optional<Millis> decode() override;
    void convert(YuvPicture& picture) override;
    bool rewind() override;

    /// How many pictures have been decoded, over all the rewinds.
    int decodedCount() const { return decodedCount_; }

private:
    std::vector<YuvPicture> pictures_;
    PixelSize size_;
    Millis interval_;
    int next_ = 0;
    int decodedCount_ = 0;
};

}  // namespace dz
