#pragma once

#include "devtools/base.h"
#include "game/models/clock.h"
#include "game/models/score.h"
#include "level/context/root_context.h"
#include "shell/decor/animater.h"

namespace dz {

/// The pieces that the app keeps beside its main road and no screen shows, each laid out to be tried by hand:
/// `sidelines:lists` the base scene's corner button and paged grid with dots; `sidelines:slides` the earlier draggable
/// grid with its page numbers; `sidelines:models` the countdown bar over a fish that walks between the screen's edges
/// and scores when tapped; `sidelines:consent` the older consent popup with its two policy pages; `sidelines:carriage`
/// the older vehicle view, a carriage of cut-off pieces that a finger can move about; `sidelines:car` a car of one
/// carriage driving between two walls, which a tap stops dead or starts again; `sidelines:decor` a pair of eyes that
/// follow a finger and shut when poked, a spray, a time bar and a fuse, and a bobbing, flipping box; `sidelines:doodle`
/// a level object's drawing layer, made and run by the unlisted actions, whose done button rings the completion;
/// `sidelines:figures` skeletal figures with tagged parts that cheer when tapped; `sidelines:cut` the cut scene, whose
/// shape a finger cuts out by going once round it.
class TestSidelines final : public TestBase {
public:
    static inline const std::vector<std::string> EXPERIMENTS{"lists", "slides", "models", "consent", "carriage",
                                                             "car",   "decor",  "doodle", "figures", "cut"};

private:
    void init(const std::optional<DevPageOptions>& options) override;
    void showLists();
    void showSlides();
    void showModels();
    void showConsent();
    void showCarriage();
    void showCar();
    void showDecor();
    void showDoodle();
    void showFigures();
    void showCut();
    void onRemove() override;

    std::unique_ptr<RootContext> context_;
    std::unique_ptr<GameClock> clock_;
    std::unique_ptr<Score> score_;
    std::unique_ptr<TimeBar> timeBar_;
    std::unique_ptr<TimeLine> fuse_;
    std::shared_ptr<SceneSoundManager> sounds_ = std::make_shared<SceneSoundManager>();
};

}  // namespace dz
