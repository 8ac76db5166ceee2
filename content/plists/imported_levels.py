"""A set of small property-list levels, as a level editor's project imports them: level01 to level21 with the start
and end pieces beside them, the sub-levels that they insert in "pieces", and one sprite document. The developers'
export page turns the set into level exports; the pictures of the project that reads those are written too.

Every level is a ground with a road along it and a few things on it, made from the builders below: a stack of
crates, a cart on two wheels, a see-saw on a rock, a cone, a balloon on a path, a bridge of planks in a "kuai" batch.
"""
from kit import BLUE, BROWN, GREEN, ORANGE, RED, SAND, STEEL, WHITE, YELLOW, Picture, ball, block, dark, light, solid
from kit.outlines import polygon
from places.road_blocks import ground_picture, track_picture

from .documents import (SpriteDocument, box_fixture, circle_fixture, look, physics, polygon_fixture,
                        rectangle_fixture)
from .sampler import curve
from .writer import point, rect, write_scene

FOLDER = "assets/levels/import_brinoth"
PIECES = f"{FOLDER}/pieces"
DOCUMENT_NAME = "brinoth.pshs"
SHEET = "site"
LEVELS = [f"level{n:02d}" for n in range(1, 22)]
# Where the set's roads and grounds are found, and the project's own pictures: its resource paths begin there.
ROAD_ASSETS = "assets/game_road/"
PROJECT_PICTURES = f"{ROAD_ASSETS}other/import/vesu_brinoth/"
TRACK, GROUND = "300.png", "100.png"

GROUND_Y = 1500
ROCK_OUTLINE = [(10, 110), (40, 20), (100, 10), (130, 110)]  # in the picture's pixels, from its top left


def bake(out):
    document = _document()
    document.bake(out)
    for sheet, sprites in document.frames.items():
        for name in sprites:
            out.picture(f"{PROJECT_PICTURES}{DOCUMENT_NAME[:-5]}/{sheet}/{name}.png", _pictures()[name])
    for folder in (ROAD_ASSETS, PROJECT_PICTURES):
        out.picture(f"{folder}track/{TRACK}", track_picture())
        out.picture(f"{folder}ground/{GROUND}", ground_picture())
    for n, name in enumerate(LEVELS, start=1):
        out.text(f"{FOLDER}/{name}.plhs", _level(n))
    out.text(f"{FOLDER}/levelstart.plhs", _start_piece())
    out.text(f"{FOLDER}/levelend.plhs", _end_piece())
    for name, scene in _pieces().items():
        out.text(f"{PIECES}/{name}.plhs", scene)


def _pictures():
    return {
        "crate": Picture(100, 100, block(4, 4, 92, 92, ORANGE, radius=12) + block(22, 22, 56, 56, light(ORANGE, .3))),
        "plank": Picture(240, 40, block(2, 2, 236, 36, SAND, radius=12)),
        "wheel": Picture(80, 80, ball(40, 40, 36, STEEL) + ball(40, 40, 14, light(STEEL, .6))),
        "cart": Picture(260, 100, block(4, 4, 252, 92, YELLOW, radius=20) + block(30, 20, 80, 44, light(BLUE, .5))),
        "rock": Picture(140, 120, solid(polygon(ROCK_OUTLINE, 16), dark(SAND, .25))),
        "cone": Picture(80, 110, solid(polygon([(40, 6), (72, 104), (8, 104)], 8), ORANGE)
                        + block(22, 56, 36, 12, WHITE, radius=5)),
        "balloon": Picture(110, 190, ball(55, 55, 50, RED) + block(51, 104, 8, 50, STEEL)
                           + block(33, 150, 44, 34, YELLOW, radius=8)),
        "flag": Picture(160, 320, block(8, 0, 16, 320, STEEL) + block(24, 12, 130, 90, GREEN, radius=10)),
        "arch": Picture(300, 260, block(0, 40, 50, 220, BLUE, radius=16) + block(250, 40, 50, 220, BLUE, radius=16)
                        + block(0, 0, 300, 60, light(BLUE, .3), radius=20)),
        "bush": Picture(200, 120, ball(60, 76, 44, GREEN) + ball(110, 56, 54, GREEN) + ball(152, 80, 40, GREEN)),
        "mark": Picture(40, 40, block(0, 0, 40, 40, BLUE, radius=8)),
    }


