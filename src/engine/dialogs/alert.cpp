/*
 * Shows a modal question: a veil that takes the touches, and on it a panel laid out from top to
 * bottom and then centred. showAlert adds the Alert to the stage and connects the caller's
 * listener, while onCreate builds what is seen. A press on a button ends in answer, which waits
 * for the Completions phase before it removes the alert and emits onAnswer.
 */
#include "engine/dialogs/alert.h"

#include "engine/dialogs/dialog_style.h"
#include "engine/display/outline_shapes.h"
#include "engine/display/rect_shape.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "engine/input/touches.h"
#include "engine/time/tweens.h"

namespace dz {
namespace {

using namespace dialog_style;

constexpr double PANEL_WIDTH = 1600;
constexpr double PADDING = 100;
constexpr double GAP = 56;
constexpr double CORNER_RADIUS = 90;
/// How far the darker underside of the panel and the buttons shows.
constexpr double FOOT = 18;
constexpr Vec2 BUTTON_SIZE{620, 190};
constexpr double TITLE_SIZE = 100;
constexpr double TEXT_SIZE = 74;
constexpr double PRESSED_SCALE = 0.95;
constexpr Millis OPENING_TIME = 140ms;

void addSlab(Group& parent, Vec2 size, double radius, Color face, Color foot) {
    // The foot is added first so that the face covers all of it but the lowest 18 units.
    auto& under = parent.add<RoundedRectShape>(size, radius);
    under.setFillColor(foot);
    under.setY(FOOT);
    parent.add<RoundedRectShape>(size, radius).setFillColor(face);
}

/// Answers where the next thing goes.
double addParagraph(Group& column, double top, const std::string& words, double fontSize) {
    // An empty paragraph takes no room, not even the gap.
    if (words.empty()) return top;
    auto& text = column.add<Text>(TextOptions{
        .text = words, .fontSize = fontSize, .width = PANEL_WIDTH - 2 * PADDING, .align = TextAlign::Center});
    text.setFillColor(INK);
    text.setY(top + text.height() / 2);
    return top + text.height() + GAP;
}

}  // namespace

Handle<Alert> showAlert(const Owner& owner, AlertOptions options, std::function<void(int)> onAnswer) {
    touches().cancelAll();
    auto& alert = stage().add<Alert>(std::move(options));
    // The default, empty onAnswer connects nothing and yields an empty ticket.
    alert.onAnswer.connect(owner, std::move(onAnswer));
    return alert;
}

Alert* Alert::topmost() {
    // Later children lie further in front, so the search runs backwards.
    for (int i = stage().numChildren() - 1; i >= 0; --i) {
        if (Alert* alert = stage().child(i).as<Alert>()) return alert;
    }
    return nullptr;
}

void Alert::answer(int button) {
    // The first answer stands: further ones are ignored while it waits for its phase.
    if (answering_.isActive()) return;
    answering_ = engine().onPhase(Phase::Completions).connect(*this, [this, button] {
        removeSelf();
        onAnswer.emit(button);
    });
}

void Alert::onCreate() {
    setName("alert");
    setPosition(CONTENT_SIZE / 2);
    veil_ = add<RectShape>(Vec2{}, INK.withAlpha(0.55));
    onTouch([](const TouchEvent&) { return true; });
    onTap([](const TapEvent&) { return true; });
    fitToScreen();
    engine().onPhase(Phase::Draw).connect(*this, [this] { fitToScreen(); });

    auto& panel = add<Group>();
    buildPanel(panel);
    // Shrinks a panel that is too tall, but never enlarges one. With a content height of 1100, a
    // panel 2000 high gets (1100 - 100) / 2000 = 0.5, and opens from 0.45.
    const double scale = std::min(1.0, (CONTENT_SIZE.y - PADDING) / panel.height());
    panel.setScale(0.9 * scale);
    tweens().add(panel, {.time = OPENING_TIME, .xScale = scale, .yScale = scale});
}

void Alert::buildPanel(Group& panel) {
    auto& column = panel.add<Group>();
    double top = addParagraph(column, PADDING, options_.title, TITLE_SIZE);
    top = addParagraph(column, top, options_.message, TEXT_SIZE) + GAP / 2;

    const int count = static_cast<int>(options_.buttons.size());
    // The buttons and the gaps between them share the 1400 units inside the padding. Two could
    // have 1456 / 2 - 56 = 672 each and are held to 620; three get about 429. The max avoids
    // dividing by zero when there are no buttons.
    const Vec2 size{std::min(BUTTON_SIZE.x, (PANEL_WIDTH - 2 * PADDING + GAP) / std::max(count, 1) - GAP),
                    BUTTON_SIZE.y};
    // Centres the row on x = 0: two buttons of 620 lie at -338 and 338.
    for (int i = 0; i < count; ++i)
        addButton(column, i, {(i - (count - 1) / 2.0) * (size.x + GAP), top + size.y / 2}, size);

    const double height = top + size.y + PADDING;
    column.setY(-height / 2);
    addSlab(panel, {PANEL_WIDTH, height}, CORNER_RADIUS, CREAM, SAND);
    // The slab needs the final height and so is added after the column, which it would otherwise
    // cover.
    column.toFront();
}

void Alert::addButton(Group& row, int index, Vec2 position, Vec2 size) {
    const std::string& label = options_.buttons[index];
    auto& button = row.add<Group>();
    button.setName("alert/" + label);
    button.setPosition(position);
    const bool isOnlyChoice = options_.buttons.size() == 1;
    addSlab(button, size, size.y / 2, isOnlyChoice ? GREEN : BLUE, isOnlyChoice ? DARK_GREEN : DARK_BLUE);
    auto& text = button.add<Text>(TextOptions{.text = label, .fontSize = TEXT_SIZE});
    // Shrinks a long label to leave 28 units free on either side; the inner max guards against an
    // empty label's zero width.
    text.setScale(std::min(1.0, (size.x - GAP) / std::max(text.width(), 1.0)));

    button.onTouch([this, &button, index](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::Began) touches().setFocus(button, touch.id);
        // Sliding more than 28 units off the button lets go of it, and sliding back presses it
        // again. Only a touch that ends while held answers.
        const bool isHeld =
            touches().focusOf(touch.id) == &button && button.contentBounds().grown(GAP / 2).contains(touch.position);
        button.setScale(isHeld && !touch.isOver() ? PRESSED_SCALE : 1);
        if (isHeld && touch.phase == TouchPhase::Ended) answer(index);
        return true;
    });
}

// Every alert does this in the order of their opening, which keeps the newest on top.
void Alert::fitToScreen() {
    veil_->setSize(engine().screen().actualSize());
    toFront();
}

}  // namespace dz
