#pragma once

#include "bricks/views/piece.h"

namespace dz {

class Poly;
class Shape;
struct BrickColorInfo;

struct BlockViewOptions {
    bool useTexture = false;      ///< Flattens the layers of a coloured brick into one picture.
    bool withOutPolygon = false;  ///< No hit test and no pin test.
    bool useThumb = false;        ///< Draws from the thumb set.
    bool isUntinted = false;      ///< Draws the name's own picture even when it is a coloured piece.
};

/// A brick, sized to the editor's grid. Its position is its bottom-left corner and its own coordinates start at its
/// centre; it is made with that centre on its parent's origin.
class BlockView : public Piece {
public:
    BlockView(std::string name, Vec2 cell, const BlockViewOptions& options);
    ~BlockView() override;

    /// The size that a picture is shown at: one base unit covers 2 x 2 cells.
    static Vec2 shownSize(Vec2 pictureSize, Vec2 cell);

    /// Null for a box-shaped brick, and for one made without.
    const Poly* polygon() const { return polygon_.get(); }

    using Piece::contains;
    bool contains(Vec2 point) const override;
    bool checkPinned(Piece& sticker) override;
    void onSystemResume() override;

private:
    DisplayObject& createColoredBlock(const BrickColorInfo& info, Vec2 pictureSize, Vec2 cell,
                                      const BlockViewOptions& options);

    bool hasPinTest_;
    std::unique_ptr<Poly> polygon_;
};

}  // namespace dz
