"""Treads and component wheels: skeletons that a vehicle takes apart. Each is also a piece of the wheel tab."""
from kit import Picture


def add_wheel(skeleton, name, x, y, radius, drawing, picture_name=None, **settings):
    """A physics wheel, drawn round the origin. The app knows it by the "wheel" in its picture's name."""
    bone = skeleton.bone(name, x, y)
    skeleton.slot(name, bone, {picture_name or name: Picture.centred(2 * radius, 2 * radius, drawing)}, on_bone=True,
                  **settings)
