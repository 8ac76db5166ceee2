#pragma once

#include <deque>

#include "engine/audio/audio_output.h"

namespace dz {

/// The output for tests and for machines without a sound device. Sounds take their true time, on the engine's clock,
/// and the latest ones are remembered.
class SilentOutput : public AudioOutput {
public:
    std::shared_ptr<Sound> load(const std::filesystem::path& file, std::shared_ptr<const std::string> bytes,
                                Sound::Kind kind) override;
    std::unique_ptr<Voice> start(std::shared_ptr<Sound> sound, int loops) override;

    /// The files started, oldest first.
    const std::deque<std::filesystem::path>& played() const { return played_; }
    void forgetPlayed() { played_.clear(); }

private:
    std::deque<std::filesystem::path> played_;
};

}  // namespace dz
