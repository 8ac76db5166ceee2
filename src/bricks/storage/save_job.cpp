/*
 * Takes a vehicle save through timed steps: the folder is chosen at once, then the thumbnail, the
 * body picture and the files follow, a step apart. The pictures are drawn once, from a group that
 * is cut down between them, so their order is fixed, and each measurement belongs to its own
 * stage. Writing the files is repeated as a whole until a run succeeds or the last one fails. The
 * editor's shared info moves to the new folder at the start, and a failed save puts it back before
 * anyone is told.
 */
#include "bricks/storage/save_job.h"

#include "bricks/building/operation_record.h"
#include "bricks/storage/data_loader.h"
#include "config/app_config.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "foundation/time/timer_manager.h"
#include "shell/notices/error_reports.h"
#include "shell/notices/notices.h"
#include "shell/notices/storage_status.h"
#include "shell/scene/scene_helper.h"

namespace dz {
namespace {

constexpr Millis STEP_TIME = 100ms;
// The first run counts too: run 1 comes at 300 ms and run 10, nine steps later, at 1200 ms.
constexpr int MAX_RUNS = 10;

enum FailureCode { PICTURE_FAILED = -1, LOG_FAILED = -2, LIST_FAILED = -3, DOCUMENT_FAILED = -4 };

std::string storeError(std::string_view file) {
    return fmt::format("Data:save <{}> error", file);
}

}  // namespace

void SaveJob::start(const SaveContext& context, SavedVehicle document, PieceGroup& copy, Options options) {
    const auto job = std::make_shared<SaveJob>(context, std::move(document), copy, std::move(options));
    job->openFolder();
    context.timerMgr.setTimeout(STEP_TIME, [job] { job->writeThumb(); });
}

// Copies the editor's info before openFolder changes it, which gives undo its names to go back to.
// `context.info` must not be null.
SaveJob::SaveJob(const SaveContext& context, SavedVehicle document, PieceGroup& copy, Options options)
    : timers_(context.timerMgr),
      info_(context.info),
      inPlace_(context.oldVersionInfo),
      options_(std::move(options)),
      document_(std::move(document)),
      pictures_(std::in_place, copy),
      earlierInfo_(*info_) {
    if (context.dataLoader) document_.sound = context.dataLoader->sound();
    if (context.operationRecorder) {
        log_ = context.operationRecorder->getData();
        log_->bounds = document_.bounds;
    }
}

void SaveJob::openFolder() {
    if (inPlace_) {
        folder_ = inPlace_->basePath;
    } else if (isTemplate()) {
        folder_ = info_->savedItemInfo->dir + "/";
    } else {
        // With "a" open and "b" as the new name, documentName becomes "b" and lastDocumentName
        // "a", the entry that listInGallery then replaces.
        info_->lastDocumentName = std::exchange(info_->documentName, newVehicleName());
        folder_ = vehicleFolder(info_->documentName);
    }
    // Kept apart from info_, which a later save may move on while this one is still running.
    name_ = info_->documentName;
    replacedName_ = info_->lastDocumentName;
    // A folder that was there before is not this save's to delete, so undo leaves it.
    ownsFolder_ = !file_util::exists(folder_) && file_util::makeDirP(folder_);
}

void SaveJob::writePicture(std::string_view file, double pixelsPerUnit) {
    const std::string path = folder_ + std::string(file);
    // The first failure is kept for good and later pictures are skipped, as the group is used up
    // and no run can draw them again.
    if (!failedPicture_ && !pictures_->write(path, pixelsPerUnit)) failedPicture_ = path;
}

void SaveJob::writeThumb() {
    writePicture("thumb.png", VehiclePictures::THUMB_PIXELS_PER_UNIT);
    // Measured before reduceToBody, after which the size would be that of the body.
    const Vec2 thumbSize = pictures_->getSavedWH(VehiclePictures::THUMB_PIXELS_PER_UNIT);
    pictures_->reduceToBody(options_.bodyStyle);
    document_.bodyBounds = pictures_->bounds();
    document_.imageWH = {.thumb = thumbSize, .body = pictures_->getSavedWH(options_.bodyStyle.pixelsPerUnit)};
    timers_.setTimeout(STEP_TIME, [job = shared_from_this()] { job->writeBody(); });
}

void SaveJob::writeBody() {
    writePicture("body.png", options_.bodyStyle.pixelsPerUnit);
    document_.blockBounds = pictures_->reduceToBlocks();
    // The document is complete here, so all runs write the same one.
    pictures_.reset();
    timers_.setTimeout(STEP_TIME, [job = shared_from_this()] { job->run(1); });
}

void SaveJob::run(int number) {
    const std::optional<Failure> failure = writeFiles();
    if (!failure) {
        if (options_.onSaved) options_.onSaved(isTemplate() ? info_->savedItemInfo->dir : name_);
    } else if (number < MAX_RUNS) {
        timers_.setTimeout(STEP_TIME, [job = shared_from_this(), number] { job->run(number + 1); });
    } else {
        giveUp(*failure);
    }
}

std::optional<SaveJob::Failure> SaveJob::writeFiles() {
    if (failedPicture_) {
        return Failure{PICTURE_FAILED,
                       fmt::format("display.saveWithReturn {} error, statusCode = nil", *failedPicture_)};
    }
    // Marked before the new document is written, which the mark waits for: however the save is cut short, start-up
    // then lists one of the two.
    if (replacesFolder() && !markAsReplaced(replacedName_, name_)) {
        return Failure{LIST_FAILED, storeError(deletionMarkOf(replacedName_))};
    }
    const std::string path = folder_ + "data.json";
    if (!data().save(path, toJson(document_))) return Failure{DOCUMENT_FAILED, storeError(path)};
    // Comes after the document, so a run never lists a folder whose data.json it could not write.
    return isTemplate() ? listTemplate() : listInGallery();
}

std::optional<SaveJob::Failure> SaveJob::writeLog() const {
    const std::string path = folder_ + "record.json";
    if (log_ && !data().save(path, toJson(*log_))) return Failure{LOG_FAILED, storeError(path)};
    appConfig().pushAction(isTemplate() ? "save2 _debug = false" : "save _debug = false");
    return std::nullopt;
}

std::optional<SaveJob::Failure> SaveJob::listTemplate() {
    SavedDataManager& manager = *info_->savedDataMgr;
    if (!manager.add(*info_->savedItemInfo, options_.isTemp))
        return Failure{LIST_FAILED, storeError(manager.listFileName())};
    // Cleared before the log is written: should that fail in every run, undo must not remove a
    // folder that the list names.
    ownsFolder_ = false;
    return writeLog();
}

std::optional<SaveJob::Failure> SaveJob::listInGallery() {
    if (auto failure = writeLog()) return failure;
    if (inPlace_ && inPlace_->isTheSameDir) return std::nullopt;

    // Loaded afresh in each run, so an entry taken out by a run that could not save the list is
    // there again for the next.
    GalleryList gallery = GalleryList::load();
    const std::optional<GalleryEntry> replaced = gallery.take(replacedName_);
    // A list rebuilt from the folders on disk already holds this one.
    if (gallery.isRebuilt) std::ignore = gallery.take(name_);
    GalleryEntry entry{.name = name_, .isTemp = options_.isTemp};
    // An in-place save whose old entry is not listed uses the caller's entry, or the plain one if
    // none was given.
    if (inPlace_ && !replaced) entry = inPlace_->savedItem.value_or(entry);
    if (inPlace_ && replaced && inPlace_->keepsOrigin) {
        entry.uploaded = replaced->uploaded;
        entry.id = replaced->id;
    }
    gallery.entries.push_back(entry);
    if (!gallery.save()) return Failure{LIST_FAILED, storeError(GalleryList::savedFileName)};

    if (replaced) {
        info_->pageNo = 1;
        sceneVariables().galleryPageNo = 1;
        // Queued only once the saved list no longer needs the old folder. With equal names this
        // would delete the vehicle just written.
        if (replacedName_ != name_) queueVehicleDeletion(replacedName_);
    }
    return std::nullopt;
}

bool SaveJob::replacesFolder() const {
    return !isTemplate() && !(inPlace_ && inPlace_->isTheSameDir) && replacedName_ != name_;
}

void SaveJob::giveUp(const Failure& failure) {
    // The report quotes the breadcrumb, which the steps after it overwrite.
    const std::string detail = describeFailure("_save", failure.text + (options_.isTemp ? " isTemp = true" : ""));
    logger().error(fmt::format("Save failed ({}): {}", failure.code, failure.text));
    // Comes before the notices, so that `onFail` finds the earlier names in info_.
    undo();

    const Owner& owner = timers_.owner();
    // Holds the owner and a copy of `onFail` instead of the job, which may be gone by the time the
    // alert shows.
    const Callback showSaveHint = [&owner, onFail = options_.onFail] {
        native_alert::showAlert(owner, saveHint(), onFail);
    };
    if (isTemplate()) {
        showSaveHint();
    } else {
        storage_status::check2(owner, options_.onFail, showSaveHint);
    }
    errorReports().onReport.emit("Save failed", detail);
}

void SaveJob::undo() {
    // If this save went from "a" to "b" and a later one on to "c", the names are no longer its own
    // to put back.
    if (info_->documentName == name_) {
        info_->documentName = earlierInfo_.documentName;
        info_->lastDocumentName = earlierInfo_.lastDocumentName;
    }
    const bool isListed = !isTemplate() && GalleryList::load().find(name_);
    if (ownsFolder_ && !isListed) file_util::removeDirRecursive(folder_);
    // Another save may have marked the same folder since, so the mark goes only while it names
    // this one.
    if (replacesFolder() && !isListed && successorOf(replacedName_) == name_) {
        file_util::deleteFile(deletionMarkOf(replacedName_));
    }
}

}  // namespace dz
