"""A short property-list level for the developers: a road over a hill on a ground with a hole in it, clouds that drift
by on a parallax, and a balloon that floats along a path. The vehicle drives from the start mark to the flag."""
from kit import BLUE, BROWN, RED, SAND, STEEL, WHITE, YELLOW, Picture, ball, block, dark
from scenes.actions import do, list_text

from .documents import SpriteDocument, box_fixture, look, physics
from .sampler import curve
from .writer import point, rect, write_scene

LEVEL = "assets/levels/test/plist_road.plhs"
DOCUMENT_NAME = "plist_road.pshs"
DOCUMENT = f"assets/levels/sprites/{DOCUMENT_NAME}"

GROUND_Y = 1600
GOAL_X = 3400
LEFT, RIGHT = -2500, 7000
START, GOAL, VIEW_LEFT, VIEW_RIGHT, VIEW_BOTTOM = 1, 2, 4, 5, 7
HILL = ((600, GROUND_Y), (1400, GROUND_Y - 160), (2200, GROUND_Y))
HAND_OVER_TIME = 1200


def bake(out):
    _document().bake(out)
    out.text(LEVEL, level_scene())


def _document():
    cloud = Picture(360, 160, ball(110, 100, 60, WHITE) + ball(190, 80, 78, WHITE) + ball(270, 104, 54, WHITE))
    balloon = Picture(120, 200, ball(60, 60, 56, RED) + block(56, 116, 8, 50, STEEL) + block(36, 162, 48, 34, YELLOW))
    flag = Picture(160, 320, block(8, 0, 16, 320, STEEL) + block(24, 12, 130, 90, YELLOW, radius=8))
    mark = Picture(40, 40, block(0, 0, 40, 40, BLUE))
    cave = Picture(540, 240, block(0, 0, 540, 240, dark(BROWN, .55), radius=70) + ball(120, 200, 26, SAND)
                   + ball(170, 212, 16, SAND) + ball(420, 206, 22, SAND))
    document = SpriteDocument(DOCUMENT)
    document.add_sheet("road_level", {
        "cloud": cloud,
        "balloon": (balloon, physics(body_type=3)),
        "flag": (flag, physics(body_type=0, fixtures=[box_fixture(160, 320, sensor=True)])),
        "mark": (mark, physics(body_type=3)),
        "cave": (cave, physics(body_type=3)),
    })
    return document


def _sprite(name, frame, position, tag=0, opacity=1.0, **more):
    node = {"NodeType": "LHSprite", "UniqueName": name, "SHSceneName": DOCUMENT_NAME, "SHSheetName": "road_level",
            "SHSpriteName": frame, "SheetImage": "road_level.png",
            "TextureProperties": look(position=position, tag=tag, opacity=opacity),
            "PhysicProperties": physics(handled_by_document=True)}
    node.update(more)
    return node


def _with_actions(node, **lists):
    """Gives a node the custom class whose properties hold its action lists, by trigger."""
    node["CustomClassInfo"] = {"ClassName": "Default",
                               "ClassRepresentation": {key: list_text(actions) for key, actions in lists.items()}}
    return node


def _line(name, curves, closed=False, drawn=True, is_path=False, body_type=3):
    return {"NodeType": "LHBezier",
            "TextureProperties": {"UniqueName": name, "IsClosed": closed, "IsTile": False, "IsSimpleLine": False,
                                  "IsDrawable": drawn, "IsPath": is_path, "Tag": 0, "Color": rect(1, 1, 1, 1),
                                  "LineWidth": 4.0, "LineColor": rect(1, 1, 1, 1), "ZOrder": 0, "Curves": curves,
                                  "Position": point(0, 0)},
            "PhysicsProperties": {"Type": body_type, "Density": 0.0, "Friction": 1.0, "Restitution": 0.0,
                                  "Category": 1, "Mask": 65535, "Group": 0, "IsSensor": False}}


def _ground():
    (a, b, c) = HILL
    curves = [curve((LEFT, GROUND_Y), a), curve(a, b, (0, -40)), curve(b, c, (0, -40)), curve(c, (RIGHT, GROUND_Y))]
    road = "prop,track=300.png,ground=100.png,groundHeightOffset=700,spacing=32,step=2,gTilingScaleX=1.5"
    return _with_actions(_line("ground", curves, body_type=0), onLoad=road)


def _hole():
    """A cave under the hill, well below the road."""
    corners = [(1150, 1950), (1650, 1950), (1650, 2150), (1150, 2150)]
    curves = [curve(corners[i], corners[(i + 1) % 4]) for i in range(4)]
    return _with_actions(_line("cave", curves, closed=True, drawn=False), onLoad="prop,hole=ground")


def level_scene():
    follow = do.camera_transform(resume=True, auto_scale=False, scale_speed=.1, speed=.1,
                                 onComplete=[do.enable_ctrl()])
    goal_reached = [do.audio(name="car_g_ok"), do.disable_ctrl(stop=False), do.game_end(delay=1500)]
    balloon_path = [curve((900, 700), (2600, 500), (0, -200)), curve((2600, 500), (900, 700), (0, 200))]
    children = [
        _sprite(f"cloud_{n}", "cloud", (x, y)) for n, (x, y) in enumerate(((200, 500), (1700, 350), (3300, 600)), 1)
    ] + [
        # Behind the ground, where its hole shows it.
        _sprite("cave_inside", "cave", (1400, 2050)),
        _ground(),
        _hole(),
        _line("balloon_path", balloon_path, drawn=False, is_path=True),
        _sprite("balloon", "balloon", (900, 700),
                PathProperties={"PathName": "balloon_path", "PathSpeed": 16.0, "PathIsCyclic": True,
                                "PathMoveDelta": False, "PathOrientation": 0, "PathStartPoint": 0,
                                "PathFlipX": False, "PathFlipY": False, "PathOtherEnd": False,
                                "PathStartAtLaunch": True}),
        _sprite("start", "mark", (0, GROUND_Y), tag=START, opacity=0.0),
        _with_actions(_sprite("guide", "mark", (0, GROUND_Y - 200), opacity=0.0),
                      onLoad=do.script(name="guide_start", delay=HAND_OVER_TIME, onComplete=[follow])),
        _with_actions(_sprite("goal", "flag", (GOAL_X, GROUND_Y - 160), tag=GOAL), onRoleCollied=goal_reached),
        _sprite("view_left", "mark", (-900, GROUND_Y), tag=VIEW_LEFT, opacity=0.0),
        _sprite("view_right", "mark", (GOAL_X + 1200, GROUND_Y), tag=VIEW_RIGHT, opacity=0.0),
        _sprite("view_bottom", "mark", (0, GROUND_Y + 500), tag=VIEW_BOTTOM, opacity=0.0),
    ]
    clouds = [{"SpriteName": f"cloud_{n}", "RatioX": ratio, "RatioY": 0.0}
              for n, ratio in ((1, 1.0), (2, 0.6), (3, 0.8))]
    parallax = {"UniqueName": "clouds", "ContinuousScrolling": True, "Direction": 1, "Speed": 40.0, "Sprites": clouds}
    return write_scene(children, parallaxes=[parallax], gravity=(0, -10), world=(LEFT, 0, RIGHT - LEFT, 2800),
                       background=(0.6, 0.8, 1))
