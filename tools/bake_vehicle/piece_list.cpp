/*
 * Reads a piece list from JSON into ListedPiece values, keeping the file's order, which is the
 * order of placing.
 */
#include "bake_vehicle/piece_list.h"

#include "engine/core/error.h"
#include "foundation/json/json_reader.h"
#include "foundation/storage/disk.h"

namespace dz {

std::vector<ListedPiece> readPieceList(const std::filesystem::path& file) {
    const std::optional<std::string> text = disk::read(file);
    require(text, "cannot read {}", file.string());
    std::vector<ListedPiece> pieces;
    for (const JsonReader& piece : JsonReader::parse(*text, file.filename())["pieces"].required().items()) {
        // An absent scale stays empty rather than becoming 1, so that Workshop::make can choose by
        // kind.
        pieces.push_back({.name = piece["name"].text(),
                          .at = piece["at"].vec2(),
                          .scale = piece["scale"].optionalNumber(),
                          .isFlipped = piece["flip"].boolean(false)});
    }
    return pieces;
}

}  // namespace dz
