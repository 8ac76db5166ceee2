/*
 * Holds the app's sound table and builds from it the two lists that a default SoundLoader starts
 * with. Each row ties an id to a path, a file type and a volume, and `toList` turns the rows into
 * entries keyed by id. Several ids may name one file; they then share the loaded clip but keep
 * their own volume.
 */
#include "shell/sound/sound_list.h"

#include <span>

#include "config/asset_paths.h"

namespace dz {
namespace {

using enum SoundType;

/// Every file named here is made by content/sounds.
struct Row {
    // What callers pass to `play`. Within one table a later row with the same id replaces the
    // earlier one, and an id in both tables is taken from the static one.
    const char* id;
    // Has no extension, as `fileName` adds it from the type. Clips are cached by the name made
    // from this path, so rows with the same path need the same type: whichever loads first decides
    // for all of them.
    const char* path;
    // Chooses the extension and the way of loading. Mp3Stream is opened as a stream, while Mp3 and
    // Wav are loaded whole.
    SoundType type = Mp3;
    // Used when a play names no volume: `button` and `touch` share a file, but `touch` plays it at
    // 0.5.
    double volume = 1;
};

// clang-format off
constexpr Row STATIC_ROWS[] = {
    {"back", "/tap"},
    {"button", "/tap"},
    {"bg", "/bg/bg_spring", Mp3Stream},
    {"touch", "/tap", Mp3, 0.5},
    {"paging", "/paging"},
    {"cut", "/cut", Mp3, 0.6},
};

// The start of an id decides which group loads it, by plain text comparison: the prefix `car_m`
// would take `car_minigame_end` along with `car_m_arm`. Some files are also named by static rows,
// such as `/bg/bg_spring` by both `car_bg_bg3` and `bg`, and these stay loaded when the group is
// removed.
constexpr Row DYNAMIC_ROWS[] = {
    // Building
    {"cut_hit_color", "/tap"},
    {"cut_color", "/paint_dab"},
    {"cut_hit_block", "/select_block"},
    {"cut_place_block", "/place_block", Mp3, 0.5},
    {"cut_hit_block_catagory", "/tap"},
    {"cut_place_block_ok", "/fit_one"},
    {"cut_place_block_all_ok", "/fit_all"},
    {"cut_block_vanish1", "/drop_block"},
    {"cut_block_vanish2", "/drop_block"},
    {"cut_block_group_up", "/tap"},
    {"cut_block_group_down", "/tap"},
    {"cut_carriage_place", "/carriage_place"},
    {"cut_carriage_delete", "/drop_block"},

    // Gallery
    {"gallery_camera", "/camera"},
    {"gallery_delete", "/delete"},

    // Vehicles and machines
    {"car_m_arm", "/machine/arm"},
    {"car_m_hammer", "/machine/hammer"},
    {"car_m_drill", "/machine/drill", Wav},
    {"car_m_concrete", "/machine/concrete"},
    {"car_m_crane1", "/machine/crane1", Wav, 0.5},
    {"car_m_connected", "/machine/magnet_connected"},
    {"car_m_disconnected", "/machine/magnet_disconnected"},
    {"car_boatmove", "/machine/mini_boatmove", Wav},
    {"car_run", "/engine/r_1", Wav},
    {"car_jump", "/jump"},
    {"car_light1", "/machine/light1", Wav, 0.5},
    {"car_light2", "/machine/light2", Wav, 0.5},
    {"car_light3", "/machine/light3", Wav, 0.5},

    // Levels
    {"car_g_ok", "/game/ok"},
    {"car_g_fail", "/game/fail"},
    {"car_g_hit1", "/game/hit1"},
    {"car_g_stone_break", "/game/stone_break"},
    {"car_g_tnt_explode1", "/game/tnt_explode1"},
    {"car_win_ribbon", "/game/win_ribbon"},
    {"car_click", "/game/click"},
    {"car_coin", "/game/coin"},
    {"car_boing", "/game/boing"},
    {"car_pop", "/game/pop"},
    {"car_splash", "/game/splash"},
    {"car_horn", "/game/horn"},
    {"car_wood_break", "/game/wood_break"},
    {"car_ice_break", "/game/ice_break"},
    {"car_collapse", "/game/collapse"},
    {"car_chirrup", "/game/chirrup"},
    {"car_trumpeting", "/game/trumpeting"},
    {"car_dig", "/game/dig"},
    {"car_crumble", "/game/crumble"},
    {"car_roar", "/game/roar"},
    {"car_quack", "/game/quack"},
    {"car_whistle", "/game/whistle"},
    {"car_whoosh", "/game/whoosh"},
    {"car_bubbles", "/game/bubbles"},
    {"car_bell", "/game/bell"},
    {"car_ship_horn", "/game/ship_horn"},
    {"car_whale", "/game/whale"},
    {"car_jingle", "/game/jingle"},
    {"car_rocket", "/game/rocket"},
    {"car_creak", "/game/creak"},
    {"car_sparkle", "/game/sparkle"},
    {"car_firework", "/game/firework"},
    {"car_note1", "/game/note1"},
    {"car_note2", "/game/note2"},
    {"car_note3", "/game/note3"},
    {"car_note4", "/game/note4"},
    {"car_note5", "/game/note5"},
    {"car_note6", "/game/note6"},
    {"car_note7", "/game/note7"},
    {"car_note8", "/game/note8"},
    {"car_weather_rain", "/game/weather_rain", Wav, 0.5},

    // Mini-games
    {"car_select_block", "/minigame/select_block"},
    {"car_place_block", "/minigame/place_block"},
    {"car_drop_block", "/minigame/drop_block"},
    {"car_fit_all", "/minigame/fit_all"},
    {"car_right1", "/minigame/right1"},
    {"car_wrong1", "/minigame/wrong1"},
    {"car_slider_stick1", "/minigame/slider_stick1"},
    {"car_handauge1", "/minigame/handauge1"},
    {"car_truck_close1", "/minigame/truck_close1"},
    {"car_magnetbox_control_catch", "/minigame/magnetbox_control_catch"},
    {"car_minigame_train_beep", "/minigame/train_beep"},
    {"car_minigame_end", "/minigame/end"},
    {"car_truck_moving1", "/minigame/truck_moving1", Wav},
    {"car_magnetbox_truck_moving", "/minigame/magnetbox_truck_moving", Wav},
    {"car_minigame_train_move", "/minigame/train_move", Wav},
    {"car_mini_boatmove", "/machine/mini_boatmove", Wav},

    // The music of each background
    {"car_bg_bg2", "/bg/bg_sea", Mp3Stream},
    {"car_bg_bg3", "/bg/bg_spring", Mp3Stream},
    {"car_bg_bg4", "/bg/bg_city", Mp3Stream},
    {"car_bg_bg5", "/bg/bg_city2", Mp3Stream},
    {"car_bg_bg6", "/bg/bg_spring2", Mp3Stream},
};
// clang-format on

SoundList toList(std::span<const Row> rows) {
    SoundList list;
    // Duration and channel stay empty, so a play that names no channel has one picked for it.
    for (const Row& row : rows) list[row.id] = {.name = sound(row.path), .type = row.type, .volume = row.volume};
    return list;
}

}  // namespace

// Builds a new list at each call, so changing an entry in one list does not reach the table.
SoundList staticSounds() {
    return toList(STATIC_ROWS);
}

SoundList dynamicSounds() {
    return toList(DYNAMIC_ROWS);
}

}  // namespace dz
