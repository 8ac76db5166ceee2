/*
 * Shows a countdown as a ring that fills over a pale track, with a digit in the middle. It keeps
 * no clock: the caller passes the elapsed time to each show, and the ring follows it directly. The
 * digit's image and pulse restart only when the number differs from the one last shown.
 */
#include "actions/missions/count_down_view.h"

#include "actions/missions/wipe_ring.h"
#include "engine/display/outline_shapes.h"

namespace dz {
namespace {

constexpr double SIZE = 300;
constexpr double DISC_INSET = 4;
constexpr Color TRACK_COLOR = Color::rgb(0xeeeeee, 0.5);
/// A 1 looks centred when its stem is.
constexpr double ONE_X = -18;
constexpr double PULSE_SCALE = 1.25;

}  // namespace

void CountDownView::onCreate() {
    setName("count_down");
    add<CircleShape>(SIZE / 2 - DISC_INSET);
    add<WipeRing>(SIZE, TRACK_COLOR).setProgress(0);
    ring_ = add<WipeRing>(SIZE, MISSION_COLOR);
    digits_ = images().loadSheet("assets/images/sprite/numbers1.json");
    countDownText_ = add<RectShape>(Vec2{}, MISSION_COLOR);
    hide();
}

void CountDownView::show(Millis elapsed) {
    setVisible(true);
    ring_->setProgress(std::max(1 - elapsed / CHECK_TIME, 0.0));
    // At 0 ms this gives 4, clamped to 3; at 1500 ms, 1 + 1 = 2; past 3000 ms it stays 1.
    const int digit = std::clamp(int((CHECK_TIME - elapsed) / 1000ms) + 1, 1, 3);
    if (digit != shownDigit_) showDigit(digit);
}

void CountDownView::hide() {
    setVisible(false);
    // Zero matches no digit, so the next show starts the pulse afresh.
    shownDigit_ = 0;
}

void CountDownView::showDigit(int digit) {
    shownDigit_ = digit;
    RectShape& text = *countDownText_;
    text.setFill(digits_.sheet->frame(digit - 1));
    text.setSize(digits_.sheet->frameSize(digit - 1));
    text.setX(digit == 1 ? ONE_X : 0);
    tweens().cancel(text);
    text.setScale(1);
    tweens().add(text,
                 {.time = 200ms, .xScale = PULSE_SCALE, .yScale = PULSE_SCALE, .transition = easing::continuousLoop});
}

}  // namespace dz
