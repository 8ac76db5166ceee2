/*
 * Turns sound ids into playbacks and remembers which id sounds on which channel. `play` finds the
 * entry, has `clips_` start its file and keeps the handle in `usedChannels_`; the calls that act
 * on an id search that map for its live handles. Clips are cached by the entry's name and not by
 * id, so unloading first checks whether another entry needs the file. Dynamic sounds are loaded
 * and removed in groups by prefix, and must be loaded before they are played.
 */
#include "shell/sound/sound_loader.h"

#include "engine/engine.h"
#include "foundation/log.h"
#include "shell/sound/sound_list.h"

namespace dz {
namespace {

SoundEntry* findIn(SoundList& list, std::string_view id) {
    const auto found = list.find(id);
    return found != list.end() ? &found->second : nullptr;
}

}  // namespace

SoundLoader::SoundLoader() : SoundLoader(staticSounds(), dynamicSounds()) {}

SoundLoader::SoundLoader(SoundList staticList, SoundList dynamicList)
    : soundList_(std::move(staticList)), dynamicList_(std::move(dynamicList)) {}

SoundHandle SoundLoader::play(std::string_view id, SoundOptions options) {
    const SoundEntry* entry = getInfo(id);
    require(entry, "cannot find sound {}", id);
    // A dynamic id is not loaded here, and without a clip it ends in an empty handle. It can still
    // sound if another id has loaded the same file, as `button` does for `cut_hit_color`.
    if (soundList_.contains(id)) loadEntry(*entry);

    const double volume = options.volume.value_or(entry->volume);
    const Playback playback =
        clips_.play(entry->name, {
                                     .channel = options.channel.value_or(entry->channel.value_or(0)),
                                     .loops = options.loops,
                                     .volume = volume,
                                     .fadeIn = options.fadein,
                                     .duration = options.duration ? options.duration : entry->duration,
                                 });
    if (!playback) return {};

    // `setSpeed` changes the pitch of a channel, so each start sets it to normal lest an earlier
    // sound's pitch carry over.
    audio().setPitch(playback.channel, 1);
    audio().onComplete(options.owner ? *options.owner : *this, playback, std::move(options.callback));
    // Replaces the handle of whatever used this channel last, which keeps one handle for each
    // channel.
    return usedChannels_[playback.channel] = SoundHandle(std::string(id), volume, playback);
}

SoundHandle SoundLoader::playIfNotPlaying(std::string_view id, SoundOptions options) {
    return isPlaying(id) ? SoundHandle() : play(id, std::move(options));
}

bool SoundLoader::isPlaying(std::string_view id) const {
    return !findTargetChannel(id).empty();
}

void SoundLoader::stop(std::string_view id) {
    for (int channel : findTargetChannel(id)) audio().stop(channel);
}

void SoundLoader::pause(std::string_view id) {
    for (int channel : findTargetChannel(id)) audio().pause(channel);
}

void SoundLoader::resume(std::string_view id) {
    for (int channel : findTargetChannel(id)) audio().resume(channel);
}

void SoundLoader::fadeOut(std::string_view id, Millis time) {
    for (int channel : findTargetChannel(id)) audio().fadeOut(channel, time);
}

void SoundLoader::setSpeed(std::string_view id, double pitch) {
    for (int channel : findTargetChannel(id)) audio().setPitch(channel, pitch);
}

void SoundLoader::stopAll(const std::vector<int>& except) {
    // Goes through the channels themselves and not `usedChannels_`, so sounds started outside this
    // registry stop too.
    for (int channel = 1; channel <= Audio::CHANNELS; ++channel) {
        if (std::ranges::find(except, channel) == except.end()) {
            audio().stop(channel);
        } else {
            logger().debug(fmt::format("Stop channel ------------> {}", channel));
        }
    }
}

void SoundLoader::setVolume(double volume, int channel) {
    audio().setVolume(channel, volume);
}

SoundEntry* SoundLoader::getInfo(std::string_view id) {
    SoundEntry* entry = findIn(soundList_, id);
    return entry ? entry : findIn(dynamicList_, id);
}

const ClipPlayer::Clip* SoundLoader::findSound(std::string_view id) {
    const SoundEntry* entry = getInfo(id);
    return entry ? clips_.get(entry->name) : nullptr;
}

std::vector<int> SoundLoader::findTargetChannel(std::string_view id) const {
    std::vector<int> channels;
    for (const auto& [channel, handle] : usedChannels_) {
        // Ended handles stay in the map, so a matching id alone proves nothing. Paused ones count
        // as playing, which lets `resume` find them.
        if (handle.id() == id && handle.isPlaying()) channels.push_back(channel);
    }
    return channels;
}

SoundHandle SoundLoader::findChannelHandle(int channel) const {
    const auto found = usedChannels_.find(channel);
    return found != usedChannels_.end() && found->second.isPlaying() ? found->second : SoundHandle();
}

void SoundLoader::loadSounds() {
    for (const auto& [id, entry] : soundList_) loadEntry(entry);
}

void SoundLoader::dynamicLoadSounds(std::string_view prefix) {
    eachDynamic(prefix, [this](const std::string&, SoundEntry& entry) { loadEntry(entry); });
}

void SoundLoader::load(std::string_view id) {
    // Looks in the dynamic list only; a static or unknown id is passed over without an error.
    if (const SoundEntry* entry = findIn(dynamicList_, id)) loadEntry(*entry);
}

void SoundLoader::remove(std::string_view id) {
    const SoundEntry* entry = findIn(dynamicList_, id);
    if (entry && !checkRedundant(*entry)) clips_.remove(entry->name);
}

void SoundLoader::removeDynamicSounds(std::string_view prefix) {
    eachDynamic(prefix, [this](const std::string& id, SoundEntry&) {
        // `remove` does not touch a file that another entry shares, even while it sounds, so the
        // id is stopped first.
        stop(id);
        remove(id);
    });
}

void SoundLoader::pauseDynamicSounds(std::string_view prefix) {
    eachDynamic(prefix, [this](const std::string& id, SoundEntry&) { pause(id); });
}

void SoundLoader::resumeDynamicSounds(std::string_view prefix) {
    eachDynamic(prefix, [this](const std::string& id, SoundEntry&) { resume(id); });
}

void SoundLoader::eachDynamic(std::string_view prefix,
                              const std::function<void(const std::string&, SoundEntry&)>& visit) {
    for (auto& [id, entry] : dynamicList_) {
        // An empty prefix matches every dynamic id.
        if (id.starts_with(prefix)) visit(id, entry);
    }
}

bool SoundLoader::checkRedundant(const SoundEntry& entry) const {
    // Tells entries apart by address, so `entry` must be the live one from a list: a copy would
    // match its own original and count as shared. `cut_block_vanish1` and `cut_block_vanish2` both
    // name `/drop_block`, so each makes the other redundant.
    const auto sharesFile = [&](const auto& row) { return &row.second != &entry && row.second.name == entry.name; };
    return std::ranges::any_of(soundList_, sharesFile) || std::ranges::any_of(dynamicList_, sharesFile);
}

void SoundLoader::addAudioSource(std::string id, SoundEntry entry) {
    // Replaces a dynamic entry with the same id and loads nothing; `load` does that.
    dynamicList_[std::move(id)] = std::move(entry);
}

void SoundLoader::loadEntry(const SoundEntry& entry) {
    // The cache check keeps repeated calls cheap, as every play of a static sound comes through
    // here.
    if (entry.name.empty() || clips_.get(entry.name)) return;
    const auto kind = entry.type == SoundType::Mp3Stream ? Sound::Kind::Stream : Sound::Kind::Whole;
    // A failed load caches nothing, so a static sound is tried again at its next play.
    if (!clips_.add(entry.name, engine().directories().resource / entry.fileName(), {.kind = kind})) {
        logger().error("cannot load sound " + entry.fileName());
    }
}

SoundLoader& soundLoader() {
    return engine().service<SoundLoader>();
}

}  // namespace dz
