#include "config/build_info.h"

namespace dz {

std::time_t LocalTime::toTime() const {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = min;
    parts.tm_sec = sec;
    parts.tm_isdst = -1;  // Let the time zone's rules decide.
    return std::mktime(&parts);
}

}  // namespace dz
