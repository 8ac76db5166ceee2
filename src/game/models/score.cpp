/*
 * Shows a running total beside an icon and makes the number pulse whenever it grows. `add` is the
 * guarded way in and `totalAdd` the one that counts regardless of `over`; the total is kept apart
 * from the text that shows it.
 */
#include "game/models/score.h"

#include <fmt/format.h>

#include "config/app_config.h"
#include "config/asset_paths.h"
#include "config/layout.h"
#include "engine/display/text.h"
#include "engine/time/tweens.h"
#include "graphics/image.h"

namespace dz {
namespace {

constexpr double TEXT_OFFSET = 0.55;  // of the icon's width
constexpr double FONT_SIZE = 72;
constexpr double PULSE_SCALE = 1.5;
constexpr Millis PULSE_TIME = 200ms;

std::string shown(int total) {
    return fmt::format(" X {}", total);
}

}  // namespace

Score::Score(Group& parent, int singleScore, std::string_view type) : singleScore_(singleScore) {
    // Checked before anything is built, so a refused type leaves nothing in the parent.
    require(type == PENGUIN, "a score counter has an icon only for \"{}\", not for \"{}\"", PENGUIN, type);
    create(parent);
}

void Score::create(Group& parent) {
    score_ = parent.add<Group>();
    score_->setName("score_counter");
    score_->setPosition(Vec2{layout().R, layout().T} + CORNER_OFFSET);
    tag_ = images().newImageRect(*score_, image("/scene/penguin/fish_score.png"));
    text_ = score_->add<Text>(TextOptions{.text = shown(0), .font = appConfig().font, .fontSize = FONT_SIZE});
    // With its left edge fixed, a longer total grows to the right, away from the icon.
    text_->setAnchorX(0);
    text_->setX(tag_->size().x * TEXT_OFFSET);
}

void Score::totalAdd() {
    totalSocre_ += singleScore_;
    // The score still counts when its display has been removed with the parent.
    if (!text_) return;
    text_->setText(shown(totalSocre_));
    Handle<Text> text = *text_;
    // Grows to 1.5 in 200 ms, then shrinks back in another 200 ms. The handle covers a text
    // removed in between.
    tweens().add(*text_, {.time = PULSE_TIME, .xScale = PULSE_SCALE, .yScale = PULSE_SCALE, .onComplete = [text] {
                              if (text) tweens().add(*text, {.time = PULSE_TIME, .xScale = 1, .yScale = 1});
                          }});
}

void Score::add() {
    if (!over) totalAdd();
}

}  // namespace dz
