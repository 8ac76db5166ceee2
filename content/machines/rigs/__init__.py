"""Each module here has a list `RIGS`."""
