#include "bricks/storage/folder_fate.h"

#include <fmt/format.h>

namespace dz {
namespace {

using Kind = FolderFate::Kind;
using Document = FolderState::Document;

/// What becomes of a folder whose mark, if it had one, is of no account.
FolderFate fateWithoutMark(const FolderState& state) {
    if (state.isListed || state.document == Document::READS) return {.kind = Kind::LISTED};
    if (state.document == Document::OTHER || state.isKeptOut) return {.kind = Kind::KEPT_OUT};
    return {.kind = Kind::SWEPT};
}

/// Whether a mark that names a successor stands as the save that wrote it left it: the successor is another vehicle,
/// whose document is written, that is not marked itself, and the list names the one or the other but not both (or
/// neither, when it is lost). A train is never replaced so.
bool isAsASaveLeftIt(const FolderState& state) {
    return !state.isTrain && state.successor.isVehicle && !state.successor.isMarked &&
           !(state.isListed && state.successor.isListed);
}

/// The folder's fate as though it had no mark, which goes; the line says why.
FolderFate droppingMark(const FolderState& state, std::string line) {
    FolderFate fate = fateWithoutMark(state);
    fate.dropsMark = true;
    fate.reason = std::move(line);
    return fate;
}

}  // namespace

FolderFate fateOf(std::string_view name, const FolderState& state) {
    const RemovalMark& mark = state.mark;
    // No build makes one, and what it holds is nobody's to remove; it stays, and so is named at every start, though
    // not as an error.
    if (mark.isFolder) {
        FolderFate fate = fateWithoutMark(state);
        fate.reason = fmt::format(
            "keeping {}, and leaving {} as it is: a folder where its removal mark would be, "
            "which is no mark that the app writes",
            name, deletionMarkOf(name));
        return fate;
    }
    // The app never marks what start-up kept out, since no card opens it.
    if (state.isKeptOut && mark.kind != RemovalMark::Kind::NONE) {
        return droppingMark(state, fmt::format("keeping {}, which an earlier start kept out of the gallery, and "
                                               "dropping its mark",
                                               name));
    }
    switch (mark.kind) {
        case RemovalMark::Kind::NONE: return fateWithoutMark(state);
        case RemovalMark::Kind::QUEUED:
            if (!state.isListed) return {.kind = Kind::REMOVED_AS_QUEUED, .reason = "it was queued for removal"};
            return droppingMark(state, fmt::format("keeping {}, which is listed but was marked as queued for removal, "
                                                   "and dropping its mark: the app never queues a listed folder",
                                                   name));
        case RemovalMark::Kind::REPLACED:
            if (isAsASaveLeftIt(state)) {
                return {.kind = Kind::REMOVED_AS_QUEUED,
                        .reason = fmt::format("the save that replaced it by {} stopped short", mark.successor)};
            }
            if (!state.successor.isVehicle && !state.successor.isListed && !state.successor.isMarked) {
                return droppingMark(state,
                                    fmt::format("keeping the vehicle {}, since the save that was to replace it by "
                                                "{} stopped before its document, and dropping its mark",
                                                name, mark.successor));
            }
            return droppingMark(state,
                                fmt::format("keeping {} and {}, and dropping the mark of {}, which names {}: no "
                                            "save leaves such a mark {}",
                                            name, mark.successor, name, mark.successor,
                                            state.isTrain                ? "on a train"
                                            : state.successor.isMarked   ? "naming a marked folder"
                                            : !state.successor.isVehicle ? "naming a listed folder with no vehicle"
                                                                         : "while both are listed"));
        case RemovalMark::Kind::SPOILT:
            return droppingMark(
                state, fmt::format("keeping {}, and dropping its mark, which is none that the app writes", name));
    }
    return fateWithoutMark(state);
}

}  // namespace dz
