#pragma once

namespace dz {

class Owner;

/// On Android and HarmonyOS, makes the back key ask on the home scene whether to exit. Elsewhere it does nothing.
void handleBackKey(const Owner& owner);

}  // namespace dz
