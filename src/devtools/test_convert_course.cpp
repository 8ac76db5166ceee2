/*
 * Loads course vehicles that were saved on an older grid and saves them again through the ordinary
 * save, which reports back by callback. The start-up method hands each name to the conversion, and
 * exactly one of two outcomes is counted there when a callback arrives.
 */
#include "devtools/test_convert_course.h"

#include "bricks/storage/data_loader.h"
#include "bricks/storage/save.h"
#include "bricks/tables/course_info.h"
#include "foundation/storage/file_util.h"

namespace dz {

TestConvertCourse::TestConvertCourse(std::vector<std::string> names, std::string folder, Directory baseDir)
    : names_(names.empty() ? courseInfo().names : std::move(names)), folder_(std::move(folder)), baseDir_(baseDir) {}

void TestConvertCourse::init(const std::optional<DevPageOptions>&) {
    const int count = static_cast<int>(names_.size());
    for (int number = 1; number <= count; ++number) {
        const std::string& name = names_[number - 1];
        // The callbacks may run after the loop has moved on, so they hold copies of the number and
        // name. The final message needs a success for each course; one failure keeps it from
        // appearing.
        const auto done = [this, number, count] {
            log(number);
            if (++succeeded_ == count) log("All Complete!");
        };
        const auto fail = [this, number, name] {
            ++failed_;
            log(fmt::format("{} ({}) failed", number, name));
        };
        oldToCurrent(*layer, folder_ + name + "/", name, baseDir_, done, fail);
    }
}

void TestConvertCourse::oldToCurrent(Group& parent, const std::string& folderPath, const std::string& name,
                                     Directory baseDir, std::function<void()> onDone, std::function<void()> onFail) {
    const SavedVehicle document = readSavedVehicle(folderPath + "data.json", baseDir);
    // A damaged document that still has children goes on to be converted with what was read.
    if (document.isDamaged && document.children.empty()) {
        log(fmt::format("cannot read {}data.json", folderPath));
        if (onFail) onFail();
        return;
    }
    if (document.gridVersion >= CURRENT_GRID_VERSION) {
        if (onDone) onDone();
        return;
    }
    PieceGroup& pieces = loadVehicle(parent, document);
    const std::string documentName = "course/" + name;
    const std::string output = vehicleFolder(documentName);
    // The folder is made before the save starts, since the save is given it as its base path.
    file_util::makeDirP(output);
    const SaveContext context{
        .timerMgr = timerMgr,
        .info = std::make_shared<SaveInfo>(SaveInfo{.documentName = documentName, .lastDocumentName = documentName}),
        .oldVersionInfo = OldVersionInfo{.basePath = output}};
    saveToFile(
        context, pieces,
        [onDone = std::move(onDone)](const std::string&) {
            if (onDone) onDone();
        },
        std::move(onFail));
}

}  // namespace dz
