#pragma once

#include <string>

#include "bricks/storage/gallery_list.h"

// The one rule by which start-up tells what becomes of a folder of "data/": listed, kept on disk out of the list,
// removed as the app queued it, or swept as a save that stopped before its document. docs/storage.md gives it as a
// table. A child's vehicle is never lost to a mark or a list that went wrong: a mark acts only in the state that a save
// or a deletion leaves, and only a folder that holds no document of its own, that no list names and that start-up
// never kept out is swept.
namespace dz {

/// What start-up knows of a folder when it decides.
struct FolderState {
    /// What the folder's own "data.json" is.
    enum class Document {
        NONE,
        /// A vehicle's with pieces, or a train's that its reader accepts.
        READS,
        /// Anything else: damaged, empty, of no vehicle with pieces, a refused train's, or no regular file.
        OTHER,
    };
    /// The stored list names it, or a vehicle within it. Never, when the list is lost.
    bool isListed = false;
    /// Its entry or its document is a train's; told only where the mark names a successor.
    bool isTrain = false;
    /// Told only where no list names it.
    Document document = Document::NONE;
    /// Start-up kept it out of the list before.
    bool isKeptOut = false;
    /// The queue of deletions names it, which only its removals at start-up tell. Older builds queued a folder without
    /// marking it, and so does a deletion on a disk that took no mark.
    bool isQueued = false;
    RemovalMark mark;
    /// Of the successor that the mark names, as they were before start-up changed anything but its pictures.
    struct Successor {
        bool isListed = false;
        bool isMarked = false;
        /// Another folder's mark names it too, which no save leaves: a save replaces one folder.
        bool isNamedByAnotherMark = false;
        /// An earlier start kept it out of the list.
        bool isKeptOut = false;
        /// Something stands where its document is kept, or it is a link, which is never read.
        bool hasDocument = false;
        /// Its document was written before the marked folder's, which a save never does.
        bool isOlder = false;
        /// A vehicle's folder of its own that `canBeBuilt` once start-up has drawn its pictures again, as every listed
        /// vehicle must; a link is never read, and so never drives.
        bool isDrivable = false;
    } successor;
};

struct FolderFate {
    enum class Kind {
        /// Listed, or taken back, as far as it can be built; otherwise kept out.
        LISTED,
        KEPT_OUT,
        /// The app queued it, or a save that replaced it wrote its successor's document: left out, and removed.
        REMOVED_AS_QUEUED,
        /// What a save left before the document: removed.
        SWEPT,
    };
    Kind kind;
    /// The mark goes, since it cannot stand as it is.
    bool dropsMark = false;
    /// Why, for the log; empty where nothing is worth saying. Also where a mark stays, as a folder in its place does.
    std::string reason;
};

FolderFate fateOf(std::string_view name, const FolderState& state);

}  // namespace dz