def _document():
    pictures = _pictures()
    bodies = {
        "crate": physics(fixtures=[rectangle_fixture(100, 100, density=0.5)]),
        "plank": physics(body_type=0, fixtures=[rectangle_fixture(240, 40, friction=0.8)]),
        "wheel": physics(fixtures=[circle_fixture(80, friction=1.0)]),
        "cart": physics(fixtures=[rectangle_fixture(260, 100, density=0.3)]),
        "rock": physics(body_type=0, fixtures=[
            polygon_fixture([[(x - 70, 60 - y) for x, y in ROCK_OUTLINE]], name="rock", outline=ROCK_OUTLINE)]),
        "cone": physics(fixtures=[polygon_fixture([[(0, 49), (32, -49), (-32, -49)]], name="cone",
                                                  outline=[(40, 6), (72, 104), (8, 104)])]),
        "flag": physics(body_type=0, fixtures=[rectangle_fixture(160, 320, sensor=True)]),
        "balloon": physics(body_type=3),
        "arch": physics(body_type=3),
        "bush": physics(body_type=3),
        "mark": physics(body_type=3),
    }
    document = SpriteDocument(f"{FOLDER}/sprites/{DOCUMENT_NAME}")
    document.add_sheet(SHEET, {name: (picture, bodies[name]) for name, picture in pictures.items()})
    return document


def _sprite(name, frame, position, body=None, tag_name="", actions=None, scale=(1, 1), angle=0.0, **more):
    """A sprite of the set's document; without `body` the document's own."""
    node = {"NodeType": "LHSprite", "UniqueName": name, "SHSceneName": DOCUMENT_NAME, "SHSheetName": SHEET,
            "SHSpriteName": frame, "SheetImage": f"{SHEET}.png",
            "TextureProperties": look(position=position, scale=scale, angle=angle) | {"TagName": tag_name},
            "PhysicProperties": body or physics(handled_by_document=True)}
    if actions:
        node["CustomClassInfo"] = {"ClassName": "Default", "ClassRepresentation": actions}
    node.update(more)
    return node


def _line(name, curves, onload=None, body_type=3, is_path=False, drawn=True):
    node = {"NodeType": "LHBezier",
            "TextureProperties": {"UniqueName": name, "IsClosed": False, "IsTile": False, "IsSimpleLine": False,
                                  "IsDrawable": drawn, "IsPath": is_path, "Tag": 0, "Color": rect(1, 1, 1, 1),
                                  "LineWidth": 4.0, "LineColor": rect(1, 1, 1, 1), "ZOrder": 0, "Curves": curves,
                                  "Position": point(0, 0)},
            "PhysicsProperties": physics(body_type) | {"Density": 0.0, "Friction": 1.0, "Restitution": 0.0,
                                                       "Category": 1, "Mask": 65535, "Group": 0, "IsSensor": False}}
    if onload:
        node["CustomClassInfo"] = {"ClassName": "Default", "ClassRepresentation": {"onLoad": onload}}
    return node


def _ground(name, left, right, hills=()):
    """A road on a ground from `left` to `right`, over hills given as (middle, width, height)."""
    points = [(left, GROUND_Y)]
    for middle, width, height in hills:
        points += [(middle - width / 2, GROUND_Y), (middle, GROUND_Y - height), (middle + width / 2, GROUND_Y)]
    points.append((right, GROUND_Y))
    # The slopes of a hill bulge a little, so that the road rounds over it.
    curves = [curve(a, b, (0, -40) if min(a[1], b[1]) < GROUND_Y else (0, 0)) for a, b in zip(points, points[1:])]
    options = f"prop,track={TRACK},ground={GROUND},isEdge=1,groundHeightOffset=500,spacing=64"
    return _line(name, curves, onload=options, body_type=0)


def _crates(x, rows):
    """A pyramid of crates standing on the ground, each with a box of its own."""
    crates = []
    for row in range(rows):
        for column in range(rows - row):
            position = (x + column * 104 + row * 52, GROUND_Y - 52 - row * 102)
            crates.append(_sprite(f"crate_{row}_{column}", "crate", position,
                                  body=physics(fixtures=[box_fixture(100, 100, density=0.5)])))
    return crates


def _cart(x, joints):
    """A cart on two wheels, each wheel a circle of its own on a wheel joint."""
    y = GROUND_Y - 140
    wheels = [_sprite(f"wheel_{side}", "wheel", (x + dx, y + 60),
                      body=physics(fixtures=[circle_fixture(80, friction=1.0)])) for side, dx in (("l", -80), ("r", 80))]
    joints += [_joint(f"axle_{side}", 5, "cart", f"wheel_{side}", AnchorA=point(dx, -60), Axis=point(0, 1),
                      Frequency=4.0, Damping=0.7, EnableMotor=True, MotorSpeed=0.5, MaxTorque=2.0)
               for side, dx in (("l", -80), ("r", 80))]
    return [_sprite("cart", "cart", (x, y))] + wheels


def _rock_and_cone(x):
    """A rock whose own outline matches its document's, and a cone whose own outline is split in two."""
    rock = _sprite("rock", "rock", (x, GROUND_Y - 60), body=physics(body_type=0, fixtures=[
        polygon_fixture([[(x - 70, 60 - y) for x, y in ROCK_OUTLINE]], name="rock", friction=0.9)]))
    cone = _sprite("cone", "cone", (x + 260, GROUND_Y - 55), body=physics(fixtures=[
        polygon_fixture([[(0, 49), (16, 0), (-16, 0)], [(16, 0), (32, -49), (-32, -49), (-16, 0)]],
                        name="cone", density=0.4)]))
    return [rock, cone]


