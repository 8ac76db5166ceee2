#pragma once

namespace dz {

class Owner;

/// Sends each unhandled error to the makers, with the scene, the breadcrumb, the free space and the action log.
/// The error stays unhandled.
void reportUnhandledErrors(const Owner& owner);

/// Shows the first unhandled error in an alert, and ends the app with it once that is closed. Meanwhile the frames go
/// on, which gives its report the time to leave.
void showUnhandledErrors(const Owner& owner);

}  // namespace dz
