"""The colours that pieces come in. The names are keys in saved vehicles: "pink" is golden and "purple" deep blue."""

# name: (bricks and large stickers, baffles, wheels), in the order of the colour panel
_SHADES = {
    "dark_red": ("#92180b", "#ba2e1f", "#bc121a"),
    "red": ("#ee3e00", "#f4561f", "#f53002"),
    "tangerine": ("#f76d02", "#ff7d18", "#ff801d"),
    "yellow": ("#ffb310", "#ffc03a", "#f9c922"),
    "pink": ("#fbc610", "#ffcd21", "#ffcd21"),
    "green": ("#77af01", "#8ec023", "#8fc31f"),
    "dark_green": ("#005e15", "#139249", "#007130"),
    "blue": ("#00a0e9", "#15aff5", "#2691e8"),
    "purple": ("#0055bd", "#1167d1", "#4313bd"),
    "white": ("#ececec", "#d8d8d8", "#ececec"),
    "grey": ("#7e7e7e", "#777777", "#7d7d7d"),
    "black": ("#242424", "#404040", "#212222"),
}

MAIN_PAINTS = {name: shades[0] for name, shades in _SHADES.items()}
BAFFLE_PAINTS = {name: shades[1] for name, shades in _SHADES.items()}
WHEEL_PAINTS = {name: shades[2] for name, shades in _SHADES.items()} | {"texture": "#ffffff"}
STRIPE_PAINTS = {name: MAIN_PAINTS[name] for name in ("red", "yellow", "green", "blue", "white", "grey", "black")}
