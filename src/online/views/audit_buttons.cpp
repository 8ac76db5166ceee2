/*
 * Adds a row of three verdict buttons to a gallery cell and posts the chosen verdict for its work.
 * The status of a verdict serves as its button's id, which is how highlight finds the one to show
 * at full strength. A press runs sendVerdict, and the answer moves the highlight only on success,
 * so the row keeps the last accepted verdict.
 */
#include "online/views/audit_buttons.h"

#include "config/app_config.h"
#include "foundation/debug/overlays.h"
#include "online/link.h"
#include "online/network_module.h"
#include "online/service_config.h"
#include "ui/buttons/button_group.h"

namespace dz {
namespace {

struct Verdict {
    const char* act;
    const char* label;
    int status;
};

// Handlers and pending requests hold references to these entries, so the table must outlive them,
// as a namespace constant does.
constexpr Verdict VERDICTS[] = {{"pass", "通过", 1}, {"recommend", "推荐", 2}, {"reject", "拒绝", -1}};
constexpr Vec2 BUTTON_SIZE{200, 90};
constexpr double BUTTON_PITCH = 220;
constexpr double UNCHOSEN_ALPHA = 0.45;

void highlight(Group& row, int status) {
    for (DisplayObject& button : row.children()) {
        // Expects nothing but buttons in the row. A status outside the table, such as 0, dims all
        // three to 0.45.
        button.setAlpha(button.as<ButtonGroup>()->id == status ? 1 : UNCHOSEN_ALPHA);
    }
}

void sendVerdict(ButtonGroup& button, const Verdict& verdict, const std::string& id) {
    const auto finish = [&button, &verdict](const HttpResponse& answer) {
        button.setVisible(true);
        if (isSuccess(answer)) highlight(*button.parent(), verdict.status);
        logOnScreen(fmt::format("[{}] {}!", verdict.act, isSuccess(answer) ? "成功" : "失败"));
    };
    // Hidden until finish runs, so the same verdict can't be pressed twice while its request is
    // pending.
    button.setVisible(false);
    web_service::link(button, {.url = serviceConfig().urls.audit,
                               .body = encodeForm({{"act", verdict.act}, {"id", id}}),
                               .onComplete = finish,
                               .onBlock = finish});
}

}  // namespace

void createAuditButtons(Group& cell, const SharedWork& work) {
    if (!appConfig().testMode) return;
    const double y = (cell.height() + BUTTON_SIZE.y) / 2;
    auto& row = cell.add<Group>();
    for (const Verdict& verdict : VERDICTS) {
        // The count is read before the new button joins the row, so x comes out as -220, 0 and
        // 220.
        auto& button = ui::newButton(row, {.rect = RectFace{BUTTON_SIZE, Color::rgb(0x2272c4)},
                                           .position = {(row.numChildren() - 1) * BUTTON_PITCH, y},
                                           .text = verdict.label,
                                           .textStyle = {.size = 56},
                                           .normalTouchBounds = true,
                                           .id = verdict.status});
        button.setName(verdict.act);
        button.onEvent = [&verdict, id = work.idText()](const ButtonEvent& event) {
            if (event.phase == ButtonPhase::Press) sendVerdict(event.target, verdict, id);
        };
    }
    highlight(row, work.status);
}

}  // namespace dz
