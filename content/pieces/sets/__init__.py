"""The pieces, by subject. Every module here is found by itself, and offers a list `PIECES` in palette order."""
