/*
 * Expands a spec into a list of items and plays them in turn on one track. Each update() starts at
 * most one item and sets isPlaying_, which holds back further calls until a timer or the end of
 * the animation clears it.
 */
#include "skeleton/view/playlist.h"

#include <algorithm>

#include "engine/engine.h"
#include "foundation/text/number_text.h"
#include "foundation/text/string_ext.h"
#include "skeleton/view/spine_animation.h"

namespace dz {
namespace {

constexpr std::string_view RANDOM_PREFIX = "r_";

// "r_3" draws a whole number from 1 to 3. The lower bound of 1 keeps the range valid for "r_0",
// and an unreadable number counts as 1.
double countOf(const std::string& value) {
    if (!value.starts_with(RANDOM_PREFIX)) return toNumber(value).value_or(1);
    const double most = toNumber(string_ext::replaceAll(value, RANDOM_PREFIX, "")).value_or(1);
    return engine().random().integer(1, std::max(static_cast<int>(most), 1));
}

}  // namespace

Playlist::Playlist(SpineAnimation& spine, std::string spec, int trackIndex)
    : spine_(spine), spec_(std::move(spec)), trackIndex_(trackIndex), list_(decode(spec_)) {}

std::vector<Playlist::Item> Playlist::decode(std::string_view spec) {
    std::vector<Item> items;
    for (const std::string& text : string_ext::fastSplit(spec, ';')) {
        const std::vector<std::string> fields = string_ext::fastSplit(text, '=');
        if (fields.empty()) continue;
        const double count = fields.size() > 1 ? countOf(fields[1]) : 1;
        if (fields[0] == "delay") {
            items.push_back({.pause = count * 1s});
        } else if (count > 0) {
            items.insert(items.end(), static_cast<size_t>(count), {.animation = fields[0]});
        } else {
            items.push_back({.animation = fields[0], .loop = true});
        }
    }
    return items;
}

void Playlist::update() {
    if (isPlaying_ || list_.empty() || !isAlive()) return;
    isPlaying_ = true;
    // A copy, because decode() below may replace the list.
    const Item item = list_[index_];
    if (++index_ == list_.size()) {
        list_ = decode(spec_);
        index_ = 0;
    }

    if (item.animation.empty()) {
        timerMgr_.setTimeout(item.pause, [this] { isPlaying_ = false; });
    } else if (item.loop) {
        // Nothing here clears isPlaying_, so the list stays on this item until
        // setIsPlaying(false).
        spine_.play(trackIndex_, item.animation, {.loop = true});
    } else {
        // The animation may outlast the playlist, hence the handle.
        spine_.play(trackIndex_, item.animation, {.onComplete = [playlist = Handle{this}](TrackEntry&) {
                        if (playlist) playlist->setIsPlaying(false);
                    }});
    }
}

}  // namespace dz
