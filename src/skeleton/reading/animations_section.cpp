/*
 * Builds one Animation from its JSON. Small readers turn a key into the value of a frame; add()
 * runs such a reader over a list of keys to fill a timeline, and keep() checks that timeline, puts
 * it into the animation and stretches the duration. Names of slots, bones, constraints, skins and
 * events are resolved against the skeleton data, so all of those must be in place first. What
 * cannot be resolved fails at the JSON where it stands.
 */
#include <algorithm>
#include <numeric>

#include "foundation/json/json.h"
#include "skeleton/animation/animation.h"
#include "skeleton/animation/bone_timelines.h"
#include "skeleton/animation/constraint_timelines.h"
#include "skeleton/animation/event_timeline.h"
#include "skeleton/animation/slot_timelines.h"
#include "skeleton/reading/sections.h"

namespace dz::skeleton_file {
namespace {

using Key = const JsonReader&;

// The curve is either the word "stepped" or the first of four numbers spread over the key, so the
// word is tested before a number is read. The other three have defaults: a key with only a curve
// of 0.25 gets the control points (0.25, 0) and (1, 1).
KeyCurve readCurve(Key key) {
    if (!key.has("curve")) return {};
    if (key["curve"].json().text() == "stepped") return KeyCurve::stepped();
    return KeyCurve::bezier({key["curve"].number(), key["c2"].number(0)}, readPair(key, "c3", "c4", 1));
}

double timeOf(Key key) {
    return key["time"].number(0);
}

/// A reader of keys that are two numbers.
auto pairOf(std::string_view first, std::string_view second, double fallback, double scale = 1) {
    // Captures by value, since the lambda outlives this call. A captured string_view still only
    // points at its text, so the names must outlive the lambda too, as string literals do.
    return [=](Key key) {
        return std::array{key[first].number(fallback) * scale, key[second].number(fallback) * scale};
    };
}

auto numberOf(std::string_view name, double scale = 1) {
    // An array of one, so that single values go through add() in the same form as pairs and
    // colours.
    return [=](Key key) { return std::array{key[name].number(0) * scale}; };
}

std::array<double, 4> readColorKey(Key key) {
    const Color color = readColor(key["color"]);
    return {color.r, color.g, color.b, color.a};
}

// Seven numbers, not eight: the alpha of the dark colour is dropped.
std::array<double, 7> readTwoColorKey(Key key) {
    const Color light = readColor(key["light"]), dark = readColor(key["dark"]);
    return {light.r, light.g, light.b, light.a, dark.r, dark.g, dark.b};
}

// Serves one animation. read() returns the very object that it fills, so a second call would go on
// adding to the first result. The skeleton data is held by reference and must outlive the reader.
class AnimationReader {
public:
    AnimationReader(const std::string& name, double scale, const SkeletonData& data)
        : animation_(Animation::createEmpty(name)), scale_(scale), data_(data) {}

    AnimationRef read(const JsonReader& json) {
        for (const auto& [name, timelines] : json["slots"].members()) readSlot(name, timelines);
        for (const auto& [name, timelines] : json["bones"].members()) readBone(name, timelines);
        for (const auto& [name, keys] : json["ik"].members()) readIk(name, keys);
        for (const auto& [name, keys] : json["transform"].members()) readTransform(name, keys);
        for (const auto& [name, timelines] : json["path"].members()) readPath(name, timelines);
        for (const auto& [name, slots] : json["deform"].members()) readDeforms(name, slots);
        // The member has two spellings. If both are present, "drawOrder" wins and the other is not
        // read.
        add(DrawOrderTimeline(), json[json.has("drawOrder") ? "drawOrder" : "draworder"],
            [this](Key key) { return readOrder(key); });
        readEvents(json["events"]);
        return animation_;
    }

private:
    template <class T, class ReadValue>
    void add(T timeline, const JsonReader& keys, ReadValue readValue) {
        for (Key key : keys.items()) {
            // Before addFrame(), the frame count is the index that this key's frame is about to
            // get, 0 for the first key. The other way round, each curve would land one frame too
            // late. Timelines that are not CurveTimelines skip this, and a curve in their keys has
            // no effect.
            if constexpr (std::derived_from<T, CurveTimeline>)
                timeline.setCurve(timeline.getFrameCount(), readCurve(key));
            timeline.addFrame(timeOf(key), readValue(key));
        }
        keep(std::make_shared<T>(std::move(timeline)), keys);
    }

