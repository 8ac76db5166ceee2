/*
 * Assembles a button from pictures or plain rectangles and joins it to a touch component. The
 * constructor builds the faces first, then scales and places them, and attaches the component
 * last. Touches come back from the component through `report`, which hands them to the current
 * `onEvent` unless the button is stopped. That listener starts out as a wrapper around the
 * callbacks in the options.
 */
#include "ui/buttons/button_group.h"

#include "config/layout.h"
#include "engine/display/text.h"
#include "foundation/touch/blockers.h"
#include "graphics/image.h"
#include "ui/components/button.h"
#include "ui/components/focus_button.h"
#include "ui/touch_area.h"

namespace dz {
namespace {

constexpr Vec2 HIGHLIGHT_OFFSET{1.5, 1.5};
constexpr Vec2 SHADOW_OFFSET{-1, -1};

Shape& addFace(Group& parent, const std::string& path, const std::optional<RectFace>& rect) {
    // A rectangle wins over a path when both are given.
    if (rect) return parent.add<RectShape>(rect->size, rect->color);
    return images().newImageRect(parent, path);
}

Group& addStack(Group& parent, const std::vector<ButtonFace>& faces) {
    auto& stack = parent.add<Group>();
    for (const ButtonFace& entry : faces) {
        Shape& face = addFace(stack, entry.name, entry.rect);
        face.setScaleXY({entry.xScale, entry.yScale.value_or(entry.xScale)});
        face.setPosition(entry.offset);
    }
    return stack;
}

// Folds the three callbacks into one listener, with `onEvent` called after the specific one.
// `ReleaseOut` reaches `onEvent` alone. Whoever replaces the button's `onEvent` later also drops
// `onPress` and `onRelease`, since they live in here.
ButtonListener listenerOf(const ButtonOptions& options) {
    return [onPress = options.onPress, onRelease = options.onRelease, onEvent = options.onEvent](const auto& event) {
        if (event.phase == ButtonPhase::Press && onPress) onPress();
        if (event.phase == ButtonPhase::Release && onRelease) onRelease();
        if (onEvent) onEvent(event);
    };
}

}  // namespace

ButtonGroup::ButtonGroup(const ButtonOptions& options)
    : onEvent(listenerOf(options)), id(options.id), textStyle_(options.textStyle) {
    // The list alone decides the kind of button: once it has an entry, the single picture, its
    // colours and the label text in the options are ignored.
    if (options.defaultList.empty()) {
        addPictures(options);
    } else {
        addStacks(options);
    }
    default_->setScale(options.defaultScale);
    if (over_) {
        // Without an `overScale` the hidden face stays at 1, while the press effect falls back to
        // `DEFAULT_OVER_SCALE`.
        over_->setScale(options.overScale.value_or(1));
        over_->setVisible(false);
    }
    setPosition(options.position);
    addComponent(options);
}

void ButtonGroup::addPictures(const ButtonOptions& options) {
    setName(options.image);
    ensure<ActionInfo>().text = "bttn " + options.image;

    Shape& face = addFace(*this, options.image, options.rect);
    if (options.defaultColor) face.setFillColor(*options.defaultColor);
    default_ = face;
    if (!options.over.empty()) {
        Shape& overFace = addFace(*this, options.over, options.rect);
        if (options.overColor) overFace.setFillColor(*options.overColor);
        over_ = overFace;
    }
    if (!options.text.empty()) setText(options.text);
    if (options.normalTouchBounds) return;
    // As large as the picture is shown, which is set after this.
    ui::addTouchArea(*this, leastTouchSize(face.size() * options.defaultScale, options.virtualTouchRange));
}

Vec2 ButtonGroup::leastTouchSize(Vec2 shown, std::optional<Vec2> range) {
    // Width and height are settled separately. If the least size is 150 square, a picture shown at
    // 200 by 100 gets an area of 200 by 150.
    const Vec2 least = range.value_or(Vec2{ppi(ui::LEAST_TOUCH_SIZE), ppi(ui::LEAST_TOUCH_SIZE)});
    return {std::max(least.x, shown.x), std::max(least.y, shown.y)};
}

void ButtonGroup::addStacks(const ButtonOptions& options) {
    setName(options.defaultList.front().name);
    default_ = addStack(*this, options.defaultList);
    if (!options.overList.empty()) over_ = addStack(*this, options.overList);
    if (options.virtualTouchRange) ui::addTouchArea(*this, *options.virtualTouchRange);
}

void ButtonGroup::addComponent(const ButtonOptions& options) {
    // Makes a callback for one phase. It goes through `report` instead of holding the listener, so
    // a replaced `onEvent` takes effect at the next touch.
    const auto reporting = [this](ButtonPhase phase) -> TouchCallback {
        return [this, phase](const TouchEvent&) { report(phase); };
    };
    const double overScale = options.overScale.value_or(DEFAULT_OVER_SCALE);
    if (options.type == ButtonType::FocusButton) {
        // This branch passes no `ensure` callback, so `ensureReleased` has no effect on a focus
        // button; `canMoved`, in turn, is used here and nowhere else.
        component::add<FocusButton>(*this, {.onPress = reporting(ButtonPhase::Press),
                                            .onRelease = reporting(ButtonPhase::Release),
                                            .overScale = overScale,
                                            .filter = options.filter,
                                            .tap = options.canMoved});
        return;
    }
    component::add<Button>(*this, {.onPress = reporting(ButtonPhase::Press),
                                   .onRelease = reporting(ButtonPhase::Release),
                                   .ensure = options.ensureReleased ? reporting(ButtonPhase::ReleaseOut) : nullptr,
                                   .overScale = overScale,
                                   .filter = options.filter});
}

void ButtonGroup::report(ButtonPhase phase) {
    // A copy, since the listener may replace itself.
    const ButtonListener listener = onEvent;
    if (listener && !stopReceiveTouchEvent(*this)) listener({phase, *this});
}

void ButtonGroup::setText(const std::string& text) {
    // The list is emptied before the new layers are added, so it holds just the current label. A
    // layer that has already gone is skipped.
    for (const auto& layer : std::exchange(textLayers_, {})) {
        if (layer) layer->removeSelf();
    }
    const Color color = textStyle_.textColor;
    if (textStyle_.emboss) {
        // The mean of the channels is brought to a range of 255 and compared with 127, so a mid
        // grey of 0.5 gives 127.5 and counts as bright. Bright text gets a faint highlight of
        // 20/255 and a strong shadow of 128/255; dark text gets 140/255 and 20/255.
        const bool isBright = (color.r + color.g + color.b) / 3 * 255 > 127;
        addTextLayer(text, Color::grey(1, (isBright ? 20 : 140) / 255.0), HIGHLIGHT_OFFSET);
        addTextLayer(text, Color::grey(0, (isBright ? 128 : 20) / 255.0), SHADOW_OFFSET);
    }
    // The text proper goes in after its two shifted copies.
    addTextLayer(text, color, {});
}

void ButtonGroup::addTextLayer(const std::string& text, Color color, Vec2 offset) {
    auto& layer = add<Text>(TextOptions{.text = text, .font = textStyle_.font, .fontSize = textStyle_.size});
    layer.setFillColor(color);
    // The style's offset moves all layers alike, which keeps the emboss distances unchanged.
    layer.setPosition(offset + Vec2{0, textStyle_.offset});
    textLayers_.emplace_back(layer);
}

ButtonGroup& ui::newButton(Group& parent, const ButtonOptions& options) {
    // A rectangle will do in place of a path. `defaultList` should be empty here, as the
    // constructor would otherwise build a group button.
    require(!options.image.empty() || options.rect, "a button needs a picture");
    return parent.add<ButtonGroup>(options);
}

ButtonGroup& ui::newGroupButton(Group& parent, const ButtonOptions& options) {
    // The constructor takes the name from the first entry, so the list needs at least one.
    require(!options.defaultList.empty(), "a group button needs a defaultList");
    return parent.add<ButtonGroup>(options);
}

}  // namespace dz
