/*
 * Turns a list of item descriptions into radio buttons and carries a press through to the item's
 * callback. A touch moves the selection, swaps the pictures, plays the sound and then calls
 * `onPress`. The bar keeps the selected id, and the pictures are brought into line with it by
 * `changeImage`; `selectById` and `clearCurrent` change one without the other.
 */
#include "ui/buttons/button_bar.h"

#include "config/layout.h"
#include "engine/input/touches.h"
#include "foundation/touch/touch_record.h"
#include "graphics/image.h"
#include "shell/sound/sound_loader.h"
#include "ui/touch_area.h"

namespace dz {
namespace {

/// The side of an item's touch area, as a share of the screen's width.
constexpr double TOUCH_SHARE = 0.1;

Shape& addTinted(Group& parent, const std::string& path, std::optional<Color> color) {
    Shape& picture = images().newImageRect(parent, path);
    if (color) picture.setFillColor(*color);
    return picture;
}

}  // namespace

BarButton::BarButton(const BarItem& item, int id) : id_(id), offset_(item.offset), onPress_(item.onPress) {
    setName(item.defaultImage);
    defImage_ = addLook(item, item.defaultImage, &BarItem::Member::image);
    overImage_ = addLook(item, item.overImage, &BarItem::Member::over);
    defImage_->setPosition(item.position);
    overImage_->setPosition(item.position);
    show(false);
    if (item.normalTouchBounds) return;
    const double side = layout().RW * TOUCH_SHARE;
    // The area is given about the item's position, which is added below because the group itself
    // stays at the origin. With RW at 1000 the default is a square of 100.
    const Rect area = item.touchArea.value_or(Rect::around({}, {side, side}));
    ui::addTouchArea(*this, area.size(), item.position + area.center());
}

// `extra` picks which picture of a member to use, so one routine builds both looks. Members take
// their own colour, not the item's, and one without a picture for this look is skipped.
DisplayObject& BarButton::addLook(const BarItem& item, const std::string& base, std::string BarItem::Member::*extra) {
    if (item.memberInGroup.empty()) return addTinted(*this, base, item.color);
    auto& stack = add<Group>();
    addTinted(stack, base, item.color);
    for (const BarItem::Member& member : item.memberInGroup) {
        if (!(member.*extra).empty()) addTinted(stack, member.*extra, member.color);
    }
    return stack;
}

void BarButton::show(bool isSelected) {
    // Worked out afresh from the plain picture, so repeated selections do not add up and a moved
    // plain picture takes the selected one along.
    if (isSelected) overImage_->setPosition(defImage_->position() + offset_);
    overImage_->setVisible(isSelected);
    defImage_->setVisible(!isSelected);
}

void BarButton::notify() {
    if (onPress_) onPress_(*this);
}

void ButtonBar::onCreate() {
    for (const BarItem& item : std::exchange(items_, {})) {
        // The id is the count before the button is stored, so it equals the index that
        // `button(id)` looks up.
        auto& added = add<BarButton>(item, static_cast<int>(buttons_.size()));
        buttons_.emplace_back(added);
        ui::markTouchControl(added);
        touchRecordMgr().createTableListener(added, [this, &added](const auto& event) { return touch(added, event); });
        if (!item.selected) continue;
        defaultSelectedId_ = added.id();
        // Runs inside the loop, so `onPress` is called before the later buttons exist. If several
        // items are selected, each is called in turn and the last becomes the default.
        resetTableView();
    }
}

void ButtonBar::resetTableView() {
    if (!defaultSelectedId_) return;
    changeImage(*defaultSelectedId_);
    selectAgain();
}

void ButtonBar::selectAgain() {
    if (currentSelectedId_) button(*currentSelectedId_).notify();
}

void ButtonBar::selectById(int id) {
    currentSelectedId_ = id;
    selectAgain();
}

void ButtonBar::clearCurrent() {
    // The id is kept, so `selectAgain` still calls this item.
    if (currentSelectedId_) button(*currentSelectedId_).show(false);
}

void ButtonBar::scaleChildren(double scale) {
    for (const auto& each : buttons_) {
        // A ratio keeps the two looks in proportion: going from 0.5 to 1 doubles both, and a
        // selected picture at 0.6 ends at 1.2. The plain scale must not be zero.
        const double ratio = scale / each->defImage().xScale();
        each->defImage().scale(ratio, ratio);
        each->overImage().scale(ratio, ratio);
    }
}

void ButtonBar::changeImage(int id) {
    currentSelectedId_ = id;
    for (const auto& each : buttons_) each->show(each->id() == id);
}

bool ButtonBar::touch(BarButton& button, const TouchEvent& event) {
    if (event.phase != TouchPhase::Began) return touches().focusOf(event.id) == &button;
    if (!button.canTouch) return false;

    if (mode_ == BarMode::Plain) {
        touches().setFocus(button, event.id);
    } else {
        focusChild_ = button;
    }
    // Comes before the callback, which can then read the new selection from the bar.
    changeImage(button.id());
    if (!button.tiedAudioId.empty()) soundLoader().play(button.tiedAudioId);
    button.notify();
    return mode_ == BarMode::Plain;
}

}  // namespace dz
