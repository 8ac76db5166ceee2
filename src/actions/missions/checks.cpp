/*
 * Watches a level frame by frame until a job has stayed done long enough, then plays a sound and
 * sends the mission's event. The base class owns the frame listener, the count-down and the
 * completion; a derived check measures its own condition in enterFrame() and reports through
 * countDown() or resetCountDown(). One check asks whether targets lie in goals, the other whether
 * liquid fills the space at two points. Objects are looked up at construction, and watching begins
 * only with run().
 */
#include "actions/elements/liquids.h"
#include "actions/missions/count_down_view.h"
#include "actions/missions/mission_script.h"
#include "actions/missions/missions_table.h"
#include "config/layout.h"
#include "engine/engine.h"
#include "engine/particles/liquid_system.h"
#include "foundation/display/world.h"
#include "foundation/math/boxes.h"
#include "level/action/action_registry.h"
#include "level/action/helper.h"
#include "level/context/object_fields.h"
#include "level/destruction/concrete_info.h"
#include "level/loader_manager.h"
#include "shell/sound/sound_loader.h"

namespace dz {
namespace {

/// From 0 to 1 and back, about once in 1.26 seconds.
double blinkLevel() {
    return std::abs(std::sin(engine().now() / 400ms));
}

/// Watches the level every frame, counts down once the job is done, and then sends the mission's event.
class MissionCheck : public MissionScript {
public:
    MissionCheck(LevelContext& ctx, LevelAction& params) : MissionScript(ctx, params) {
        // Without a view the handle stays empty, which the methods below allow for: the time is
        // still counted, only not shown.
        if (noCountDown() || !ctx.ui->view) return;
        countDownView_ = ctx.ui->view->add<CountDownView>();
        countDownView_->setPosition(layout().center());
    }

protected:
    // Such flags go by whether the key is set, not by what it says.
    bool noCountDown() const { return key("noCountDown").isSet(); }
    bool isStrict() const { return key("isStrict").isSet(); }
    bool isCounting() const { return countStart_.has_value(); }

    virtual void enterFrame() = 0;
    virtual void onComplete() {}

    void run(LevelAction&) override {
        frameListener_ = engine().onFrame(*this, [this] { enterFrame(); });
    }

    /// For every frame in which the job is done.
    void countDown() {
        // The start lies 500 ms ahead, so elapsed is negative at first and nothing is shown for a
        // job done only in passing. Done at 1000, the count starts at 1500: at 1200 elapsed is
        // -300, at 1700 the view shows 200, and the mission completes CHECK_TIME after 1500.
        if (noCountDown()) return complete();
        if (!countStart_) countStart_ = engine().now() + SETTLING_TIME;
        const Millis elapsed = engine().now() - *countStart_;
        if (elapsed >= CountDownView::CHECK_TIME) return complete();
        if (countDownView_ && elapsed > 0ms) countDownView_->show(elapsed);
    }

    // The next frame in which the job is done starts from the beginning, settling time included.
    void resetCountDown() {
        countStart_.reset();
        if (countDownView_) countDownView_->hide();
    }

    void onRemove() override {
        if (countDownView_) countDownView_->removeSelf();
    }

private:
    static constexpr Millis SETTLING_TIME = 500ms;

    // The listener is cancelled first, so no later frame can complete the mission again.
    // onComplete() runs before the event goes out.
    void complete() {
        frameListener_.cancel();
        resetCountDown();
        onComplete();
        soundLoader().play("car_g_ok");
        const std::string event = key("event").isSet() ? key("event").toText() : "mission_complete,id=self";
        // The event goes to the level that the target belongs to; the script's own context serves
        // when there is no target or it has no context.
        LevelContext* level = target() ? helper::contextOf(*target()) : nullptr;
        helper::runAction(level ? *level : ctx_, "event_dispatcher,event=" + event, params().target());
    }

