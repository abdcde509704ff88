#!/usr/bin/env python3
"""Writes the game's small marks: its icon (a white toilet bowl on the restroom's green tiles,
one open eye in the water) and the hints drawn over play (the "hold to skip" mark of the
intro), in the ink and shading of the restroom.

    python3 assets/art/src/marks.py        (or scripts/art marks)

The window shows the icon, and the install puts it (and PNGs of it in the usual sizes) where
desktops look for application icons.
"""
from style import *  # noqa: F401,F403  the palette, line weights and shapes

S = 512  # the icon's own units: a 512 x 512 square


def icon():
    defs = [
        lin_grad("tiles", 0, 0, 0, 1, [(0, C["tile_hi"], None), (1, C["tile"], None)]),
        lin_grad("bowl", 0, 0, 1, 1, [(0, "#ffffff", None), (0.5, C["porcelain"], None), (1, C["porcelain_lo"], None)]),
        lin_grad("water", 0, 0, 0, 1, [(0, C["glass_hi"], None), (1, C["glass_lo"], None)]),
        rad_grad("iris", 0.4, 0.35, 0.7, [(0, "#7fb3a8", None), (1, C["trim"], None)]),
    ]
    body = []
    # the tiled square with round corners
    body.append(rect(16, 16, S - 32, S - 32, rx=88, fill="url(#tiles)", **ol(14)))
    for k in (1, 2, 3):
        x = 16 + k * (S - 32) / 4
        body.append(line(x, 40, x, S - 40, **inner(5, C["grout"])))
        body.append(line(40, x, S - 40, x, **inner(5, C["grout"])))
    # floor shadow and the bowl
    body.append(ellipse(256, 430, 150, 26, fill=C["shadow"], opacity=0.35))
    body.append(path("M96 236 C96 336 160 392 200 404 L188 430 L324 430 L312 404 C352 392 416 336 416 236 Z",
                     fill="url(#bowl)", **ol(14)))
    # the rim and the water with an eye looking out of it
    body.append(ellipse(256, 226, 176, 62, fill="url(#bowl)", **ol(14)))
    body.append(ellipse(256, 232, 128, 38, fill="url(#water)", **ol(10)))
    body.append(path("M176 232 Q256 186 336 232 Q256 278 176 232 Z", fill="#ffffff", **ol(9)))
    body.append(circle(256, 232, 26, fill="url(#iris)", **ol(7)))
    body.append(circle(256, 232, 11, fill=C["ink"]))
    body.append(circle(264, 224, 5, fill="#ffffff"))
    # a shine on the porcelain
    body.append(path("M132 262 Q150 330 206 370", fill="none", stroke="#ffffff", stroke_width=14,
                     stroke_linecap="round", opacity=0.85))
    return svg(0, 0, S, S, defs, body)


def skip_hint():
    """A ring with two forward chevrons: hold to skip. Drawn light on dark, as it shows over the
    closed eye; the game fades it in while the pointer is held."""
    R = 110
    body = [
        circle(0, 0, R, fill=C["ink"], opacity=0.55),
        circle(0, 0, R - 10, fill="none", stroke=C["porcelain"], stroke_width=12),
        poly([(-58, -44), (-6, 0), (-58, 44)], fill=C["porcelain"], stroke=C["porcelain"], stroke_width=8,
             stroke_linejoin="round"),
        poly([(2, -44), (54, 0), (2, 44)], fill=C["porcelain"], stroke=C["porcelain"], stroke_width=8,
             stroke_linejoin="round"),
    ]
    return svg(-R - 4, -R - 4, 2 * R + 8, 2 * R + 8, [], body)


def hotspot():
    """The mark of a clickable thing while Space is held: a bright ring with a dark rim, so it
    reads on the white tiles and on the dark pipes alike, and a dot in its middle."""
    R = 46
    body = [
        circle(0, 0, R, fill="none", stroke=C["ink"], stroke_width=16, opacity=0.6),
        circle(0, 0, R, fill="none", stroke=C["cheese_hi"], stroke_width=9),
        circle(0, 0, 9, fill=C["cheese_hi"], stroke=C["ink"], stroke_width=4),
    ]
    return svg(-R - 10, -R - 10, 2 * R + 20, 2 * R + 20, [], body)


# ---------------------------------------------------------------- the pointer
# Each cursor is drawn on a 64-unit square, shown 48 pixels big; where it points (its hot spot)
# is listed in engine/sdl/Cursors.cpp.

def cursor_pointer():
    """The plain pointer: a porcelain-white arrow with the ink outline and a soft shadow."""
    pts = [(8, 6), (8, 50), (19, 40), (27, 57), (35, 53), (27, 37), (42, 37)]
    body = [
        poly([(x + 3, y + 3) for x, y in pts], fill=C["shadow"], opacity=0.35),
        poly(pts, fill=C["porcelain"], **ol(4)),
        path("M12 14 L12 40", **inner(2.5, C["porcelain_lo"])),
    ]
    return svg(0, 0, 64, 64, [], body)


def cursor_hand():
    """Over a thing that reacts: a white hand, index finger up, as the restroom's hands are
    drawn (round joints, the ink outline)."""
    hand = ("M22 6 C26 6 28 9 28 12 L28 27 C29 25 33 24 35 26 C37 24 41 24 42 27 C44 26 48 27 48 31"
            " L48 44 C48 53 42 59 34 59 L30 59 C24 59 20 56 17 51 L9 39 C7 36 8 33 11 32"
            " C13 31 15 32 17 34 L17 12 C17 9 19 6 22 6 Z")
    body = [
        path(hand, fill=C["shadow"], opacity=0.35, transform="translate(3 3)"),
        path(hand, fill=C["porcelain"], **ol(3.5)),
        path("M28 27 L28 38 M35 26 L35 38 M42 28 L42 38", **inner(2.5)),
        path("M21 12 Q22 10 24 11", **inner(2, C["porcelain_lo"])),
    ]
    return svg(0, 0, 64, 64, [], body)


def cursor_arrow():
    """Over the arrows that lead to another view: the pointer with a small green chevron beside
    it, the colour of the restroom's trim."""
    pts = [(8, 6), (8, 50), (19, 40), (27, 57), (35, 53), (27, 37), (42, 37)]
    body = [
        poly([(x + 3, y + 3) for x, y in pts], fill=C["shadow"], opacity=0.35),
        poly(pts, fill=C["porcelain"], **ol(4)),
        path("M44 44 L54 52 L44 60", fill="none", stroke=C["ink"], stroke_width=9, stroke_linecap="round",
             stroke_linejoin="round"),
        path("M44 44 L54 52 L44 60", fill="none", stroke=C["tile_hi"], stroke_width=4.5, stroke_linecap="round",
             stroke_linejoin="round"),
    ]
    return svg(0, 0, 64, 64, [], body)


if __name__ == "__main__":
    write("ui/cursor_pointer.svg", cursor_pointer())
    write("ui/cursor_hand.svg", cursor_hand())
    write("ui/cursor_arrow.svg", cursor_arrow())
    write("ui/hotspot.svg", hotspot())
    write("ui/icon.svg", icon())
    write("ui/skip_hint.svg", skip_hint())
