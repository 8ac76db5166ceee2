"""The backgrounds of the levels and menus, and the scenery they are put together from."""
