#pragma once

namespace dz {

struct HttpResponse;

/// Shows the message that the service's own refusal, with its code, may carry, in an alert that belongs to no scene.
/// Its address opens behind the parental gate. Any other answer shows nothing.
void showServerNotice(const HttpResponse& answer);

}  // namespace dz
