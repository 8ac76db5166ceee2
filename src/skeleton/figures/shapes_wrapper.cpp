/*
 * Wraps a skeleton's animation in a display group and finds its parts by tags. The tags know parts
 * only by name, so a query first gathers names and then picks the animation's children that bear
 * them. Playing, mixing and listening are passed on to the animation, and the eyes get a track and
 * a counter beside that.
 */
#include "skeleton/figures/shapes_wrapper.h"

#include "engine/engine.h"
#include "skeleton/view/spine_animation.h"

namespace dz {
namespace {

// The first blink comes after 110 to 200 counts, later ones after that many to 300.
constexpr int FIRST_BLINK_LOW = 110, FIRST_BLINK_HIGH = 200, BLINK_MAX = 300;

}  // namespace

bool FigureTags::equalTo(const std::string& part, const std::string& key, const std::string& value) const {
    const auto tags = tags_.find(part);
    if (tags == tags_.end()) return false;
    const auto found = tags->second.find(key);
    // A missing part or key never equals anything, not even an empty value.
    return found != tags->second.end() && found->second == value;
}

std::set<std::string> FigureTags::listByCondition(const std::string& key) const {
    std::set<std::string> parts;
    for (const auto& [part, tags] : tags_) {
        if (tags.contains(key)) parts.insert(part);
    }
    return parts;
}

std::set<std::string> FigureTags::listByKeyValue(const std::string& key, const std::string& value) const {
    std::set<std::string> parts;
    for (const auto& [part, tags] : tags_) {
        if (equalTo(part, key, value)) parts.insert(part);
    }
    return parts;
}

Figure::Figure(std::string_view skeleton, FigureTags tags, std::string_view folder)
    : spine_(add<SpineAnimation>(skeleton, SpineOptions{.spineSourceDir = std::string(folder)})),
      tags_(std::move(tags)) {
    setName("figure");
}

void Figure::setAnimationMixed(const std::vector<std::string>& names, Millis mix) {
    // The same list serves as both sides of the mix: two names give four pairs, those of each name
    // with itself included.
    spine_->setMix(names, names, {}, mix);
}

TrackEntryRef Figure::setAnimationByName(int track, std::string_view name, bool loop, TrackListener onComplete) {
    return spine_->play(track, name, {.loop = loop, .onComplete = std::move(onComplete)});
}

TrackEntryRef Figure::addAnimationByName(int track, std::string_view name, bool loop, Millis delay,
                                         TrackListener onComplete) {
    return spine_->latePlay(track, name, {.loop = loop, .delay = delay, .onComplete = std::move(onComplete)});
}

TrackEntryRef Figure::getCurrentAnimation(int track) const {
    return spine_->getCurrent(track);
}

std::optional<std::string> Figure::getCurrentAnimationName(int track) const {
    return spine_->getCurrentName(track);
}

void Figure::addSpineEventListener(std::string_view kind, TrackListener listener) {
    // Each word leads to the listener's field in TrackListeners, so a new kind needs only another
    // row here.
    static const std::map<std::string_view, TrackListener TrackListeners::*> KINDS{
        {"start", &TrackListeners::onStart},
        {"interrupt", &TrackListeners::onInterrupt},
        {"end", &TrackListeners::onEnd},
        {"dispose", &TrackListeners::onDispose},
        {"complete", &TrackListeners::onComplete}};
    const auto found = KINDS.find(kind);
    // An unknown word is refused here, before the iterator is used.
    require(found != KINDS.end(), "a figure's animations tell of no \"{}\"", kind);
    spine_->addSpineEventListener(found->second, std::move(listener));
}

Bone* Figure::findBone(std::string_view name) const {
    return spine_->findBone(name);
}

void Figure::spineUpdate(Millis time) {
    spine_->updateNow(time);
}

void Figure::clearTrack(int track) {
    spine_->clearTrack(track);
}

void Figure::setToSetupPose() {
    spine_->setToSetupPose();
}

std::vector<DisplayObject*> Figure::partsNamed(const std::set<std::string>& names) const {
    // Walks the children rather than the names, so the set's alphabetical order does not matter. A
    // tagged name without a child is passed over, and children that share a name are all returned.
    return spine_->getChildrenByCondition([&names](DisplayObject& part) { return names.contains(part.name()); });
}

std::vector<DisplayObject*> Figure::objectsByKey(const std::string& key) const {
    return partsNamed(tags_.listByCondition(key));
}

std::vector<DisplayObject*> Figure::objectsByKeyValue(const std::string& key, const std::string& value) const {
    return partsNamed(tags_.listByKeyValue(key, value));
}

DisplayObject* Figure::objectByUniqueName(std::string_view name) const {
    return spine_->getChildByName(name);
}

void Figure::clearSelf(FigureOwner& owner) {
    // The owner is told while the figure is still in place. Keep removeSelf last, as nothing here
    // may rely on the figure after it.
    owner.removeDancer(*this);
    removeSelf();
}

std::vector<DisplayObject*> Figure::getBody() const {
    return objectsByKeyValue("body", "1");
}

std::vector<DisplayObject*> Figure::getWheels() const {
    return objectsByKeyValue("wheel", "1");
}

std::vector<DisplayObject*> Figure::getBinding() const {
    // Asks about each child instead of listing tags, because a part with no tags at all belongs to
    // the rest too. So does one whose "body" is "0".
    return spine_->getChildrenByCondition([this](DisplayObject& part) {
        return !tags_.equalTo(part.name(), "body", "1") && !tags_.equalTo(part.name(), "wheel", "1");
    });
}

void Figure::setEyesAnimation(const std::string& name) {
    const std::string animation = "eyes_" + name;
    // When the skeleton lacks the animation, the eyes' track is left as it was.
    if (spine_->findAnimation(animation)) spine_->play(EYES_TRACK, animation, {.loop = true});
}

void Figure::giveEyes() {
    // Drawn anew for each figure, so that several creatures do not all blink together. A second
    // call starts the counter over. The counter is set even when the skeleton has no "eyes_normal"
    // to play.
    counter_.emplace(engine().random().integer(FIRST_BLINK_LOW, FIRST_BLINK_HIGH), BLINK_MAX);
    setEyesAnimation("normal");
}

}  // namespace dz