def _balloon(x, beziers):
    beziers.append(_line("balloon_path", [curve((x, 700), (x + 900, 550), (0, -150)),
                                          curve((x + 900, 550), (x, 700), (0, 150))], is_path=True, drawn=False))
    return [_sprite("balloon", "balloon", (x, 700), PathProperties={
        "PathName": "balloon_path", "PathSpeed": 12.0, "PathIsCyclic": True, "PathMoveDelta": False,
        "PathOrientation": 0, "PathStartPoint": 0, "PathFlipX": False, "PathFlipY": False, "PathOtherEnd": False,
        "PathStartAtLaunch": True})]


def _insert(name, piece, x, width=240, height=120):
    """A placeholder that the piece of that name takes the place of, standing on the ground."""
    scale = (width / 40, height / 40)
    return _sprite(name, "mark", (x, GROUND_Y - height / 2), scale=scale,
                   actions={"onLoad": f"level_insert,name={piece}", "onTouch": ""})


def _joint(name, kind, a, b, **settings):
    entry = {"UniqueName": name, "Tag": 0, "ObjectA": a, "ObjectB": b, "AnchorA": point(0, 0),
             "AnchorB": point(0, 0), "CenterOfMass": False, "Type": kind}
    return entry | settings


def _batch(name, children):
    return {"NodeType": "LHBatch", "UniqueName": name, "SheetImage": f"{SHEET}.png", "ZOrder": 0, "Children": children}


def _level(n):
    """Level n: its hills, things and pieces follow from its number, so that no two are alike."""
    length = 3000 + 150 * (n % 5)
    hills = [(800 + 300 * (n % 3), 700, 80 + 25 * (n % 4))]
    if n % 2 == 0:
        hills.append((length - 700, 500, 120))
    joints, beziers = [], []
    children = [_sprite("start", "mark", (200, GROUND_Y - 20), tag_name="START"),
                _sprite("bush", "bush", (-200, GROUND_Y - 60), angle=8.0 * (n % 3))]
    if n % 3 == 0:
        children += _cart(1700, joints)
    else:
        children += _crates(1800, 2 + n % 3)
    if n % 4 == 1:
        children += _rock_and_cone(2300)
    if n % 5 == 2:
        children += _balloon(1200, beziers)
    if n % 3 == 1:
        children.append(_insert("bridge_spot", "bridge", length - 500))
    if n % 4 == 2:
        children.append(_insert("seesaw_spot", "seesaw", 2500))
    if n % 7 == 0:
        children.append(_batch("spare", []))
    children.append(_sprite("goal", "flag", (length - 200, GROUND_Y - 160), tag_name="END",
                            actions={"onRoleCollied": "game_end"}))
    # Boards laid on the road before the first hill.
    deck = [_sprite(f"plank_{i}", "plank", (380 + 240 * i, GROUND_Y - 20 - 4 * (n % 2))) for i in range(2)]
    nodes = [_batch("kuai", deck), _ground("ground", -400, length + 400, hills)] + children + beziers
    return write_scene(nodes, joints, world=(-400, 0, length + 800, 2400), background=(0.6, 0.8, 1))


def _start_piece():
    """An arch to drive out of, with a bush beside it, standing on the level's own ground."""
    return write_scene([_sprite("start_bush", "bush", (60, GROUND_Y - 60)),
                        _sprite("start_arch", "arch", (300, GROUND_Y - 130))])


def _end_piece():
    return write_scene([_sprite("end_arch", "arch", (250, GROUND_Y - 130)),
                        _sprite("end_flag", "flag", (550, GROUND_Y - 160), tag_name="TEST")])


def _pieces():
    bridge = [_batch("kuai", [_sprite(f"deck_{i}", "plank", (120 + 240 * i, GROUND_Y - 20)) for i in range(3)]),
              _batch("empty", [])]
    seesaw = [_sprite("pivot_rock", "rock", (0, GROUND_Y - 60)),
              _sprite("board", "plank", (0, GROUND_Y - 140), body=physics(fixtures=[box_fixture(240, 40)])),
              _insert("crate_spot", "crate", 90, 100, 100)]
    crate = [_sprite("lone_crate", "crate", (0, GROUND_Y - 50))]
    return {"bridge": write_scene(bridge),
            "seesaw": write_scene(seesaw, [_joint("hinge", 1, "pivot_rock", "board", EnableLimit=True,
                                                  LowerAngle=-15.0, UpperAngle=15.0, EnableMotor=False,
                                                  MotorSpeed=0.0, MaxTorque=0.0)]),
            "crate": write_scene(crate)}
