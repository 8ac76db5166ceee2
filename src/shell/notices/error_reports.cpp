#include "shell/notices/error_reports.h"

#include "engine/engine.h"

namespace dz {

ErrorReports& errorReports() {
    return engine().service<ErrorReports>();
}

}  // namespace dz
