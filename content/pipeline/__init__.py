"""The bake: finds the families, runs those that changed, renders their files and checks their references."""
