#pragma once

#include <string>
#include <string_view>

#include "vehicle/train_record.h"

// A kept train's picture, its gallery card, drawn from its document and its carriages' thumbnails.
namespace dz {

/// Where the chains' pictures lie among the packaged ones.
inline constexpr std::string_view CHAIN_PICTURES = "assets/game_road/chains/";

/// The pixels of a train's picture for each unit of the stage, by the width of its row there: a row wider than a
/// part of the screen's design is drawn smaller, so that the picture stays within what a texture holds.
double trainPicturePixelsPerUnit(double rowWidth);

/// Writes the picture of a train kept in that folder into a PNG file of the documents, as the train page draws it
/// when the train is saved: the chains behind, then each carriage's thumbnail, where the page showed them. False when
/// a carriage's thumbnail does not load, or the picture cannot be written; the file then stays as it was.
[[nodiscard]] bool drawTrainPicture(const TrainRecord& train, std::string_view trainFolder, const std::string& path);

}  // namespace dz
