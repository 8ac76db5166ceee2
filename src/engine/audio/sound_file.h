#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/millis.h"

struct sf_private_tag;

namespace dz {

/// An open WAV or MP3 file, or such a file's bytes in memory, decoded piece by piece. A frame is one sample of each
/// channel.
class SoundFile {
public:
    /// Empty unless the file holds mono or stereo sound.
    static std::optional<SoundFile> open(const std::filesystem::path& path);
    /// Reads the bytes where they are, and keeps them for as long as it is open.
    static std::optional<SoundFile> open(std::shared_ptr<const std::string> bytes);
    /// From the bytes when there are any, otherwise from the file.
    static std::optional<SoundFile> open(const std::filesystem::path& path, std::shared_ptr<const std::string> bytes) {
        return bytes ? open(std::move(bytes)) : open(path);
    }

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    Millis duration() const { return Millis{1000.0 * static_cast<double>(frames_) / sampleRate_}; }

    /// Appends up to `frames` frames to `samples`, and says how many there were.
    std::int64_t read(std::int64_t frames, std::vector<std::int16_t>& samples);
    void seek(Millis position);

    /// Bytes being read, as the library reads them.
    struct Memory;

private:
    struct Closer {
        void operator()(sf_private_tag* file) const;
    };

    bool take(sf_private_tag* file, const void* info);

    /// Declared before the file, which reads from it until it is closed.
    std::shared_ptr<Memory> memory_;
    std::unique_ptr<sf_private_tag, Closer> file_;
    std::int64_t frames_ = 0;
    int channels_ = 0;
    int sampleRate_ = 0;
};

}  // namespace dz
