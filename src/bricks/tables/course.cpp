/*
 * Keeps the app-wide table of courses and counts the roles of each against its limit.
 */
#include "bricks/tables/course.h"

#include <algorithm>

#include "bricks/tables/course_info.h"
#include "engine/engine.h"

namespace dz {

bool CourseRecord::countAdd() {
    // With a limit of 5, the fourth role already answers full and sets the count to 5.
    const bool isFull = ++count >= roleLimit - 1;
    if (isFull) count = roleLimit;
    return isFull;
}

void CourseRecord::countSub() {
    // A count at 0 stays there, and one far above the limit drops to the limit.
    count = std::max(0, std::min(count - 1, roleLimit));
}

double CourseRecord::getRoleRandomScale() const {
    return engine().random().pick(scale);
}

Course::Course() : ALL_COURSES{{"free", {}}} {
    int place = 0;
    for (const std::string& name : courseInfo().names) ALL_COURSES[std::to_string(++place)].name = name;
}

std::optional<std::string> Course::getGameName(std::string_view courseName) {
    if (courseName == "car" || courseName == "train") return std::string(courseName);
    return std::nullopt;
}

Course& course() {
    return engine().service<Course>();
}

}  // namespace dz
