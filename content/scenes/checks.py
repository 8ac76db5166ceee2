"""Finds what a scene names but does not have, before a child does."""
import re
from collections import Counter

from . import mini_game_checks, removal_checks
from .actions import statements
from .groups import Group, Part, Path
from .joints import Joint

OBJECT_KEYS = {"target", "with", "goal", "anchor", "other", "obj1", "obj2", "targets", "blastCenter"}
OBJECT_KEYS_BY_ACTION = {"move_to_and_fro": {"from"}, "rope": {"start", "end"}, "counter": {"id"},
                         "stop_npc_car": {"id"}, "animate_node": {"list"}, "animate_mgr": {"list"}}
PLAYER = "_PLAYER_"


def check(scene, out):
    """Raises for missing objects and joints, and for objects named after they may have been removed; leaves
    pictures, sounds and levels to the bake's own check."""
    problems = list(_check_scope(scene, scene, out))
    if problems:
        raise ValueError("".join(f"\n  {scene.id}: {problem}" for problem in problems))
    for thing in scene.walk():
        for art in getattr(thing, "pictures", list)():
            out.refer(art.path, f"{scene.id}: {thing.name}")


def _onload(thing):
    return thing.custom_info().get("onLoad", "")


def _members(group):
    """What one loader builds of a group, leaving out the insides of parts and of groups that are inserted later."""
    for child in group.children:
        yield child
        if isinstance(child, Group) and not isinstance(child, Part) and not _onload(child).startswith("level_insert"):
            yield from _members(child)


def _is_registered(thing):
    if isinstance(thing, Group) and not isinstance(thing, Part):
        return _onload(thing).startswith(("level_insert", "sprite_insert"))
    return not isinstance(thing, Joint)


def _check_scope(scene, root, out):
    members = list(_members(root))
    objects = [thing for thing in members if _is_registered(thing)]
    joints = [thing for thing in members if isinstance(thing, Joint)]
    names = {thing.name for thing in objects}
    joint_names = [joint.name for joint in joints]

    for listed in ([thing.name for thing in objects], joint_names):
        yield from (f"{count} things are called {name}" for name, count in Counter(listed).items() if count > 1)
    for joint in joints:
        yield from (f"joint {joint.name} needs {end.name} to be a body of the same scene"
                    for end in (joint.a, joint.b) if end and not (end in objects and getattr(end, "body", None)))
    for thing in members:
        if isinstance(thing, Path) and any(isinstance(child, Part) or not isinstance(child, Group) and
                                           not hasattr(child, "art") for child in thing.children):
            yield f"path {thing.name} can carry only sprites and groups"
        if isinstance(thing, Part) and any(isinstance(child, (Joint, Path, Part)) for child in thing.children):
            yield f"part {thing.name} cannot hold joints, paths or other parts"
        if _onload(thing).startswith("level_insert"):
            yield from _check_scope(scene, thing, out)
        if _onload(thing).startswith("level_insert_game"):
            inside = list(_members(thing))
            yield from mini_game_checks.check_piece(scene, thing, inside,
                                                    [joint for joint in inside if isinstance(joint, Joint)], out)
    yield from removal_checks.check(objects, {thing.name: [inner.name for inner in thing.walk() if inner is not thing]
                                              for thing in objects if isinstance(thing, Group)})
    for thing in objects:
        for trigger, text in thing.custom_info().items():
            for action, properties in statements(text):
                where = f"{thing.name} {trigger}"
                yield from (f"{where}: there is no object {name}" for name in _named_objects(action, properties)
                            if name not in names)
                yield from (f"{where}: there is no joint {name}" for name in _missing_joints(action, properties,
                                                                                             joint_names))
                _refer_to_files(action, properties, out, f"{scene.id}: {where}")


def _named_objects(action, properties):
    keys = OBJECT_KEYS | OBJECT_KEYS_BY_ACTION.get(action, set())
    listed = (name for key in sorted(keys & set(properties)) for name in properties[key].strip("{}").split(","))
    return [name for name in listed if name and name != PLAYER and "$" not in name]


def _missing_joints(action, properties, joint_names):
    if action == "remove_joint" and properties.get("name") not in (None, *joint_names):
        yield properties["name"]
    if action in ("joint_ctrl", "lh_joint_ctrl"):
        pattern = properties.get("pattern", "")
        expression = pattern.replace("%", "\\")
        if not any(re.search(expression, name) for name in joint_names):
            yield pattern


def _refer_to_files(action, properties, out, by):
    name = properties.get("name", "$")
    if name.startswith("$"):
        return
    if action in ("audio", "audio_bg2"):
        out.refer(f"sound:{name}", by)
    elif action == "load":
        out.refer(f"assets/levels/export/{name}.json", by)
    elif action == "spine":
        out.refer(f"assets/spine/shape2/{name}/export/skeleton.json", by)
