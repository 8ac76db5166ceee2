#pragma once

#include <string>
#include <vector>

namespace dz {

class JsonReader;

struct CourseEntry {
    int id = 0;
    std::string name;
};

/// The template vehicles that come with the app, read once from "assets/course/course_info.json".
struct CourseInfo {
    CourseInfo();
    explicit CourseInfo(const JsonReader& file);

    /// The groups of the file, in its order.
    std::vector<std::vector<CourseEntry>> courses;
    /// The courses on offer: those of the first four groups, or of the last one when the game is switched off.
    std::vector<std::string> names;
};

const CourseInfo& courseInfo();

}  // namespace dz
