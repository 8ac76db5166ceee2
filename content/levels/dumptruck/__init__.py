"""The levels for the tippers, and the jobs that they share."""
