/*
 * Sets up what all pieces share. The constructor reads the block type before it moves the name
 * away, and until setView is called the piece is its own view.
 */
#include "bricks/views/piece.h"

namespace dz {

Piece::Piece(std::string name) : blockType(getBlockType(name)) {
    setName(std::move(name));
}

void Piece::setView(DisplayObject& view, std::string imagePath) {
    view_ = &view;
    imagePath_ = std::move(imagePath);
}

std::vector<Piece*> piecesOf(const Group& group) {
    std::vector<Piece*> pieces;
    for (DisplayObject& child : group.children()) {
        if (auto* piece = child.as<Piece>()) pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace dz
