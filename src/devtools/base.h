#pragma once

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devtools/debug_time.h"
#include "engine/display/group.h"
#include "foundation/time/timer_manager.h"
#include "foundation/time/transition_manager.h"
#include "shell/dev_pages.h"
#include "shell/sound/sound_manager.h"

namespace dz {

/// The base of every developer test page: a top-level layer of its own that no scene change touches, its own timers,
/// tweens and sounds, and a stopwatch. Made by `create`, which runs the page's `init`; it lives until `removeSelf`.
/// A page in the table of `devPages()` is owned there; one made otherwise belongs to its maker.
class TestBase : public DevPage {
public:
    /// The name under which the close control of every page is found.
    static constexpr std::string_view CLOSE_NAME = "dev_page_close";

    /// Makes a page and runs the creation sequence: title, banner, layer, managers, then `init(options)`.
    template <class Page, class... Args>
    static std::unique_ptr<Page> create(const std::optional<DevPageOptions>& options = {}, Args&&... args) {
        auto page = std::make_unique<Page>(std::forward<Args>(args)...);
        page->initialize(options);
        return page;
    }

    ~TestBase() override;

    /// "assets/test/" followed by the name.
    static std::string res(std::string_view name);

    /// One console line: "[TITLE]" and then the arguments' texts, joined by ", ".
    template <class... Args>
    void log(const Args&... args) const {
        writeLog(std::vector<std::string>{fmt::format("{}", args)...});
    }

    /// A hook that the base never calls.
    virtual void run() {}
    /// Calls `onRemove`, then takes the layer, and all that the page drew, off the screen. A second call does nothing.
    void removeSelf() final;
    bool isRemoved() const { return isRemoved_; }

    /// The class's name without its namespace.
    std::string title;
    Handle<Group> layer;
    TimerManager timerMgr{*this};
    TransitionManager transMgr;
    std::unique_ptr<SceneSoundManager> sndMgr;
    DebugTime debugTime;

protected:
    TestBase() = default;

    /// The page builds itself here, with the options it was created with, unchanged.
    virtual void init(const std::optional<DevPageOptions>& options) = 0;
    /// Cancels the page's timers and tweens. A page that owns more releases it here too, and then calls this.
    virtual void onRemove();

private:
    void initialize(const std::optional<DevPageOptions>& options);
    void addCloseControl();
    void writeLog(const std::vector<std::string>& texts) const;

    bool isRemoved_ = false;
};

/// A row of the page table for a page class: `devPages().add(pageRow<TestGrid>("grid"))`.
template <class Page>
DevPages::Row pageRow(std::string name, std::vector<std::string> experiments = {}) {
    return {std::move(name), std::move(experiments),
            [](const std::optional<DevPageOptions>& options) { return TestBase::create<Page>(options); }};
}

}  // namespace dz
