#pragma once

#include "shell/scene/my_scene.h"

namespace dz {

class ButtonGroup;
class PagerSlideView;

/// What the screens between building and driving have in common: their scenery, and the way they are left.
class MenuScene : public MyScene {
protected:
    /// Fills the view with a drifting background, such as "bg_gallery.json", and hangs the garlands over it.
    void addScenery(std::string_view background);
    /// Puts a page indicator into the margin under a grid that fills the screen.
    static void placeBelow(const PagerSlideView& grid, DisplayObject& pager);
    /// Until the scene hides, the music fades out while the HarmonyOS host has the app suspended.
    void followHostState();

    /// Takes the curtain away once the first frames have been drawn.
    void revealSoon();

    /// Changes scene under the loading curtain, which the next scene takes away.
    void leaveFor(SceneInfo next);
    /// The same, after the button has bounced.
    void bounceAndLeave(DisplayObject& button, SceneInfo next, double peakScale = 1.2);
    /// Makes a release of the button do that. `beforehand` runs at the release.
    void leadTo(ButtonGroup& button, SceneInfo next, Callback beforehand = {});

    /// Runs under the curtain, just before the scene changes.
    virtual void clear() {}
};

}  // namespace dz
