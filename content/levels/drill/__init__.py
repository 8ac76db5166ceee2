"""The levels for the drills, and the jobs that they share."""
