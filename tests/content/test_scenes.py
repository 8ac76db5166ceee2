"""The scene writer: its meshes, its action text and its checks."""
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).parents[2] / "content"))

from places import TOWN
from props import CRATE
from scenes import Level, do, dynamic, geometry, typed


class Recorder:
    """Stands in for a family's `out`."""

    def __init__(self):
        self.references = set()

    def refer(self, name, by):
        self.references.add(name)

    def json(self, path, value):
        pass

    def preview(self, name, draw):
        pass


def meadow():
    level = Level("test", TOWN)
    level.ground([(0, 1000), (1000, 1000), (1500, 600), (3000, 600)])
    level.start(100)
    return level


class GeometryTest(unittest.TestCase):
    def test_triangles_cover_a_concave_outline_with_holes_exactly_and_run_clockwise(self):
        outline = [(0, 0), (0, 90), (50, 90), (100, 90), (100, 0), (70, 0), (70, 50), (30, 50), (30, 0)]
        holes = [[(10, 60), (20, 60), (20, 80), (10, 80)], [(80, 60), (80, 80), (90, 80)]]
        points = outline + holes[0] + holes[1]
        areas = [geometry.area([points[i] for i in corners]) for corners in geometry.triangulate(outline, holes)]
        self.assertGreater(min(areas), 0)
        self.assertEqual(sum(areas), 9000 - 2000 - 200 - 100)

    def test_ground_stays_level_beside_a_slope_and_props_stand_on_it(self):
        level = meadow()
        self.assertEqual([level.y(x) for x in (990, 1510)], [1000, 600])
        crate = level.stand(CRATE, 500)
        self.assertEqual((crate.y, level.stand(CRATE, 500, on=crate).y), (920, 760))
        self.assertLess(level.stand(CRATE, 1250).angle, -30)


class ActionTest(unittest.TestCase):
    def test_lists_nest_and_name_their_objects(self):
        level = meadow()
        crate = level.stand(CRATE, 500, name="crate")
        crate.on_vehicle(do.if_(targets=[crate, "start"], order=[do.prop(on=typed(True)), "die"]), side="left")
        crate.on_vehicle(do.move_to(dx=1 / 3))
        self.assertEqual(crate.custom_info(), {
            "onRoleCollied": "from=left;if,targets={crate,start},order={prop,on=bool#true;die}",
            "onRoleCollied1": "move_to,dx=0.3333"})