    Handle<CountDownView> countDownView_;
    std::optional<Millis> countStart_;
    Subscription frameListener_;
};

/// Done when enough of the targets lie in the goals, and no machine holds them.
class CheckMission final : public MissionCheck {
public:
    CheckMission(LevelContext& ctx, LevelAction& params) : MissionCheck(ctx, params), targets_(findTargets()) {
        requiredKey("goals");
        for (const std::string& name : names("goals")) {
            DisplayObject& goal = findGoal(name);
            // Blinking changes both values, so the level's own are kept to return to and to scale
            // from.
            goals_.push_back({goal, goal.alpha(), goal.isVisible()});
        }
        // Strict mode pairs target i with goal i, and countArrivals() takes that goal without
        // checking the index.
        require(!isStrict() || goals_.size() >= targets_.size(), "a strict mission needs a goal for each target (!{})",
                params.target().name);
        const double count = double(targets_.size());
        // Rounds half up and never asks for more than there are: 50 percent of 3 is 1.5 and needs
        // 2, while 120 percent of 5 would be 6 and is cut to 5. Without the key all are needed.
        needed_ = int(std::min(count, std::floor(key("percent").number().value_or(100) * count / 100 + 0.5)));
        if (!noCountDown() && ctx.levelLoader) createMarks();
    }

private:
    static constexpr double MARK_MARGIN = 32;
    static constexpr double MARK_STROKE = 8;
    /// The share of a target's width and height, about its centre, that must be inside.
    static constexpr double CORE = 0.5;

    struct Goal {
        Handle<DisplayObject> object;
        double initAlpha;
        bool initVis;
        bool holdsTarget = false;
    };

    DisplayObject* findNode(const std::string& name) const {
        return helper::findLevelNode(ctx_, name, params().target().loader.get());
    }

    DisplayObject& findGoal(const std::string& name) const {
        DisplayObject* node = useGroupTargets() ? findNode(name) : nullptr;
        if (!node) return goalNamed(name);
        // A goal found as a plain level node is added to the loader's sprites; one found by
        // goalNamed() skips this.
        params().target().loader->addToSpritesList(*node);
        return *node;
    }

    // In group mode only the first name counts. If it names a level node, that node's children are
    // the targets; otherwise they are the named object and its siblings.
    ObjectList findTargets() const {
        const std::vector<std::string> listed = names("targets");
        if (!useGroupTargets() || listed.empty()) return namedTargets();
        DisplayObject* node = findNode(listed.front());
        return (node ? node->asGroup() : params().object(listed.front()).parent())->childHandles();
    }

    void createMarks() {
        Group& layer = ctx_.levelLoader->layer(LevelLayer::Front);
        const auto addMark = [&](const DisplayObject& object) {
            // The size is brought into the layer's scale before the margin is added: 200 wide at
            // scale 2 gives 100, and the mark is 132 wide.
            const Vec2 size = object.contentSize() / display::absGetWorldScale(layer);
            auto& mark = layer.add<RectShape>(size + Vec2{MARK_MARGIN, MARK_MARGIN});
            mark.setName("mission_mark");
            mark.clearFill();
            mark.setStrokeWidth(MARK_STROKE);
            mark.setStrokeColor(MISSION_COLOR);
            mark.setVisible(false);
            marks_.emplace_back(mark);
        };
        if (useGroupTargets()) {
            for (const Goal& goal : goals_) addMark(*goal.object);
        } else {
            for (const auto& object : targets_) addMark(*object);
        }
    }

    // An empty list needs 0 arrivals and would pass at once, so it is never watched. Neither is a
    // single target that is hidden when the script runs.
    void run(LevelAction& params) override {
        const bool isLoneAndShown = targets_.size() == 1 && targets_.front() && targets_.front()->isVisible();
        if (targets_.size() > 1 || isLoneAndShown) MissionCheck::run(params);
    }

    void enterFrame() override {
        if (countArrivals() >= needed_) {
            for (const Goal& goal : goals_) {
                if (goal.object) goal.object->setAlpha(goal.initAlpha);
            }
            countDown();
        } else {
            resetCountDown();
        }
        // In group mode only the last goal's mark is used, and only while the count-down runs.
        if (useGroupTargets() && !marks_.empty() && goals_.back().object) {
            showMark(marks_.size() - 1, isCounting(), goals_.back().object->contentBounds().center());
        }
        if (key("blink").isSet()) blinkEmptyGoals();
    }

    /// The marks stay, but not round a place that their target has left.
    void onComplete() override {
        if (useGroupTargets()) return;
        // The main listener has been cancelled by now, so this one takes over. It only hides: a
        // mark goes when its target is gone, hidden, or has its centre outside the mark.
        engine().onFrame(*this, [this] {
            for (size_t i = 0; i < marks_.size(); ++i) {
                const auto& object = targets_[i];
                const bool isThere = object && marks_[i] && object->isVisible() &&
                                     marks_[i]->contentBounds().contains(object->localToContent());
                if (!isThere) showMark(i, false, {});
            }
        });
    }

