#include "bricks/storage/gallery_recovery.h"

#include <algorithm>
#include <map>
#include <set>

#include "bricks/storage/buildable.h"
#include "bricks/storage/document_notes.h"
#include "bricks/storage/folder_fate.h"
#include "bricks/storage/saved_vehicle.h"
#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/platform/unfinished_file.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "foundation/storage/path_safety.h"

namespace dz {
namespace {

constexpr const char* VEHICLES = "data";
/// What a picture's write by an earlier build left when it was cut short, beside the picture.
constexpr std::string_view EARLIER_UNFINISHED_PICTURE = ".png.part";

/// The vehicle folders on disk, oldest document first; a folder without a document comes first. A link among them,
/// which the app never makes, is passed over and named.
std::vector<std::string> foldersByAge() {
    std::vector<std::pair<std::filesystem::file_time_type, std::string>> aged;
    for (const std::string& name : file_util::getFilesInDirectory(VEHICLES).value_or(std::vector<std::string>{})) {
        if (!isPlainName(name)) continue;
        if (!isOwnVehicleFolder(vehicleFolder(name))) {
            if (file_util::isLink(vehicleFolder(name))) {
                logger().info(
                    fmt::format("leaving {}/{} alone, which is a link and no folder that the app saved: it "
                                "is neither listed nor read, written into or removed",
                                VEHICLES, name));
            }
            continue;
        }
        const auto document = file_util::getAttributes(vehicleFolder(name) + "data.json");
        aged.emplace_back(document ? document->modification : std::filesystem::file_time_type::min(), name);
    }
    std::ranges::sort(aged);
    std::vector<std::string> names;
    for (auto& [age, name] : aged) names.push_back(std::move(name));
    return names;
}

/// What a write left when the app stopped before the file took its place, anywhere in the documents.
void removeUnfinishedFiles() {
    for (const std::string& file : file_util::dirRecursive("").files) {
        if (!file.ends_with(UNFINISHED_SUFFIX) && !file.ends_with(EARLIER_UNFINISHED_PICTURE)) continue;
        logger().info("removing the unfinished file " + file);
        file_util::deleteFile(file);
    }
}

/// What a folder's document reads as. It is read once, since start-up asks of every folder that no entry names.
struct Contents {
    /// A vehicle with pieces, which its pictures can be drawn from.
    std::optional<SavedVehicle> vehicle;
    /// A vehicle's document, none of whose pieces can be built.
    bool isVehicleWithoutPieces = false;
    /// No vehicle's, but a train's.
    std::optional<StoredTrain> train;
    /// Something stands where the folder's document is kept, whatever it holds.
    bool hasDocumentFile = false;

    FolderState::Document document() const {
        using enum FolderState::Document;
        if (vehicle || (train && !train->isRefused)) return READS;
        return hasDocumentFile ? OTHER : NONE;
    }
};

Contents contentsOf(std::string_view name) {
    if (!isPlainName(name) || !isOwnVehicleFolder(vehicleFolder(name))) return {};
    FolderDocument read = readFolderDocument(vehicleFolder(name));
    if (!read.json) return {.hasDocumentFile = read.isPresent};
    if (!read.vehicle.children.empty()) return {.vehicle = std::move(read.vehicle), .hasDocumentFile = true};
    // A vehicle's document would read as a train of that one vehicle. One of version 1.0 has pieces but no mark.
    if (read.vehicle.hasMark || !(*read.json)["children"].empty()) {
        return {.isVehicleWithoutPieces = true, .hasDocumentFile = true};
    }
    // Without the reader every train's folder would pass for one whose document reads as nothing.
    const TrainDocuments& trains = trainDocuments();
    require(static_cast<bool>(trains.read),
            "cannot tell whether {} holds a train: no reader of trains' documents is set", vehicleFolder(name));
    return {.train = trains.read(*read.json, vehicleFolder(name)), .hasDocumentFile = true};
}

/// The documents of the folders that start-up asks of, each read once, and whether each vehicle or train drives, each
/// told once.
class Survey {
public:
    /// Unless it mends, it draws no picture, and what lacks one does not drive.
    explicit Survey(bool isMending) : isMending_(isMending) {}

