/*
 * Makes one scrap of confetti per frame until the maximum is reached, and moves those in the air.
 * start subscribes update to the frames; update adds, moves and removes scraps, and does nothing
 * while paused.
 */
#include "ui/animation/confetti.h"

#include "config/layout.h"
#include "engine/engine.h"
#include "graphics/image.h"

namespace dz {
namespace {

constexpr int PICTURE_COUNT = 6;
constexpr int FRAMES_PER_GUST = 50;
constexpr int START_OVERHANG = 50;
constexpr double START_HEIGHT = 5;
// Each frame: units sideways, units down, and degrees in steps.
constexpr double MOST_DRIFT = 1.6;
constexpr double LEAST_FALL = 8, MOST_FALL = 20;
constexpr double TURN_STEP = 0.8;
constexpr int MOST_TURN_STEPS = 10;

double randomDrift() {
    return engine().random().between(-MOST_DRIFT, MOST_DRIFT);
}

// Wider than the screen on each side, so that scraps vanish out of sight. The room above the top
// covers their starting height.
Rect livingSpace() {
    return {layout().L - 10, layout().T - 100, layout().R + 10, layout().B + 50};
}

}  // namespace

void Confetti::start() {
    frames_ = engine().onFrame(*this, [this] { update(); });
}

void Confetti::update() {
    if (pause_) return;
    if (madeCount_ < maxCount_) addScrap();
    // Every 50th unpaused frame, all scraps get a new sideways drift; the fall is drawn anew each
    // frame.
    const bool isGust = ++frame_ % FRAMES_PER_GUST == 0;
    const Rect space = livingSpace();
    for (Scrap& scrap : scraps_) {
        if (!scrap.picture) continue;
        if (isGust) scrap.drift = randomDrift();
        scrap.picture->translate({scrap.drift, engine().random().between(LEAST_FALL, MOST_FALL)});
        scrap.picture->rotate(scrap.turn);
        if (!space.contains(scrap.picture->position())) scrap.picture->removeSelf();
    }
    // A removed picture empties its handle, so this also drops the scraps that left the space in
    // the loop above.
    std::erase_if(scraps_, [](const Scrap& scrap) { return !scrap.picture; });
}

void Confetti::addScrap() {
    Random& random = engine().random();
    auto& picture = images().newImageRect(*this, fmt::format("{}{}.png", prefix_, random.integer(1, PICTURE_COUNT)));
    const int x =
        random.integer(static_cast<int>(layout().L) - START_OVERHANG, static_cast<int>(layout().R) + START_OVERHANG);
    picture.setPosition({static_cast<double>(x), layout().T - START_HEIGHT});
    // Whole steps from -10 to 10 times 0.8 give a turn of -8 to 8 degrees a frame.
    scraps_.push_back({picture, randomDrift(), random.integer(-MOST_TURN_STEPS, MOST_TURN_STEPS) * TURN_STEP});
    // Not lowered when a scrap is removed, so maxCount_ limits the total made, not the number in
    // the air.
    ++madeCount_;
}

}  // namespace dz
