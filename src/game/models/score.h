#pragma once

#include <string>

#include "engine/core/owner.h"
#include "engine/display/group.h"

namespace dz {

class Text;

/// A catch counter near the top-right corner: an icon and " X " with the total beside it, which pulses on each score.
/// Only the penguin's game has an icon, a fish; any other type is refused. Its display lies in the parent it was made
/// in, which owns it.
class Score : public Owner {
public:
    static constexpr std::string_view PENGUIN = "penguin";
    static constexpr Vec2 CORNER_OFFSET{-300, 100};

    Score(Group& parent, int singleScore, std::string_view type);

    /// Adds the single score and shows the new total.
    void totalAdd();
    /// The same, unless the game is over.
    void add();
    /// The penguin's counter keeps its fish; no other type has an icon to take away.
    void clear() {}

    int totalSocre() const { return totalSocre_; }
    int singleScore() const { return singleScore_; }
    /// While set, `add` does nothing.
    bool over = false;
    Group& score() const { return *score_; }
    Text& text() const { return *text_; }
    DisplayObject& tag() const { return *tag_; }

private:
    void create(Group& parent);

    int singleScore_;
    int totalSocre_ = 0;
    Handle<Group> score_;
    Handle<DisplayObject> tag_;
    Handle<Text> text_;
};

}  // namespace dz
