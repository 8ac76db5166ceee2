#include "ui/popups/calculater.h"

#include "config/app_config.h"
#include "config/asset_paths.h"
#include "config/layout.h"
#include "config/platform.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "foundation/display/display_ext.h"
#include "graphics/image.h"
#include "ui/buttons/widget.h"
#include "ui/layout/slot_grid.h"

namespace dz {
namespace {

constexpr Color DIM_COLOR = Color::grey(0.2, 0.5);
constexpr Color QUESTION_COLOR = Color::rgb(0x78563a);
constexpr Color KEY_COLOR = Color::rgb(0xfffdf4);
constexpr double DIGIT_SIZE = 124;
constexpr double PHONE_SCALE = 1.35;
/// What the keys show, in a new order at each opening.
constexpr std::string_view KEY_DIGITS = "123456789";

// The question's row: its depth below the top of the base, and the places along it.
constexpr double QUESTION_DEPTH = 236;
constexpr double OPERATOR_SHARE = 0.36, EQUALS_SHARE = 0.63;
constexpr Vec2 FIRST_FACTOR_OFFSET{-124, 0}, SECOND_FACTOR_OFFSET{132, 0};
constexpr Vec2 ANSWER_OFFSET{147, -6};

constexpr Millis PASS_DELAY = 100ms;
/// How long a wrong answer stays in sight before the gate closes.
constexpr Millis WRONG_ANSWER_TIME = 400ms;

std::string picture(std::string_view name) {
    return image(fmt::format("/scene/calculater/{}.png", name));
}

Text& addDigits(Group& parent, std::string digits, Color color, Vec2 position = {}) {
    auto& text =
        parent.add<Text>(TextOptions{.text = std::move(digits), .font = appConfig().font, .fontSize = DIGIT_SIZE});
    text.setFillColor(color);
    text.setPosition(position);
    return text;
}

/// Their product has two digits and no 0, which the keypad lacks: one of 12, 14, 15, 16, 18, 21, 24, 27, 28, 32 and
/// 36, none of which repeats a digit, so a hand that hammers one key never passes.
std::pair<int, int> drawFactors() {
    while (true) {
        const int a = engine().random().integer(2, 9);
        const int b = engine().random().integer(1, 4);
        if (a * b > 10 && a * b % 10 != 0) return {a, b};
    }
}

Rect keypadArea(const Rect& base) {
    return {base.xMin + 80, base.yMin + 0.3 * base.height() + 40, base.xMax - 60, base.yMax - 80};
}

}  // namespace

Calculater::Calculater(GateCallbacks callbacks) : callbacks_(std::move(callbacks)) {
    setName("parental gate");
    addDimmer(DIM_COLOR);
    auto& panel = add<Group>();
    const Rect base = Rect::around({}, images().newImageRect(panel, picture("base")).size());
    addCloseButton(panel, base);
    addQuestion(panel, base);
    addKeypad(panel, base);
    panel.setPosition(layout().center());
    if (!pf().isTablet()) panel.setScale(PHONE_SCALE);
    extend(transMgr_, panel);
}

void Calculater::addCloseButton(Group& panel, const Rect& base) {
    auto& button = ui::newEasyButton(
        panel, picture("close"), {}, [this] { sndMgr_.tap(); }, [this] { close(); });
    button.setPosition(Vec2{base.xMax, base.yMin} + button.size() * Vec2{-0.1, 0.1});
}

void Calculater::addQuestion(Group& panel, const Rect& base) {
    const auto inRow = [&](double share) { return base.topLeft() + Vec2{share * base.width(), QUESTION_DEPTH}; };
    const auto [a, b] = drawFactors();
    ask_ = std::to_string(a * b);
    images().newImageRect(panel, picture("add")).setPosition(inRow(OPERATOR_SHARE));
    images().newImageRect(panel, picture("equal")).setPosition(inRow(EQUALS_SHARE));
    addDigits(panel, std::to_string(a), QUESTION_COLOR, inRow(OPERATOR_SHARE) + FIRST_FACTOR_OFFSET);
    addDigits(panel, std::to_string(b), QUESTION_COLOR, inRow(OPERATOR_SHARE) + SECOND_FACTOR_OFFSET);
    answerGroup_ = panel.add<Group>();
    answerGroup_->setPosition(inRow(EQUALS_SHARE) + ANSWER_OFFSET);
}

/// Each key is named by its place, from the top left along the rows, whatever digit it shows.
void Calculater::addKeypad(Group& panel, const Rect& base) {
    std::string digits(KEY_DIGITS);
    engine().random().shuffle(digits);
    const std::vector<Rect> slots =
        ui::layoutSetting({.bounds = keypadArea(base), .row = 3, .column = 3}, static_cast<int>(digits.size()));
    for (std::size_t place = 0; place < slots.size(); ++place) {
        const char digit = digits[place];
        auto& key = ui::newEasyGroupButton(
            panel, {{.name = picture("button")}}, {}, [this] { sndMgr_.tap(); }, [this, digit] { type(digit); },
            {.position = slots[place].center()});
        key.setName(fmt::format("key{}", place + 1));
        addDigits(key, {digit}, KEY_COLOR);
        keys_.emplace_back(key);
    }
}

DisplayObject* Calculater::keyShowing(char digit) {
    for (const Handle<Group>& key : keys_) {
        if (findChild(*key, [digit](DisplayObject& child) {
                const Text* label = child.as<Text>();
                return label && label->text() == std::string{digit};
            }))
            return key.get();
    }
    return nullptr;
}

void Calculater::type(char digit) {
    if (isDecided_ || answer_.size() == ask_.size()) return;
    answer_ += digit;
    answerGroup_->removeChildren();
    addDigits(*answerGroup_, answer_, QUESTION_COLOR);
    if (answer_ == ask_) {
        pass();
    } else if (answer_.size() == ask_.size()) {
        timerMgr_.setTimeout(WRONG_ANSWER_TIME, [this] { close(); });
    }
}

void Calculater::pass() {
    isDecided_ = true;
    stopReceiveTouchEvent(true);
    timerMgr_.setTimeout(PASS_DELAY, [this] {
        removeSelf();
        if (callbacks_.onPass) callbacks_.onPass();
        if (callbacks_.onAfter) callbacks_.onAfter();
    });
}

void Calculater::close() {
    if (std::exchange(isDecided_, true)) return;
    onClose([this] {
        if (callbacks_.onAfter) callbacks_.onAfter();
        if (callbacks_.onClose) callbacks_.onClose();
        removeSelf();
    });
}

Calculater& ui::createACalculater(GateCallbacks callbacks) {
    return stage().add<Calculater>(std::move(callbacks));
}

}  // namespace dz
