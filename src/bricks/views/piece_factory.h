#pragma once

#include "bricks/views/block_view.h"
#include "bricks/views/outlined_piece.h"

// Makes display objects from brick names, each as the top child of `parent`. A name without a picture throws an Error
// and adds nothing, unless said otherwise.
namespace dz {

class LevelContext;

/// A brick whose base units cover 2 x 2 grid cells of size `cell`.
BlockView& createMeshBlock(Group& parent, const std::string& name, Vec2 cell, BlockViewOptions options = {});
/// The same from the thumb set.
BlockView& createMeshBlockThumb(Group& parent, const std::string& name, Vec2 cell, BlockViewOptions options = {});
/// The brick's own picture on the grid, never tinted and without a hit test.
BlockView& createMeshBlock2(Group& parent, const std::string& name, Vec2 cell);
/// The size that a brick is shown at.
Vec2 getBlockWH(std::string_view name, Vec2 cell);
/// The size of any piece at scale 1; 2 x 2 for one without a picture.
Vec2 getObjectWH(BlockType type, std::string_view name, Vec2 cell);

/// The view that the editor gives a wheel or sticker, at its base scale. A tread gets an OutlineGroup.
Piece& createPieceView(Group& parent, const std::string& name, const PieceViewOptions& options = {});

/// The picture of any piece from the thumb set, at the layout scale.
DisplayObject& createBlockThumb(Group& parent, const std::string& name);
/// The piece's own editor picture, at the layout scale.
Shape& createBlock(Group& parent, const std::string& name);
Shape& createBlockOutline(Group& parent, const std::string& name);
/// A palette icon from the brick sprite document, at (0, 0). Null when it cannot be made.
DisplayObject* createBlockIcon(Group& parent, const std::string& name);
/// A palette icon from the thumb set. Null when it cannot be made.
DisplayObject* createBlockIcon2(Group& parent, const std::string& name);

/// What a sticker's or machine's picture was made from.
struct PictureSource {
    std::string filename;
    Vec2 wh;
    std::string key;  ///< The white key of a coloured piece, else its name.
};

struct PasterPicture {
    DisplayObject& view;
    PictureSource source;
};

struct MachinePicture {
    MachineView* view = nullptr;  ///< Null for a name that is not a coloured piece.
    PictureSource source;
};

struct PasterOptions {
    bool useTexture = false;  ///< Flattens the layers of a coloured piece into one picture.
};

/// The full-size picture of a sticker or wheel, at the layout scale.
PasterPicture createPaster(Group& parent, const std::string& name, PasterOptions options = {});
/// A machine at rest, made by the class that the attachment table knows as "Machine".
MachinePicture createMachine(Group& parent, const std::string& name, LevelContext* ctx = nullptr);

/// A piece that is only a picture: nothing to select, and the whole box is the piece.
class PicturePiece : public Piece {
public:
    enum class Source { Thumb, Full, FullFlattened };

    PicturePiece(std::string name, Source source);
    void onSystemResume() override;
};

}  // namespace dz
