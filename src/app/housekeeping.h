#pragma once

#include <string>

// What start-up does to the app's files.
namespace dz {

struct InstallId {
    std::string id;
    bool isFirstInstall;
};

/// The stored id of this install. One that is missing or of an older form is replaced by a new one.
InstallId loadInstallId();

void emptyTemporaryFolder();

/// Removes the folders of the vehicles that were deleted or replaced during the last run, and those of the deleted
/// items of the course list, which are queued as "course_data/<name>".
void carryOutPendingDeletions();

}  // namespace dz
