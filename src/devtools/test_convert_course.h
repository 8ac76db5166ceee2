#pragma once

#include <functional>
#include <string>
#include <vector>

#include "devtools/base.h"
#include "engine/platform/directories.h"

namespace dz {

/// Brings the course models that come with the app to the current grid version: each one saved on an older grid is
/// loaded and saved again into "data/course/<name>/" of the documents, and listed in the gallery as "course/<name>".
/// The resources stay as they are; a developer takes the new files from the documents.
class TestConvertCourse final : public TestBase {
public:
    /// The courses of the course table, from the resources, by default.
    explicit TestConvertCourse(std::vector<std::string> names = {}, std::string folder = "assets/course/",
                               Directory baseDir = Directory::Resource);

    /// Converts the course whose files are in `folderPath` (ending with "/") when its grid is older. `onDone` follows
    /// once it is stored, or at once when it needs nothing; `onFail` when its document cannot be read or the save
    /// fails.
    void oldToCurrent(Group& parent, const std::string& folderPath, const std::string& name, Directory baseDir,
                      std::function<void()> onDone, std::function<void()> onFail);

    /// How many courses have been stored or needed nothing, and how many failed.
    int succeeded() const { return succeeded_; }
    int failed() const { return failed_; }

private:
    void init(const std::optional<DevPageOptions>& options) override;

    std::vector<std::string> names_;
    std::string folder_;
    Directory baseDir_;
    int succeeded_ = 0, failed_ = 0;
};

}  // namespace dz
