/*
 * Gives a piece its selection outline and its hit test, both drawn from the main picture. A
 * subclass sets its view first, then asks for the outline and the trace, which read imagePath().
 * After a change of scale, scaleOutline() keeps the border equally wide.
 */
#include "bricks/views/outlined_piece.h"

#include "bricks/views/pictures/piece_pictures.h"
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "graphics/geometry/poly.h"
#include "graphics/shader.h"

namespace dz {

OutlinedPiece::OutlinedPiece(std::string name) : Piece(std::move(name)) {}

// Defined here, where Poly is a complete type, as the unique_ptr needs for deletion.
OutlinedPiece::~OutlinedPiece() = default;

bool OutlinedPiece::contains(Vec2 point) const {
    return !polygon_ || polygon_->contains(point);
}

void OutlinedPiece::setOutlineVisible(bool isVisible) {
    if (selectedOutline_) selectedOutline_->setVisible(isVisible);
}

void OutlinedPiece::scaleOutline() {
    if (!selectedOutline_) return;
    // The sign is dropped because a flipped piece has a negative scale, which would turn the added
    // width into a loss.
    const Vec2 scale{std::abs(xScale()), std::abs(yScale())};
    const Vec2 picture = view().transform().apply(view().localBounds().value_or(Rect{})).size();
    // For a 100 wide picture at scale 0.5 and a 108 wide outline: (50 + 8) / 54 = 1.074, which
    // shows as 58.
    const Vec2 fitted = (picture * scale + Vec2{outlineWidth, outlineWidth}) / (selectedOutline_->size() * scale);
    if (fitted.isFinite()) selectedOutline_->setScaleXY(fitted);
}

Shape& OutlinedPiece::newOutlineImage(Group& parent, Vec2 pictureSize) const {
    RectShape& outline = addPicture(parent, imagePath(), pictureSize + Vec2{outlineWidth, outlineWidth});
    outline.setEffect(shader::filters::COLORED_OUTLINE);
    return outline;
}

void OutlinedPiece::setSelectedOutline(Shape& outline) {
    selectedOutline_ = &outline;
    outline.toBack();
}

void OutlinedPiece::prepareHitPolygon(const std::string& imagePath) {
    Poly::prepareByImage(imagePath, HIT_COARSENESS);
}

void OutlinedPiece::traceHitPolygon() {
    polygon_ = std::make_unique<Poly>(Poly::createByImage(imagePath(), HIT_COARSENESS, handle(), layout().IPAD_PRO));
}

}  // namespace dz
