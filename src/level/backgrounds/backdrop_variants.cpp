/*
 * Builds scenery from scene exports and layouts and gives its layers to the camera at paces held
 * in code. The create functions load a root group, pick out its parts and wrap them in a
 * FixedBackdrop, which holds handles to them. The two strip kinds share twoStrips(), where the sky
 * either leaves the root or is blurred with it; the other two share placeLayout(). Endless
 * movement and swaying run from components and frame callbacks on the display objects, apart from
 * the camera's movement.
 */
#include "level/backgrounds/backdrop_variants.h"

#include <array>
#include <cmath>

#include "config/app_config.h"
#include "config/layout.h"
#include "engine/engine.h"
#include "foundation/display/full_screen.h"
#include "foundation/display/world.h"
#include "foundation/text/number_text.h"
#include "level/camera/blur_target.h"
#include "level/camera/camera.h"
#include "level/godot/godot_loader.h"
#include "ui/components/endless_moving.h"
#include "ui/layout/layout_loader.h"

namespace dz {
namespace {

using Layers = std::vector<FixedBackdrop::Layer>;

constexpr double DRIFT_SPEED = 40;
// The largest turn in one frame, not the whole swing. At a speed of 5 the steps of one half wave
// add up to about 11.5 degrees.
constexpr double SWAY_DEGREES = 0.5;
constexpr double DEFAULT_SWAY_SPEED = 5;
constexpr double LAYOUT_RISE = 200;
constexpr Color MEADOW = Color::rgb(0xadd045);
/// In screen heights.
constexpr double MEADOW_DROP = 0.48;
// The number of paces decides how many layers createBackground2 looks up, so a further pace needs
// a further "group-N" in the layout.
constexpr std::array MEADOW_PACES{0.05, 0.05, 0.15, 0.1, 0.15, 0.15};
constexpr double FOREGROUND_PACE = 1.1;
constexpr Vec2 FOREGROUND_SHIFT{8000, 420};

Group& groupAt(const Group& parent, int index, const std::string& file) {
    // An index past the end ends in the same message as a child that is no group.
    Group* group = index < parent.numChildren() ? parent.child(index).asGroup() : nullptr;
    require(group, "{}: child {} of {} must be a group", file, index, parent.name());
    return *group;
}

/// A layer of the layout's artboard.
DisplayObject& part(const LayoutNode& root, std::string_view key) {
    const auto* artboard = root.child(0).as<LayoutNode>();
    DisplayObject* found = artboard ? artboard->getChild(key) : nullptr;
    require(found, "{}: the artboard has no layer {}", root.loadPath(), key);
    return *found;
}

Group& groupPart(const LayoutNode& root, std::string_view key) {
    Group* group = part(root, key).asGroup();
    require(group, "{}: the layer {} must be a group", root.loadPath(), key);
    return *group;
}

/// One of the road assets' layouts, centred on the screen but raised, with its left edge at `left`.
LayoutNode& placeLayout(Group& parent, std::string_view name, double left) {
    const std::string path = fmt::format("{}layout/{}/layout.json", appConfig().game.roadAssetsDir, name);
    LayoutNode& root = LayoutLoader::createLayoutNode(parent, path);
    const Rect bounds = root.contentBounds();
    // The bounds may start anywhere, so the shift is measured from them. With xMin at -100 and a
    // left of 0 the layout moves 100 to the right. With its centre at y 300 and CY at 500 it stays
    // at its height, as 500 - 300 - 200 is 0.
    root.translate({left - bounds.xMin, layout().CY - bounds.center().y - LAYOUT_RISE});
    return root;
}

/// Each object of the pieces that has custom info sways about its foot, at the speed that its load text gives.
void swayPlants(const Group& strip) {
    for (DisplayObject& piece : strip.children()) {
        if (!piece.asGroup()) continue;
        for (DisplayObject& plant : piece.asGroup()->children()) {
            const CustomInfo& info = levelObject(plant).lhUserCustomInfo;
            if (info.empty()) continue;
            // Moving the anchor to the foot would shift the picture, so the plant first goes down
            // by what lies below its old anchor: 40 for a height of 80, a scale of 1 and an anchor
            // of 0.5. The old anchor must be read before it is set.
            plant.translate({0, plant.height() * plant.yScale() * (1 - plant.anchor().y)});
            plant.setAnchorY(1);
            const double speed = toNumber(onLoadText(info)).value_or(DEFAULT_SWAY_SPEED);
            // The sine gives the turn of this frame, not the angle. Over a full wave, 72 frames at
            // a speed of 5, the turns cancel out and the plant is back where it began.
            engine().onFrame(plant, [&plant, speed, frames = 0]() mutable {
                plant.rotate(std::sin(toRadians(++frames * speed)) * SWAY_DEGREES);
            });
        }
    }
}

std::unique_ptr<FixedBackdrop> twoStrips(Group& root, DisplayObject& sky, Group& far, Group& near, bool blur) {
    component::add<EndlessMoving>(far);
    component::add<EndlessMoving>(near);
    const auto pace = [](double ratio) {
        return LayerOptions{.moveRatio = {ratio, 1}, .lockY = true, .lockScale = true};
    };
    // The far strip follows a tenth of the camera's sideways movement and the near one 0.15, which
    // makes the depth.
    auto backdrop = std::make_unique<FixedBackdrop>(
        root, Layers{{"background0", far, pace(0.1)}, {"background1", near, pace(0.15)}});

    Group& parent = *root.parent();
    if (blur) {
        backdrop->blur(parent);
    } else {
        // Without blur the sky leaves the root, so that it stays out of the layers' group. It has
        // to lie behind the strips, hence the root comes to the front afterwards. With blur it
        // stays inside, as the whole root is drawn into the blurred picture.
        display::changeParent(sky, parent);
        root.toFront();
    }
    return backdrop;
}

}  // namespace

FixedBackdrop::FixedBackdrop(Group& background, std::vector<Layer> layers)
    : background_(background), layers_(std::move(layers)) {}

// Needs at least one layer, because the strips are found through the parent of the first.
void FixedBackdrop::blur(Group& parent) {
    renderTarget_ = std::make_shared<BlurTarget>(*background_, parent);
    for (const Layer& layer : layers_) layer.group->attach<RenderedLayer>(renderTarget_);
    // Goes through the siblings rather than the layers, because a drifting third strip is not
    // among the layers that the camera moves. Children without endless movement, such as the sky,
    // are passed over.
    for (DisplayObject& child : layers_.front().group->parent()->children()) {
        auto* strip = component::get<EndlessMoving>(child);
        // The strips wrap at the edges of this window, so it must be the screen as the
        // background's own coordinates have it.
        if (strip) strip->window = background_->transform().apply(layout().SCREEN_BOUNDS);
    }
}

void FixedBackdrop::addToCamera(Camera& camera) {
    for (const Layer& layer : layers_) camera.addLayer(layer.name, *layer.group, layer.options);
}

// Only handles are dropped here: the scenery itself stays in its group, and background() answers
// null from then on.
void FixedBackdrop::removeSelf() {
    background_.reset();
    layers_.clear();
    if (renderTarget_) std::exchange(renderTarget_, nullptr)->removeSelf();
}

std::unique_ptr<FixedBackdrop> createBackground5(const std::string& file, Group& parent, bool blur) {
    Group& root = GodotLoader(parent, file).view();
    // The children are picked by index, so this comes before twoStrips(), which may take the sky
    // out and move the others down by one.
    Group& far = groupAt(root, 1, file);
    Group& near = groupAt(root, 2, file);
    if (file.find("desert.json") != std::string::npos) swayPlants(far);
    if (root.numChildren() > 3) component::add<EndlessMoving>(root.child(3), {.speed = DRIFT_SPEED});
    return twoStrips(root, root.child(0), far, near, blur);
}

std::unique_ptr<FixedBackdrop> createBackground4(const std::string& layoutFile, Group& parent, bool blur) {
    LayoutNode& root = LayoutLoader::createLayoutNode(parent, layoutFile);
    return twoStrips(root, part(root, "sky"), groupPart(root, "g-0"), groupPart(root, "g-1"), blur);
}

std::unique_ptr<FixedBackdrop> createBackground3(Group& parent) {
    // The left edge lies half a screen width outside the screen: at -500 for an L of 0 and an RW
    // of 1000.
    LayoutNode& root = placeLayout(parent, "background3", layout().L - layout().RW / 2);
    part(root, "g-0").setVisible(false);
    part(root, "g-1").setVisible(false);
    // Taking the root's index puts the sky directly behind it.
    parent.insert(parent.indexOf(root), part(root, "sky"));
    // Without layers addToCamera() has nothing to add, so the camera leaves this scenery where it
    // is.
    return std::make_unique<FixedBackdrop>(root, Layers());
}

std::unique_ptr<FixedBackdrop> createBackground2(Group& parent, Group& frontGroup) {
    LayoutNode& root = placeLayout(parent, "background2", layout().L);
    // The order of these calls is the order of drawing: sky, clouds, meadow, and then the root
    // with its layers on top.
    parent.insert(part(root, "sky"));
    parent.insert(part(root, "cloud"));
    addFullScreenColorBackground(parent, MEADOW).translate({0, MEADOW_DROP * layout().RH});
    root.toFront();

    Layers layers;
    for (size_t index = 0; index < MEADOW_PACES.size(); ++index) {
        layers.push_back({fmt::format("group{}", index),
                          groupPart(root, fmt::format("group-{}", index)),
                          {.moveRatio = {MEADOW_PACES[index], 1}, .scaleRatio = 0.5, .lockY = true}});
    }
    Group& foreground = groupPart(root, "group-6");
    // The foreground leaves the root for the group in front of the level. Its pace above 1 lets it
    // pass faster than the level: 110 units for a camera movement of 100.
    frontGroup.insert(foreground);
    foreground.translate(FOREGROUND_SHIFT);
    layers.push_back({"group6", foreground, {.moveRatio = {FOREGROUND_PACE, 1}}});
    return std::make_unique<FixedBackdrop>(root, std::move(layers));
}

}  // namespace dz
