"""Everything a vehicle is built from. `sets/` describes each piece once; all its files come from that description."""