    // An empty timeline is dropped before anything else, because back() on an empty vector is
    // undefined. Once the times are known to be sorted, the last is also the latest, which is what
    // the duration needs. Equal times pass: 0, 0.5, 0.5 is accepted, while 0, 0.5, 0.3 fails.
    void keep(TimelineRef timeline, const JsonReader& keys) {
        if (timeline->times().empty()) return;
        if (!std::ranges::is_sorted(timeline->times())) keys.fail("the keys are not in order of time");
        animation_->duration = std::max(animation_->duration, timeline->times().back());
        animation_->timelines.push_back(std::move(timeline));
    }

    void readSlot(const std::string& name, const JsonReader& timelines) {
        // Looked up once for all the timelines below, so an unknown slot fails even when it lists
        // none.
        const int slot = lookUp(data_, &SkeletonData::findSlotIndex, name, timelines, "Slot not found: ");
        for (const auto& [kind, keys] : timelines.members()) {
            if (kind == "color") {
                add(ColorTimeline(slot), keys, readColorKey);
            } else if (kind == "twoColor") {
                add(TwoColorTimeline(slot), keys, readTwoColorKey);
            } else if (kind == "attachment") {
                // The name may be missing from a key, so it is read as optional rather than
                // demanded.
                add(AttachmentTimeline(slot), keys, [](Key key) { return key["name"].optionalText(); });
            } else {
                keys.fail("Invalid frame type for a slot: " + kind + " (" + name + ")");
            }
        }
    }

    void readBone(const std::string& name, const JsonReader& timelines) {
        const int bone = lookUp(data_, &SkeletonData::findBoneIndex, name, timelines, "Bone not found: ");
        for (const auto& [kind, keys] : timelines.members()) {
            if (kind == "rotate") {
                add(RotateTimeline(bone), keys, numberOf("angle"));
            } else if (kind == "translate") {
                // Lengths take the file's scale: at a scale of 0.5 an x of 40 becomes 20, and a
                // missing y is 0.
                add(TranslateTimeline(bone), keys, pairOf("x", "y", 0, scale_));
            } else if (kind == "scale") {
                // These are factors, so the file's scale stays out of them, and one that is
                // missing is 1. A fallback of 0 would collapse the bone along that axis.
                add(ScaleTimeline(bone), keys, pairOf("x", "y", 1));
            } else if (kind == "shear") {
                add(ShearTimeline(bone), keys, pairOf("x", "y", 0));
            } else {
                keys.fail("Invalid timeline type for a bone: " + kind + " (" + name + ")");
            }
        }
    }

    void readIk(const std::string& name, const JsonReader& keys) {
        const int index = lookUp(data_, &SkeletonData::findIkConstraintIndex, name, keys, "IK constraint not found: ");
        add(IkConstraintTimeline(index), keys, [this](Key key) {
            // An array has a single element type, so the integer and the two booleans are
            // multiplied into doubles: true becomes 1.0, false 0.0. The order of the five is the
            // order in which the timeline takes them.
            const IkValues ik = readIkValues(key, scale_);
            return std::array{ik.mix, ik.softness, 1.0 * ik.bendDirection, 1.0 * ik.compress, 1.0 * ik.stretch};
        });
    }

    void readTransform(const std::string& name, const JsonReader& keys) {
        const int index =
            lookUp(data_, &SkeletonData::findTransformConstraintIndex, name, keys, "Transform constraint not found: ");
        add(TransformConstraintTimeline(index), keys, [](Key key) {
            const TransformValues mixes = readTransformValues(key);
            return std::array{mixes.rotateMix, mixes.translateMix, mixes.scaleMix, mixes.shearMix};
        });
    }

    void readPath(const std::string& name, const JsonReader& timelines) {
        const int index =
            lookUp(data_, &SkeletonData::findPathConstraintIndex, name, timelines, "Path constraint not found: ");
        // The constraint's own modes decide the unit of its keys, as they do for its setup values.
        // At a scale of 0.5, a position of 120 becomes 60, but in percent mode 0.5 stays 0.5.
        const PathConstraintData& path = data_.pathConstraints[index];
        add(PathConstraintPositionTimeline(index), timelines["position"],
            numberOf("position", positionScale(path, scale_)));
        add(PathConstraintSpacingTimeline(index), timelines["spacing"],
            numberOf("spacing", spacingScale(path, scale_)));
        add(PathConstraintMixTimeline(index), timelines["mix"], pairOf("rotateMix", "translateMix", 1));
    }

    // The JSON nests three levels deep: skin, slot, attachment. The skin has to be known first,
    // because it is what turns a slot and a name into an attachment.
    void readDeforms(const std::string& skinName, const JsonReader& slots) {
        const Skin* skin = data_.findSkin(skinName);
        if (!skin) slots.fail("Skin not found: " + skinName);
        for (const auto& [slotName, attachments] : slots.members()) {
            const int slot = lookUp(data_, &SkeletonData::findSlotIndex, slotName, attachments, "Slot not found: ");
            for (const auto& [name, keys] : attachments.members()) {
                const AttachmentRef attachment = skin->getAttachment(slot, name);
                // An attachment that is absent and one that has no vertices of its own kind both
                // end as null here, and fail alike.
                const auto* shape = attachment ? attachment->as<VertexAttachment>() : nullptr;
                if (!shape) keys.fail("Deform attachment not found: " + name);
                // Capturing by reference is enough, since add() has called the reader for the last
                // time when it returns.
                add(DeformTimeline(slot, attachment), keys, [&](Key key) { return readDeform(key, *shape); });
            }
        }
    }

