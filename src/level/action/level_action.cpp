#include "level/action/level_action.h"

#include "config/app_config.h"
#include "engine/display/display_object.h"
#include "level/action/helper.h"
#include "level/context/root_context.h"

namespace dz {
namespace {

constexpr const char* SELF = "self";
constexpr const char* ROOT = "root";
constexpr Limits DELAY_LIMITS{0, 10000};

}  // namespace

LevelAction::LevelAction(const ActionSource& source)
    : ctx_(source.ctx),
      schema_(source.schema),
      actionName_(source.actionName),
      target_(source.target),
      hasTargetProp_(source.hasTargetProp),
      targetAltering_(source.targetAltering),
      unclaimed_(source.properties) {}

void LevelAction::execute() {
    if (!ctx_) return;
    const std::shared_ptr<LevelAction> self = shared_from_this();
    if (delay_ == Millis::zero()) return runNow();
    ctx_->timerMgr.setTimeout(delay_, [self] { self->runNow(); });
}

namespace {

/// Far more than the lists of any level run from one start, and few enough that lists which feed themselves, such as
/// listeners that register and call listeners, are stopped within a second.
constexpr int MOST_RUNS_IN_ONE_GO = 10'000;
/// Lists that set each other off, each from inside the one before, stop there: far deeper than levels go.
constexpr int DEEPEST_RUN = 100;

/// The actions that one action has run so far, through the lists and events that it has set off.
struct RunsInOneGo {
    int depth = 0;
    int count = 0;
};
RunsInOneGo runsInOneGo;

/// Counts an action as running for as long as it does.
struct Running {
    Running() { ++runsInOneGo.depth; }
    ~Running() { --runsInOneGo.depth; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
};

}  // namespace

void LevelAction::runNow() {
    if (contextName_ != SELF && contextName_ != ROOT) namedContext_ = contextNamed(contextName_);
    if (!game_) game_ = contextNamed(gameName_).game;
    if (!role_) role_ = contextNamed(roleName_).car;
    ++runCount_;
    if (runsInOneGo.depth == 0) runsInOneGo.count = 0;
    const Running running;
    try {
        require(++runsInOneGo.count <= MOST_RUNS_IN_ONE_GO, "its lists run more than {} actions in one go",
                MOST_RUNS_IN_ONE_GO);
        require(runsInOneGo.depth <= DEEPEST_RUN, "its lists set each other off more than {} deep", DEEPEST_RUN);
        run(*context());
    } catch (const Error& error) {
        // Said by the innermost action of a level; those that ran it pass that on as it is.
        const std::string_view message = error.what();
        if (target_.levelName == "nil" || message.find("[" + target_.levelName + ": ") != std::string_view::npos) throw;
        fail("{} [{}: {} of {}]", message, target_.levelName, actionName_, target_.name);
    }
}

LevelContext& LevelAction::contextNamed(const std::string& name) const {
    if (name == SELF) return *ctx_;
    if (name == ROOT) return ctx_->root();
    LevelContext* named = helper::findContext(*ctx_, name, target_.loader.get());
    require(named, "{} owns no context in {} (!{})", name, target_.levelName, target_.name);
    return *named;
}

DisplayObject* LevelAction::findObject(const std::string& name) const {
    return context() ? helper::findLevelObject(*context(), name, target_.loader.get()) : nullptr;
}

DisplayObject& LevelAction::object(const std::string& name) const {
    DisplayObject* found = findObject(name);
    require(found, "{}: object {} not exist in {} (!{})", actionName_, name, target_.levelName, target_.name);
    return *found;
}

void LevelAction::runList(const Value& list) const {
    if (context()) helper::parseAndRun(*context(), list, target_);
}

Callback LevelAction::keep(Callback callback) {
    return [self = shared_from_this(), ctx = Handle<LevelContext>(context()), callback = std::move(callback)] {
        if (ctx) callback();
    };
}

Ticket LevelAction::after(Millis delay, Callback callback) {
    return context() ? context()->timerMgr.setTimeout(delay, keep(std::move(callback))) : Ticket();
}

/// What the statement wrote for the key, with its variable read. Values from code are not converted.
std::optional<Value> LevelAction::written(std::string_view key) const {
    if (schema_) {
        schema_->keys.emplace(key);
        return std::nullopt;
    }
    const std::string* raw = unclaimed_[key].text();
    return raw ? std::optional(helper::getVariable(*ctx_, *raw)) : std::nullopt;
}

void LevelAction::requireGiven(bool isGiven, std::string_view key) const {
    if (schema_) return;
    require(isGiven, "property {} is required, target={}, atcion={}", key, target_.name, actionName_);
}

std::optional<double> LevelAction::optionalNumber(std::string_view key, Limits limits) {
    const std::optional<Value> value = written(key);
    if (!value) return std::nullopt;
    unclaimed_.set(key, {});
    return type_parser::number(*value, limits, key, target_.name);
}

double LevelAction::number(std::string_view key, double fallback, Limits limits) {
    const double result = optionalNumber(key, limits).value_or(fallback);
    unclaimed_.set(key, {});
    return result;
}

double LevelAction::requiredNumber(std::string_view key, Limits limits) {
    const std::optional<double> result = optionalNumber(key, limits);
    requireGiven(result.has_value(), key);
    return result.value_or(0);
}

Millis LevelAction::time(std::string_view key, Millis fallback, Limits limits) {
    return Millis{number(key, fallback.count(), limits)};
}

bool LevelAction::flag(std::string_view key, bool fallback) {
    const bool result = type_parser::flag(written(key).value_or(Value())).value_or(fallback);
    unclaimed_.set(key, {});
    return result;
}

std::string LevelAction::text(std::string_view key, std::string fallback, Limits length) {
    const std::optional<Value> value = written(key);
    const bool isGiven = value && value->isPlain();
    std::string result = isGiven ? type_parser::text(*value, length, key, target_.name) : std::move(fallback);
    if (!result.empty()) unclaimed_.set(key, {});
    return result;
}

std::string LevelAction::requiredText(std::string_view key, Limits length) {
    std::string result = text(key, {}, length);
    requireGiven(!result.empty(), key);
    return result;
}

Value LevelAction::list(std::string_view key, Limits length) {
    if (schema_) schema_->lists.emplace(key);
    if (const Value given = unclaimed_[key]; given.function()) {
        unclaimed_.set(key, {});
        return given;
    }
    std::string result = text(key, {}, length);
    return result.empty() ? Value() : Value(std::move(result));
}

void LevelAction::finishParsing() {
    delay_ = time("delay", {}, DELAY_LIMITS);
    gameName_ = text("game", SELF);
    roleName_ = text("role", SELF);
    contextName_ = text("context", SELF);
    if (contextName_ != SELF) gameName_ = roleName_ = contextName_;
    if (schema_) return describeExtension(*schema_);

    for (const auto& [key, value] : std::exchange(unclaimed_, {})) {
        if (const std::string* raw = value.text()) {
            Value given = type_parser::typedValue(*raw).value_or(helper::getVariable(*ctx_, *raw));
            // Code may read any of them as a number, which can reach the physics as it is.
            if (!given.flag() && given.number()) type_parser::number(given, {}, key, target_.name);
            extension_.set(key, std::move(given));
        } else if (!value.isPlain() || key.find("ext_") != std::string::npos) {
            extension_.set(key, value);
        }
    }
    extension_.set("target", target_.object);
    if (appConfig().testMode) test(*ctx_);
}

}  // namespace dz
