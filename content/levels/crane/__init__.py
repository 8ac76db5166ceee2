"""The levels for cranes and magnets, and what they share: `hauling` jobs, and `plant` for the child to take over."""
