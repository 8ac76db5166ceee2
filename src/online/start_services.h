#pragma once

namespace dz {

/// Lets the app speak to its web service: starts the statistics queue and sends on the error reports. For start-up,
/// once consent has been given and the install id is known.
void startServices(bool isFirstInstall);

}  // namespace dz
