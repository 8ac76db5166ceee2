/*
 * Serves a fixed list of pictures, converted up front, as a clip; `next_` is the cursor that
 * decoding moves on, converting reads one behind and rewinding resets.
 */
#include "engine/video/still_pictures.h"

#include "engine/core/error.h"

namespace dz {

StillPictures::StillPictures(const std::vector<Bitmap>& pictures, Millis interval)
    : size_(pictures.empty() ? PixelSize{} : pictures.front().size()), interval_(interval) {
    for (const Bitmap& picture : pictures) {
        require(picture.size() == size_, "still pictures differ in size");
        pictures_.push_back(YuvPicture::from(picture));
    }
}

std::optional<Millis> StillPictures::decode() {
    if (next_ >= static_cast<int>(pictures_.size())) return std::nullopt;
    ++decodedCount_;
    // With an interval of 40 ms, the third picture, at index 2, is due at 80 ms.
    return interval_ * static_cast<double>(next_++);
}

void StillPictures::convert(YuvPicture& picture) {
    if (next_ > 0 && picture.size() == size_) picture = pictures_[next_ - 1];
}

bool StillPictures::rewind() {
    next_ = 0;
    return true;
}

}  // namespace dz