    Contents& contents(const std::string& name) {
        auto read = read_.find(name);
        if (read == read_.end()) read = read_.emplace(name, contentsOf(name)).first;
        return read->second;
    }
    /// Draws again what the vehicle or train lacks of its pictures, the first time that it is asked, and answers
    /// whether it can be built then, as its gallery card builds it.
    bool isDrivable(const std::string& name, bool isTrain);
    /// The folder's removal mark, as it stood when first asked.
    const RemovalMark& mark(const std::string& name) {
        auto read = marks_.find(name);
        if (read == marks_.end()) read = marks_.emplace(name, readRemovalMark(name)).first;
        return read->second;
    }
    /// Whether a mark of a folder of data/ other than the one named names the same successor. The marks of all the
    /// folders are read the first time that it is asked, which only a mark that names a successor asks.
    bool isNamedByAnotherMark(const std::string& successor, const std::string& name) {
        if (!successors_) {
            successors_.emplace();
            for (const std::string& each :
                 file_util::getFilesInDirectory(VEHICLES).value_or(std::vector<std::string>{})) {
                if (!isPlainName(each) || !isOwnVehicleFolder(vehicleFolder(each))) continue;
                const RemovalMark& named = mark(each);
                if (named.kind == RemovalMark::Kind::REPLACED) (*successors_)[named.successor].insert(each);
            }
        }
        const auto naming = successors_->find(successor);
        return naming != successors_->end() &&
               std::ranges::any_of(naming->second, [&](const std::string& each) { return each != name; });
    }

private:
    bool isMending_;
    std::map<std::string, Contents> read_;
    std::map<std::string, RemovalMark> marks_;
    /// Of each successor that a mark names, the folders whose marks name it.
    std::optional<std::map<std::string, std::set<std::string>>> successors_;
    std::map<std::pair<std::string, bool>, bool> drivable_;
};

/// Whether the list names the folder, or a vehicle within it.
bool holdsListed(const GalleryList& list, const std::string& folder) {
    return std::ranges::any_of(list.entries, [&](const GalleryEntry& entry) {
        return entry.name == folder || entry.name.starts_with(folder + "/");
    });
}

/// When the folder's document was written, if it has one.
std::optional<std::filesystem::file_time_type> writtenAt(const std::string& name) {
    const auto document = file_util::getAttributes(vehicleFolder(name) + "data.json");
    return document ? std::optional(document->modification) : std::nullopt;
}

/// What start-up decides a folder's fate by, as the list and the disk stand before it changes anything but a
/// successor's pictures. The queue's removals, which no document decides, read none but a successor's.
FolderState stateOf(const std::string& name, const GalleryList& list, Survey& survey, bool isQueued = false) {
    FolderState state{.isListed = holdsListed(list, name),
                      .isKeptOut = isKeptOut(name),
                      .isQueued = isQueued,
                      .mark = survey.mark(name)};
    if (!state.isListed && !isQueued) state.document = survey.contents(name).document();
    if (state.mark.kind != RemovalMark::Kind::REPLACED) return state;
    const GalleryEntry* entry = list.find(name);
    state.isTrain = entry ? entry->isTrain : survey.contents(name).train.has_value();
    const std::string& successor = state.mark.successor;
    // Nothing of a link is read.
    const bool isOwn = isOwnVehicleFolder(vehicleFolder(successor));
    const auto written = isOwn ? writtenAt(successor) : std::nullopt;
    const auto markedWritten = writtenAt(name);
    state.successor = {.isListed = holdsListed(list, successor),
                       .isMarked = survey.mark(successor).kind != RemovalMark::Kind::NONE,
                       .isNamedByAnotherMark = survey.isNamedByAnotherMark(successor, name),
                       .isKeptOut = isOwn && isKeptOut(successor),
                       .hasDocument = !isOwn || written.has_value(),
                       .isOlder = written && markedWritten && *written < *markedWritten,
                       .isDrivable = survey.contents(successor).vehicle && survey.isDrivable(successor, false)};
    return state;
}

/// Whether the folder holds a carriage's, as a train's does.
bool holdsCarriages(const std::string& name) {
    const auto entries = file_util::getFilesInDirectory(vehicleFolder(name));
    return std::ranges::any_of(entries.value_or(std::vector<std::string>{}), [&](const std::string& entry) {
        return file_util::exists(vehicleFolder(name) + entry + "/data.json");
    });
}

/// What a save left of a folder before its document was written.
void removeFolderWithoutDocument(const std::string& name) {
    logger().info(holdsCarriages(name)
                      ? "removing the unfinished vehicle folder " + name +
                            ", a train's, which holds carriages but no document of its own"
                      : "removing the unfinished vehicle folder " + name + ", which holds no document");
    file_util::removeDirRecursive(vehicleFolder(name));
}

/// Keeps the folder out of the list and on disk, at this start and at every later one, and says so in the log. The
/// entry of a listed one goes into its mark, and where the mark cannot be written the entry stays listed, since the
/// list alone knows it: false then.
bool keepOut(const std::string& name, bool isTrain, const std::string& reason, const KeptOutEntry* entry = nullptr) {
    const bool isMarked = markAsKeptOut(name, reason, entry);
    if (!isMarked && entry) {
        logger().error(
            fmt::format("cannot mark {} as kept out of the gallery, so it stays listed, though {}", name, reason));
        return false;
    }
    logger().info(fmt::format("keeping the {} {} out of the gallery, and on disk: {}", isTrain ? "train" : "folder",
                              name, reason));
    if (!isMarked) logger().error("cannot mark " + name + " as kept out of the gallery");
    return true;
}

/// Lists the folder again: where start-up kept it out of the list with its entry, with every key of that and at its
/// old place, and otherwise as the newest.
void takeBack(GalleryList& list, const std::string& name, bool isTrain) {
    std::optional<KeptOutEntry> kept = keptOutEntryOf(name);
    if (!kept) {
        list.entries.push_back({.name = name, .isTrain = isTrain});
        return;
    }
    kept->entry.isTrain = isTrain;
    list.putBack(std::move(kept->entry), kept->before, kept->after);
}

/// Why a folder that no entry names is kept out, for the log; what a vehicle's document lacks is told by its file and
/// key.
std::string whyKeptOut(const std::string& name, const Contents& contents) {
    if (contents.isVehicleWithoutPieces) {
        DocumentNotes(vehicleFolder(name) + "data.json")(
            "children", "no piece that can be built, so the vehicle is kept out of the gallery, and on disk");
        return "its document is a vehicle's none of whose pieces can be built";
    }
    if (contents.train) return "it cannot be driven";
    if (contents.hasDocumentFile) return vehicleFolder(name) + "data.json reads as no vehicle's nor train's";
    return "an earlier start kept it out";
}

/// Draws again what the vehicle or train lacks of its pictures, and answers whether it can be built now, from the
/// document that the survey read.
bool mendAndCheck(const std::string& name, const Contents& contents, bool isTrain) {
    if (isTrain) return contents.train && mendTrain(name, *contents.train);
    // A name a folder deeper, which no survey reads, is a vehicle's, whose document is read here.
    if (!isPlainName(name)) return mendVehicle(name);
    return mendVehicle(name, contents.vehicle ? &*contents.vehicle : nullptr);
}

/// Whether the vehicle can be built as it is, from the document that the survey read.
bool canBeBuiltAsSurveyed(const std::string& name, const Contents& contents) {
    // A name a folder deeper, which no survey reads, is a vehicle's, whose document is read here.
    if (!isPlainName(name)) return canBeBuilt(name, nullptr);
    return canBeBuiltAsRead(name, contents.vehicle ? &*contents.vehicle : nullptr);
}

bool Survey::isDrivable(const std::string& name, bool isTrain) {
    const std::pair key(name, isTrain);
    if (const auto told = drivable_.find(key); told != drivable_.end()) return told->second;
    // A name a folder deeper, which no survey reads, is a vehicle's.
    static const Contents none;
    const Contents& read = isPlainName(name) ? contents(name) : none;
    const bool isBuildable = isMending_ ? mendAndCheck(name, read, isTrain)
                             : !isTrain ? canBeBuiltAsSurveyed(name, read)
                                        : read.train && canBeBuilt(name, &*read.train);
    drivable_.emplace(key, isBuildable);
    return isBuildable;
}

/// Takes back each vehicle within the folder, a folder deeper or more as the developers' pages keep them, that an
/// earlier start kept out with its entry, that no entry names, and that drives now, as a folder of its own is taken
/// back. Answers their names.
std::vector<std::string> takeBackWithin(const std::string& name, GalleryList& list, Survey& survey) {
    std::vector<std::string> takenBack;
    for (const std::string& folder : file_util::dirRecursive(vehicleFolder(name)).folders) {
        const std::string within = folder.substr(std::string_view(VEHICLES).size() + 1);
        if (within == name || list.find(within) || !keptOutEntryOf(within)) continue;
        if (!survey.isDrivable(within, false)) continue;
        takeBack(list, within, false);
        takenBack.push_back(within);
    }
    return takenBack;
}

/// Keeps out each listed vehicle or train that cannot be built, after its pictures were drawn again, as one that no
/// entry names would be kept out. True when there was one.
bool dropWhatCannotBeBuilt(GalleryList& list, const std::set<std::string>& checked, Survey& survey) {
    std::vector<std::string> names;
    for (const GalleryEntry& entry : list.entries) names.push_back(entry.name);
    std::vector<GalleryEntry> kept;
    for (size_t index = 0; index < names.size(); ++index) {
        GalleryEntry& entry = list.entries[index];
        const auto isSetAside = [&] {
            if (checked.contains(entry.name) || survey.isDrivable(entry.name, entry.isTrain)) return false;
            const auto at = names.begin() + static_cast<std::ptrdiff_t>(index);
            const KeptOutEntry aside{.entry = entry, .before = {names.begin(), at}, .after = {at + 1, names.end()}};
            return keepOut(entry.name, entry.isTrain, "it cannot be driven", &aside);
        };
        if (isSetAside()) continue;
        // A mark that the list names, which a start that kept it out left when it could not save the list, goes, so
        // that it cannot bring back its entry a second time. A top folder's went when its state was told.
        if (!checked.contains(entry.name) && file_util::isPresent(keptOutMarkOf(entry.name)))
            file_util::deleteFile(keptOutMarkOf(entry.name));
        kept.push_back(std::move(entry));
    }
    const bool isDropped = kept.size() < names.size();
    list.entries = std::move(kept);
    return isDropped;
}

/// Leaves out each entry whose folder is gone or is no folder, which would be a card that opens nothing, or is a link,
/// which the app never saved. True when there was one.
bool dropEntriesWithoutFolders(GalleryList& list) {
    return std::erase_if(list.entries, [](const GalleryEntry& entry) {
               if (isOwnVehicleFolder(vehicleFolder(entry.name))) return false;
               logger().info("leaving " + entry.name + " out of the gallery list, since it names no folder" +
                             (file_util::isDirectory(vehicleFolder(entry.name)) ? " of its own, but a link" : ""));
               return true;
           }) > 0;
}

}  // namespace

TrainDocuments& trainDocuments() {
    return engine().service<TrainDocuments>();
}

GalleryList listFromFolders() {
    // As start-up tells each folder when the list is lost: no list names any.
    const GalleryList none;
    GalleryList list;
    Survey survey(/*isMending=*/false);
    for (const std::string& name : foldersByAge()) {
        if (fateOf(name, stateOf(name, none, survey)).kind != FolderFate::Kind::LISTED) continue;
        const bool isTrain = survey.contents(name).train.has_value();
        if (!survey.isDrivable(name, isTrain)) continue;
        takeBack(list, name, isTrain);
    }
    return list;
}

std::vector<FolderState> queuedFolderStates(const std::vector<std::string>& names,
                                            const std::optional<GalleryList>& stored) {
    Survey survey(/*isMending=*/true);
    const GalleryList list = stored.value_or(GalleryList{});
    std::vector<FolderState> states;
    for (const std::string& name : names) states.push_back(stateOf(name, list, survey, /*isQueued=*/true));
    return states;
}

int recoverGallery() {
    removeUnfinishedFiles();

    const std::optional<GalleryList> stored = GalleryList::loadStored();
    GalleryList list = stored.value_or(GalleryList{});
    bool isChanged = dropEntriesWithoutFolders(list) || !stored;
    // Every folder is told as the list and the disk stood before any was changed, since a mark's successor is judged
    // as the save left it.
    Survey survey(/*isMending=*/true);
    std::vector<std::pair<std::string, FolderState>> states;
    for (const std::string& name : foldersByAge()) states.emplace_back(name, stateOf(name, list, survey));
    // Those taken back, which have been checked.
    std::set<std::string> takenBack;
    // Of them, those that an earlier start kept out, whose marks go once the list names them.
    std::vector<std::string> unmarked;
    int recovered = 0;
    for (const auto& [name, state] : states) {
        const FolderFate fate = fateOf(name, state);
        if (fate.kind != FolderFate::Kind::REMOVED_AS_QUEUED && !fate.reason.empty()) logger().info(fate.reason);
        if (fate.dropsMark && !dropRemovalMark(name)) logger().error("cannot drop the mark of " + name);
        if (fate.kind == FolderFate::Kind::REMOVED_AS_QUEUED) {
            if (list.take(name)) {
                logger().info(fmt::format("leaving {} out of the gallery list, since {}", name, fate.reason));
                isChanged = true;
            }
            logger().info(fmt::format("removing the folder {}, since {}", name, fate.reason));
            file_util::removeDirRecursive(vehicleFolder(name));
            continue;
        }
        if (fate.kind == FolderFate::Kind::SWEPT) {
            removeFolderWithoutDocument(name);
            continue;
        }
        const std::vector<std::string> within =
            state.isKeptOut ? takeBackWithin(name, list, survey) : std::vector<std::string>{};
        for (const std::string& each : within) {
            if (stored) logger().info(fmt::format("taking the vehicle {} back into the gallery", each));
            recovered += stored ? 1 : 0;
            takenBack.insert(each);
            unmarked.push_back(each);
            isChanged = true;
        }
        Contents& contents = survey.contents(name);
        if (fate.kind == FolderFate::Kind::KEPT_OUT) {
            // Listed again for what it holds.
            if (within.empty()) keepOut(name, contents.train.has_value(), whyKeptOut(name, contents));
            continue;
        }
        if (state.isListed) {
            if (state.isKeptOut) file_util::deleteFile(keptOutMarkOf(name));
            continue;
        }
        const bool isTrain = contents.train.has_value();
        if (!survey.isDrivable(name, isTrain)) {
            keepOut(name, isTrain, "it cannot be driven");
            continue;
        }
        takenBack.insert(name);
        // A list rebuilt from the folders takes back none of them.
        if (stored) {
            logger().info(fmt::format("taking the {} {} back into the gallery", isTrain ? "train" : "vehicle", name));
            ++recovered;
        }
        takeBack(list, name, isTrain);
        isChanged = true;
        if (state.isKeptOut) unmarked.push_back(name);
    }
    if (!stored) {
        logger().info(fmt::format("the gallery list cannot be read; the {} vehicles and trains on disk make a new one",
                                  list.entries.size()));
    }
    isChanged = dropWhatCannotBeBuilt(list, takenBack, survey) || isChanged;
    if (isChanged && !list.save()) {
        logger().error("cannot save the recovered gallery list");
        return recovered;
    }
    for (const std::string& name : unmarked) file_util::deleteFile(keptOutMarkOf(name));
    return recovered;
}

}  // namespace dz
