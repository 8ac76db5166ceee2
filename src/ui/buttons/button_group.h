#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/display/group.h"
#include "ui/components/press.h"

namespace dz {

class ButtonGroup;

enum class ButtonPhase { Press, Release, ReleaseOut };

struct ButtonEvent {
    ButtonPhase phase;
    ButtonGroup& target;
};

using ButtonListener = std::function<void(const ButtonEvent&)>;

/// Which component takes the touches. `FocusButton` is for the cells of lists and pagers.
enum class ButtonType { Button, FocusButton };

/// A plain rectangle in place of a picture.
struct RectFace {
    Vec2 size;
    Color color;
};

/// One of the stacked pictures of a group button.
struct ButtonFace {
    std::string name;
    double xScale = 1;
    std::optional<double> yScale;  ///< As `xScale` unless given.
    Vec2 offset;
    std::optional<RectFace> rect;
};

struct ButtonTextStyle {
    double size = 20;
    std::string font;
    Color textColor;
    double offset = 0;  ///< Downwards.
    bool emboss = false;
};

struct ButtonOptions {
    // `newButton` takes the paths of single pictures and `newGroupButton` the lists. What is "over" is built hidden,
    // and the button never shows it.
    std::string image, over;
    std::vector<ButtonFace> defaultList, overList;
    std::optional<RectFace> rect;

    Vec2 position;
    double defaultScale = 1;
    /// The scale of the whole button while it is pressed.
    std::optional<double> overScale;
    std::optional<Color> defaultColor, overColor;
    std::string text;
    ButtonTextStyle textStyle;

    ButtonType type = ButtonType::Button;
    /// A focus button then lets a straying finger go, to the list underneath.
    bool canMoved = false;
    /// Reports a release that does not count, as `ReleaseOut`.
    bool ensureReleased = false;
    ui::Filter filter;
    /// The least size of the touch area: ppi(200) square unless given. A group button has exactly this, or none.
    std::optional<Vec2> virtualTouchRange;
    /// Only the picture takes touches.
    bool normalTouchBounds = false;
    int id = 0;

    Callback onPress, onRelease;
    ButtonListener onEvent;
};

/// The app's ordinary button, made by the two functions below and named after its picture. While
/// `setStopReceiveTouchEvent` is on it still shrinks under a finger, but calls nothing.
class ButtonGroup : public Group {
public:
    explicit ButtonGroup(const ButtonOptions& options);

    /// The touch area of a button whose picture is shown at that size, at least the range given or else the least
    /// touch area.
    static Vec2 leastTouchSize(Vec2 shown, std::optional<Vec2> range = {});

    /// The picture; for a group button, the group of them.
    DisplayObject& defaultFace() const { return *default_; }
    DisplayObject* over() const { return over_.get(); }
    /// Replaces the label.
    void setText(const std::string& text);

    /// May be replaced at any time.
    ButtonListener onEvent;
    int id;

private:
    void addPictures(const ButtonOptions& options);
    void addStacks(const ButtonOptions& options);
    void addComponent(const ButtonOptions& options);
    void addTextLayer(const std::string& text, Color color, Vec2 offset);
    void report(ButtonPhase phase);

    Handle<DisplayObject> default_, over_;
    ButtonTextStyle textStyle_;
    std::vector<Handle<DisplayObject>> textLayers_;
};

namespace ui {

ButtonGroup& newButton(Group& parent, const ButtonOptions& options);
/// A button of stacked pictures. Its releases are not logged.
ButtonGroup& newGroupButton(Group& parent, const ButtonOptions& options);

}  // namespace ui
}  // namespace dz
