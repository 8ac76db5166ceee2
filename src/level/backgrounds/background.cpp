/*
 * Loads a scenery export and turns it into layers that repeat endlessly. The root's first child is
 * the still backdrop and the others are strips, whose custom info says how they move. The
 * constructor parses the strips, lets a theme change them, starts their movement, then blurs the
 * whole or lifts the backdrop out, and starts the paths last. A host later passes the camera to
 * addToCamera(), which registers the same layer list.
 */
#include "level/backgrounds/background.h"

#include "config/layout.h"
#include "engine/display/group.h"
#include "engine/display/rect_shape.h"
#include "level/backgrounds/scenery_sprites.h"
#include "level/camera/blur_target.h"
#include "level/camera/camera.h"
#include "level/godot/godot_loader.h"
#include "ui/components/endless_moving.h"

namespace dz {
namespace {

/// How far a layer's range reaches above it, in screens: so far that only its bottom ever matters.
constexpr double RANGE_HEADROOM = 200;

/// Puts the strip in a group of its own, beside an invisible box that ends at the bottom of the screen.
void addRange(SceneryLayer& layer) {
    Group& strip = *layer.strip;
    Group& parent = *strip.parent();
    // The new group is added at the end, so it moves to the strip's old index before the strip
    // goes into it. Otherwise the layer would be drawn in front of the later ones.
    const int index = parent.indexOf(strip);
    layer.group = parent.add<Group>();
    parent.insert(index, *layer.group);
    layer.group->insert(strip);

    // The box keeps the strip's width but ends at the screen's bottom. With a screen height of
    // 1000 its top goes up by 200000. A strip without bounds starts from an empty box.
    Rect box = strip.localBounds().value_or(Rect{});
    box.yMin -= RANGE_HEADROOM * layout().RH;
    box.yMax = layout().B;
    layer.range = layer.group->add<RectShape>(box.size());
    layer.range->setPosition(box.center());
    layer.range->setVisible(false);
}

/// The screen, in the content coordinates of a background with this root: a blurred one lies in a smaller canvas.
Rect screenSeenFrom(const Group& root) {
    return root.transform().apply(layout().SCREEN_BOUNDS);
}

}  // namespace

std::string Background::getDataPath(std::string_view fileName) {
    // "bg_home.json" becomes "assets/levels/export/background/bg_home.json".
    return fileName.starts_with("assets/") ? std::string(fileName)
                                           : fmt::format("assets/levels/export/background/{}", fileName);
}

Background::Background(Group& parent, std::string_view fileName, const BackgroundOptions& options)
    : bgJsonName_(getDataPath(fileName)) {
    GodotLoader loader(parent, bgJsonName_, {.onCreateSprite = createScenerySprite});
    Group& root = loader.view();
    for (const Handle<DisplayObject>& sprite : loader.allKestroSprites()) {
        if (sprite->as<ScenerySkeleton>()) spineObjects_.push_back(sprite);
    }
    parse(root);
    // A theme sets each frame's work in onUpdate, which createEndlessMoving() hands to the strips,
    // so it must run between parse() and that call.
    if (options.init) options.init(groupList_);
    createEndlessMoving();
    if (options.blur) {
        createBlur(root, parent);
    } else {
        // The backdrop goes directly behind the root, out of reach of the layers' movement. This
        // has to follow parse(), which counts on it as child 0.
        parent.insert(parent.indexOf(root), root.child(0));
    }
    // The paths start last, when a theme has already connected its listeners to them.
    loader.startAllPaths();
}

void Background::parse(Group& root) {
    require(root.numChildren() > 0, "{}: a background needs a backdrop", bgJsonName_);
    // Child 0 is the backdrop. Each other child has to be a group of two pieces or more, since one
    // piece alone could not wrap around.
    for (int i = 1; i < root.numChildren(); ++i) {
        Group* strip = root.child(i).asGroup();
        require(strip && strip->numChildren() >= 2, "{}: the layer {} needs at least two pieces", bgJsonName_,
                root.child(i).name());
        const SceneryInfo custom = decodeCustomInfo(onLoadText(levelObject(*strip).lhUserCustomInfo));
        groupList_.push_back({strip, custom, SceneryConfig::from(custom)});
    }
}

void Background::createEndlessMoving() {
    for (SceneryLayer& layer : groupList_) {
        const SceneryConfig& config = layer.customConfig;
        if (config.hasRange) addRange(layer);
        // The drift acts on the strip and the camera on the layer's group. With a range the two
        // are different objects, so the box stays put while the strip drifts.
        component::add<EndlessMoving>(*layer.strip, {config.speed1, config.direction, layer.onUpdate});
    }
}

void Background::createBlur(Group& root, Group& parent) {
    renderTarget_ = std::make_shared<BlurTarget>(root, parent);
    for (const SceneryLayer& layer : groupList_) {
        // Relies on createEndlessMoving() having run, as it uses the component without a check.
        component::get<EndlessMoving>(*layer.strip)->window = screenSeenFrom(root);
        layer.group->attach<RenderedLayer>(renderTarget_);
    }
}

void Background::addToCamera(Camera& camera) {
    int number = 0;
    for (const SceneryLayer& layer : groupList_) {
        const SceneryConfig& config = layer.customConfig;
        LayerOptions options{.moveRatio = {config.speed2, config.speedy}, .scaleRatio = config.scale};
        // Only the bottom edge limits the layer, the other three being ignored. The window is
        // measured in the coordinates of the group's parent, so that it also fits a blurred
        // background.
        if (layer.range) {
            options.rangeConfig = {.range = layer.range,
                                   .window = screenSeenFrom(*layer.group->parent()),
                                   .ignoreLeft = true,
                                   .ignoreRight = true,
                                   .ignoreTop = true};
        }
        camera.addLayer(fmt::format("background{}", number++), *layer.group, std::move(options));
    }
}

void Background::removeSelf() {
    groupList_.clear();
    for (const Handle<DisplayObject>& skeleton : std::exchange(spineObjects_, {})) {
        // A skeleton may have gone with its parent already, so the handle is tested first.
        if (skeleton) skeleton->removeSelf();
    }
    if (renderTarget_) std::exchange(renderTarget_, nullptr)->removeSelf();
}

}  // namespace dz
