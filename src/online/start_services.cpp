#include "online/start_services.h"

#include "config/app_config.h"
#include "config/build_settings.h"
#include "foundation/log.h"
#include "online/link.h"
#include "online/report.h"
#include "online/service_config.h"
#include "shell/notices/error_reports.h"

namespace dz {

void startServices(bool isFirstInstall) {
    if (appConfig().network.baseURL != buildSettings().serviceUrl) {
        logger().error("the service address is not used: it must be https, or http on this machine");
    }
    errorReports().onReport.connect(serviceConfig(), [](const std::string& title, const std::string& detail) {
        web_service::report("error", title, {.detail = detail});
    });
    Report& statistics = reportServer();
    if (isFirstInstall) statistics.add(Report::Type::Install);
}

}  // namespace dz
