/*
 * Plays sounds through OpenAL, either from one buffer decoded at loading or as a stream decoded
 * while it plays. `load` makes a LoadedSound; `start` gives a WholeVoice when that holds a buffer,
 * and otherwise opens the file anew for a StreamVoice, so playbacks of one sound don't share a
 * reading position. Voices hold their sound and sounds hold the connection, so the device closes
 * after the last of them is gone. A stream lasts only while `update` keeps refilling its queue.
 */
#include <AL/al.h>
#include <AL/alc.h>

#include <array>

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_file.h"

namespace dz {
namespace {

/// A stream keeps about three seconds queued, which carries the music over the loading of a level.
constexpr int STREAM_BUFFERS = 16;
// 16 buffers of 8192 frames are 131072 frames, or 2.97 seconds at 44100 Hz.
constexpr int BLOCK_FRAMES = 8192;

/// The open device. Sounds and voices share it, because they may outlive the output.
class Connection {
public:
    Connection() : device_(alcOpenDevice(nullptr)), context_(device_ ? alcCreateContext(device_, nullptr) : nullptr) {
        if (context_) alcMakeContextCurrent(context_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        if (context_) {
            // A context has to stop being current before it is destroyed, and has to be gone
            // before its device is closed.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context_);
        }
        if (device_) alcCloseDevice(device_);
    }

    bool isOpen() const { return context_; }

private:
    ALCdevice* device_;
    ALCcontext* context_;
};

// Owns one OpenAL buffer name. Not copyable, as two owners would delete the same name twice.
class Buffer {
public:
    Buffer() { alGenBuffers(1, &id_); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &id_); }

    ALuint id() const { return id_; }

private:
    ALuint id_ = 0;
};

void upload(ALuint buffer, const SoundFile& file, const std::vector<std::int16_t>& samples) {
    alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), file.sampleRate());
}

// Members are destroyed last to first, so the buffer is deleted while the connection still keeps
// the context open. `whole` is filled for sounds of Kind::Whole and stays empty for streams.
struct LoadedSound : Sound {
    std::shared_ptr<Connection> connection;
    std::optional<Buffer> whole;
};

/// What every voice on the device has: a source with a gain, a pitch and a pause.
class SourceVoice : public Voice {
public:
    explicit SourceVoice(std::shared_ptr<LoadedSound> sound) : sound_(std::move(sound)) { alGenSources(1, &source_); }
    // Runs before `sound_` is released, so the source lets go of a whole sound's buffer before
    // that buffer can be deleted.
    ~SourceVoice() override { alDeleteSources(1, &source_); }

    void setGain(double gain) override { alSourcef(source_, AL_GAIN, static_cast<float>(gain)); }
    void setPitch(double pitch) override { alSourcef(source_, AL_PITCH, static_cast<float>(pitch)); }
    void setPaused(bool isPaused) override {
        isPaused_ = isPaused;
        if (isPaused) {
            alSourcePause(source_);
        } else if (query(AL_SOURCE_STATE) == AL_PAUSED || query(AL_SOURCE_STATE) == AL_INITIAL) {
            alSourcePlay(source_);  // In any other state this would start the sound over.
        }
    }

protected:
    ALint query(ALenum what) const {
        ALint value = 0;
        alGetSourcei(source_, what, &value);
        return value;
    }

    std::shared_ptr<LoadedSound> sound_;
    ALuint source_ = 0;
    bool isPaused_ = true;
};

class WholeVoice : public SourceVoice {
public:
    WholeVoice(std::shared_ptr<LoadedSound> sound, int loops) : SourceVoice(std::move(sound)) {
        const ALuint buffer = sound_->whole->id();
        // Repeats are queued as the same buffer again: 2 loops queue it 3 times. With -1 it is
        // queued once and the source loops by itself.
        for (int pass = 0; pass <= std::max(loops, 0); ++pass) alSourceQueueBuffers(source_, 1, &buffer);
        alSourcei(source_, AL_LOOPING, loops < 0);
    }

    void seek(Millis position) override { alSourcef(source_, AL_SEC_OFFSET, static_cast<float>(toSeconds(position))); }
    // A voice that is paused or has not begun is not stopped, so it counts as still playing.
    bool update(Millis) override { return query(AL_SOURCE_STATE) != AL_STOPPED; }
};

