#pragma once

#include <string>
#include <vector>

namespace dz {

class JsonReader;

/// The built-in carriages that computer-driven trains are coupled from, read once from
/// "assets/course2/course_info2.json". Each is a folder "assets/course2/<name>/" of a saved vehicle.
struct CourseInfo2 {
    CourseInfo2();
    explicit CourseInfo2(const JsonReader& file);

    std::vector<std::string> names;
};

const CourseInfo2& courseInfo2();

/// The ready-made trains, read once from "assets/course2/prefab_info.json". Each lists the chain's picture, then the
/// carriages from the back, and last the engine at the front.
struct PrefabInfo {
    PrefabInfo();
    explicit PrefabInfo(const JsonReader& file);

    std::vector<std::vector<std::string>> prefabs;
};

const PrefabInfo& prefabInfo();

}  // namespace dz
