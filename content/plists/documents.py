"""Sprite documents: sheets of pictures, each sprite with its look and body, and frame animations over the sheets."""
from pipeline.packing import pack

from .writer import point, rect, size, write_plist


def look(position=(0, 0), scale=(1, 1), angle=0.0, opacity=1.0, color=(1, 1, 1), z_order=0, tag=0, flip=(False, False),
         drawable=True):
    """A sprite's "TextureProperties" apart from its frame. "Scale" is always written: without it a sprite has none."""
    return {"Position": point(*position), "Scale": size(*scale), "Angle": float(angle), "Opacity": float(opacity),
            "IsDrawable": drawable, "Color": rect(*color, 1), "ZOrder": z_order, "Tag": tag,
            "FlipX": flip[0], "FlipY": flip[1]}


def box_fixture(width, height, name="box", density=1.0, friction=0.5, restitution=0.1, offset=(0, 0), category=1,
                mask=65535, group=0, sensor=False, tag=0):
    return {"Name": name, "Tag": tag, "Category": category, "Mask": mask, "Group": group, "Density": float(density),
            "Friction": float(friction), "Restitution": float(restitution), "IsSensor": sensor, "IsCircle": False, "IsRectangle": False,
            "LHWidth": float(width), "LHHeight": float(height), "LHShapePositionOffset": point(*offset)}


def circle_fixture(diameter, **options):
    return box_fixture(diameter, diameter, name=options.pop("name", "circle"), **options) | {"IsCircle": True}


def polygon_fixture(polygons, name="polygon", outline=None, **options):
    """`polygons` are lists of points, each y pointing up as the editors have it. A document's shape also keeps its
    `outline` in the picture's pixels, from its top left corner, as "ShapePoints"."""
    shape = box_fixture(0, 0, name=name, **options) | {"Fixture": [[point(*p) for p in polygon] for polygon in polygons]}
    return shape | ({"ShapePoints": [point(*p) for p in outline]} if outline else {})


def rectangle_fixture(width, height, **options):
    """A document's box, kept as its corner polygon too, last corner first and y pointing up."""
    corners = [(width / 2, height / 2), (width / 2, -height / 2), (-width / 2, -height / 2), (-width / 2, height / 2)]
    return box_fixture(width, height, **options) | {"IsRectangle": True,
                                                    "Fixture": [[point(*p) for p in corners]]}


def physics(body_type=2, fixtures=(), fixed_rotation=False, handled_by_document=False, **more):
    """A "PhysicProperties" dictionary; `body_type` 0 static, 1 kinematic, 2 dynamic, 3 none."""
    return {"HandledBySH": handled_by_document, "Type": body_type, "SH_ComplexShapes": list(fixtures),
            "FixedRot": fixed_rotation, "IsBullet": more.get("bullet", False), "CanSleep": more.get("can_sleep", True),
            "LinearDamping": float(more.get("linear_damping", 0)), "AngularDamping": float(more.get("angular_damping", 0)),
            "AngularVelocity": float(more.get("angular_velocity", 0)), "GravityScale": float(more.get("gravity_scale", 1)),
            "LinearVelocity": point(*more.get("linear_velocity", (0, 0)))}


class SpriteDocument:
    """Collects sheets and animations, then writes the document and its sheet pictures beside it."""

    def __init__(self, path):
        self.path = path
        self.folder = path.rsplit("/", 1)[0]
        self.sheets = []
        self.animations = []
        self.frames = {}  # sheet name -> {sprite name: frame rectangle}

    def sheet(self, name, sprites):
        """`sprites` is {sprite name: Picture or (Picture, "PhysicProperties" dictionary)}."""
        pictures = {key: value if not isinstance(value, tuple) else value[0] for key, value in sprites.items()}
        bodies = {key: value[1] for key, value in sprites.items() if isinstance(value, tuple)}
        sheet_picture, places = pack(list(pictures.values()))
        image = f"{name}.png"
        self.sheets.append((image, sheet_picture))
        frames = {key: (p["x"], p["y"], p["width"], p["height"]) for key, p in zip(pictures, places)}
        self.frames[name] = frames
        entries = {}
        for key, frame in frames.items():
            entries[key] = {"SheetImage": image, "SHSheetName": name, "SHSpriteName": key,
                            "TextureProperties": {"Frame": rect(*frame), "Name": key,
                                                  "OriginalSize": size(*frame[2:])} | look(),
                            "PhysicProperties": bodies.get(key, physics(body_type=3))}
        return {"SheetName": name, "SheetImage": image, "NpotSize": size(sheet_picture.width, sheet_picture.height),
                "Sheet_Sprites_Info": entries}

    def add_sheet(self, name, sprites):
        self.sheets_info = getattr(self, "sheets_info", [])
        self.sheets_info.append(self.sheet(name, sprites))
        return self

    def animation(self, name, sheet, frames, delay=0.1, repetitions=1, loop=False, restore=False, at_launch=False):
        """`frames` are sprite names of the sheet, or (name, delay units, {notification: value})."""
        rows = []
        for frame in frames:
            sprite, units, notes = (frame, 1, {}) if isinstance(frame, str) else (tuple(frame) + ({},))[:3]
            x, y, width, height = self.frames[sheet][sprite]
            rows.append({"spriteframe": sprite, "delayPerUnit": float(units), "offset": point(0, 0),
                         "notifications": notes, "Frame": rect(x, y, width, height), "TextureOffset": point(0, 0),
                         "IsRotated": False, "SpriteSize": size(width, height)})
        self.animations.append({"UniqueName": name, "SheetName": sheet, "SheetImage": f"{sheet}.png",
                                "RestoreOriginalFrame": restore, "Loop": loop, "StartAtLaunch": at_launch,
                                "Repetitions": repetitions, "DelayPerUnit": float(delay), "Frames": rows})
        return self

    def contents(self):
        return {"SHEETS_INFO": getattr(self, "sheets_info", []), "SH_ANIMATIONS_LIST": self.animations}

    def bake(self, out):
        for image, picture in self.sheets:
            out.picture(f"{self.folder}/{image}", picture)
        out.text(self.path, write_plist(self.contents()))
