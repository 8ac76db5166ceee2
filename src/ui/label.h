#pragma once

#include "engine/display/group.h"
#include "engine/display/text.h"

namespace dz {

struct LabelOptions {
    /// Without them the label is an empty group.
    std::optional<Rect> bounds;
    std::string text;
    double size = 20;
    std::string font;
    Color textColor;
    TextAlign align = TextAlign::Center;
};

/// One line of text that hangs from the top of a box, and stays aligned in it when it changes.
class Label : public Group {
public:
    explicit Label(const LabelOptions& options);

    void setText(std::string text);
    void setTextColor(Color color);

private:
    Handle<Text> text_;
};

namespace ui {

inline Label& newLabel(Group& parent, const LabelOptions& options) {
    return parent.add<Label>(options);
}

}  // namespace ui
}  // namespace dz
