#pragma once

#include "bricks/tables/special_scalable_pasters.h"

namespace dz {

class Piece;

/// Between the scale slider's value, 0 to 1, and the size of a wheel or sticker. Sizes are measured from the piece's
/// `initScaleValue`: the slider's middle stands for it, or for a machine its right end.
namespace scaling {

/// One of the twelve sizes of a wheel.
struct WheelBand {
    int number;  ///< From 1.
    double midpoint;
};

/// The piece's own range, else the catalogue's for its kind.
ScaleRange getScaleRange(const Piece& piece);
/// Gives a piece of an opened vehicle the reference that it had when it left its toolbar.
void makeTargetScalable(Piece& piece);

/// `value` runs from -1 to 1. The piece stays mirrored if it was, and never gets smaller than 0.1.
void setScaleValue(Piece& piece, double value);
/// How far the piece is from its reference: by the scale that was last remembered for it, else by its present one.
double getScaleValue(const Piece& piece);
void rememberScale(Piece& piece);

WheelBand wheelBandOf(double sliderValue);
/// Scales the piece for a place of the knob. A wheel goes by its bands, and keeps its bottom where it is.
void applySliderValue(Piece& piece, double sliderValue);
/// The place of the knob for the piece's size. Always finite, but not always within 0 to 1.
double sliderValueOf(const Piece& piece);

}  // namespace scaling
}  // namespace dz
