"""The skeletons that levels use, and the sizes of the marks that they replace:

    mark(x, y - FRIEND_SIZE[1] / 2, FRIEND_SIZE).on_load(do.spine(name="dog", play="idle", mix=True))

A friend plays "idle" and "cheer", both as loops.
The coin plays "spin", and "collect" once, which leaves nothing to see.
"""
FRIENDS = ("builder", "engineer", "dog", "cat", "bear", "rabbit")
FRIEND_SIZE = (264, 350)  # a friend is drawn 330 wide, and shrinks to a narrower mark
COIN_SIZE = (260, 260)  # with its glow, and so the reach of a body made from it
