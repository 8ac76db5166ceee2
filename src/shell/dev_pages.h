#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/owner.h"

namespace dz {

/// A developer's page: an experiment drawn into a group of its own above whatever is showing. It is no scene, and lives
/// until something calls its `removeSelf`. The pages themselves lie above every scene's layer, so a scene opens one by
/// its name in `devPages()`, which `app/` fills.
class DevPage : public Owner {
public:
    /// Releases what the page owns and takes its drawing off the screen.
    virtual void removeSelf() = 0;
};

/// What a page is opened with. A page opened without any gets none.
struct DevPageOptions {
    /// One of the experiments of the page's row; empty when it has none.
    std::string experiment;
};

/// The name-to-factory table of the developer pages, and the pages that are open. An engine service.
class DevPages {
public:
    using Factory = std::function<std::unique_ptr<DevPage>(const std::optional<DevPageOptions>& options)>;

    struct Row {
        std::string name;
        /// The names a page understands after "NAME:"; empty when it is one experiment.
        std::vector<std::string> experiments;
        Factory make;
    };

    /// Replaces a row of the same name.
    void add(Row row);
    const std::vector<Row>& rows() const { return rows_; }

    /// Why a request "NAME" or "NAME:EXPERIMENT" cannot be opened, in one line that lists the known names; nothing when
    /// it can.
    std::optional<std::string> refusal(std::string_view request) const;
    /// Opens a page of a request that `refusal` accepts, and throws otherwise.
    DevPage& open(std::string_view request);
    /// Opens a page by its row's name, with those options.
    DevPage& open(std::string_view name, const std::optional<DevPageOptions>& options);

    /// The pages that have not been removed, oldest first.
    std::vector<DevPage*> openPages() const;
    /// Called by a page as it is removed: it is freed at the end of the frame.
    void release(DevPage& page);

private:
    const Row* find(std::string_view name) const;

    std::vector<Row> rows_;
    std::vector<std::unique_ptr<DevPage>> open_;
};

DevPages& devPages();

/// Whether this build lets developers in: debug or test mode.
bool isDeveloperBuild();

/// The page that the start-up switch asks for: the environment variable DOZOMAT_DEV_PAGE. Empty when it is not set.
std::string devPageSwitch();

}  // namespace dz
