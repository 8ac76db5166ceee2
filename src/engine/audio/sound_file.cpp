/*
 * Decodes sound files to interleaved 16-bit samples through libsndfile, from a path or from bytes
 * in memory. Both ways of opening pass the library's handle to `take`, which owns it and checks
 * what was found; after that `read` and `seek` move one shared reading position. For bytes, the
 * library calls back into MEMORY_READER, which keeps its own position in a Memory.
 */
#include "engine/audio/sound_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace dz {

/// What libsndfile reads the bytes through. Its address is handed to the library, so it stays put.
struct SoundFile::Memory {
    std::shared_ptr<const std::string> bytes;
    sf_count_t position = 0;

    sf_count_t size() const { return static_cast<sf_count_t>(bytes->size()); }
};

namespace {

SoundFile::Memory& memoryOf(void* data) {
    return *static_cast<SoundFile::Memory*>(data);
}

SF_VIRTUAL_IO MEMORY_READER{
    .get_filelen = [](void* data) { return memoryOf(data).size(); },
    .seek =
        [](sf_count_t offset, int whence, void* data) {
            SoundFile::Memory& memory = memoryOf(data);
            const sf_count_t base = whence == SEEK_CUR ? memory.position : whence == SEEK_END ? memory.size() : 0;
            // Kept within the bytes, so that the count of what remains in the read below can't go
            // negative.
            memory.position = std::clamp<sf_count_t>(base + offset, 0, memory.size());
            return memory.position;
        },
    .read =
        [](void* destination, sf_count_t count, void* data) {
            SoundFile::Memory& memory = memoryOf(data);
            const sf_count_t got = std::clamp<sf_count_t>(count, 0, memory.size() - memory.position);
            std::memcpy(destination, memory.bytes->data() + memory.position, static_cast<size_t>(got));
            memory.position += got;
            return got;
        },
    .write = [](const void*, sf_count_t, void*) -> sf_count_t { return 0; },
    .tell = [](void* data) { return memoryOf(data).position; },
};

}  // namespace

void SoundFile::Closer::operator()(SNDFILE* file) const {
    sf_close(file);
}

bool SoundFile::take(SNDFILE* file, const void* opened) {
    const auto& info = *static_cast<const SF_INFO*>(opened);
    // Owned before the checks, so a file that is refused here is still closed. Null means that the
    // library could not open it.
    file_.reset(file);
    if (!file_ || info.frames <= 0 || info.samplerate <= 0 || info.channels < 1 || info.channels > 2) return false;
    frames_ = info.frames;
    channels_ = info.channels;
    sampleRate_ = info.samplerate;
    return true;
}

std::optional<SoundFile> SoundFile::open(const std::filesystem::path& path) {
    SF_INFO info{};
    SoundFile result;
    if (!result.take(sf_open(path.c_str(), SFM_READ, &info), &info)) return std::nullopt;
    return result;
}

std::optional<SoundFile> SoundFile::open(std::shared_ptr<const std::string> bytes) {
    if (!bytes || bytes->empty()) return std::nullopt;
    SF_INFO info{};
    SoundFile result;
    // On the heap, since the library keeps this address while the SoundFile itself is moved to the
    // caller.
    result.memory_ = std::make_shared<Memory>(Memory{std::move(bytes)});
    if (!result.take(sf_open_virtual(&MEMORY_READER, SFM_READ, &info, result.memory_.get()), &info))
        return std::nullopt;
    return result;
}

std::int64_t SoundFile::read(std::int64_t frames, std::vector<std::int16_t>& samples) {
    const size_t start = samples.size();
    // Room for the full request, cut back below to what came. For 8192 stereo frames that is 16384
    // samples; if 100 frames are left, 200 stay. At the end or on an error nothing is added and
    // the result is 0.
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
