/*
 * Builds a modal popup with a dimmer, a framed panel, an icon, a one-line message and a close
 * button. The handle in the engine's OpenTips service keeps it to one at a time: while it is set,
 * a further call gets the open popup back and its own message and onClose are dropped.
 */
#include "online/views/network_fail_tips.h"

#include "config/layout.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "graphics/image.h"
#include "shell/sound/sound_manager.h"
#include "ui/buttons/button_group.h"
#include "ui/popups/popup_group.h"

namespace dz::network_fail_tips {
namespace {

constexpr double TEXT_SIZE = 0.025;  // of the design's width
constexpr double TEXT_WIDTH = 0.6;   // of the frame's
constexpr double ICON_INSET = 50;
constexpr double CLOSE_INSET = 40;

struct OpenTips {
    Handle<Group> popup;
};

void addMessage(Group& panel, std::string_view message, double x, double width) {
    // Control characters such as line breaks become spaces, which keeps the message on one line.
    // Comparing as unsigned char spares the bytes of UTF-8 characters, which could be negative as
    // plain char.
    std::string line(message);
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');
    auto& text = panel.add<Text>(TextOptions{.text = line, .fontSize = TEXT_SIZE * layout().W});
    text.setName("message");
    text.setFillColor(Color::rgb(0x3b3b3b));
    text.setX(x);
    // Stretches as well as shrinks: for a target of 600, a text 1200 wide is scaled by 0.5 and one
    // 300 wide by 2. An empty text has no width to divide by.
    if (text.width() > 0) text.setScale(width / text.width());
}

}  // namespace

Group& create(std::shared_ptr<SceneSoundManager> sndMgr, Group& parent, const TipImages& pictures,
              std::string_view message, Callback onClose) {
    Handle<Group>& open = engine().service<OpenTips>().popup;
    if (open) return *open;

    auto& popup = parent.add<PopupGroup>();
    open = popup;
    popup.setName("network_fail_tips");
    popup.addDimmer(Color::grey(0.2, 0.5));

    auto& panel = popup.add<Group>();
    panel.setPosition(layout().center());
    const Vec2 frame = images().newImageRect(panel, pictures.frame).size();
    auto& icon = images().newImageRect(panel, pictures.icon);
    // With a frame 1000 wide and an icon 200 wide, x is -350, which puts the icon's left edge 50
    // inside the frame's.
    icon.setX((icon.width() - frame.x) / 2 + ICON_INSET);
    addMessage(panel, message, icon.width() / 2, TEXT_WIDTH * frame.x);
    ui::newButton(panel, {.image = pictures.close,
                          .position = {frame.x / 2 - CLOSE_INSET, CLOSE_INSET - frame.y / 2},
                          .overScale = 0.95,
                          .onPress = [sndMgr = std::move(sndMgr)] { sndMgr->tap(); },
                          .onRelease =
                              [&popup, onClose = std::move(onClose)] {
                                  popup.removeSelf();
                                  if (onClose) onClose();
                              }});
    return popup;
}

}  // namespace dz::network_fail_tips
