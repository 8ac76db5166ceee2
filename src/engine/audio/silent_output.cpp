/*
 * Stands in for a sound device by keeping time only. Loading opens the file for its duration and
 * sample rate and decodes no samples; starting notes the file's path and makes a voice that counts
 * elapsed time against that duration. A voice moves on in `update` alone, so its owner must
 * unpause it and then keep calling that.
 */
#include "engine/audio/silent_output.h"

#include "engine/audio/sound_file.h"

namespace dz {
namespace {

constexpr size_t MAX_REMEMBERED = 1000;

class SilentVoice : public Voice {
public:
    SilentVoice(Millis length, int loops) : length_(length), loopsLeft_(loops) {}

    void setPaused(bool isPaused) override { isPaused_ = isPaused; }
    void setGain(double) override {}
    void setPitch(double pitch) override { pitch_ = pitch; }
    void seek(Millis position) override { position_ = position; }

    bool update(Millis elapsed) override {
        if (isPaused_) return true;
        // Subtracting the length carries the overshoot into the next pass. With 1000 ms and one
        // loop, the voice repeats at 1000 and ends at 2000. An endless loop needs a length above
        // zero to leave this.
        for (position_ += elapsed * pitch_; hasReached(position_, length_); position_ -= length_) {
            if (loopsLeft_ == 0) return false;
            if (loopsLeft_ > 0) --loopsLeft_;
        }
        return true;
    }

private:
    Millis length_;
    Millis position_{};
    int loopsLeft_;
    double pitch_ = 1;
    bool isPaused_ = true;
};

}  // namespace

std::shared_ptr<Sound> SilentOutput::load(const std::filesystem::path& file, std::shared_ptr<const std::string> bytes,
                                          Sound::Kind kind) {
    const auto opened = SoundFile::open(file, bytes);
    if (!opened) return nullptr;
    auto sound = std::make_shared<Sound>();
    sound->file = file;
    sound->bytes = std::move(bytes);
    sound->kind = kind;
    sound->duration = opened->duration();
    sound->sampleRate = opened->sampleRate();
    return sound;
}

std::unique_ptr<Voice> SilentOutput::start(std::shared_ptr<Sound> sound, int loops) {
    played_.push_back(sound->file);
    if (played_.size() > MAX_REMEMBERED) played_.pop_front();
    return std::make_unique<SilentVoice>(sound->duration, loops);
}

}  // namespace dz