class CheckTest(unittest.TestCase):
    def test_what_the_loader_could_not_find_is_named(self):
        mistakes = {
            "no object nobody": lambda level, crate: crate.on_load(do.if_(order=do.remove(target="nobody"))),
            "no object stranger": lambda level, crate: crate.on_contact("stranger", "die"),
            "no object road": lambda level, crate: crate.on_load(do.remove(target=level.road)),
            "no object later": lambda level, crate: crate.on_load(do.remove(
                target=level.insert("piece").mark(0, 0, name="later"))),
            "no joint motor": lambda level, crate: crate.on_load(do.joint_ctrl(pattern="motor")),
            "needs ghost": lambda level, crate: level.weld(crate, level.mark(0, 0, name="ghost")),
            "2 things are called start": lambda level, crate: level.start(200),
            "test: crate_1 onLoad: remove's delay 1.2.3 is not a number": lambda level, crate: crate.on_load(
                do.remove(target=crate, delay="1.2.3")),
            "test: crate_1 onTouch: prop's delay 1..5 is not a number": lambda level, crate: crate.on(
                "onTouch", do.if_(order=do.prop(visible=True, delay="1..5"))),
            "test: crate_1 onCounter: its value . is not a number": lambda level, crate: crate.on(
                "onCounter", do.remove(target=crate), prefix="value=."),
            "test: crate_1 onLoad: counter's delta 1.0.0 is not a number": lambda level, crate: crate.on_load(
                do.counter(id=crate, delta="1.0.0")),
        }
        for message, mistake in mistakes.items():
            with self.subTest(message), self.assertRaisesRegex(ValueError, message):
                level = meadow()
                mistake(level, level.stand(CRATE, 500, body=dynamic()))
                level.bake(Recorder())

    def test_a_mini_game_piece_must_be_one_that_can_work(self):
        def piece(level, script="control_joystick", **options):
            made = level.insert("gate", action="level_insert_game")
            made.mark(0, 0, name="props").on_load(do.set_level_props(script=script, **options))
            return made

        def undriven(level):
            made = piece(level, ui="joystick")
            post = made.mark(500, 0, name="post", body=dynamic())
            made.pivot(post, made.mark(500, 100, name="axle", body=dynamic()), name="lift_joint")
            post.on("onPlayerTrigger", do.lh_joint_ctrl(pattern="lift_joint"))

        def started_twice(level):
            made = piece(level, ui="joystick")
            made.mark(0, 0, name="zone").on_vehicle(do.game_camera_transform())
            level.mark(0, 0, name="button").on_touch(do.mini_game_play(context=made))

        mistakes = {
            "piece gate: there is no mini-game lift": lambda level: piece(level, "lift"),
            "piece gate: there is no controller crank": lambda level: piece(level, ui="joystick", ui_type="crank"),
            "piece gate: its controller has no interface level": lambda level: piece(level, "control"),
            "piece gate: joint lift_joint is driven by the mini-game, but has no motor": undriven,
            "piece gate is started both by game_camera_transform and by mini_game_play": started_twice,
        }
        for message, mistake in mistakes.items():
            with self.subTest(message), self.assertRaisesRegex(ValueError, message):
                level = meadow()
                mistake(level)
                level.bake(Recorder())

    def test_a_piece_refers_to_its_controllers_interface_level(self):
        level, out = meadow(), Recorder()
        level.insert("boat", action="level_insert_game").mark(0, 0, name="props").on_load(
            do.set_level_props(script="boat_transport_car"))
        level.bake(out)
        self.assertIn("assets/levels/export/ui/steering_wheel.json", out.references)

    def test_an_object_may_be_named_only_where_no_list_can_have_removed_it(self):
        def level_with(*lists):
            level = meadow()
            things = {name: level.behind.mark(0, 0, name=name) for name in ("band", "post", "done", "zone", "tip")}
            things["cart"] = level.behind.unit((0, 0), name="cart")
            things["cart"].mark(0, 0, name="load")
            for name, trigger, *actions in lists:
                things[name].on(trigger, *actions, prefix="value=1" if trigger == "onCounter" else None)
            return level

        waits = ("zone", "onRoleCollied", do.counter(id="done", delta=1, delay=20000))
        mistakes = {
            # The platform touches a passenger only after its wait has taken away the band that it arms.
            "tip onLoad: prop may name band after done onCounter": level_with(
                waits, ("done", "onCounter", do.remove(target="band")),
                ("tip", "onLoad", do.event_register(event="on_collide", id="self",
                                                    listener=[do.prop(target="band", interactType="collider")]))),
            "tip onTouch: remove may name post after tip onTouch": level_with(
                ("tip", "onTouch", do.remove(target="post"))),
            "zone onRoleCollied: remove may name post after tip onRoleCollied": level_with(
                ("zone", "onRoleCollied", do.remove(target="post")),
                ("tip", "onRoleCollied", do.remove(target="post"))),
            "band onLoad: rotate_to may name post after zone onRoleCollied": level_with(
                ("zone", "onRoleCollied", do.remove(target="post")),
                ("band", "onLoad", do.rotate_to(anchor="post", angle=90, delay=5000))),
            "tip onTouch: prop may name load after zone onRoleCollied": level_with(
                ("zone", "onRoleCollied", do.remove(target="cart")), ("tip", "onTouch", do.prop(target="load"))),
            "tip onRoleCollied: prop may name post after done onCounter": level_with(
                waits, ("done", "onCounter", do.remove(target="post")),
                ("tip", "onRoleCollied", do.prop(target="post", visible=True))),
        }
        for message, level in mistakes.items():
            with self.subTest(message), self.assertRaisesRegex(ValueError, message):
                level.bake(Recorder())

        fine = {
            "counted up after the naming": level_with(
                ("zone", "onRoleCollied", do.prop(target="post", visible=True), do.counter(id="done", delta=1)),
                ("done", "onCounter", do.remove(target="post"))),
            "the naming list's object goes first": level_with(
                waits, ("done", "onCounter", do.remove(target="tip"), do.remove(target="post")),
                ("tip", "onRoleCollied", do.prop(target="post", visible=True))),
            "named before the list that it nests removes it": level_with(
                ("zone", "onRoleCollied", do.move_to(target="post", goal="band", onComplete=[
                    do.remove(target="post"), do.remove(target="band")]))),
            "a listener that runs once": level_with(
                ("band", "onLoad", do.event_register(event="flat", id="self", once=True, listener=[
                    do.let(targets=["post"], order=[do.prop(visible=True), do.remove(delay=300)])]))),
            "the list of the object itself": level_with(
                ("post", "onRepeatableCollided", do.prop(target="post", visible=False), do.remove(target="post"))),
            "a listener told by the list that counts it up": level_with(
                ("tip", "onLoad", do.event_register(event="shown", listener=[do.counter(id="done", delta=1)])),
                ("zone", "onRoleCollied", do.prop(target="post", visible=True), do.event_dispatcher(event="shown")),
                ("done", "onCounter", do.remove(target="post"))),
        }
        for name, level in fine.items():
            with self.subTest(name):
                level.bake(Recorder())

    def test_pictures_and_sounds_are_left_to_the_bake(self):
        level, out = meadow(), Recorder()
        level.stand(CRATE, 500).on_touch(do.audio(name="car_pop"))
        level.bake(out)
        self.assertLessEqual({CRATE.path, TOWN.soil.road.path, "sound:car_pop"}, out.references)


if __name__ == "__main__":
    unittest.main()
