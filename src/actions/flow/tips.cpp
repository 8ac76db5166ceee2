#include "actions/flow/flow_table.h"
#include "config/asset_paths.h"
#include "engine/display/text.h"
#include "graphics/image.h"
#include "level/action/action_registry.h"
#include "level/action/action_text.h"
#include "level/host/game.h"
#include "level/host/game_sound_manager.h"
#include "level/host/vehicle.h"
#include "ui/components/button.h"

namespace dz {
namespace {

/// A group of hint buttons that follows a vehicle. It lies beside the vehicle, and goes with the level.
class Hints final : public Resident {
public:
    /// Where the group's origin goes on screen, for the vehicle's bounds and the group's own height.
    using Spot = Vec2 (*)(const Rect& vehicle, double height);

    Hints(LevelContext& ctx, Vehicle& vehicle, Spot spot)
        : group_(vehicle.parent()->add<Group>()), vehicle_(vehicle), spot_(spot) {
        ctx.timerMgr.setInterval(*this, FOLLOW_INTERVAL, [this](const TimerEvent&) { follow(); });
    }

    Group& group() const { return *group_; }

    /// Makes every child a button whose release calls `onChosen` with its index, in place of any earlier handler.
    void show(const std::function<void(int)>& onChosen) {
        group_->setVisible(true);
        follow();
        for (int index = 0; index < group_->numChildren(); ++index) {
            Button& button = component::add<Button>(group_->child(index));
            button.enable();
            button.onRelease.clear();
            button.onRelease.connect(*this, [=](const TouchEvent&) { onChosen(index); });
        }
    }

    void hide() {
        if (!group_) return;
        group_->setVisible(false);
        for (DisplayObject& button : group_->children()) component::disable<Button>(button);
    }

private:
    static constexpr Millis FOLLOW_INTERVAL = 10ms;

    void follow() {
        if (!group_ || !vehicle_) return removeSelf();
        if (!group_->isVisible()) return;
        const Vec2 point = spot_(vehicle_->getContentBoundsWithoutTransparent(), group_->contentHeight());
        group_->setPosition(group_->parent()->contentToLocal(point));
    }

    void onRemove() override {
        if (group_) group_->removeSelf();
    }

    Handle<Group> group_;
    Handle<Vehicle> vehicle_;
    Spot spot_;
};

/// Shows or hides hints, by `status`. Choosing one emits an event on the game and runs a list.
class HintAction : public LevelAction {
protected:
    using LevelAction::LevelAction;
    /// The chosen button's event takes all other properties with it; `order1` and on are the lists of the others.
    void describeExtension(ActionSchema& schema) const override {
        schema.takesAnyKey = true;
        for (const char* key : {"order1", "order2", "order3", "order4", "order5"}) schema.lists.emplace(key);
    }

    /// Makes them the first time. Null when there is nothing to hang them on.
    virtual Hints* hints(LevelContext& ctx) = 0;
    virtual void choose(int index, LevelContext& ctx) = 0;

    /// Attached to whatever the hints belong to.
    struct Hinted {
        Handle<Hints> tips;
    };

    Value order_ = list("order");

private:
    void run(LevelContext& ctx) final {
        Hints* shown = role() && game() ? hints(ctx) : nullptr;
        if (!shown) return;
        if (!shows_) return shown->hide();
        shown->show([this, self = shared_from_this(), shown, &ctx](int index) {
            shown->hide();
            if (game()) choose(index, ctx);
        });
    }

    bool shows_ = text("status", "show") == "show";
};

/// One button for each of `events`, on an arc above the vehicle. They run `order`, `order1`, `order2` and so on.
class Tips final : public HintAction {
    using HintAction::HintAction;
    std::vector<std::string> events_ = action_text::listItems(text("events"));

    static constexpr double RADIUS = 250;
    static constexpr double FIRST_ANGLE = 210;
    static constexpr double ARC = 120;

    /// Attached to each button by the action that made it; a later one only shows them again.
    struct Choice {
        std::string event;
        Value order;
    };

    static DisplayObject& newButton(Group& parent, const std::string& event) {
        const std::string picture = image("/scene/game/tips/" + event + ".png");
        if (images().getImageInfo(picture)) return images().newImageRect(parent, picture);

        auto& button = parent.add<Group>();
        images().newImageRect(button, image("/scene/game/common/base.png"));
        button.add<Text>(TextOptions{.text = event, .fontSize = 50}).setFillColor(Color::grey(0, 0.8));
        return button;
    }

    void addButtons(Group& group) const {
        for (size_t index = 0; index < events_.size(); ++index) {
            const double share = index == 0 ? 0 : static_cast<double>(index) / static_cast<double>(events_.size() - 1);
            DisplayObject& button = newButton(group, events_[index]);
            button.setPosition(Vec2{RADIUS, 0}.rotatedDegrees(FIRST_ANGLE + ARC * share));
            button.attach<Choice>(events_[index], index == 0 ? order_ : extension()["order" + std::to_string(index)]);
        }
    }

    Hints* hints(LevelContext& ctx) override {
        if (!target().object) return nullptr;
        Handle<Hints>& tips = target().object->ensure<Hinted>().tips;
        if (!tips) {
            tips =
                ctx.enterFrames.add<Hints>(ctx, *role(), [](const Rect& vehicle, double) { return vehicle.center(); });
            addButtons(tips->group());
        }
        buttons_ = tips->group();
        return tips.get();
    }

    void choose(int index, LevelContext& ctx) override {
        const Choice choice = *buttons_->child(index).find<Choice>();
        if (ctx.sndMgr) ctx.sndMgr->play("click");
        game()->sigEmit(choice.event, extension());
        runList(choice.order);
    }

    Handle<Group> buttons_;
};

/// A thought bubble above the vehicle, which has one at a time.
class Tips2 final : public HintAction {
    using HintAction::HintAction;
    std::string event_ = text("event", "cut");

    static Vec2 above(const Rect& vehicle, double height) { return {vehicle.center().x, vehicle.yMin - 0.55 * height}; }

    Hints* hints(LevelContext& ctx) override {
        Handle<Hints>& tips = role()->ensure<Hinted>().tips;
        if (!tips) {
            tips = ctx.enterFrames.add<Hints>(ctx, *role(), above);
            images().newImageRect(tips->group(), image("/scene/game/thinking.png"));
        }
        return tips.get();
    }

    void choose(int, LevelContext&) override {
        game()->sigEmit(event_, extension());
        runList(order_);
    }
};

}  // namespace

void addTipActions(ActionRegistry& registry) {
    registry.addAction<Tips>("tips");
    registry.addAction<Tips2>("tips2");
}

}  // namespace dz