class StreamVoice : public SourceVoice {
public:
    StreamVoice(std::shared_ptr<LoadedSound> sound, SoundFile file, int loops)
        : SourceVoice(std::move(sound)), file_(std::move(file)), loopsLeft_(loops) {
        for (const Buffer& buffer : buffers_) queue(buffer.id());
    }
    // The buffers are members here and go before the base class deletes the source. OpenAL won't
    // delete a buffer that a source still uses, so they are detached first.
    ~StreamVoice() override { dropQueue(); }

    void seek(Millis position) override {
        dropQueue();
        file_.seek(position);
        // Every buffer is filled again, including those left idle when the file ran out.
        for (const Buffer& buffer : buffers_) queue(buffer.id());
        setPaused(isPaused_);
    }

    bool update(Millis) override {
        // Asked first: a source that stops after the refill would start again on buffers it has already played.
        const bool hasRunDry = query(AL_SOURCE_STATE) == AL_STOPPED;
        for (int played = query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source_, 1, &buffer);
            queue(buffer);
        }
        // Buffers still waiting or playing count as queued. None are left once the file and its
        // loops are used up and the last block has played.
        if (query(AL_BUFFERS_QUEUED) == 0) return false;
        if (hasRunDry) {
            // The source stopped because refilling came too late, not because the sound ended.
            // Rewinding makes it AL_INITIAL, a state from which `setPaused` will play it; from
            // AL_STOPPED it would not.
            alSourceRewind(source_);
            setPaused(isPaused_);
        }
        return true;
    }

private:
    /// Fills the buffer with what comes next, if anything does.
    void queue(ALuint buffer) {
        samples_.clear();
        // A read of nothing marks the end of the file. If a repeat is left, it is spent and the
        // same buffer takes the first block, so the passes join without a gap. A short last block
        // is queued as it is.
        if (file_.read(BLOCK_FRAMES, samples_) == 0 && loopsLeft_ != 0) {
            if (loopsLeft_ > 0) --loopsLeft_;
            file_.seek(0ms);
            file_.read(BLOCK_FRAMES, samples_);
        }
        if (samples_.empty()) return;
        upload(buffer, file_, samples_);
        alSourceQueueBuffers(source_, 1, &buffer);
    }

    void dropQueue() {
        // The queue can be cleared only while the source is not playing or paused, so it is
        // rewound first. Setting no buffer then detaches all of them at once.
        alSourceRewind(source_);
        alSourcei(source_, AL_BUFFER, AL_NONE);
    }

    SoundFile file_;
    int loopsLeft_;
    std::array<Buffer, STREAM_BUFFERS> buffers_;
    std::vector<std::int16_t> samples_;
};

class Speakers : public AudioOutput {
public:
    bool isOpen() const { return connection_->isOpen(); }

    std::shared_ptr<Sound> load(const std::filesystem::path& file, std::shared_ptr<const std::string> bytes,
                                Sound::Kind kind) override {
        auto opened = SoundFile::open(file, bytes);
        if (!opened) return nullptr;
        auto sound = std::make_shared<LoadedSound>();
        sound->connection = connection_;
        sound->file = file;
        sound->kind = kind;
        sound->duration = opened->duration();
        sound->sampleRate = opened->sampleRate();
        // A whole sound is decoded now, and needs its bytes no longer.
        if (kind == Sound::Kind::Stream) sound->bytes = std::move(bytes);
        if (kind == Sound::Kind::Whole) {
            std::vector<std::int16_t> samples;
            while (opened->read(BLOCK_FRAMES, samples) > 0) continue;
            upload(sound->whole.emplace().id(), *opened, samples);
        }
        return sound;
    }

    std::unique_ptr<Voice> start(std::shared_ptr<Sound> sound, int loops) override {
        auto loaded = std::static_pointer_cast<LoadedSound>(std::move(sound));
        if (loaded->whole) return std::make_unique<WholeVoice>(std::move(loaded), loops);
        auto file = SoundFile::open(loaded->file, loaded->bytes);
        if (!file) return nullptr;
        return std::make_unique<StreamVoice>(std::move(loaded), std::move(*file), loops);
    }

private:
    std::shared_ptr<Connection> connection_ = std::make_shared<Connection>();
};

}  // namespace

// The device is opened while Speakers is constructed, so its success can be asked for at once.
std::unique_ptr<AudioOutput> openSpeakers() {
    auto speakers = std::make_unique<Speakers>();
    if (!speakers->isOpen()) return nullptr;
    return speakers;
}

}  // namespace dz
