#pragma once

#include "bricks/building/operation_log.h"
#include "bricks/storage/save.h"
#include "bricks/storage/vehicle_pictures.h"

namespace dz {

/// One save on its way: the thumbnail, the body picture, and then the runs that write the files. The timers that carry
/// it own it.
class SaveJob : public std::enable_shared_from_this<SaveJob> {
public:
    struct Options {
        VehiclePictures::BodyStyle bodyStyle;
        bool isTemp = false;
        std::function<void(const std::string&)> onSaved;
        Callback onFail;
    };

    /// Uses up `copy`, and completes `document` with what it measures on it.
    static void start(const SaveContext& context, SavedVehicle document, PieceGroup& copy, Options options);

    SaveJob(const SaveContext& context, SavedVehicle document, PieceGroup& copy, Options options);

private:
    /// The first step of a run that did not work.
    struct Failure {
        int code;
        std::string text;
    };

    void openFolder();
    void writePicture(std::string_view file, double pixelsPerUnit);
    void writeThumb();
    void writeBody();
    void run(int number);
    std::optional<Failure> writeFiles();
    std::optional<Failure> writeLog() const;
    std::optional<Failure> listTemplate();
    std::optional<Failure> listInGallery();
    void giveUp(const Failure& failure);
    void undo();
    bool isTemplate() const { return info_->savedDataMgr && info_->savedItemInfo; }
    /// The save lists its vehicle in place of another folder's, the one that the editor had open.
    bool replacesFolder() const;

    TimerManager& timers_;
    std::shared_ptr<SaveInfo> info_;
    std::optional<OldVersionInfo> inPlace_;
    Options options_;
    SavedVehicle document_;
    std::optional<OperationLog> log_;
    std::optional<VehiclePictures> pictures_;

    SaveInfo earlierInfo_;
    std::string name_;
    std::string replacedName_;
    std::string folder_;
    bool ownsFolder_ = false;  ///< This save made it, and no list names it yet.
    std::optional<std::string> failedPicture_;
};

}  // namespace dz
