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

/// Why a mark that names a successor does not stand as the save that wrote it left it, or null where it does: the
/// successor is what the gallery will list, another vehicle's folder that drives, whose document is not older than the
/// marked folder's, that is not marked itself nor named by another folder's mark nor was kept out before, and the list
/// names the one or the other but not both (or neither, when it is lost). A train is never replaced so.
const char* whyNotAsASaveLeftIt(const FolderState& state) {
    const FolderState::Successor& successor = state.successor;
    if (state.isTrain) return "on a train";
    if (successor.isMarked) return "naming a marked folder";
    if (successor.isNamedByAnotherMark) return "naming a folder that another folder's mark names too";
    if (successor.isKeptOut) return "naming a folder that an earlier start kept out of the gallery";
    if (state.isListed && successor.isListed) return "while both are listed";
    // A save writes its successor's document new, after the marked folder's was written.
    if (successor.isOlder) return "naming a folder whose document is older";
    if (!successor.isDrivable) return "naming a folder that cannot be driven";
    return nullptr;
}

/// The folder's fate as though it had no mark, which goes, nor was queued; the line says why.
FolderFate keeping(const FolderState& state, std::string line) {
    FolderFate fate = fateWithoutMark(state);
    fate.dropsMark = state.mark.kind != RemovalMark::Kind::NONE;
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
    const bool isMarked = mark.kind != RemovalMark::Kind::NONE;
    const bool isQueued = mark.kind == RemovalMark::Kind::QUEUED || (!isMarked && state.isQueued);
    // The app never marks nor queues what start-up kept out, since no card opens it.
    if (state.isKeptOut && (isMarked || isQueued)) {
        return keeping(state, fmt::format("keeping {}, which an earlier start kept out of the gallery, {}", name,
                                          isMarked ? "and dropping its mark" : "though it was queued for removal"));
    }
    if (isQueued) {
        if (!state.isListed) return {.kind = Kind::REMOVED_AS_QUEUED, .reason = "it was queued for removal"};
        return keeping(state, fmt::format("keeping {}, which is listed but was queued for removal, {}: the app never "
                                          "queues a listed folder",
                                          name, isMarked ? "and dropping its mark" : "and leaving it listed"));
    }
    switch (mark.kind) {
        case RemovalMark::Kind::NONE:
        case RemovalMark::Kind::QUEUED: return fateWithoutMark(state);
        case RemovalMark::Kind::REPLACED: {
            const char* why = whyNotAsASaveLeftIt(state);
            if (!why) {
                return {.kind = Kind::REMOVED_AS_QUEUED,
                        .reason = fmt::format("the save that replaced it by {} stopped short", mark.successor)};
            }
            const FolderState::Successor& successor = state.successor;
            const bool isBeforeDocument = !state.isTrain && !successor.hasDocument && !successor.isListed &&
                                          !successor.isMarked && !successor.isKeptOut;
            if (isBeforeDocument) {
                return keeping(state, fmt::format("keeping {}, since the save that was to replace it by "
                                                  "{} stopped before its document, and dropping its mark",
                                                  name, mark.successor));
            }
            return keeping(state, fmt::format("keeping {} and {}, and dropping the mark of {}, which names {}: no "
                                              "save leaves such a mark {}",
                                              name, mark.successor, name, mark.successor, why));
        }
        case RemovalMark::Kind::SPOILT:
            return keeping(state,
                           fmt::format("keeping {}, and dropping its mark, which is none that the app writes", name));
    }
    return fateWithoutMark(state);
}

}  // namespace dz
