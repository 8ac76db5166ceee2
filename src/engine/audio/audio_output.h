#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/millis.h"

namespace dz {

/// A sound file made ready to play. Shared by whoever loaded it and by its playbacks.
struct Sound {
    enum class Kind { Whole, Stream };

    virtual ~Sound() = default;

    /// Names the sound, and is read unless it came as bytes.
    std::filesystem::path file;
    /// The whole file, for a sound loaded from memory: a stream reads it again for every playback.
    std::shared_ptr<const std::string> bytes;
    Kind kind = Kind::Whole;
    Millis duration{};
    /// Samples a second, as the file has it.
    int sampleRate = 0;
};

/// One playback of a sound on an output. It begins paused, and destroying it stops it.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void setPaused(bool isPaused) = 0;
    virtual void setGain(double gain) = 0;
    virtual void setPitch(double pitch) = 0;
    virtual void seek(Millis position) = 0;
    /// Called every frame. False once the sound has played out.
    virtual bool update(Millis elapsed) = 0;
};

/// Where sound goes: the speakers, or nowhere. Owned by Audio.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Null when the file is missing or is no sound. With `bytes`, they are the file and `file` only names it.
    virtual std::shared_ptr<Sound> load(const std::filesystem::path& file, std::shared_ptr<const std::string> bytes,
                                        Sound::Kind kind) = 0;
    /// `sound` is one that this output loaded. `loops` counts the repeats; -1 is for ever. Null on failure.
    virtual std::unique_ptr<Voice> start(std::shared_ptr<Sound> sound, int loops) = 0;
};

/// The machine's sound device, or null when there is none.
std::unique_ptr<AudioOutput> openSpeakers();

}  // namespace dz
