#pragma once

#include <string>

#include "engine/core/signal.h"

namespace dz {

/// Failures that the makers of the app should hear of. The web service client listens, and sends them on.
struct ErrorReports {
    Signal<const std::string& /*title*/, const std::string& /*detail*/> onReport;
};

ErrorReports& errorReports();

/// The detail of a report: where it comes from, the scene, the breadcrumb, the free space, the action log, and last
/// what failed.
std::string describeFailure(std::string_view source, std::string_view failure);

}  // namespace dz
