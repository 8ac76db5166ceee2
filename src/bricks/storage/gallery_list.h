#pragma once

#include "foundation/json/json.h"

namespace dz {

/// One vehicle of the gallery.
struct GalleryEntry {
    std::string name;  ///< Its folder under "data/".
    bool uploaded = false;
    bool isTemp = false;  ///< Saved for a test drive that has not been finished.
    bool isFavorite = false;
    bool isTrain = false;
    Json id = {};         ///< The remote id of a download: a text or a number. Null otherwise.
    Json otherKeys = {};  ///< As they were read, to be written back.
};

/// The vehicles of the gallery, oldest first, as kept in "saved.data". A plain value: load it, change it, save it.
class GalleryList {
public:
    static constexpr const char* savedFileName = "saved.data";

    /// Empty when the file is missing. One that cannot be read gives the vehicles on disk that are not queued for
    /// removal, which its next save writes. An entry whose name is no plain folder name is left out, with a line in the
    /// log.
    static GalleryList load();
    /// The list as it is stored, rebuilding nothing: empty when the file is missing, nothing when it cannot be read.
    static std::optional<GalleryList> loadStored();
    /// A file that could not be read is first moved aside, never overwritten.
    [[nodiscard]] bool save() const;

    /// The first entry of that name, or null.
    GalleryEntry* find(std::string_view name);
    const GalleryEntry* find(std::string_view name) const;
    /// Takes the first entry of that name out of the list.
    std::optional<GalleryEntry> take(std::string_view name);
    /// Lists the entry again among those that stood around it: at the first place that has the most of the names that
    /// stood before it before it, and of those that stood after it after it. So it goes back between the same
    /// neighbours when others were saved, deleted or moved to the newest end meanwhile, and first when none is left.
    void putBack(GalleryEntry entry, const std::vector<std::string>& before, const std::vector<std::string>& after);

    std::vector<GalleryEntry> entries;
    /// The stored list could not be read, and this one was rebuilt from the vehicle folders.
    bool isRebuilt = false;
};

/// A plain folder name, or plain names joined by "/": never empty, absolute or with a ".." step, so that it names a
/// folder inside that of the vehicles.
bool isVehicleName(std::string_view name);

/// Whether the folder, "data/<name>/" or a carriage's within a train's, is one that the app may have saved into: a
/// folder itself on the disk, and so is each above it within "data/". A link, which may lead anywhere, out of the
/// documents too, or anything else in its place is nothing that the app saved: start-up never lists it, reads it as a
/// vehicle's or a train's, writes into it nor removes anything through it.
bool isOwnVehicleFolder(std::string_view folder);

/// How a new folder of "data/" is named: the prefix, then that many random letters and digits. Stored documents and the
/// service know the names by these, so each kind of folder keeps its own.
struct NewNameOptions {
    std::string_view prefix;
    int length = 16;
};
/// A random name for a new folder of "data/", a vehicle's, a train's or a download's, which neither a folder there nor
/// an entry of the gallery has yet: the letters are drawn again for as long as one has the whole name. Every folder
/// that the app makes there is named so, since one that another has already would be written over.
std::string newVehicleName(NewNameOptions options = {});

/// Lists a vehicle's folder in "delete.data", to be removed at the next start, and marks the folder itself so.
bool queueVehicleDeletion(const std::string& name);
/// Marks the folder of a listed vehicle that a save replaces by its successor, before the successor's document is
/// written: from then on the folder is as good as queued for removal once the successor is what the gallery will list,
/// whether or not the list names it yet, as long as the mark stands as the save left it (`fateOf` in folder_fate.h
/// tells). True also when there is no such folder.
[[nodiscard]] bool markAsReplaced(const std::string& name, const std::string& successor);
/// What the mark of a folder says, as start-up reads it.
struct RemovalMark {
    enum class Kind {
        NONE,
        /// Empty: the folder is queued for removal.
        QUEUED,
        /// Names the folder's successor, by a save that replaces it.
        REPLACED,
        /// Anything else: no file of the folder, a text that no build writes, or a successor that is no other vehicle's
        /// folder. Such a mark is dropped, unless it is a folder.
        SPOILT,
    };
    Kind kind = Kind::NONE;
    std::string successor;  ///< For REPLACED.
    /// For SPOILT: a folder stands in the mark's place. It is neither opened nor removed, since the app never makes one
    /// there and cannot tell what it holds.
    bool isFolder = false;
};
RemovalMark readRemovalMark(std::string_view name);
/// The vehicle that the folder's mark names as its successor, if any.
std::optional<std::string> successorOf(std::string_view name);
/// Keeps the next start from removing the folder after all: it was saved whole since. True when it was not queued.
bool unqueueVehicleDeletion(const std::string& name);
/// The file that marks a folder as queued for removal, or as replaced. It outlasts a queue that cannot be read:
/// start-up removes a folder by its mark alone, where the mark stands as a deletion or a save leaves it, and drops any
/// other.
std::string deletionMarkOf(std::string_view name);
/// Takes away the folder's mark, of whatever kind; a folder in its place is left. False when something is left.
bool dropRemovalMark(std::string_view name);

/// What the list knew of a vehicle or train that start-up kept out: its entry, every key of it as the list stores it,
/// and the names that stood before and after it there, oldest first, by which it goes back to its place.
struct KeptOutEntry {
    GalleryEntry entry;
    std::vector<std::string> before;
    std::vector<std::string> after;
};

/// The file that marks a folder that start-up kept out of the gallery, so that every later start keeps it on disk too,
/// whatever becomes of its document. It holds the reason, for whoever looks, and the entry of one that was listed.
std::string keptOutMarkOf(std::string_view name);
/// Writes the mark, with the entry where there is one, over any mark before. Without one a mark that is there stays as
/// it is, with whatever entry it keeps.
[[nodiscard]] bool markAsKeptOut(std::string_view name, std::string_view reason, const KeptOutEntry* entry = nullptr);
/// The entry that the folder's mark keeps, named as the folder. None where the mark keeps none, as those that earlier
/// builds wrote, which hold the reason alone, or where it cannot be read.
std::optional<KeptOutEntry> keptOutEntryOf(std::string_view name);
/// Whether the folder, or a folder within it however deep, is marked as kept out: a folder that holds a vehicle a level
/// deeper, as the developers' pages keep them, stays for it.
bool isKeptOut(std::string_view name);

}  // namespace dz
