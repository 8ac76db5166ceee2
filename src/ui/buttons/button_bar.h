#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/display/group.h"

namespace dz {

class BarButton;

struct BarItem {
    /// A further picture on the plain look, the selected look or both.
    struct Member {
        std::string image, over;
        std::optional<Color> color;
    };

    Vec2 position;
    std::string defaultImage, overImage;
    bool selected = false;
    /// Of the selected picture from the plain one.
    Vec2 offset;
    /// Tints the two base pictures.
    std::optional<Color> color;
    std::vector<Member> memberInGroup;
    bool normalTouchBounds = false;
    /// Where the item takes touches, about its position: unless given, a square of a tenth of the screen's width
    /// centred on it, which is wider than the items of a long bar stand apart.
    std::optional<Rect> touchArea;
    std::function<void(BarButton&)> onPress;
};

/// One radio button of a ButtonBar. Its pictures stand at the item's position, and the group itself at the origin.
class BarButton : public Group {
public:
    BarButton(const BarItem& item, int id);

    /// Its place in the bar, from 0.
    int id() const { return id_; }
    bool selected() const { return overImage_->isVisible(); }
    DisplayObject& defImage() const { return *defImage_; }
    DisplayObject& overImage() const { return *overImage_; }

    bool canTouch = true;
    /// The sound that a press plays, if any.
    std::string tiedAudioId;

private:
    friend class ButtonBar;

    DisplayObject& addLook(const BarItem& item, const std::string& base, std::string BarItem::Member::*extra);
    void show(bool isSelected);
    void notify();

    int id_;
    Vec2 offset_;
    std::function<void(BarButton&)> onPress_;
    Handle<DisplayObject> defImage_, overImage_;
};

/// In a table view a press leaves the finger free, for the list around the bar to scroll with.
enum class BarMode { Plain, TableView };

/// A set of radio buttons. The item that is `selected` at the start hears its `onPress` then.
class ButtonBar : public Group {
public:
    ButtonBar(std::vector<BarItem> items, BarMode mode) : items_(std::move(items)), mode_(mode) {}

    BarButton& button(int id) const { return *buttons_.at(id); }
    std::optional<int> currentSelectedId() const { return currentSelectedId_; }
    /// In a table view, the button last pressed.
    BarButton* focusChild() const { return focusChild_.get(); }

    /// Goes back to the item that was selected at the start.
    void resetTableView();
    void selectAgain();
    /// Calls that item's `onPress`, and leaves the pictures as they are.
    void selectById(int id);
    void clearCurrent();
    /// Brings every plain picture to this scale, and each selected one along with it.
    void scaleChildren(double scale);

private:
    void onCreate() override;
    void changeImage(int id);
    bool touch(BarButton& button, const TouchEvent& event);

    std::vector<BarItem> items_;
    BarMode mode_;
    std::vector<Handle<BarButton>> buttons_;
    std::optional<int> currentSelectedId_, defaultSelectedId_;
    Handle<BarButton> focusChild_;
};

namespace ui {

inline ButtonBar& newButtonBar(Group& parent, std::vector<BarItem> items, BarMode mode = BarMode::Plain) {
    return parent.add<ButtonBar>(std::move(items), mode);
}

}  // namespace ui
}  // namespace dz
