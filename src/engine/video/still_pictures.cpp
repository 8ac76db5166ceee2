#include "engine/video/still_pictures.h"

#include "engine/core/error.h"

namespace dz {

StillPictures::StillPictures(std::vector<Bitmap> pictures, Millis interval)
    : pictures_(std::move(pictures)),
      size_(pictures_.empty() ? PixelSize{} : pictures_.front().size()),
      interval_(interval) {
    for (const Bitmap& picture : pictures_) require(picture.size() == size_, "still pictures differ in size");
}

std::optional<Millis> StillPictures::decode() {
    if (next_ >= static_cast<int>(pictures_.size())) return std::nullopt;
    ++decodedCount_;
    return interval_ * static_cast<double>(next_++);
}

void StillPictures::convert(Bitmap& picture) {
    if (next_ > 0 && picture.size() == size_) picture = pictures_[next_ - 1];
}

bool StillPictures::rewind() {
    next_ = 0;
    return true;
}

}  // namespace dz
