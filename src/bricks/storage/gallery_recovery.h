#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "bricks/storage/folder_fate.h"
#include "bricks/storage/gallery_list.h"

// What start-up does for the gallery after a run that was killed in mid-save, ran out of disk or left a damaged file. A
// vehicle whose document is on disk is never lost to the child, nothing that was queued for removal comes back, and
// nothing is left behind that the gallery does not own.
namespace dz {

/// What start-up needs of a train's document, which the vehicles' layer above reads.
struct StoredTrain {
    /// Its reader refuses the train as it is written now, and the log says why, naming the file and the key. Its folder
    /// is kept all the same, since a later reader may build it.
    bool isRefused = false;
    /// Those of its carriages in the documents, each with a closing "/", the head first.
    std::vector<std::string> carriageFolders;
    /// Writes the train's picture into that file of the documents, as the train page draws it, from the carriages'
    /// thumbnails. False when it cannot.
    std::function<bool(const std::string& path)> drawPicture;
};

/// How the gallery tells a train's folder. `app/` fills it in; until then a folder whose document is no vehicle's
/// cannot be told, and asking of one raises an error that says so. An app-wide service.
struct TrainDocuments {
    /// What the document of the train in that folder ("data/<name>/") holds; nothing when it is written as no train's.
    std::function<std::optional<StoredTrain>(const Json& document, std::string_view folder)> read;
};
TrainDocuments& trainDocuments();

/// A list of the vehicles and trains in "data/" that are not queued for removal and that `canBeBuilt` as they are,
/// oldest document first.
GalleryList listFromFolders();

/// What `fateOf` decides by for each folder "data/<name>/" that the queue of deletions names, as the stored list (none
/// when it cannot be read) and the disk stand now, all told before the queue changes any. Its document is not read,
/// since the queue acts on a removal alone; a successor that its mark names has its pictures drawn again first, as
/// start-up draws every listed vehicle's, and the other folders' marks are read to tell whether one names it too.
std::vector<FolderState> queuedFolderStates(const std::vector<std::string>& names,
                                            const std::optional<GalleryList>& stored);

/// Lists again, as the newest, each vehicle or train that no entry names and that was not queued for removal. A folder
/// whose document is a vehicle's or a train's that cannot be built now stays on disk, left out of the list, and is
/// named in the log. Removes each other folder that no entry names, which holds no document of either kind, and every
/// "@tmp" file that a save left. A list that cannot be read is replaced by one rebuilt from the folders, and kept
/// aside; an entry whose folder is gone, or is no folder, is left out. Then draws again from its document each picture
/// of a listed vehicle or of a listed train's carriage that is missing or does not load, its thumbnail or its body
/// picture, and a train's own picture; and leaves out each vehicle or train that still cannot be built, keeping its
/// folder and naming it in the log. Answers how many vehicles and trains were taken back. First a vehicle whose
/// replacement by a save was cut short after its successor's document was written is left out, and goes as a queued
/// one, where the successor is what the gallery lists (`fateOf` tells); otherwise both stay, and the mark goes.
int recoverGallery();

}  // namespace dz
