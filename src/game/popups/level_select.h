#pragma once

#include "bricks/tables/levels_setting.h"
#include "ui/popups/popup_group.h"
#include "ui/ui_context.h"

namespace dz {

class PagerSlideView;

struct LevelSelectOptions {
    /// The name of a level set. Any other gives the default set.
    std::string levelType = "default";
    int row = 2;
    int column = 3;
    /// A cell is as wide as its picture times x, and as high as its picture plus y.
    Vec2 cellScale{1, 1};
    std::string cellImageFile = "assets/images/scene/level_select/base.png";
    /// Runs once the popup has been closed without a choice.
    Callback cancelCall;
};

struct LevelChoice {
    int pageNo;
    /// From 1.
    int levelIndex;
    LevelInfo levelInfo;
};

/// The levels of one set as pages of picture cells, over a background of its own. Open it with `moveIn`. After a choice
/// it stays on screen, without its cells, until its scene ends.
class LevelSelect : public PopupGroup {
public:
    static constexpr Millis SLIDE_TIME = 500ms;

    LevelSelect(const UiContext& owner, LevelSelectOptions options);

    /// Where the panel slides in from and out to.
    double offScreenY() const { return offScreenY_; }
    void clearSelf() { removeSelf(); }

    Signal<const LevelChoice&> levelSelect;

private:
    void onCreate() override;
    void addScenery();
    void addGrid();
    Group& addCell(Group& parent, int number);
    void choose(DisplayObject& button, int number);
    void close();

    UiContext owner_;
    LevelSelectOptions options_;
    std::vector<LevelInfo> levels_;
    Handle<Group> panel_;
    Handle<PagerSlideView> grid_;
    double offScreenY_ = 0;
};

}  // namespace dz
