/*
 * Builds the popup shown at the goal: a rimmed panel with the vehicle's drive in it, three
 * buttons, decorations and confetti. The constructor fills a context of the popup's own from the
 * ended game, `onCreate` builds the display on that context, and `onRemove` ends it. The drive and
 * the confetti wait for the callback given to `extend`.
 */
#include "game/popups/game_finish.h"

#include "config/asset_paths.h"
#include "config/layout.h"
#include "engine/display/outline_shapes.h"
#include "game/popups/race_view.h"
#include "graphics/image.h"
#include "level/context/root_context.h"
#include "level/host/game_sound_manager.h"
#include "shell/sound/sound_loader.h"
#include "ui/animation/confetti.h"

namespace dz {
namespace {

constexpr double FRAME_HEIGHT = 1122;
constexpr double SIDE_MARGINS = 200;
constexpr double RIM = 20;
constexpr double CORNER_RADIUS = 64;
constexpr Color INNER_COLOR = Color::rgb(0xaedfec);
constexpr double ROAD_INSET = 80;
constexpr double BUTTON_OVER_SCALE = 0.98;
constexpr int CONFETTI_COUNT = 200;

class FinishPopup final : public ChoicePopup {
public:
    // The context has to be filled here, since `onCreate` hands it to the race view and the
    // buttons.
    FinishPopup(const LevelServices& game, PopupChoices choices) : ChoicePopup(DIM), choices_(std::move(choices)) {
        ctx_.hasPhysics = game.hasPhysics;
        ctx_.savedDir = game.savedDir;
        ctx_.sndMgr = game.sndMgr;
    }

private:
    void onCreate() override {
        setName("finish_popup");
        const Vec2 frame{layout().RW - SIDE_MARGINS, FRAME_HEIGHT};
        panel().add<RoundedRectShape>(frame, CORNER_RADIUS);
        // The inner sheet is smaller by the rim on every side, and its radius of 64 - 20 = 44
        // keeps the rim equally thick round the corners.
        panel().add<RoundedRectShape>(frame - Vec2{RIM, RIM} * 2, CORNER_RADIUS - RIM).setFillColor(INNER_COLOR);

        auto& race = panel().add<RaceView>(ctx_, frame.x);
        // Half a tile plus the inset below the frame's top edge: a tile 400 high gives (400 -
        // 1122) / 2 + 80 = -281.
        race.setY((race.tileSize().y - frame.y) / 2 + ROAD_INSET);
        addButtons(frame);
        addDecoration("/scene/common/ui5-ding-2.png", ppi(20));
        addDecoration("/scene/common/ui5-ding-1.png", ppi(-5));

        auto& confetti = add<Confetti>(image("/scene/game/win/ribbon"), CONFETTI_COUNT);
        // The references stay good as long as the popup does, since both objects are its
        // descendants.
        extend(ctx_.transMgr, panel(), [&race, &confetti] {
            confetti.start();
            soundLoader().play("car_win_ribbon");
            race.startUpdate();
        });
    }

    void addButtons(Vec2 frame) {
        // The panel's origin is its middle, so the bottom edge is at half the height. Buttons 200
        // high sit at 561 - 140 = 421, which leaves 40 under them.
        const double y = frame.y / 2 - 0.7 * images().requireImageInfo(image(BACK_BUTTON)).y;
        // A frame 1800 wide gives 480 between neighbours.
        const double spacing = frame.x * 0.8 / 3;
        const auto addButton = [&](std::string_view picture, double x, const Callback& onChosen) {
            addChoice(ctx_, {picture, {x, y}, onChosen, Ending::Bounce, BUTTON_OVER_SCALE});
        };
        addButton(BACK_BUTTON, -spacing, choices_.onBack);
        addButton(REPLAY_BUTTON, 0, choices_.onReplay);
        addButton("/scene/common/ui2-editor.png", spacing, choices_.onEdit);
    }

    // `belowTop` counts down from the frame's top edge; a negative value reaches above it.
    void addDecoration(std::string_view picture, double belowTop) {
        images().newImageRect(panel(), image(picture)).setY(belowTop - FRAME_HEIGHT / 2);
    }

    // No game looks after this context, so it has to end with the popup.
    void onRemove() override { ctx_.onExit(); }

    /// Its own, so that the popup moves whatever becomes of the game.
    RootContext ctx_;
    PopupChoices choices_;
};

}  // namespace

PopupGroup& game_finish::create(const LevelServices& game, Group& parent, const PopupChoices& choices) {
    return parent.add<FinishPopup>(game, choices);
}

}  // namespace dz
