#pragma once

#include "bricks/views/piece.h"

namespace dz {

class Poly;
class Shape;

/// Why a saved vehicle is loaded, which decides how rich its pieces' views are.
enum class LoadType {
    Edit,     ///< Pieces that can be selected and dragged.
    Save,     ///< Light thumbnails, for the saved pictures.
    Temp,     ///< The same, for previews.
    Capture,  ///< For the gallery's photographs.
    Course,   ///< The ghost of a course template.
    Plain,    ///< Full-size pictures, with nothing to select.
};

struct PieceViewOptions {
    bool noOutline = false;       ///< No selection outline.
    bool withOutPolygon = false;  ///< No hit polygon: the whole box is the piece.
    bool noEnterFrame = false;    ///< Baffles: layers that were moved out do not follow.
    bool useThumb = false;        ///< Baffles: layers come from the thumb set.
    LoadType type = LoadType::Edit;
};

/// What the views of wheels and stickers share: a selection outline behind the picture, and a traced hit polygon.
class OutlinedPiece : public Piece {
public:
    /// How much wider and higher the selection outline is than the picture.
    static constexpr double outlineWidth = 8;

    ~OutlinedPiece() override;

    /// Null when the view was made without.
    Shape* selectedOutline() const { return selectedOutline_; }
    const Poly* polygon() const { return polygon_.get(); }

    /// Starts tracing, in the background, the hit polygon of a piece that will show the picture.
    static void prepareHitPolygon(const std::string& imagePath);

    using Piece::contains;
    bool contains(Vec2 point) const override;
    void setOutlineVisible(bool isVisible) override;
    void scaleOutline() override;

protected:
    explicit OutlinedPiece(std::string name);

    /// Adds to `parent` the silhouette of the main picture, a little larger than `pictureSize`.
    Shape& newOutlineImage(Group& parent, Vec2 pictureSize) const;
    /// Takes a child as the selection outline and puts it behind the others.
    void setSelectedOutline(Shape& outline);
    /// Traces the main picture, as shown at the layout scale.
    void traceHitPolygon();

private:
    Shape* selectedOutline_ = nullptr;
    std::unique_ptr<Poly> polygon_;
};

}  // namespace dz
