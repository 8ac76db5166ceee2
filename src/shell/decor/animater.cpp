/*
 * Builds the decor sprites and drives the two countdowns. Both countdowns use up a picture without
 * scaling it: the container around it moves right while the picture inside moves left by as much,
 * so the picture stands still on the screen and loses its left part. The container's x is
 * therefore the progress, and the end is read from it. A caller drives them with run or clock,
 * which do nothing once the group is gone.
 */
#include "shell/decor/animater.h"

#include <numeric>

#include "config/asset_paths.h"
#include "engine/display/container.h"
#include "engine/display/sprite.h"
#include "graphics/image.h"

namespace dz {
namespace {

constexpr std::string_view DECOR = "assets/images/decor/";
constexpr double STEPS_PER_LENGTH = 60;
/// Of the fuse, what lies under the bomb's cap and never burns.
constexpr double FUSE_UNDER_CAP = 15;
constexpr Millis SPARK_TIME = 240ms;
constexpr Millis BANG_TIME = 600ms;
constexpr double ICON_RISE = 6;

// Plays the sheet's frames 0 to n - 1, with `time` for the whole run and not for one frame; a
// loopCount of 0 repeats for ever. The sprite is not started here: the sprays start in their own
// functions, while the spark and the bang wait for a call of play.
Sprite& playOnce(Group& parent, std::string_view name, Millis time, int loopCount = 1) {
    const NamedSheet sheet = images().loadSheet(fmt::format("{}{}.json", DECOR, name));
    std::vector<int> frames(sheet.frameIndex.size());
    std::iota(frames.begin(), frames.end(), 0);
    auto& sprite = parent.add<Sprite>(
        sheet.sheet, std::vector<SpriteSequence>{
                         {.name = std::string(name), .frames = frames, .time = time, .loopCount = loopCount}});
    sprite.setName(std::string(name));
    return sprite;
}

}  // namespace

namespace animater {

Sprite& createSpray1(Group& parent) {
    Sprite& spray = playOnce(parent, "spray1", 500ms);
    spray.play();
    return spray;
}

Sprite& createSpray2(Group& parent) {
    Sprite& spray = playOnce(parent, "spray2", 600ms);
    spray.play();
    return spray;
}

Sprite& createSpray(Group& parent) {
    Sprite& spray = playOnce(parent, "spray", 900ms);
    spray.play();
    return spray;
}

Sprite& createSpark(Group& parent) {
    return playOnce(parent, "spark", SPARK_TIME, 0);
}

Sprite& createBomb(Group& parent) {
    return playOnce(parent, "bang", BANG_TIME);
}

}  // namespace animater

// The time bar.

TimeBar::TimeBar(Group& parent, double length) : timeLimit_(STEPS_PER_LENGTH * length) {
    require(length > 0, "a time bar needs a length above 0, not {}", length);
    group_ = parent.add<Group>();
    group_->setName("time_bar");
    frame_ = images().newImageRect(*group_, image("/scene/common/time_bar_frame.png"));
    const Vec2 barSize = images().requireImageInfo(image("/scene/common/time_bar.png"));
    container_ = group_->add<Container>(barSize);
    bar_ = images().newImageRect(*container_, image("/scene/common/time_bar.png"));
    icon_ = images().newImageRect(*group_, image("/scene/common/clock.png"));
    icon_->setPosition({-barSize.x / 2, -ICON_RISE});
}

// The container's left edge is where the visible part begins. With a bar 240 wide the bar is used
// up at container x 240, since 240 - 120 reaches 120, the bar's right end.
bool TimeBar::isEmpty() const {
    return container_->x() - container_->size().x / 2 >= bar_->size().x / 2;
}

void TimeBar::run(double step) {
    if (!group_) return;
    timePassed_ += step;
    if (isEmpty()) return;
    // A bar 240 wide with a limit of 120 steps moves by 2 a step. The last shift may overshoot,
    // hence the clamp on the icon below.
    const double shift = bar_->size().x / timeLimit_ * step;
    container_->translate({shift, 0});
    bar_->translate({-shift, 0});
    const double half = bar_->size().x / 2;
    icon_->setX(std::clamp(container_->x() - container_->size().x / 2, -half, half));
}

void TimeBar::clear() {
    if (group_) group_->removeSelf();
}

// The fuse.

TimeLine::TimeLine(Group& parent, double length) {
    require(length > 0, "a fuse needs a length above 0, not {}", length);
    group_ = parent.add<Group>();
    group_->setName("time_line");
    const Vec2 fuseSize = images().requireImageInfo(fmt::format("{}fireLine.png", DECOR));
    container_ = group_->add<Container>(fuseSize);
    fuse_ = images().newImageRect(*container_, fmt::format("{}fireLine.png", DECOR));
    bomb_ = images().newImageRect(*group_, fmt::format("{}bomb.png", DECOR));
    bomb_->setX(fuseSize.x / 2 + bomb_->size().x / 2 - FUSE_UNDER_CAP);
    spark_ = animater::createSpark(*group_);
    spark_->setX(-fuseSize.x / 2);
    explosion_ = animater::createBomb(*group_);
    explosion_->setPosition(bomb_->position());
    explosion_->setVisible(false);
    // A fuse 315 wide with a length of 5 burns (315 - 15) / 300 = 1 a step.
    perStep_ = (fuseSize.x - FUSE_UNDER_CAP) / (STEPS_PER_LENGTH * length);
}

double TimeLine::fuseLeft() const {
    // The container has moved on by as much as has burnt.
    return container_->size().x - FUSE_UNDER_CAP - container_->x();
}

void TimeLine::clock(double step) {
    if (!group_ || isStopped_ || hasBanged_) return;
    if (!isLit_) {
        isLit_ = true;
        spark_->play();
    }
    const double burnt = container_->x();
    const double burnable = container_->size().x - FUSE_UNDER_CAP;
    // Cut to what is left, so that a large step stops at the cap.
    const double shift = std::min(perStep_ * step, burnable - burnt);
    container_->translate({shift, 0});
    fuse_->translate({-shift, 0});
    spark_->setX(container_->x() - container_->size().x / 2);
    // The margin lets a sum of many small shifts that ends a rounding error short still count as
    // burnt through.
    if (container_->x() >= burnable - 1e-9) bang();
}

void TimeLine::bang() {
    hasBanged_ = true;
    bomb_->setVisible(false);
    spark_->setVisible(false);
    spark_->pause();
    fuse_->setVisible(false);
    explosion_->setVisible(true);
    // Connected before play, so that the end cannot be missed. hasBanged_ is true from the start
    // of the explosion, isStopped_ from its end.
    bangEnd_ = explosion_->onSprite.connect(*explosion_, [this](SpriteEvent event) {
        if (event == SpriteEvent::Ended) isStopped_ = true;
    });
    explosion_->play();
}

void TimeLine::clear() {
    if (group_) group_->removeSelf();
}

}  // namespace dz
