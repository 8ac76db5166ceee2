"""Mini-games inside levels: the controllers' interface levels, their pictures and the pieces that use them."""
