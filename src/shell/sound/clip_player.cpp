/*
 * Keeps sounds in a map by name and starts them on the channels of `audio()`. `add` fills the map,
 * and a deferred sound gets its handle at its first `play`. Each successful play notes its channel
 * in the clip; `pause` and `resume` act on that last channel alone, while `stop` goes by the sound
 * itself.
 */
#include "shell/sound/clip_player.h"

namespace dz {

bool ClipPlayer::add(const std::string& name, const std::filesystem::path& file, const AddOptions& options) {
    // The first file wins: a second `add` under the same name reports success even for another
    // file.
    if (clips_.contains(name)) return true;
    Clip clip{.file = file};
    if (options.kind == Sound::Kind::Stream) {
        clip.handle = audio().loadStream(file);
    } else if (!options.deferred) {
        clip.handle = audio().loadSound(file);
    }
    if (!clip.handle && !options.deferred) return false;
    clips_[name] = std::move(clip);
    return true;
}

const ClipPlayer::Clip* ClipPlayer::get(const std::string& name) const {
    const auto found = clips_.find(name);
    return found != clips_.end() ? &found->second : nullptr;
}

void ClipPlayer::remove(const std::string& name) {
    // Stopping needs the clip's handle, so it comes before the erase.
    stop(name);
    clips_.erase(name);
}

void ClipPlayer::removeAll() {
    stopAll();
    clips_.clear();
}

Playback ClipPlayer::play(const std::string& name, PlayOptions options) {
    if (!clips_.contains(name)) return {};
    Clip& clip = clips_[name];
    if (!clip.handle) clip.handle = audio().loadSound(clip.file);
    // Channel 0 means that the caller leaves the choice open.
    if (options.channel == 0) options.channel = pickChannel();
    if (!options.volume) options.volume = volume_;
    const Playback playback = audio().play(clip.handle, options);
    // A failed play leaves the earlier channel noted, since the clip may still be sounding there.
    if (playback) clip.channel = playback.channel;
    return playback;
}

void ClipPlayer::stop(const std::string& name) {
    if (const Clip* clip = get(name); clip && clip->handle) audio().stop(*clip->handle);
}

void ClipPlayer::pause(const std::string& name) {
    audio().pause(currentChannel(name));
}

void ClipPlayer::resume(const std::string& name) {
    audio().resume(currentChannel(name));
}

void ClipPlayer::stopAll() {
    for (const auto& [name, clip] : clips_) stop(name);
}

void ClipPlayer::clearChannel(const std::string& name) {
    if (clips_.contains(name)) clips_[name].channel = 0;
}

void ClipPlayer::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
}

int ClipPlayer::pickChannel() const {
    for (int channel : channels_) {
        if (!audio().isChannelActive(channel)) return channel;
    }
    return audio().findFreeChannel();
}

int ClipPlayer::currentChannel(const std::string& name) const {
    const Clip* clip = get(name);
    // Channels are reused, so without comparing the sound, `pause` could silence another clip that
    // has since taken this channel.
    return clip && audio().soundOn(clip->channel) == clip->handle.get() ? clip->channel : 0;
}

}  // namespace dz
