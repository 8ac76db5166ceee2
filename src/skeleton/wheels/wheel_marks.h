#pragma once

// What wheel skeletons hang on the display objects that they hand to a vehicle.
namespace dz {

/// On a wheel's picture: the diameter of its physics circle, as a multiple of the picture's. Absent means 1.
struct WheelPhysicScale {
    double value = 1;
};

/// On the parts of a tread. A machine that lies between body and wheels goes below the first child with this mark.
struct TreadMark {};

}  // namespace dz
