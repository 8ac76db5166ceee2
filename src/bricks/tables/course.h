#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

/// What is known of one course while the app runs.
struct CourseRecord {
    std::string name;
    int id = 0;
    bool lock = false;
    bool hint = false;

    // The roles that the course has on stage.
    int count = 0;
    int roleLimit = 0;
    std::vector<double> scale;
    bool cutOnStart = false;

    void resetCount() { count = 0; }
    /// Answers whether the limit has been reached, which counts as so one role early.
    bool countAdd();
    void countSub();
    int getRoleCount() const { return count; }
    /// Throws when the course has no scales.
    double getRoleRandomScale() const;
};

/// The free build under "free", and the courses on offer under their places in the list, from "1". An app-wide service.
struct Course {
    Course();

    /// The game that plays a course; most have none.
    static std::optional<std::string> getGameName(std::string_view courseName);

    std::map<std::string, CourseRecord, std::less<>> ALL_COURSES;
};

Course& course();

}  // namespace dz
