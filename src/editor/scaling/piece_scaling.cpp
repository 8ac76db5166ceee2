/*
 * Converts between slider places and piece scales in both directions. Going out, applySliderValue
 * picks a signed value, setScaleValue turns it into a change from the reference `initScaleValue`,
 * and the result is remembered on the piece. Coming back, sliderValueOf divides the remembered
 * change by the same range.
 */
#include "editor/scaling/piece_scaling.h"

#include <algorithm>
#include <array>

#include "bricks/catalogue/config.h"
#include "bricks/views/piece.h"

namespace dz::scaling {
namespace {

/// The edges of the wheels' size bands, on a scale from -1 to 1.
constexpr std::array BAND_EDGES{-0.875, -0.75, -0.5, -0.25, 0.0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1.0};

/// The scale that the slider last gave a piece; an attachment.
struct RememberedScale {
    double scale = 1;
};

double signedValue(double sliderValue) {
    return 2 * sliderValue - 1;
}

double bottomOf(const Piece& wheel) {
    return wheel.localToContent({0, wheel.height() / 2}).y;
}

}  // namespace

ScaleRange getScaleRange(const Piece& piece) {
    if (const auto own = piece.getScaleRange()) return *own;
    if (piece.isWheel()) return Catalogue::wheelScaleRange;
    return pasterIsMachine(piece.name()) ? Catalogue::machineScaleRange : Catalogue::pasterScaleRange;
}

void makeTargetScalable(Piece& piece) {
    piece.initScaleValue = catalogue().baseScale(piece.name()) * (piece.isWheel() ? Catalogue::wheelInitScaleValue : 1);
}

void setScaleValue(Piece& piece, double value) {
    const ScaleRange range = getScaleRange(piece);
    const bool isMachine = pasterIsMachine(piece.name());
    // A machine only shrinks: 1 leaves the reference, 0 takes off half of `range.down` and -1 all
    // of it.
    const double change = isMachine ? (value - 1) / 2 * range.down : value * (value < 0 ? range.down : range.up);
    if (isMachine) piece.clearPinnedObjects();

    if (!piece.initScaleValue) piece.initScaleValue = piece.getScale();
    // Relative to the present scale and without a sign, so a mirrored piece stays mirrored: from
    // -0.75 to a size of 1.5 the factor is 2, which gives -1.5.
    const double factor =
        std::abs(std::max(std::abs(*piece.initScaleValue) + change, Catalogue::minPieceScale) / piece.getScale());
    // A present scale of 0 would make the factor infinite.
    if (!std::isfinite(factor)) return;
    piece.scale(factor, factor);
    piece.scaleOutline();
}

double getScaleValue(const Piece& piece) {
    if (!piece.initScaleValue) return 0;
    const auto* remembered = piece.find<RememberedScale>();
    const double change = std::abs(remembered ? remembered->scale : piece.getScale()) - std::abs(*piece.initScaleValue);
    return piece.isWheel() ? change / Catalogue::wheelSliderScale : change;
}

void rememberScale(Piece& piece) {
    piece.ensure<RememberedScale>().scale = piece.getScale();
}

WheelBand wheelBandOf(double sliderValue) {
    // The outermost edges are left out of the search, so that every value lands in a band from 1
    // to 12. A value on an edge belongs to the lower band: 0.5 becomes 0, which is band 4 with
    // midpoint -0.125.
    const auto upper = std::lower_bound(BAND_EDGES.begin() + 1, BAND_EDGES.end() - 1, signedValue(sliderValue));
    return {static_cast<int>(upper - BAND_EDGES.begin()), (upper[-1] + upper[0]) / 2};
}

void applySliderValue(Piece& piece, double sliderValue) {
    if (piece.isWheel()) {
        // Scaling moves the bottom edge, so it is measured before and after, and the wheel is
        // moved back by the difference.
        const double bottom = bottomOf(piece);
        setScaleValue(piece, wheelBandOf(sliderValue).midpoint * Catalogue::wheelSliderScale);
        piece.translate({0, bottom - bottomOf(piece)});
    } else {
        setScaleValue(piece, signedValue(sliderValue));
    }
    rememberScale(piece);
}

double sliderValueOf(const Piece& piece) {
    const ScaleRange range = getScaleRange(piece);
    const double change = getScaleValue(piece);
    const bool isMachine = pasterIsMachine(piece.name());
    const double reach = isMachine || change < 0 ? range.down : range.up;
    // An empty range would divide by zero; it counts as no change.
    const double share = reach > 0 ? change / reach : 0;
    return isMachine ? 1 - std::min(std::abs(share), 1.0) : (share + 1) / 2;
}

}  // namespace dz::scaling
