#include "ui/layout/psd_ui_manager.h"

#include <fmt/format.h>

#include "foundation/log.h"
#include "shell/sound/sound_manager.h"
#include "ui/components/button.h"

namespace dz {
namespace {

Button& buttonOf(const DisplayObject& object) {
    auto* button = component::get<Button>(object);
    require(button, "the layer [{}] is not a button", object.name());
    return *button;
}

}  // namespace

PsdUiManager::PsdUiManager(Group& parent, std::string layoutPath, const std::shared_ptr<SceneSoundManager>& tapSound)
    : loader_(parent, std::move(layoutPath)) {
    if (!tapSound) return;
    for (DisplayObject& layer : getLayout().children()) {
        if (!layoutInfoOf(layer).element->setting.isOn("button")) continue;
        addButtonEvent(layer, ButtonSignal::Press, [tapSound](const TouchEvent&) { tapSound->tap(); });
    }
}

DisplayObject& PsdUiManager::registerButton(KeyPath keys, TouchCallback onPress, TouchCallback onRelease,
                                            std::optional<double> overScale) const {
    logger().D(fmt::format("registerButton {}", fmt::join(keys, "/")));
    DisplayObject& button = walk(keys);
    addButtonEvent(button, ButtonSignal::Press, std::move(onPress));
    addButtonEvent(button, ButtonSignal::Release, std::move(onRelease));
    if (overScale) buttonOf(button).overScale = *overScale;
    return button;
}

void PsdUiManager::registerButtonAction(std::string_view key, TouchCallback onRelease) const {
    addButtonEvent(getChild(key), ButtonSignal::Release, std::move(onRelease));
}

void PsdUiManager::addButtonEvent(DisplayObject& button, ButtonSignal kind, TouchCallback handler) {
    Button& found = buttonOf(button);
    (kind == ButtonSignal::Press ? found.onPress : found.onRelease).connect(button, std::move(handler));
}

DisplayObject& PsdUiManager::walk(KeyPath keys) const {
    DisplayObject* object = &getLayout();
    for (const std::string_view key : keys) {
        const auto* node = object->as<LayoutNode>();
        object = node ? node->getChild(key) : nullptr;
        require(object, "the layout {} has no layer [{}]", getLayout().loadPath(), fmt::join(keys, "/"));
    }
    return *object;
}

}  // namespace dz
