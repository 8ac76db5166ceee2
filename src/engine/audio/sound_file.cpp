#include "engine/audio/sound_file.h"

#include <sndfile.h>

#include <algorithm>

namespace dz {

void SoundFile::Closer::operator()(SNDFILE* file) const {
    sf_close(file);
}

std::optional<SoundFile> SoundFile::open(const std::filesystem::path& path) {
    SF_INFO info{};
    SoundFile result;
    result.file_.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!result.file_ || info.frames <= 0 || info.samplerate <= 0 || info.channels > 2) return std::nullopt;
    result.frames_ = info.frames;
    result.channels_ = info.channels;
    result.sampleRate_ = info.samplerate;
    return result;
}

std::int64_t SoundFile::read(std::int64_t frames, std::vector<std::int16_t>& samples) {
    const size_t start = samples.size();
    samples.resize(start + frames * channels_);
    const std::int64_t got = std::max<sf_count_t>(sf_readf_short(file_.get(), samples.data() + start, frames), 0);
    samples.resize(start + got * channels_);
    return got;
}

void SoundFile::seek(Millis position) {
    const auto frame = static_cast<std::int64_t>(toSeconds(position) * sampleRate_);
    sf_seek(file_.get(), std::clamp<std::int64_t>(frame, 0, frames_), SEEK_SET);
}

}  // namespace dz
