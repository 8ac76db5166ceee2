#pragma once

#include <memory>
#include <string>
#include <vector>

#include "level/camera/backdrop.h"
#include "level/camera/camera_layer.h"

namespace dz {

/// Scenery whose layers follow the camera at paces fixed in code, where a Background reads them from its file. The
/// functions below make the kinds; the display objects belong to the group that they are given.
class FixedBackdrop final : public Backdrop {
public:
    struct Layer {
        std::string name;
        Handle<Group> group;
        LayerOptions options;
    };

    FixedBackdrop(Group& background, std::vector<Layer> layers);

    Group* background() const { return background_.get(); }
    /// Shows the whole background blurred, on top of `parent`.
    void blur(Group& parent);
    void addToCamera(Camera& camera) override;
    /// Forgets the layers and removes the blurred picture.
    void removeSelf();

private:
    Handle<Group> background_;
    std::vector<Layer> layers_;
    std::shared_ptr<LayerTarget> renderTarget_;
};

/// A scene export of a sky, two endless layers and an optional third that drifts. In "desert.json" the plants sway.
std::unique_ptr<FixedBackdrop> createBackground5(const std::string& file, Group& parent, bool blur = false);
/// The same from a layout with the groups "sky", "g-0" and "g-1".
std::unique_ptr<FixedBackdrop> createBackground4(const std::string& layoutFile, Group& parent, bool blur = false);
/// The road assets' layout "background3", which stands still.
std::unique_ptr<FixedBackdrop> createBackground3(Group& parent);
/// Their layout "background2": six layers over a meadow, and a seventh in front of the level.
std::unique_ptr<FixedBackdrop> createBackground2(Group& parent, Group& frontGroup);

}  // namespace dz
