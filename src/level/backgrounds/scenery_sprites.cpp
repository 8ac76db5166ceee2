/*
 * Makes the display object for each sprite record of a background, choosing its kind by how the
 * "onLoad" text begins. Frame sprites and skeletons get their settings from that text, and take
 * their place and name from the record. They also carry the record's custom info on, which the
 * themes read later.
 */
#include "level/backgrounds/scenery_sprites.h"

#include "foundation/storage/assets_manager.h"
#include "graphics/image.h"
#include "level/backgrounds/scenery_info.h"
#include "level/godot/godot_sprite.h"
#include "skeleton/view/spine_animation.h"

namespace dz {
namespace {

/// The file lists each sequence's frames from 1, either one by one or as a start and a count.
std::vector<SpriteSequence> readSequences(const std::string& path) {
    std::vector<SpriteSequence> sequences;
    for (const JsonReader& item : readPackagedJson(path).items()) {
        SpriteSequence& sequence = sequences.emplace_back();
        sequence.name = item["name"].text("");
        for (const int frame : item["frames"].integers()) sequence.frames.push_back(frame - 1);
        // Frames count from 0 in a sequence, hence the minus 1: a start of 5 and a count of 3 give
        // 4, 5 and 6. An item with both forms gets the listed frames first.
        for (int i = 0; i < item["count"].integer(0); ++i) sequence.frames.push_back(item["start"].integer(1) - 1 + i);
        if (item.has("time")) sequence.time = Millis{item["time"].number()};
        sequence.loopCount = item["loopCount"].integer(0);
        sequence.bounces = item["loopDirection"].text("") == "bounce";
    }
    return sequences;
}

Sprite& createFrameSprite(Group& parent, const godot::SpriteRecord& record, SceneryEntry settings) {
    const std::string& path = settings["path"];
    Sprite& sprite = images().newSprite(parent, path + ".json", readSequences(path + "_sequence.json"));
    sprite.setPosition(record.position);
    // A flip is a negative scale on its axis.
    sprite.setScaleXY(record.scale * Vec2{record.flipH ? -1.0 : 1.0, record.flipV ? -1.0 : 1.0});
    sprite.setRotation(record.rotation);
    if (settings.contains("sequence")) sprite.setSequence(settings["sequence"]);
    if (settings.contains("play")) sprite.play();
    sprite.attach<LevelObject>(LevelObject{.lhUniqueName = record.name, .lhUserCustomInfo = record.customInfo});
    return sprite;
}

}  // namespace

ScenerySkeleton::ScenerySkeleton(const godot::SpriteRecord& record, SceneryEntry settings)
    : spine(add<SpineAnimation>(settings["name"],
                                SpineOptions{.spineSourceDir = std::string(SpineConfig::LEVEL_SOURCE_DIR)})) {
    // The scale comes before the position, which is worked out from the scaled width and height.
    spine.setScale(numberIn(settings, "scale", 1));
    // Half the difference in height brings the bottom edges together: a skeleton 60 high for a
    // sprite 100 high moves down by 20, and 20 + 30 reaches the sprite's 50.
    setPosition(record.position + Vec2{width(), record.size.y * record.scale.y - height()} / 2);
    setName(record.name);
    attach<LevelObject>(LevelObject{.lhUniqueName = record.name, .lhUserCustomInfo = record.customInfo});
    // A missing "loop" reads as an empty text, so the animation repeats unless the text says
    // "false".
    spine.play(0, settings.contains("play") ? settings["play"] : "animation", {.loop = settings["loop"] != "false"});
}

DisplayObject& createScenerySprite(Group& parent, const godot::SpriteRecord& record) {
    const std::string& text = onLoadText(record.customInfo);
    // The comma belongs to the test, so a bare "animation" or "spine" makes a plain sprite.
    if (text.starts_with("animation,")) return createFrameSprite(parent, record, decodeCustomInfo(text)["animation"]);
    if (text.starts_with("spine,")) return parent.add<ScenerySkeleton>(record, decodeCustomInfo(text)["spine"]);
    auto& sprite = parent.add<GodotSprite>(record);
    if (text.starts_with("gradient,")) {
        sprite.setFill(Gradient{record.color, Color::fromHex(decodeCustomInfo(text)["gradient"]["to"])});
    }
    return sprite;
}

}  // namespace dz
