"""The skeletons that take the place of lights and stickers when a vehicle drives."""
