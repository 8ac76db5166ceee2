/*
 * A text input that keeps its text, its caret and the label on screen in step through refresh. The
 * engine's KeyboardFocus service names one holder at a time: focus first blurs the former holder,
 * then connects to keys and frames, and blur drops those connections. Typing and deleting go
 * through replace, which edits, refreshes and then emits Editing.
 */
#include "engine/dialogs/text_field.h"

#include "engine/dialogs/dialog_style.h"
#include "engine/display/outline_shapes.h"
#include "engine/display/rect_shape.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "engine/input/keys.h"

namespace dz {
namespace {

using namespace dialog_style;

constexpr double PADDING = 20;
constexpr double RIM = 6;
constexpr double CARET_WIDTH = 5;
constexpr int BLINK_FRAMES = 32;

struct KeyboardFocus {
    Handle<TextField> holder;
};

// UTF-8 continuation bytes have the form 10xxxxxx. In "é", c3 a9, the second byte masks to 80 and
// the first to c0.
bool continuesCharacter(char byte) {
    return (byte & 0xc0) == 0x80;
}

}  // namespace

TextField* TextField::focused() {
    return engine().service<KeyboardFocus>().holder.get();
}

void TextField::clearFocus() {
    if (TextField* field = focused()) field->blur(InputPhase::Ended);
}

// The base takes its size before options is moved from, and the caret reads the member options_,
// which is declared ahead of it.
TextField::TextField(TextFieldOptions options)
    : Container(options.size), options_(std::move(options)), caret_(options_.text.size()) {}

void TextField::onCreate() {
    setName("text_field");
    auto& ground = add<RoundedRectShape>(options_.size - Vec2{RIM, RIM}, PADDING);
    ground.setStrokeColor(SAND);
    ground.setStrokeWidth(RIM);
    ground.setVisible(options_.hasBackground);
    // Keeps the field open to touches even when its background is hidden.
    ground.setHitTestable(true);

    const double wrapWidth = options_.isMultiLine ? options_.size.x - 2 * PADDING : 0;
    label_ = add<Text>(TextOptions{.fontSize = options_.fontSize, .width = wrapWidth, .isBold = false});
    label_->setAnchor({0, 0});
    caretMark_ = add<RectShape>(Vec2{CARET_WIDTH, options_.fontSize}, BLUE);
    caretMark_->setVisible(false);
    refresh();

    onTouch([this](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::Began) focus();
        return true;
    });
}

void TextField::setText(std::string text) {
    options_.text = std::move(text);
    caret_ = options_.text.size();
    refresh();
}

void TextField::focus() {
    if (!options_.isEditable || focused() == this) return;
    clearFocus();
    // Blurring the former holder calls its listeners, which may have removed this field; it must
    // not take the focus then.
    if (isRemoved()) return;
    engine().service<KeyboardFocus>().holder = this;
    whileFocused_.push_back(keys().onKey.connect(*this, [this](const KeyEvent& key) { handleKey(key); }));
    whileFocused_.push_back(
        keys().onText.connect(*this, [this](const std::string& text) { replace(caret_, caret_, text); }));
    // Shown for 32 frames, then hidden for 32.
    whileFocused_.push_back(
        engine().onFrame(*this, [this] { caretMark_->setVisible(engine().frame() / BLINK_FRAMES % 2 == 0); }));
    onUserInput.emit(InputPhase::Began);
}

void TextField::blur(InputPhase phase) {
    // The emit comes last, so that a listener may call focus again: it finds no holder, and its
    // new subscriptions are not cleared here.
    engine().service<KeyboardFocus>().holder.reset();
    whileFocused_.clear();
    caretMark_->setVisible(false);
    onUserInput.emit(phase);
}

void TextField::handleKey(const KeyEvent& key) {
    if (key.phase != KeyPhase::Down) return;
    const std::string& name = key.keyName;
    if (name == "backspace") return replace(stepFromCaret(-1), caret_, "");
    if (name == "delete") return replace(caret_, stepFromCaret(1), "");
    if (name == "return") return options_.isMultiLine ? replace(caret_, caret_, "\n") : blur(InputPhase::Submitted);
    if (name == "left" || name == "right") caret_ = stepFromCaret(name == "left" ? -1 : 1);
    if (name == "home" || name == "end") caret_ = name == "home" ? 0 : text().size();
    refresh();
}

void TextField::replace(std::size_t from, std::size_t to, const std::string& with) {
    // Deleting at either end of the text changes nothing and emits nothing. An insertion that
    // would pass MAX_BYTES is refused whole, not cut short.
    if (with.empty() ? from == to : text().size() + with.size() > MAX_BYTES) return;
    options_.text.replace(from, to - from, with);
    caret_ = from + with.size();
    refresh();
    onUserInput.emit(InputPhase::Editing);
}

std::size_t TextField::stepFromCaret(int direction) const {
    const std::size_t end = direction < 0 ? 0 : text().size();
    std::size_t at = caret_;
    // Back from 3 in "aé" (61 c3 a9), it passes the continuation byte at 2 and stops at 1. Going
    // forward it may read text()[size()], which std::string defines as a null character.
    while (at != end) {
        at += direction;
        if (!continuesCharacter(text()[at])) break;
    }
    return at;
}

void TextField::refresh() {
    // setText may come before onCreate; the text then waits for the refresh there.
    if (!label_) return;
    label_->setText(text().empty() ? options_.placeholder : text());
    label_->setFillColor(text().empty() ? FAINT_INK : INK);

    // Scrolled just far enough to keep the caret in sight.
    const Rect inside = clipBox().grown(-PADDING), caret = label_->layout().caretAt(caret_);
    // With the inside spanning 20 to 180 and a caret bottom at 200, the top becomes min(20, -20) =
    // -20. A single line is centred on y = 0 instead.
    const double top = options_.isMultiLine ? std::min(inside.yMin, inside.yMax - caret.yMax) : -label_->height() / 2;
    label_->setPosition({std::min(inside.xMin, inside.xMax - caret.xMax), top});
    caretMark_->setPosition(label_->position() + caret.center());
}

}  // namespace dz
