#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/millis.h"

struct sf_private_tag;

namespace dz {

/// An open WAV or MP3 file, decoded piece by piece. A frame is one sample of each channel.
class SoundFile {
public:
    /// Empty unless the file holds mono or stereo sound.
    static std::optional<SoundFile> open(const std::filesystem::path& path);

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    Millis duration() const { return Millis{1000.0 * static_cast<double>(frames_) / sampleRate_}; }

    /// Appends up to `frames` frames to `samples`, and says how many there were.
    std::int64_t read(std::int64_t frames, std::vector<std::int16_t>& samples);
    void seek(Millis position);

private:
    struct Closer {
        void operator()(sf_private_tag* file) const;
    };

    std::unique_ptr<sf_private_tag, Closer> file_;
    std::int64_t frames_ = 0;
    int channels_ = 0;
    int sampleRate_ = 0;
};

}  // namespace dz