    int countArrivals() {
        for (Goal& goal : goals_) goal.holdsTarget = false;
        int count = 0;
        for (size_t i = 0; i < targets_.size(); ++i) {
            const DisplayObject* object = targets_[i].get();
            // Strict mode offers target i a span of one goal, its own; otherwise the first goal
            // that fits is taken, and several targets may share it.
            Goal* goal = object ? goalHolding(*object, isStrict() ? std::span(goals_).subspan(i, 1) : std::span(goals_))
                                : nullptr;
            if (goal) goal->holdsTarget = true;
            // A target that a machine still holds gets its mark and fills its goal, but does not
            // count as arrived.
            if (goal && !isUnderControl(*object)) ++count;
            if (!useGroupTargets()) showMark(i, goal != nullptr, object ? object->localToContent() : Vec2{});
        }
        return count;
    }

    static Goal* goalHolding(const DisplayObject& object, std::span<Goal> goals) {
        const Rect box = object.contentBounds();
        for (Goal& goal : goals) {
            if (goal.object && checkBoxInBox3(box, goal.object->contentBounds(), CORE)) return &goal;
        }
        return nullptr;
    }

    void showMark(size_t index, bool isShown, Vec2 onStage) {
        // With noCountDown there are no marks, and the calls made for each target end here.
        if (index >= marks_.size() || !marks_[index]) return;
        DisplayObject& mark = *marks_[index];
        mark.setVisible(isShown);
        if (isShown) mark.setPosition(mark.parent()->contentToLocal(onStage));
    }

    void blinkEmptyGoals() {
        for (const Goal& goal : goals_) {
            if (!goal.object) continue;
            // A filled goal disappears, and one that the level hid from the start stays hidden.
            // The others pulse up to their own alpha: 0.8 at blink level 0.5 gives 0.4.
            goal.object->setVisible(goal.initVis && !goal.holdsTarget);
            if (goal.object->isVisible()) goal.object->setAlpha(goal.initAlpha * blinkLevel());
        }
    }

    void onRemove() override {
        MissionCheck::onRemove();
        // The marks were added to the level's front layer, so they would stay there after the
        // script if not removed here.
        for (const auto& mark : marks_) {
            if (mark) mark->removeSelf();
        }
    }

    ObjectList targets_;
    std::vector<Goal> goals_;
    int needed_ = 0;
    /// One for each target or, in group mode, for each goal.
    ObjectList marks_;
};

/// Done when liquid fills the space at two check points. Its count-down never starts again.
class CheckDrill final : public MissionCheck {
public:
    CheckDrill(LevelContext& ctx, LevelAction& params)
        : MissionCheck(ctx, params),
          checkPointA_(params.object(requiredKey("a").toText())),
          checkPointB_(params.object(requiredKey("b").toText())),
          initAlpha_(target() ? target()->alpha() : 1) {}

private:
    // A frame that is not full does not reset the count, which runs on by the clock. Completion
    // still takes a full frame, the first one after the time is up.
    void enterFrame() override {
        if (!target()) return;
        const bool isFull = isCrammed();
        if (isFull) target()->setAlpha(initAlpha_);
        // Comes after the reset above and overrides it, so the full state shows at steady alpha
        // only with noBlink.
        if (!key("noBlink").isSet()) target()->setAlpha(initAlpha_ * blinkLevel());
        if (isFull) countDown();
    }

    // Normally one hit of liquid on the line from a to b is enough. In strict mode each point is
    // tested by itself against the target, which enterFrame() has already made sure exists.
    bool isCrammed() const {
        const LiquidSystem* liquid = findLiquid(ctx_, key("key").isSet() ? key("key").toText() : "all");
        if (!liquid || !checkPointA_ || !checkPointB_) return false;
        if (!isStrict()) return !liquid->rayCast(checkPointA_->position(), checkPointB_->position()).empty();
        return isStrictCrammed(*liquid, *target(), *checkPointA_) && isStrictCrammed(*liquid, *target(), *checkPointB_);
    }

    Handle<DisplayObject> checkPointA_;
    Handle<DisplayObject> checkPointB_;
    double initAlpha_;
};

}  // namespace

void addMissionScripts(ActionRegistry& registry) {
    registry.addScript<CheckMission>("check_mission");
    registry.addScript<CheckDrill>("check_drill");
}

}  // namespace dz
