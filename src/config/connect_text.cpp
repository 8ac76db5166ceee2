/*
 * Finds the host's fixed Chinese texts by a linear search of one compile-time table.
 */
#include "config/connect_text.h"

#include "engine/core/error.h"

namespace dz::connect_text {
namespace {

// The views point at string literals, which last for the whole run, so a returned text stays
// valid.
struct Row {
    std::string_view group, key, text;
};

constexpr Row TEXTS[] = {
    {"common", "devices_title_continue", "请选择要迁移的目标设备"},
    {"common", "devices_title_share", "请选择要分享的目标设备"},
    {"common", "connecting_title", "请稍等"},
    {"common", "connecting_content", "正在连接中..."},
    {"common", "connecting_button", "取消"},
    {"common", "button_left", "❌"},
    {"common", "button_right", "\u2714\ufe0f"},
    {"common", "game_in_development_title", "提示"},
    {"common", "game_in_development_content", "游戏正在开发中"},
    {"common", "game_in_development_button", ""},
    {"common", "speech_game_vs_draw", "欢迎进入临摹比赛游戏，请选择你要邀请的伙伴："},
    {"common", "speech_game_cooperation_draw", "欢迎进入你画一部份我画一部份游戏，请选择你要邀请的伙伴："},
    {"common", "speech_game_pingpong_draw", "欢迎进入你画一笔我画一笔游戏，请选择你要邀请的伙伴："},
    {"common", "speech_game_tutorial_draw", "欢迎使用绘画教学功能，你想当学生还是老师呢？"},
    {"common", "speech_game_draw_together", "欢迎使用一起画功能，请选择你要邀请的伙伴："},
    {"common", "toast_connect_failed", "很抱歉，连接失败了"},
    {"common", "toast_disconnected", "连接断开了"},
    {"common", "toast_connected", "连接成功了"},
    {"common", "toast_remote_refused", "对方拒绝了"},
    {"system", "back_title", "温馨提示"},
    {"system", "back_content", "确定要退出应用吗？"},
};

}  // namespace

std::string_view get(std::string_view group, std::string_view key) {
    for (const Row& row : TEXTS) {
        // Group and key must both match: "back_title" is found under "system" but not under
        // "common". An empty text still counts as found, as for "game_in_development_button".
        if (row.group == group && row.key == key) return row.text;
    }
    // Nothing is returned after this call, so it must not come back to here.
    fail("there is no text {}/{} for the host", group, key);
}

}  // namespace dz::connect_text
