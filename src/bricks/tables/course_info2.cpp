/*
 * Loads two packaged tables of names, one flat and one nested, in the order of their files. The
 * engine keeps the shared instances.
 */
#include "bricks/tables/course_info2.h"

#include "engine/engine.h"
#include "foundation/storage/assets_manager.h"

namespace dz {

CourseInfo2::CourseInfo2() : CourseInfo2(readPackagedJson("assets/course2/course_info2.json")) {}

CourseInfo2::CourseInfo2(const JsonReader& file) {
    for (const JsonReader& name : file.items()) names.push_back(name.text());
}

const CourseInfo2& courseInfo2() {
    return engine().service<CourseInfo2>();
}

PrefabInfo::PrefabInfo() : PrefabInfo(readPackagedJson("assets/course2/prefab_info.json")) {}

PrefabInfo::PrefabInfo(const JsonReader& file) {
    for (const JsonReader& prefab : file.items()) {
        // The reference holds through the inner loop because prefabs grows again only with the
        // next row.
        std::vector<std::string>& names = prefabs.emplace_back();
        for (const JsonReader& name : prefab.items()) names.push_back(name.text());
    }
}

const PrefabInfo& prefabInfo() {
    return engine().service<PrefabInfo>();
}

}  // namespace dz
