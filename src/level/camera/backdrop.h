#pragma once

#include "engine/core/owner.h"

namespace dz {

class Camera;

/// Scenery behind a level that moves with the camera at its own pace. The host owns it.
class Backdrop : public Owner {
public:
    virtual void addToCamera(Camera& camera) = 0;
};

}  // namespace dz
