#include "ui/popups/calculater.h"

#include <array>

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

/// Whether the gate may ask a number: two digits, different and neither 0, which the keypad lacks, so that a hand that
/// hammers one key never passes.
constexpr bool isAskable(int number) {
    const int tens = number / 10, units = number % 10;
    return tens >= 1 && tens <= 9 && units != 0 && units != tens;
}

/// The first factor shown is one of 2 to 9, and the second at least 2; it may have two digits. Past 19 it comes only
/// with a first factor of 2, 3 or 4, as in 2 x 47 or 3 x 29, which a grown-up works out in a moment, and those 11
/// answers more than a second factor up to 19 gives take the chance of each answer from 1/41 to 1/52.
constexpr int LEAST_FACTOR = 2, MOST_FIRST_FACTOR = 9;

/// The first factors that give a number with a second.
struct FirstFactors {
    std::array<int, MOST_FIRST_FACTOR> factors{};
    int count = 0;
};

constexpr FirstFactors firstFactors(int number) {
    FirstFactors firsts;
    for (int first = LEAST_FACTOR; first <= MOST_FIRST_FACTOR; ++first) {
        if (number % first == 0 && number / first >= LEAST_FACTOR) firsts.factors[firsts.count++] = first;
    }
    return firsts;
}

/// Every answer that the gate asks: each askable number that is not prime, and so the product of two such factors.
constexpr auto ANSWERS = [] {
    std::array<int, 100> answers{};
    int count = 0;
    for (int number = 10; number < 100; ++number) {
        if (isAskable(number) && firstFactors(number).count > 0) answers[count++] = number;
    }
    return std::pair{answers, count};
}();
static_assert(ANSWERS.second == 52);

/// The answer is drawn first, each as likely as the others, and then one of the pairs of factors that give it.
std::pair<int, int> drawFactors() {
    const int answer = ANSWERS.first[engine().random().integer(0, ANSWERS.second - 1)];
    const FirstFactors firsts = firstFactors(answer);
    const int first = firsts.factors[engine().random().integer(0, firsts.count - 1)];
    return {first, answer / first};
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
    auto& operatorSign = images().newImageRect(panel, picture("add"));
    images().newImageRect(panel, picture("equal")).setPosition(inRow(EQUALS_SHARE));
    auto& first = addDigits(panel, std::to_string(a), QUESTION_COLOR);
    auto& second = addDigits(panel, std::to_string(b), QUESTION_COLOR);
    first.setName("factor1");
    second.setName("factor2");
    // A second factor of two digits ends where one digit would, and pushes the operator and the first factor left by
    // the width of its other digit, about half its own.
    const Vec2 widening{b > 9 ? -second.width() / 2 : 0, 0};
    const Vec2 operatorPlace = inRow(OPERATOR_SHARE) + widening;
    operatorSign.setPosition(operatorPlace);
    first.setPosition(operatorPlace + FIRST_FACTOR_OFFSET);
    second.setPosition(operatorPlace + SECOND_FACTOR_OFFSET - widening / 2);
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