    /// A key lists only a stretch of the offsets from the setup vertices.
    std::vector<Vec2> readDeform(Key key, const VertexAttachment& shape) const {
        // Starts as zeros, so coordinates outside the stretch do not move. The offset counts
        // numbers, not vertices: with four vertices, an offset of 2 and the numbers 5 and 6, only
        // the second vertex moves, by (5, 6).
        std::vector<double> numbers(shape.vertices.size() * 2);
        const std::vector<double> stretch = key["vertices"].numbers();
        const int offset = key["offset"].integer(0);
        // The sign is tested first because the sum is unsigned: an offset of -1 with three numbers
        // would wrap round to 2 and pass.
        if (offset < 0 || offset + stretch.size() > numbers.size()) key.fail("more vertices than the attachment has");
        std::ranges::copy(stretch, numbers.begin() + offset);

        std::vector<Vec2> deform = toPoints(numbers, scale_);
        // An unweighted shape gets whole positions, setup vertex plus offset; a weighted one keeps
        // the bare offsets. The scale has gone into the offsets alone, and the setup vertices are
        // added as they stand.
        for (size_t i = 0; i < deform.size() && !shape.isWeighted(); ++i) deform[i] += shape.vertices[i];
        return deform;
    }

    /// The slots that a key names move by their offsets; the others fill the gaps, in their own order.
    std::vector<int> readOrder(Key key) const {
        if (!key.has("offsets")) return {};
        constexpr int FREE = -1;
        // In order, the index is a place and the value is the slot drawn there. unmoved starts
        // with every slot and loses those that a key moves.
        std::vector<int> order(data_.slots.size(), FREE), unmoved(data_.slots.size());
        std::iota(unmoved.begin(), unmoved.end(), 0);
        for (const JsonReader& move : key["offsets"].items()) {
            const int slot = lookUp(data_, &SkeletonData::findSlotIndex, move["slot"], "Slot not found: ");
            const auto place = std::ptrdiff_t{slot} + move["offset"].integer();
            // The range is tested before the place is looked at. erase() also does work here: it
            // takes the slot off the unmoved list, and a count of 0 means that the key has named
            // the slot before.
            if (place < 0 || place >= std::ssize(order) || order[place] != FREE || std::erase(unmoved, slot) == 0)
                move.fail("the slot cannot go to that place");
            order[place] = slot;
        }
        // Each move took one place and one slot, so there are as many gaps as unmoved slots and
        // next cannot run past the end. With four slots and slot 0 moved by 2, the order is gap,
        // gap, 0, gap, and becomes 1, 2, 0, 3.
        auto next = unmoved.begin();
        for (int& slot : order) {
            if (slot == FREE) slot = *next++;
        }
        return order;
    }

    // Does without add(), because an event carries its own time and goes in as a whole. keep()
    // still checks the order and the duration.
    void readEvents(const JsonReader& keys) {
        auto timeline = std::make_shared<EventTimeline>();
        for (Key key : keys.items()) timeline->addFrame(readEvent(key));
        keep(std::move(timeline), keys);
    }

    SkeletonEventRef readEvent(Key key) const {
        const EventData* definition = data_.findEvent(key["name"].text());
        if (!definition) key.fail("Event not found: " + key["name"].text());
        // The event starts out from its definition. The number or text in a key replaces what is
        // there, and one that is missing leaves it alone. Volume and balance are read only for an
        // event with audio, and fall back to 1 and 0.
        SkeletonEvent event{*definition, timeOf(key)};
        event.intValue = key["int"].integer(event.intValue);
        event.floatValue = key["float"].number(event.floatValue);
        event.stringValue = key["string"].text(event.stringValue);
        if (event.audioPath) {
            event.volume = key["volume"].number(1);
            event.balance = key["balance"].number(0);
        }
        return std::make_shared<SkeletonEvent>(std::move(event));
    }

    std::shared_ptr<Animation> animation_;
    double scale_;
    const SkeletonData& data_;
};

}  // namespace

AnimationRef readAnimation(const std::string& name, const JsonReader& json, double scale, const SkeletonData& data) {
    return AnimationReader(name, scale, data).read(json);
}

}  // namespace dz::skeleton_file
