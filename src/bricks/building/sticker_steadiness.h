#pragma once

#include "engine/input/touch_event.h"

// Keeps a sticker still while a finger settles on it, and takes back the last twitch as the finger lifts, so that a
// child can tap or nudge a sticker without it jumping. Other pieces, and stickers never touched directly, pass through.
namespace dz {
class Piece;
}

namespace dz::steadiness {

/// For a touch that began on the piece itself.
void onBegin(Piece& piece, const TouchEvent& event);
void onBeforeMove(Piece& piece, const TouchEvent& event);
void onAfterMove(Piece& piece, const TouchEvent& event);
void onEnd(Piece& piece, const TouchEvent& event);

}  // namespace dz::steadiness
