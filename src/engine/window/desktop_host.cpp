/*
 * Opens the requested address through SDL and answers "true", or nothing on failure or for another
 * request.
 */
#include "engine/window/desktop_host.h"

#include <SDL_misc.h>

namespace dz {

HostAnswer answerAsDesktop(const HostEvent& request) {
    const bool isOpened = request.name == Host::OPEN_URL && SDL_OpenURL(request.field("url").c_str()) == 0;
    return isOpened ? HostAnswer("true") : std::nullopt;
}

}  // namespace dz
