/*
 * Turns a packaged list of groups into the full table and a flat list of the names on offer. The
 * engine keeps the shared instance.
 */
#include "bricks/tables/course_info.h"

#include "config/app_config.h"
#include "engine/engine.h"
#include "foundation/storage/assets_manager.h"

namespace dz {
namespace {

constexpr size_t GROUPS_ON_OFFER = 4;

}  // namespace

CourseInfo::CourseInfo() : CourseInfo(readPackagedJson("assets/course/course_info.json")) {}

CourseInfo::CourseInfo(const JsonReader& file) {
    for (const JsonReader& group : file.items()) {
        std::vector<CourseEntry>& entries = courses.emplace_back();
        for (const JsonReader& entry : group.items()) entries.push_back({entry["id"].integer(), entry["name"].text()});
    }
    for (size_t group = 0; group < courses.size(); ++group) {
        // Without the game only the last group passes: of six groups, index 5, as 5 + 1 == 6. With
        // no groups both lists stay empty.
        const bool isOffered = appConfig().noGame ? group + 1 == courses.size() : group < GROUPS_ON_OFFER;
        if (!isOffered) continue;
        for (const CourseEntry& entry : courses[group]) names.push_back(entry.name);
    }
}

const CourseInfo& courseInfo() {
    return engine().service<CourseInfo>();
}

}  // namespace dz
