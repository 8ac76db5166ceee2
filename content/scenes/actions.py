"""Action lists, written as calls: `do.move_to(goal=dock, time=800, onComplete=[do.audio(name="car_ok")])`.

A value may be a number, a bool, a text, a named object, an action, a list of actions or of objects, or a dict of
properties. Wherever a list is asked for, single actions, nested lists and plain text in the action language all serve.
"""
import re
from dataclasses import dataclass


@dataclass(frozen=True)
class Action:
    """One statement of an action list."""
    type: str
    properties: dict

    def __str__(self):
        return ",".join([self.type] + [f"{key}={_value(value)}" for key, value in self.properties.items()])


class _Vocabulary:
    """Makes an action of any type. A trailing underscore escapes Python's own words: `do.if_`, `from_=`, `with_=`."""

    def __getattr__(self, action_type):
        def make(**properties):
            given = {key.rstrip("_"): value for key, value in properties.items() if value is not None}
            return Action(action_type.rstrip("_"), given)
        return make


do = _Vocabulary()


def typed(value):
    """A value for a property outside the action's own schema (`prop`, `joint_ctrl`), which keeps its type."""
    return f"{'bool' if isinstance(value, bool) else 'float'}#{_value(value)}"


def list_text(actions):
    """The action language's text for an action, a text, or any nesting of them."""
    if isinstance(actions, (list, tuple)):
        return ";".join(filter(None, map(list_text, actions)))
    return "" if actions is None else str(actions)


def _holds_actions(value):
    return isinstance(value, Action) or isinstance(value, (list, tuple)) and any(map(_holds_actions, value))


def _value(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, (int, float)):
        return f"{round(value, 4):.10g}"
    if _holds_actions(value):
        return "{" + list_text(value) + "}"
    if isinstance(value, (list, tuple)):
        return "{" + ",".join(map(_value, value)) + "}"
    if isinstance(value, dict):
        return "{" + ",".join(f"{key}={_value(item)}" for key, item in value.items()) + "}"
    return value if isinstance(value, str) else value.name


def _split(text, separator):
    """Splits outside braces."""
    parts, depth = [""], 0
    for letter in text:
        depth += (letter == "{") - (letter == "}")
        if letter == separator and depth == 0:
            parts.append("")
        else:
            parts[-1] += letter
    if depth:
        raise ValueError(f"unbalanced braces in '{text}'")
    return [part for part in parts if part]


def own_statements(text):
    """The statements of a list as (type, properties), whose values keep their nested lists. A prefix has the type
    ""."""
    for statement in _split(re.sub(r"\s", "", text), ";"):
        if statement.startswith("//"):
            continue
        fields = _split(statement, ",")
        yield "" if "=" in fields[0] else fields[0], dict(field.split("=", 1) for field in fields if "=" in field)


def nested_list(value):
    """The text of the list that a value holds, or None."""
    return value[1:-1] if value.startswith("{") and "=" in value else None


def statements(text):
    """Every statement of a list as (type, properties), with those of nested lists."""
    for action, properties in own_statements(text):
        yield action, properties
        for value in properties.values():
            if (inner := nested_list(value)) is not None:
                yield from statements(inner)
