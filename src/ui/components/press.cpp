/*
 * Rescales a button for as long as it is held, tests whether a point counts as on it, and logs its
 * action text. The stored factor doubles as the "on" state, so putOn and takeOff have to
 * alternate.
 */
#include "ui/components/press.h"

#include "config/app_config.h"
#include "engine/display/display_object.h"

namespace dz::ui {

bool PressedLook::putOn(DisplayObject& button, double factor) {
    if (isOn()) return false;
    factor_ = factor;
    normalScale_ = button.scaleXY();
    button.setScaleXY(normalScale_ * factor);
    return true;
}

bool PressedLook::takeOff(DisplayObject& button) {
    if (!isOn()) return false;
    const double factor = *std::exchange(factor_, std::nullopt);
    // A button that was rescaled while held keeps its new scale: pressed at 1 with a factor of
    // 0.96 and then set to 1.92, it ends at 1.92 / 0.96 = 2.
    const bool wasRescaled = button.scaleXY() != normalScale_ * factor;
    button.setScaleXY(wasRescaled ? button.scaleXY() / factor : normalScale_);
    return true;
}

bool isInButtonArea(const DisplayObject& button, std::optional<Vec2> region, Vec2 point) {
    const Rect bounds = button.contentBounds();
    return (region ? Rect::around(bounds.center(), *region) : bounds).contains(point);
}

void logButtonAction(const DisplayObject& button) {
    if (const auto* info = button.find<ActionInfo>()) appConfig().pushAction(info->text);
}

}  // namespace dz::ui
