#pragma once

#include <memory>
#include <set>

#include "engine/core/millis.h"
#include "engine/core/ticket.h"
#include "level/action/action_target.h"
#include "level/action/type_parser.h"

namespace dz {

class Game;
class LevelContext;
class Vehicle;

/// What a type makes of level data, for the check that the bake runs on every level.
struct ActionSchema {
    /// The properties that it reads.
    std::set<std::string, std::less<>> keys;
    /// Those among them that hold action lists.
    std::set<std::string, std::less<>> lists;
    /// Lists that it runs with every brace removed, so that they cannot hold a list of their own.
    std::set<std::string, std::less<>> flatLists;
    /// It passes any property on, as `set`, `prop` and the events do.
    bool takesAnyKey = false;
};

/// A statement on its way to becoming an action.
struct ActionSource {
    LevelContext& ctx;
    ActionTarget target;
    Properties properties = {};
    /// The statement had a `target=`, and that named another object than the one carrying it.
    bool hasTargetProp = false;
    bool targetAltering = false;
    /// Filled in by the registry.
    std::string_view actionName = {};
    /// Set for the bake's check: the action reads no property, but records what it declares.
    ActionSchema* schema = nullptr;
};

/// What a mini-game's control tells the actions of the object that it steers.
struct ControlUpdate {
    std::optional<double> moveSpeed = {};
    std::optional<double> rotateSpeed = {};
    std::optional<double> speedScale = {};
    /// For the joints of `lh_joint_ctrl`.
    std::optional<bool> isMotorEnabled = {};
    std::optional<double> maxMotorTorque = {};
    std::optional<double> motorSpeed = {};
};

/// One statement of an action list, ready to run any number of times. A type declares its properties as members:
///
///     class Bounce final : public LevelAction {
///         using LevelAction::LevelAction;
///         double force_ = number("force", -220, {-10000, 10000});
///         void run(LevelContext&) override {
///             if (role()) role()->bounce(force_);
///         }
///     };
///
/// An action is shared by the lists and pending callbacks that hold it, and one run from code has no list. So what
/// has to last is a Resident of the context, and a callback that captures `this` goes through `after` or `keep`.
class LevelAction : public std::enable_shared_from_this<LevelAction> {
public:
    explicit LevelAction(const ActionSource& source);
    virtual ~LevelAction() = default;

    /// Runs now, or after its `delay`. Does nothing once its context has ended.
    void execute();
    virtual void onControlUpdate(const ControlUpdate&) {}

    std::string_view actionName() const { return actionName_; }
    const ActionTarget& target() const { return target_; }
    void setTarget(ActionTarget target) { target_ = std::move(target); }
    bool hasTargetProp() const { return hasTargetProp_; }
    bool targetAltering() const { return targetAltering_; }
    /// The properties that the type does not declare, and `target`. Not yet there while the action is being made.
    const Properties& extension() const { return extension_; }

    /// What the `game`, `role` and `context` properties chose at the first run that found one. Null without one.
    Game* game() const { return game_.get(); }
    Vehicle* role() const { return role_.get(); }

    /// The object of that name, or "$variable", in the target's level. The first gives null, the second stops.
    DisplayObject* findObject(const std::string& name) const;
    DisplayObject& object(const std::string& name) const;
    /// Runs a braced list on the target, or calls a function from code.
    void runList(const Value& list) const;
    /// Runs the list or function that an extra property holds.
    void onActionComplete(std::string_view key = "onComplete") const { runList(extension_[key]); }

    /// A callback that keeps this action alive, and does nothing once its context has ended.
    Callback keep(Callback callback);
    /// The same on a timer of the context.
    Ticket after(Millis delay, Callback callback);

protected:
    static constexpr Limits TEXT_LENGTH{0, 10000};

    /// `ctx` is the context named by the `context` property, else the one that made the action.
    virtual void run(LevelContext& ctx) = 0;
    /// Called once the action is made, in test mode.
    virtual void test(LevelContext&) {}
    /// For the bake's check: what the type reads of its extension, beyond what it declares. Any type may run an
    /// `onComplete` list when it is done.
    virtual void describeExtension(ActionSchema& schema) const { schema.lists.emplace("onComplete"); }
    /// True during the first run only.
    bool isFirstRun() const { return runCount_ == 1; }
    /// Made for the bake's check, which reads no property: a constructor looks nothing up then.
    bool isChecking() const { return schema_ != nullptr; }

    // Property declarations, for member initialisers only. A "$variable" is read at that moment.
    double number(std::string_view key, double fallback, Limits limits = {});
    std::optional<double> optionalNumber(std::string_view key, Limits limits = {});
    double requiredNumber(std::string_view key, Limits limits = {});
    Millis time(std::string_view key, Millis fallback, Limits limits = {});
    bool flag(std::string_view key, bool fallback);
    std::string text(std::string_view key, std::string fallback = {}, Limits length = TEXT_LENGTH);
    std::string requiredText(std::string_view key, Limits length = TEXT_LENGTH);
    /// A text, or a function from code; unset when empty. For `runList`.
    Value list(std::string_view key, Limits length = TEXT_LENGTH);

private:
    friend class ActionRegistry;

    /// Reads the common properties, and turns what is left into the extension.
    void finishParsing();
    std::optional<Value> written(std::string_view key) const;
    void requireGiven(bool isGiven, std::string_view key) const;
    void runNow();
    LevelContext& contextNamed(const std::string& name) const;
    /// The context that the action runs in.
    LevelContext* context() const { return (namedContext_ ? namedContext_ : ctx_).get(); }

    Handle<LevelContext> ctx_;
    ActionSchema* schema_;
    std::string_view actionName_;
    ActionTarget target_;
    bool hasTargetProp_;
    bool targetAltering_;
    /// Those that no declaration has claimed yet.
    Properties unclaimed_;
    Properties extension_;

    Millis delay_{};
    std::string gameName_;
    std::string roleName_;
    std::string contextName_;
    Handle<LevelContext> namedContext_;
    Handle<Game> game_;
    Handle<Vehicle> role_;
    int runCount_ = 0;
};

/// An action that works on its target, and so does nothing once that has been removed.
class ObjectAction : public LevelAction {
public:
    using LevelAction::LevelAction;

protected:
    virtual void runOn(DisplayObject& object, LevelContext& ctx) = 0;

private:
    void run(LevelContext& ctx) final {
        if (target().object) runOn(*target().object, ctx);
    }
};

using ActionList = std::vector<std::shared_ptr<LevelAction>>;

}  // namespace dz
