#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/display/group.h"
#include "skeleton/animation/track_entry.h"
#include "skeleton/view/spine_config.h"
#include "ui/animation/counter.h"

namespace dz {

class Bone;
class Figure;
class SpineAnimation;

/// The tags that a figure's loader gives its parts: part name, key, value.
class FigureTags {
public:
    void set(const std::string& part, const std::string& key, const std::string& value) { tags_[part][key] = value; }
    bool equalTo(const std::string& part, const std::string& key, const std::string& value) const;
    /// The parts that have the key at all.
    std::set<std::string> listByCondition(const std::string& key) const;
    std::set<std::string> listByKeyValue(const std::string& key, const std::string& value) const;

private:
    std::map<std::string, std::map<std::string, std::string>> tags_;
};

/// Whoever keeps a list of the skeletal figures on show.
class FigureOwner {
public:
    virtual ~FigureOwner() = default;
    virtual void removeDancer(Figure& figure) = 0;
};

/// A skeletal figure with its tagged parts, and the handy ways of playing it. A car finds its body and wheels by their
/// tags; a fish, an insect and a shaman, once told what they are, blink now and then by their counter and look about
/// with their eyes' animation.
class Figure : public Group {
public:
    static constexpr Millis DEFAULT_MIX = 200ms;
    /// The eyes' animations play on a track of their own, above the body's.
    static constexpr int EYES_TRACK = 1;

    /// Shows the skeleton of that name from the folder; its parts are tagged by `tags`.
    Figure(std::string_view skeleton, FigureTags tags, std::string_view folder = SpineConfig::LEVEL_SOURCE_DIR);

    /// Cross-fades between every ordered pair of the animations, each with itself too.
    void setAnimationMixed(const std::vector<std::string>& names, Millis mix = DEFAULT_MIX);
    TrackEntryRef setAnimationByName(int track, std::string_view name, bool loop, TrackListener onComplete = {});
    TrackEntryRef addAnimationByName(int track, std::string_view name, bool loop, Millis delay,
                                     TrackListener onComplete = {});
    TrackEntryRef getCurrentAnimation(int track) const;
    std::optional<std::string> getCurrentAnimationName(int track) const;
    /// Hears that happening of every entry: "start", "interrupt", "end", "dispose" or "complete".
    void addSpineEventListener(std::string_view kind, TrackListener listener);
    Bone* findBone(std::string_view name) const;
    /// Advances the animations by that much at once, and poses the figure.
    void spineUpdate(Millis time);
    void clearTrack(int track);
    void setToSetupPose();

    const FigureTags& getTagInfo() const { return tags_; }
    /// The parts that the tags list for the key (and value), in drawing order.
    std::vector<DisplayObject*> objectsByKey(const std::string& key) const;
    std::vector<DisplayObject*> objectsByKeyValue(const std::string& key, const std::string& value) const;
    DisplayObject* objectByUniqueName(std::string_view name) const;
    /// Leaves its owner's list, and goes.
    void clearSelf(FigureOwner& owner);

    // A car's parts: those tagged "body" = "1", those tagged "wheel" = "1", and the rest.
    std::vector<DisplayObject*> getBody() const;
    std::vector<DisplayObject*> getWheels() const;
    std::vector<DisplayObject*> getBinding() const;

    // Creatures with eyes. A bird, an animal or a car needs nothing more than a figure has.
    void toFish() { giveEyes(); }
    void toInsect() { giveEyes(); }
    void toShapeman() { giveEyes(); }
    /// Plays "eyes_<name>" on the eyes' track, looped, when the skeleton has it.
    void setEyesAnimation(const std::string& name);
    /// The eyes' counter; empty for a figure without eyes.
    std::optional<CircularCounter>& counter() { return counter_; }

    SpineAnimation& spine() const { return *spine_; }

private:
    void giveEyes();
    std::vector<DisplayObject*> partsNamed(const std::set<std::string>& names) const;

    Handle<SpineAnimation> spine_;
    FigureTags tags_;
    std::optional<CircularCounter> counter_;
};

}  // namespace dz
