/*
 * Loads machine rigs and reads the settings that their parts carry as text. `loadRig` dresses each
 * sprite from its settings as soon as it is created, and the lookups find parts later through the
 * same text. `customData` parses that text anew at each call, so nothing has to be kept in step.
 * `partContains` tests fixture records instead of a physics body, so it works on a rig that has
 * none.
 */
#include "vehicle/machines/parts/rig_parts.h"

#include <algorithm>

#include "bricks/catalogue/blocks_info_dict.h"
#include "bricks/views/pictures/layer_list.h"
#include "foundation/display/world.h"
#include "level/destruction/destructible_terrain.h"
#include "level/godot/godot_bezier_track.h"
#include "level/godot/godot_joint.h"
#include "level/godot/godot_loader.h"
#include "level/godot/godot_sprite.h"

namespace dz {
namespace {

/// Takes the next non-empty run up to a separator off the front of `text`. Empty when none is left.
std::string_view takeRun(std::string_view& text, char separator) {
    // When only separators are left the search gives `npos`, which `min` turns into the full
    // length, so the text ends up empty.
    text.remove_prefix(std::min(text.find_first_not_of(separator), text.size()));
    const std::string_view run = text.substr(0, text.find(separator));
    // The separator stays at the front of `text`; the next call skips it.
    text.remove_prefix(run.size());
    return run;
}

void dress(GodotSprite& sprite, const ColorEntry& color) {
    const bool hasSettings = !onLoadText(sprite.godotData().customInfo).empty();
    // A part without settings can only be told by its name. Once it has settings, the name no
    // longer counts.
    const bool isShape = hasSettings ? customData(sprite, "shape") == "1" : sprite.name().starts_with("shape");
    applyLayerTint(sprite, isShape, customData(sprite, "tcol"), color.name,
                   color.color.withAlpha(sprite.fillColor().a));
    if (!customData(sprite, "hide").empty()) sprite.setVisible(false);
}

struct ShapeHitTest {
    Vec2 point;

    bool operator()(const godot::Triangles& triangles) const {
        return std::ranges::any_of(triangles, [&](const godot::Triangle& triangle) {
            const Vec2 a = triangle[0] - point, b = triangle[1] - point, c = triangle[2] - point;
            // The signs agree only when the point is on the same side of all three edges, so this
            // relies on the corners running in one fixed direction. A point on an edge counts as
            // inside.
            return c.cross(a) >= 0 && a.cross(b) >= 0 && b.cross(c) >= 0;
        });
    }
    bool operator()(const FixtureBox& box) const {
        // The point is turned back about the part's origin before the centre is taken off, so
        // `center` is read along the box's turned axes.
        const Vec2 offset = point.rotatedDegrees(-box.angle) - box.center;
        return std::abs(offset.x) <= box.halfWidth && std::abs(offset.y) <= box.halfHeight;
    }
    bool operator()(const godot::Radius& circle) const { return point.length() < circle.radius; }
    bool operator()(const auto& /*otherKind*/) const { return false; }
};

}  // namespace

std::string customData(const DisplayObject& part, std::string_view key) {
    std::string_view settings = onLoadText(levelObject(part).lhUserCustomInfo);
    std::string_view found;
    while (!settings.empty()) {
        std::string_view setting = takeRun(settings, ';');
        if (takeRun(setting, '=') != key) continue;
        // With "main=1;focus=1" and the key "focus", the first setting is passed over and the
        // second gives "1". If a key is repeated, its last non-empty value wins.
        if (const std::string_view value = takeRun(setting, '='); !value.empty()) found = value;
    }
    return std::string(found);
}

DisplayObject* objectWithCustomData(const GodotLoader& rig, std::string_view key, std::string_view value) {
    for (const auto& part : rig.allKestroSprites()) {
        // A missing setting reads as empty, so an empty `value` matches the first part that lacks
        // the key.
        if (customData(*part, key) == value) return part.get();
    }
    return nullptr;
}

Handle<Joint> rigJoint(const GodotLoader& rig, std::string_view name) {
    const GodotJoint* joint = rig.jointWithUniqueName(name);
    return joint ? joint->getKestroJoint() : Handle<Joint>();
}

std::unique_ptr<GodotLoader> loadRig(Group& parent, const std::string& path, const ColorEntry& color) {
    // The colour is captured as a copy, so the callback does not depend on the caller's entry.
    const auto createSprite = [color](Group& group, const godot::SpriteRecord& record) -> DisplayObject& {
        auto& sprite = group.add<GodotSprite>(record);
        dress(sprite, color);
        return sprite;
    };
    auto rig = std::make_unique<GodotLoader>(parent, path, GodotLoaderOptions{.onCreateSprite = createSprite});
    display::centeringDisplayGroup(rig->view());
    return rig;
}

bool partContains(DisplayObject& part, Vec2 point) {
    const auto* builder = part.as<BodyBuilder>();
    if (!part.isVisible() || !builder || !builder->physicProperties) return false;
    // Fixture shapes are in the part's own space, so the point is taken there once for all of
    // them.
    const ShapeHitTest contains{part.contentToLocal(point)};
    return std::ranges::any_of(builder->physicProperties->fixtures, [&](const godot::FixtureRecord& fixture) {
        return std::visit(contains, fixture.shape);
    });
}

DisplayObject* prepareEraser(const GodotLoader& rig) {
    // The cast gives null both when no part has the setting and when the first that has it is not
    // a bezier track.
    auto* eraser = dynamic_cast<GodotBezierTrack*>(objectWithCustomData(rig, "eraser"));
    if (!eraser || eraser->lhFixture().empty()) return nullptr;
    eraser->attach<Eraser>(Eraser{eraser->bodyPoints(eraser->lhFixture().front())});
    return eraser;
}

}  // namespace dz
