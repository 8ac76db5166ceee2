#pragma once

#include <memory>

#include "editor/toolbars/toolbar_base.h"
#include "foundation/display/node.h"

namespace dz {

class DrawScene;
class RenderTarget;

/// What the three toolbars at the bottom of the editor share: the background, a place for lists of cards, the shadows
/// under those, and the sliding in and out. A page owns it, and leaves it at the origin.
class Toolbar : public Node {
public:
    static constexpr Millis SLIDE_TIME = 300ms;

    ~Toolbar() override;

    /// Where it lies while it is shown: nothing may be dropped there.
    Rect getBounds() const { return bounds_; }
    DisplayObject& base() const { return *background_.base; }

    /// `onComplete` runs when the strip has arrived, and so only if it was out.
    virtual void show(Millis panelDelay = {}, Callback onComplete = {});
    virtual void hide(Millis time = SLIDE_TIME);
    /// Frees the shadows' canvas. Harmless the second time.
    void clearSelf();

protected:
    /// On a tablet, a toolbar `withoutTabs` gives some of their room to the strip.
    explicit Toolbar(DrawScene& scene, bool withoutTabs = false);

    DrawScene& scene() const { return scene_; }
    /// Holds the lists, above their shadows.
    Group& layoutGroup() const { return *layoutGroup_; }
    /// Holds a second build of the cards. It is not on screen, but drawn into the shadows' canvas.
    Group& agentGroup() const { return *agentGroup_; }
    /// Puts a child of `agentGroup` exactly under the group that it is the copy of.
    void alignCopy(DisplayObject& copy, const DisplayObject& original);
    /// The shadows are blurred, which costs too much to do in every frame.
    void redrawShadows();
    void startShadows();

    /// Out of sight at once.
    void putAway();
    /// Each frame while the toolbar is shown: the time to bring the copies up to date.
    virtual void enterFrame() = 0;
    /// The lists have come in, or were there already.
    virtual void onListsShown(Millis /*panelDelay*/) {}

private:
    struct Slide {
        DisplayObject* object;
        double shownY, hiddenY;
    };

    DrawScene& scene_;
    ToolbarBase background_;
    Group* layoutGroup_ = nullptr;
    Group* agentGroup_ = nullptr;
    std::unique_ptr<RenderTarget> renderTarget_;
    Subscription frames_;
    Rect bounds_;
    Slide backdropSlide_{}, stripSlide_{}, listsSlide_{};
};

}  // namespace dz
