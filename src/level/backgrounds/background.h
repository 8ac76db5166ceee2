#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ticket.h"
#include "level/backgrounds/scenery_info.h"
#include "level/camera/backdrop.h"

namespace dz {

class DisplayObject;
class Group;
class LayerTarget;

/// One endlessly repeating layer of a background.
struct SceneryLayer {
    /// Its children are the pieces that wrap around.
    Handle<Group> strip;
    SceneryInfo custom;
    SceneryConfig customConfig;
    /// A theme's work for each frame.
    Callback onUpdate = {};
    /// What the camera moves: the strip, or a group that holds it and its range.
    Handle<Group> group = strip;
    Handle<DisplayObject> range = {};
};

/// A theme's additions, made before the layers start to move.
using ThemeInit = std::function<void(std::vector<SceneryLayer>&)>;

struct BackgroundOptions {
    bool blur = false;
    ThemeInit init = {};
};

/// The scenery behind a level or a menu: a still backdrop and layers that drift or follow the camera. The scenery
/// belongs to the parent group and keeps moving without this object, which a host keeps for its camera.
class Background final : public Backdrop {
public:
    /// `fileName` is an export such as "bg_home.json", or a whole path that begins with "assets/".
    Background(Group& parent, std::string_view fileName, const BackgroundOptions& options = {});

    static std::string getDataPath(std::string_view fileName);
    const std::string& bgJsonName() const { return bgJsonName_; }
    /// From back to front.
    const std::vector<SceneryLayer>& groupList() const { return groupList_; }

    /// As "background0", "background1" and so on.
    void addToCamera(Camera& camera) override;
    /// Forgets the layers and removes the skeletons and the blurred picture. Other scenery stays until its parent is
    /// cleared.
    void removeSelf();

private:
    void parse(Group& root);
    void createEndlessMoving();
    void createBlur(Group& root, Group& parent);

    std::string bgJsonName_;
    std::vector<SceneryLayer> groupList_;
    std::vector<Handle<DisplayObject>> spineObjects_;
    std::shared_ptr<LayerTarget> renderTarget_;
};

}  // namespace dz
