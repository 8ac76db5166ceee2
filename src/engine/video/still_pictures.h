#pragma once

#include <vector>

#include "engine/video/video_decoder.h"

namespace dz {

/// The stand-in decoder of tests: a clip of still pictures of one size, each shown for the same time.
class StillPictures : public VideoDecoder {
public:
    StillPictures(std::vector<Bitmap> pictures, Millis interval);

    PixelSize size() const override { return size_; }
    Millis frameInterval() const override { return interval_; }
    std::optional<Millis> decode() override;
    void convert(Bitmap& picture) override;
    bool rewind() override;

    /// How many pictures have been decoded, over all the rewinds.
    int decodedCount() const { return decodedCount_; }

private:
    std::vector<Bitmap> pictures_;
    PixelSize size_;
    Millis interval_;
    int next_ = 0;
    int decodedCount_ = 0;
};

}  // namespace dz
