#pragma once

#include "level/role/action.h"

namespace dz {

/// Calls `mainFunc`, which ends the action with `over` when its work is done. Cannot be interrupted.
class AsyncAction final : public Action {
public:
    static constexpr const char* NAME = "sys.async";
    using Action::Action;

private:
    void start() override;
    void onInterrupt(const std::string&) override {}
};

/// `onBefore`, a wait of `time`, `onAfter`. Only a request with the reason `STOP` cuts it short.
class DelayAction final : public Action {
public:
    static constexpr const char* NAME = "sys.delay";
    static constexpr const char* STOP = "stop_sys_delay";
    using Action::Action;

private:
    void start() override;
    void onInterrupt(const std::string& reason) override;
};

/// Calls `mainFunc` and ends; an interruption meanwhile calls `interruptFunc`.
class InterruptableAction final : public Action {
public:
    static constexpr const char* NAME = "sys.interruptable";
    using Action::Action;

private:
    void start() override;
    void onInterrupt(const std::string& reason) override;
    void onDestroy() override;
};

/// Calls `onExecute` and ends.
class UninterruptableAction final : public Action {
public:
    static constexpr const char* NAME = "sys.uninterruptable";
    using Action::Action;

private:
    void start() override;
    void onInterrupt(const std::string&) override {}
    void onDestroy() override;
};

/// Idles until the next request. A manager knows it only after `registerAction`.
class EmptyAction final : public Action {
public:
    static constexpr const char* NAME = "sys.empty";
    using Action::Action;
};

}  // namespace dz
