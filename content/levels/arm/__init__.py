"""The levels for the arms, the clamps and the complex arms, and the jobs that they share."""
