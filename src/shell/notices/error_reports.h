#pragma once

#include <string>

#include "engine/core/signal.h"

namespace dz {

/// Failures that the makers of the app should hear of. The web service client listens, and sends them on.
struct ErrorReports {
    Signal<const std::string& /*title*/, const std::string& /*detail*/> onReport;
};

ErrorReports& errorReports();

}  // namespace dz
