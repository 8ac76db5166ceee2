#include "actions/ambience/ambience_table.h"
#include "config/layout.h"
#include "engine/display/group.h"
#include "engine/display/rect_shape.h"
#include "engine/render/radial_gradient.h"
#include "level/action/action_registry.h"
#include "level/camera/sky_backdrop.h"

namespace dz {
namespace {

/// Attached to what `cloud` and `dark` fade: the fade under way, which a newer request replaces.
struct Fading {
    Subscription tween;
};

void fade(LevelContext& ctx, DisplayObject& object, bool hide, Millis time) {
    if (!hide) object.setVisible(true);
    const auto settle = [&object, hide] { object.setVisible(!hide); };
    object.ensure<Fading>().tween =
        ctx.transMgr.add(object, {.time = time, .alpha = hide ? 0 : 1, .onComplete = settle});
}

class Cloud final : public LevelAction {
    using LevelAction::LevelAction;
    bool hide_ = flag("hide", false);

    void run(LevelContext& ctx) override {
        if (ctx.bgCloudLoader && ctx.bgCloudLoader->cloud1()) fade(ctx, *ctx.bgCloudLoader->cloud1(), hide_, 150ms);
    }
};

/// Attached to the game's view, which has one overlay at a time.
struct Darkness {
    Handle<DisplayObject> overlay;
};

/// Takes the overlay away with the level that made it.
class OverlayRecord final : public Resident {
public:
    explicit OverlayRecord(DisplayObject& overlay) : Resident(overlay) {}

private:
    void onRemove() override {
        if (target()) target()->removeSelf();
    }
};

class Dark final : public LevelAction {
    using LevelAction::LevelAction;
    bool hide_ = flag("hide", false);

    /// How much larger than the screen the overlay is, so that it still covers the screen while a shake shrinks the
    /// view. Its picture keeps to the screen, and its edge goes on beyond.
    static constexpr double MARGIN = 1.25;

    /// A pool of lamplight round the vehicle and what lies just ahead of it, in a translucent night. The renderer works
    /// a radial gradient out for itself where it folds the layer into the draws beneath, which costs less than reading
    /// a picture there.
    static TextureRef darkness() {
        constexpr double OPACITY = 0.62, SIZE = 256;
        RadialGradient night{
            .color = Color::rgb(0x151233), .center = Vec2{122, 138} / SIZE, .radii = Vec2{240, 240} / SIZE};
        constexpr double SHARES[] = {0, 0, 0.1, 0.45, 0.85, 1, 1, 1, 1, 1};
        for (std::size_t i = 0; i < std::size(SHARES); ++i) {
            night.stops.push_back({.offset = i / (std::size(SHARES) - 1.0), .opacity = OPACITY * SHARES[i]});
        }
        return Texture::fromRadialGradient({int(SIZE), int(SIZE)}, night);
    }

    static DisplayObject& newOverlay(LevelContext& ctx) {
        auto& overlay = ctx.ui->view->add<RectShape>(layout().size() * MARGIN);
        overlay.setFill(darkness());
        overlay.setFillScale({1 / MARGIN, 1 / MARGIN});
        overlay.setPosition(layout().center());
        overlay.setVisible(false);
        overlay.setAlpha(0);
        // The controls stay bright.
        Group& view = *ctx.ui->view;
        if (const auto& buttons = ctx.ui->uiGroup; buttons && buttons->parent() == &view) {
            view.insert(view.indexOf(*buttons), overlay);
        }
        ctx.physicsJoints.add<OverlayRecord>(overlay);
        return overlay;
    }

    void run(LevelContext& ctx) override {
        if (!ctx.ui->view) return;
        Handle<DisplayObject>& overlay = ctx.ui->view->ensure<Darkness>().overlay;
        if (!overlay) overlay = newOverlay(ctx);
        fade(ctx, *overlay, hide_, 500ms);
    }
};

}  // namespace

void addOverlayActions(ActionRegistry& registry) {
    registry.addAction<Cloud>("cloud");
    registry.addAction<Dark>("dark");
}

}  // namespace dz
