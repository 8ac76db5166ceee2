"""The levels for the lifts and the ladders, and the jobs that they share."""
from .reaching import FETCH_LIFT, TOUCH_LIFT, Reach
