/*
 * Puts three switch buttons on a background and keeps exactly one of them on its second face.
 * Presses and attachSelect both end in choose, which sets all the faces before it reports the size
 * to the listener.
 */
#include "editor/panels/wheel_panel.h"

#include <array>

#include "config/asset_paths.h"
#include "config/layout.h"
#include "editor/draw_scene.h"
#include "graphics/image.h"
#include "shell/sound/cut_sound_manager.h"
#include "ui/buttons/switch_button.h"

namespace dz {
namespace {

struct Dot {
    double scale;
    double depth;  ///< Below the panel's top, as a share of its height.
};

constexpr std::array<Dot, 3> DOTS{{{1, 0.28}, {0.75, 0.56}, {0.5, 0.8}}};
constexpr double LEFT_MARGIN = 17;
constexpr double TOUCH_HEIGHT = 120;

}  // namespace

WheelPanel::WheelPanel(DrawScene& scene) {
    auto& background = images().newImageRect(*this, image("/scene/draw/layout/color-di.png"));
    background.setYScale(0.5);
    // Includes the halved height, so the depths of the dots are shares of the picture as it is
    // shown.
    const Rect box = Rect::around({}, background.size() * background.scaleXY());

    const std::string unchosen = image("/scene/draw/layout/dian-1.png");
    const double dotWidth = images().requireImageInfo(unchosen).x;
    for (const auto& [scale, depth] : DOTS) {
        // Taken before the dot is added: an empty list gives the first dot size 1.
        const auto press = [this, &scene, size = static_cast<int>(dots_.size()) + 1] {
            scene.sounds().wheelSizeSelect();
            choose(size);
        };
        // Undoes the dot's own scale, so small dots are as easy to hit: 120 / 0.5 = 240, shown at
        // half size, is 120 again.
        const Vec2 touchRange = Vec2{dotWidth, TOUCH_HEIGHT} / scale;
        auto& dot =
            ui::newSwitchButton(*this,
                                {{.image = unchosen, .virtualTouchRange = touchRange, .onPress = press},
                                 {.image = image("/scene/draw/layout/dian-2.png"), .virtualTouchRange = touchRange}},
                                {.autoSwitch = false});
        dot.setScale(scale);
        dot.setPosition(box.topLeft() + Vec2{ppi(LEFT_MARGIN) + dotWidth / 2, depth * box.height()});
        dots_.push_back(&dot);
    }
}

void WheelPanel::attachSelect(std::function<void(int)> onSelect) {
    onSelect_ = std::move(onSelect);
    choose(DOTS.size());
}

// `size` must be 1 to 3, as it picks the dot at `size - 1`.
void WheelPanel::choose(int size) {
    for (SwitchButton* dot : dots_) dot->setDefault(dot == dots_[size - 1] ? 1 : 0);
    if (onSelect_) onSelect_(size);
}

}  // namespace dz
