"""Which sound goes in which file, and how loud it is."""
from . import engines, happenings, interface, machines, playthings
from .synth import levelled

# The RMS of a sound's loudest moment. What goes on and on is kept under what happens once.
BIG, NORMAL, SOFT, STEADY = .2, .16, .12, .095

EFFECTS = {
    "tap.mp3": (interface.tap, NORMAL),
    "paging.mp3": (interface.paging, SOFT),
    "paint_dab.mp3": (interface.paint_dab, SOFT),
    "select_block.mp3": (interface.select_block, NORMAL),
    "place_block.mp3": (interface.place_block, BIG),
    "carriage_place.mp3": (interface.carriage_place, NORMAL),
    "fit_one.mp3": (interface.fit_one, NORMAL),
    "fit_all.mp3": (interface.fit_all, BIG),
    "drop_block.mp3": (interface.drop_block, SOFT),
    "camera.mp3": (interface.camera, SOFT),
    "delete.mp3": (interface.delete, NORMAL),
    "jump.mp3": (happenings.jump, NORMAL),

    "engine/r_1.wav": (engines.diesel, STEADY),
    "engine/r_2.wav": (engines.tractor, SOFT),
    "engine/r_3.wav": (engines.racer, STEADY * .8),
    "engine/r_4.wav": (engines.spaceship, STEADY * .8),

    "machine/arm.mp3": (machines.arm, STEADY * .8),
    "machine/hammer.mp3": (machines.hammer, SOFT),
    "machine/concrete.mp3": (machines.concrete, SOFT),
    "machine/drill.wav": (machines.drill, STEADY),
    "machine/crane1.wav": (machines.crane, STEADY),
    "machine/mini_boatmove.wav": (machines.boat, SOFT),
    "machine/magnet_connected.mp3": (machines.magnet_connected, NORMAL),
    "machine/magnet_disconnected.mp3": (machines.magnet_disconnected, SOFT),
    "machine/light1.wav": (machines.siren_two_tone, STEADY),
    "machine/light2.wav": (machines.siren_wail, STEADY),
    "machine/light3.wav": (machines.warning_beeps, STEADY),

    "game/ok.mp3": (happenings.ok, BIG),
    "game/fail.mp3": (happenings.fail, NORMAL),
    "game/win_ribbon.mp3": (happenings.win_ribbon, BIG),
    "game/hit1.mp3": (happenings.hit, NORMAL),
    "game/stone_break.mp3": (happenings.stone_break, NORMAL),
    "game/wood_break.mp3": (happenings.wood_break, NORMAL),
    "game/ice_break.mp3": (happenings.ice_break, NORMAL),
    "game/collapse.mp3": (happenings.collapse, BIG),
    "game/chirrup.mp3": (playthings.chirrup, SOFT),
    "game/trumpeting.mp3": (playthings.trumpeting, NORMAL),
    "game/tnt_explode1.mp3": (happenings.explosion, BIG),
    "game/coin.mp3": (happenings.coin, SOFT),
    "game/boing.mp3": (happenings.boing, NORMAL),
    "game/pop.mp3": (happenings.pop, NORMAL),
    "game/splash.mp3": (happenings.splash, NORMAL),
    "game/horn.mp3": (happenings.horn, SOFT),
    "game/dig.mp3": (playthings.dig, SOFT),
    "game/crumble.mp3": (playthings.crumble, NORMAL),
    "game/roar.mp3": (playthings.roar, NORMAL),
    "game/quack.mp3": (playthings.quack, SOFT),
    "game/whistle.mp3": (playthings.slide_whistle, SOFT),
    "game/whoosh.mp3": (playthings.whoosh, SOFT),
    "game/bubbles.mp3": (playthings.bubbles, SOFT),
    "game/bell.mp3": (playthings.ding_dong, SOFT),
    "game/ship_horn.mp3": (playthings.ship_horn, NORMAL),
    "game/whale.mp3": (playthings.whale_song, NORMAL),
    "game/jingle.mp3": (playthings.sleigh_bells, SOFT),
    "game/rocket.mp3": (playthings.lift_off, NORMAL),
    "game/creak.mp3": (playthings.creak, SOFT),
    "game/sparkle.mp3": (playthings.sparkle, SOFT),
    "game/firework.mp3": (playthings.firework, NORMAL),
    **{f"game/note{number}.mp3": (note, NORMAL) for number, note in enumerate(playthings.SCALE, 1)},
    "game/click.mp3": (interface.click, SOFT),
    "game/weather_rain.wav": (happenings.rain, STEADY),

    "minigame/select_block.mp3": (interface.select_block, NORMAL),
    "minigame/place_block.mp3": (interface.place_block, NORMAL),
    "minigame/drop_block.mp3": (interface.drop_block, SOFT),
    "minigame/fit_all.mp3": (interface.fit_all, BIG),
    "minigame/right1.mp3": (interface.right, NORMAL),
    "minigame/wrong1.mp3": (interface.wrong, SOFT),
    "minigame/slider_stick1.mp3": (interface.lever, SOFT),
    "minigame/handauge1.mp3": (interface.crank, STEADY),
    "minigame/end.mp3": (interface.minigame_end, BIG),
    "minigame/truck_close1.mp3": (happenings.truck_close, NORMAL),
    "minigame/train_beep.mp3": (happenings.train_beep, NORMAL),
    "minigame/magnetbox_control_catch.mp3": (machines.magnet_catch, NORMAL),
    "minigame/truck_moving1.wav": (engines.truck, STEADY),
    "minigame/magnetbox_truck_moving.wav": (engines.loaded_truck, STEADY),
    "minigame/train_move.wav": (engines.steam_train, SOFT),
}


def effect(file):
    make, loudness = EFFECTS[file]
    return levelled(make(), loudness)
