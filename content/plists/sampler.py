"""A property-list scene with one node of every kind that the sprite, body, joint and path readers take, for tests."""
from .documents import box_fixture, look, physics
from .writer import point, rect, write_scene

DOCUMENT = "sampler.pshs"


def sprite(name, sheet, frame, position, scale=(1, 1), body=None, **more):
    """A sprite node of the sampler document. Without `body` it takes the document's own."""
    node = {"NodeType": "LHSprite", "UniqueName": name, "SHSceneName": DOCUMENT, "SHSheetName": sheet,
            "SHSpriteName": frame, "SheetImage": f"{sheet}.png",
            "TextureProperties": look(position=position, scale=scale, flip=more.pop("flip", (False, False)),
                                      angle=more.pop("angle", 0.0), tag=more.pop("tag", 0)),
            "PhysicProperties": body or physics(handled_by_document=True)}
    node.update(more)
    return node


def curve(start, end, bend=(0, 0)):
    """One cubic piece from `start` to `end`, its control points a third of the way along, moved by `bend`."""
    (x0, y0), (x3, y3) = start, end
    c1 = (x0 + (x3 - x0) / 3 + bend[0], y0 + (y3 - y0) / 3 + bend[1])
    c2 = (x0 + 2 * (x3 - x0) / 3 + bend[0], y0 + 2 * (y3 - y0) / 3 + bend[1])
    return {"StartPoint": point(*start), "StartControlPoint": point(*c1), "EndControlPoint": point(*c2),
            "EndPoint": point(*end)}


def bezier(name, curves, is_path=False, body_type=3, closed=False, simple=False):
    """Closing is deliberate: a closed bezier gets a last curve back to its first point."""
    curves = list(curves)
    if closed and curves[-1]["EndPoint"] != curves[0]["StartPoint"]:
        first, last = curves[0]["StartPoint"], curves[-1]["EndPoint"]
        curves.append({"StartPoint": last, "StartControlPoint": last, "EndControlPoint": first, "EndPoint": first})
    return {"NodeType": "LHBezier",
            "TextureProperties": {"UniqueName": name, "IsClosed": closed, "IsTile": False, "IsSimpleLine": simple,
                                  "IsDrawable": True, "IsPath": is_path, "Tag": 0, "Color": rect(1, 1, 1, 1),
                                  "LineWidth": 4.0, "LineColor": rect(0.2, 0.4, 0.8, 1), "ZOrder": 0,
                                  "Curves": curves, "Position": point(0, 0)},
            "PhysicsProperties": {"Type": body_type, "Density": 1.0, "Friction": 0.5, "Restitution": 0.0,
                                  "Category": 1, "Mask": 65535, "Group": 0, "TileVertices": [], "FixedRot": False,
                                  "IsSensor": False}}


def joint(name, kind, a, b, **settings):
    entry = {"UniqueName": name, "Tag": 0, "ObjectA": a, "ObjectB": b, "AnchorA": point(0, 0), "AnchorB": point(0, 0),
             "CenterOfMass": False, "Type": kind}
    entry.update(settings)
    return entry


def sampler_scene():
    # The box of the fixture example: 20 by 10, moved by (5, 5), on a sprite of scale (2, 1).
    example_box = physics(fixtures=[box_fixture(20, 10, offset=(5, 5), density=1.0)])
    children = [
        sprite("floor", "props", "plank", (1000, 1400), scale=(10, 1)),
        sprite("crate", "props", "crate", (600, 1300), scale=(2, 1), body=example_box),
        sprite("car", "props", "crate", (1400, 1250), scale=(2, 1)),
        sprite("wheel_front", "props", "wheel", (1440, 1340), flip=(True, False)),
        sprite("wheel_back", "props", "wheel", (1360, 1340)),
        sprite("ramp", "props", "ramp", (300, 1300), tag=2,
               CustomClassInfo={"ClassName": "Default", "ClassRepresentation": {"onLoad": "print,text=ramp"}}),
        sprite("lamp", "lamp", "lamp_1", (800, 600), body=physics(body_type=3),
               AnimationsProperties={"AnimName": "blink", "AnimRepetitions": 3, "AnimLoop": False,
                                     "AnimRestoreOriginalFrame": True, "AnimSpeed": 0.1, "AnimAtStart": False,
                                     "OtherAnimations": [{"AnimName": "glow", "SHScene": DOCUMENT, "AnimLoop": True,
                                                          "AnimRepetitions": 0, "AnimSpeed": 0.05,
                                                          "AnimRestoreOriginalFrame": False,
                                                          "AnimAtStart": False}]}),
        sprite("mover", "props", "crate", (200, 400), body=physics(body_type=1, fixtures=[box_fixture(80, 80)]),
               PathProperties={"PathName": "track", "PathSpeed": 2.0, "PathIsCyclic": False, "PathMoveDelta": True,
                               "PathOrientation": 0, "PathStartPoint": 0, "PathFlipX": False, "PathFlipY": False,
                               "PathOtherEnd": False, "PathStartAtLaunch": True}),
        sprite("flap", "props", "plank", (1000, 700), body=physics(fixtures=[box_fixture(240, 40)])),
        sprite("slide", "props", "crate", (2200, 700), body=physics(fixtures=[box_fixture(80, 80)])),
        {"NodeType": "LHBatch", "UniqueName": "crates", "Children": [
            sprite("boxed", "props", "crate", (1800, 1300))]},
        bezier("track", [curve((200, 400), (700, 400), (0, -100)), curve((700, 400), (1200, 500))], is_path=True),
        bezier("rail", [curve((1600, 1000), (2000, 1000))], body_type=0),
        bezier("loop", [curve((100, 100), (300, 100)), curve((300, 100), (200, 250))], closed=True),
    ]
    joints = [
        # The editors' wheel motor is 10000 times weaker than ours: this one turns half a turn a second.
        # Anchors are in the sprite's own units: (20, 90) on the car of scale (2, 1) is the wheel's centre.
        joint("axle", 5, "car", "wheel_front", AnchorA=point(20, 90), Axis=point(0, 1), Frequency=4.0,
              Damping=0.7, EnableMotor=True, MaxTorque=0.005, MotorSpeed=0.018),
        joint("axle_back", 5, "car", "wheel_back", AnchorA=point(-20, 90), Axis=point(0, 1), Frequency=4.0,
              Damping=0.7, EnableMotor=True, MaxTorque=0.005, MotorSpeed=0.018),
        joint("hinge", 1, "floor", "flap", EnableMotor=True, MotorSpeed=3.0, MaxTorque=10.0, EnableLimit=True,
              LowerAngle=-30.0, UpperAngle=30.0),
        joint("slider", 2, "floor", "slide", Axis=point(1, 0), EnableLimit=True, LowerTranslation=-40.0,
              UpperTranslation=60.0, EnableMotor=False, MotorSpeed=0.0, MaxMotorForce=0.0),
        joint("rope", 0, "slide", "boxed", Frequency=0.0, Damping=0.0),
        joint("weld", 6, "floor", "ramp"),
        joint("itself", 6, "crate", "crate"),
        joint("nobody", 6, "crate", "ghost"),
        joint("gears", 4, "car", "crate"),
        joint("odd", 7, "car", "crate"),
    ]
    return write_scene(children, joints, gravity=(0, 10), background=(0.5, 0.7, 0.9))
