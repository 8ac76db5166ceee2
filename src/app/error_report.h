#pragma once

#include <string>

namespace dz {

/// What goes with the report of an unhandled error: the scene, the breadcrumb, the free space and the action log.
std::string errorReportDetail();

}  // namespace dz
