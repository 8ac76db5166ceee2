"""The levels for the road roller, and the jobs that they share."""
from .rolling import ROAD_LINE, flatten
