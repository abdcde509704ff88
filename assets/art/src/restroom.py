#!/usr/bin/env python3
"""The left half of the restroom: the mirror and its pot, the sinks and the
drawer with the wooden hand, the portrait and its safe, the floor with the
fallen eyebrows, the mouse hole and its hand, the hand dryer's warm air, and
the five items found there (tweezers, earthworm, ring, beetle, lighter).

    python3 assets/art/src/restroom.py        (or scripts/art restroom)

Every prop is its own picture, drawn in its own units around its pivot (the
viewBox centre) and placed in the scene at a scale: a prop of a close-up is
drawn at screen size for that close-up (outline 10, inner lines 5) and placed
at 1 / zoom, so it is as crisp in the close-up as in the panorama. The scene
file says where each one stands (assets/scenes/Game/restroom_closeups.json).
"""
from style import *  # noqa: F401,F403

LW, LI = 10, 5          # outline and inner lines of close-up props (screen units)
IW = 15                 # item outline (panel units)
ITEM = 600


def prop(w, h, defs, body):
    return svg(-w / 2, -h / 2, w, h, defs, body)


def o(w=LW):
    return ol(w)


def soft(w=LI, col=None):
    return inner(w, col)


def P(*pts):
    """A path through points: 'M x y L x y ...'."""
    return "M" + "L".join("%s %s" % (f(float(x)), f(float(y))) for x, y in pts)


SKIN = [(0, "#f0cfae", None), (0.7, C["skin"], None), (1, C["skin_lo"], None)]


# ---------------------------------------------------------------- strokes for letters and digits
# Unit glyphs in a 1 x 1.4 box (x 0..1, y 0..1.4 down), drawn as strokes.
GLYPH = {
    "A": ["M0 1.4L0.5 0L1 1.4", "M0.2 0.85H0.8"],
    "C": ["M1 0.25Q0.75 0 0.5 0Q0 0 0 0.7Q0 1.4 0.5 1.4Q0.75 1.4 1 1.15"],
    "H": ["M0 0V1.4", "M1 0V1.4", "M0 0.7H1"],
    "I": ["M0.5 0V1.4", "M0.2 0H0.8", "M0.2 1.4H0.8"],
    "M": ["M0 1.4V0L0.5 0.8L1 0V1.4"],
    "P": ["M0 1.4V0H0.55Q1 0 1 0.38Q1 0.76 0.55 0.76H0"],
    "T": ["M0 0H1", "M0.5 0V1.4"],
    "W": ["M0 0L0.25 1.4L0.5 0.5L0.75 1.4L1 0"],
    "0": ["M0.5 0Q0 0 0 0.7Q0 1.4 0.5 1.4Q1 1.4 1 0.7Q1 0 0.5 0Z"],
    "1": ["M0.2 0.3L0.55 0V1.4", "M0.2 1.4H0.9"],
    "2": ["M0.05 0.35Q0.1 0 0.5 0Q0.95 0 0.95 0.4Q0.95 0.7 0.05 1.4H1"],
    "3": ["M0.05 0.2Q0.3 0 0.55 0Q0.95 0 0.95 0.35Q0.95 0.68 0.45 0.68Q1 0.68 1 1.02Q1 1.4 0.5 1.4Q0.2 1.4 0 1.2"],
    "4": ["M0.75 1.4V0L0 0.95H1"],
    "5": ["M0.95 0H0.15L0.08 0.62Q0.3 0.5 0.5 0.5Q1 0.5 1 0.95Q1 1.4 0.5 1.4Q0.2 1.4 0 1.2"],
    "6": ["M0.9 0.1Q0.7 0 0.5 0Q0 0 0 0.8Q0 1.4 0.5 1.4Q1 1.4 1 0.95Q1 0.55 0.5 0.55Q0.15 0.55 0.02 0.8"],
    "7": ["M0 0H1L0.35 1.4"],
    "8": ["M0.5 0.68Q0.08 0.68 0.08 0.34Q0.08 0 0.5 0Q0.92 0 0.92 0.34Q0.92 0.68 0.5 0.68Q1 0.68 1 1.04Q1 1.4 0.5 1.4Q0 1.4 0 1.04Q0 0.68 0.5 0.68Z"],
    "9": ["M0.98 0.6Q0.85 0.85 0.5 0.85Q0 0.85 0 0.42Q0 0 0.5 0Q1 0 1 0.6Q1 1.4 0.45 1.4Q0.25 1.4 0.1 1.3"],
}


def glyph(ch, x, y, h, mirror=False, **kw):
    """Character ch with its top left at (x, y), h high; mirrored left to right if asked."""
    s = h / 1.4
    t = "translate(%s %s) scale(%s %s)" % (f(x + (s if mirror else 0)), f(y), f(-s if mirror else s), f(s))
    w = kw.pop("stroke_width", 10) / s
    return g([path(d, fill="none", stroke_width=w, stroke_linecap="round", stroke_linejoin="round", **kw) for d in GLYPH[ch]],
             transform=t)


def digit_strokes(n, cx, cy, h, **kw):
    return glyph(str(n), cx - h / 2.8, cy - h / 2, h, **kw)


# ---------------------------------------------------------------- the mirror (zoom 2.7)
# Mirror units: background point (x, y) -> ((x + 760) * 2.7, (440 - y) * 2.7), the picture's
# centre is the background point (-760, 440).
MZ = 2.7


def mp(x, y):
    return ((x + 760) * MZ, (440 - y) * MZ)


def mirror():
    defs = [
        lin_grad("steel", 0, 0, 1, 1, [(0, C["steel_hi"], None), (0.45, C["steel"], None), (1, C["steel_lo"], None)]),
        lin_grad("glass", 0, 0, 1, 1, [(0, C["glass_hi"], None), (0.6, C["glass_lo"], None), (1, "#7f9f9f", None)]),
        lin_grad("room", 0, 0, 0, 1, [(0, "#b9c9b6", None), (0.55, "#9fb9b1", None), (1, "#86a39e", None)]),
        lin_grad("rfloor", 0, 0, 0, 1, [(0, "#8e9c95", None), (1, "#6f807c", None)]),
        lin_grad("hood", 0, 0, 1, 1, [(0, "#6f7d7a", None), (1, "#46524f", None)]),
        rad_grad("rskin", 0.4, 0.35, 0.7, [(0, "#e8cfb6", None), (0.7, "#cfae92", None), (1, "#a98a74", None)]),
    ]
    x0, y0 = mp(-1330, 780)
    x1, y1 = mp(-190, 150)
    b = []
    # the steel frame and its shadow on the tiles
    b.append(rect(x0 - 65 + 40, y0 - 65 + 55, x1 - x0 + 130, y1 - y0 + 130, rx=36, fill=C["shadow"], opacity=0.3))
    b.append(rect(x0 - 65, y0 - 65, x1 - x0 + 130, y1 - y0 + 130, rx=36, fill="url(#steel)", **o()))
    b.append(rect(x0, y0, x1 - x0, y1 - y0, fill="url(#glass)", **o(LI)))
    # what the mirror shows: the room behind you, paler and a little too clean (no outlines, far away)
    b.append(rect(x0 + 8, y0 + 8, x1 - x0 - 16, (y1 - y0) * 0.62, fill="url(#room)", opacity=0.55))
    b.append(rect(x0 + 8, y0 + 8 + (y1 - y0) * 0.62, x1 - x0 - 16, (y1 - y0) * 0.38 - 16, fill="url(#rfloor)", opacity=0.5))
    gl = []
    for k in range(1, 9):
        yy = y0 + 8 + k * (y1 - y0) * 0.62 / 9
        gl.append("M%s %sH%s" % (f(x0 + 8), f(yy), f(x1 - 8)))
    for k in range(1, 14):
        xx = x0 + k * (x1 - x0) / 14
        gl.append("M%s %sV%s" % (f(xx), f(y0 + 8), f(y0 + (y1 - y0) * 0.62)))
    b.append(path("".join(gl), stroke="#7f9d96", stroke_width=4, fill="none", opacity=0.45))
    # the door that is not in the room, with a pale exit sign over it (its own click area in the scene)
    dx0, dy0 = mp(-1000, 700)
    dx1, dy1 = mp(-670, 175)
    b.append(rect(dx0, dy0, dx1 - dx0, dy1 - dy0, fill="#6f8d8a", opacity=0.8))
    b.append(rect(dx0 + 34, dy0 + 34, dx1 - dx0 - 68, dy1 - dy0 - 34, fill="#5e7d7a", opacity=0.85))
    b.append(rect(dx0 + 90, dy0 + 120, dx1 - dx0 - 180, 380, fill="#6c8b87", opacity=0.7))
    b.append(circle(dx1 - 90, (dy0 + dy1) / 2 + 60, 22, fill="#dfe9e5", opacity=0.8))
    b.append(rect(dx1 - 130, (dy0 + dy1) / 2 + 52, 60, 16, rx=8, fill="#dfe9e5", opacity=0.7))
    sx, sy = (dx0 + dx1) / 2, dy0 - 110
    b.append(rect(sx - 200, sy - 60, 400, 120, rx=10, fill="#8fc6a0", opacity=0.75))
    b.append(path("M%s %sh150m-50 -40l50 40l-50 40" % (f(sx - 110), f(sy)), stroke="#f3fbf4", stroke_width=20,
                  fill="none", stroke_linecap="round", stroke_linejoin="round", opacity=0.85))
    b.append(path("M%s %sl-40 -40v80Z" % (f(sx - 120), f(sy)), fill="#f3fbf4", opacity=0.6))
    # a reflected ceiling lamp
    b.append(rect(x0 + 300, y0 + 40, 700, 36, rx=18, fill="#fffbe6", opacity=0.55))
    b.append(rect(x1 - 900, y0 + 40, 700, 36, rx=18, fill="#fffbe6", opacity=0.55))
    # you: head and shoulders, tired, looking straight back (the reflection is the save point)
    hx, hy = mp(-560, 470)
    b.append(path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (f(hx - 420), f(y1), f(hx - 380), f(hy + 250), f(hx), f(hy + 230),
                                                      f(hx + 380), f(hy + 250), f(hx + 420), f(y1)), fill="url(#hood)", opacity=0.95))
    b.append(path("M%s %sq%s 80 %s 0" % (f(hx - 110), f(hy + 232), 110, 220), fill="#cfae92", opacity=0.9))
    b.append(ellipse(hx, hy, 150, 190, fill="url(#rskin)", opacity=0.95))
    b.append(path("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (f(hx - 155), f(hy - 20), f(hx - 170), f(hy - 230), f(hx), f(hy - 215),
                                                              f(hx + 170), f(hy - 230), f(hx + 155), f(hy - 20), f(hx), f(hy - 150), f(hx - 155), f(hy - 20)),
                  fill="#4a3a30", opacity=0.95))
    for ex in (-55, 55):
        b.append(path("M%s %sq28 -14 56 0q-28 12 -56 0Z" % (f(hx + ex - 28), f(hy + 5)), fill="#f4efe6", opacity=0.9))
        b.append(circle(hx + ex, hy + 4, 9, fill="#3a2f36"))
        b.append(path("M%s %sq28 -18 56 0" % (f(hx + ex - 28), f(hy - 2)), fill="none", stroke="#6e5648", stroke_width=7))
        b.append(path("M%s %sq26 14 52 2" % (f(hx + ex - 26), f(hy + 28)), fill="none", stroke="#a98a74", stroke_width=5, opacity=0.8))
    b.append(path("M%s %sq-10 40 6 52" % (f(hx + 4), f(hy + 20)), fill="none", stroke="#a98a74", stroke_width=7, stroke_linecap="round"))
    b.append(path("M%s %sq30 -6 60 0" % (f(hx - 30), f(hy + 110)), fill="none", stroke="#6e5648", stroke_width=7, stroke_linecap="round"))
    # glints on the glass
    for gx in (x0 + 160, x1 - 700):
        b.append(path("M%s %sl300 -300h110l-300 300Z" % (f(gx), f(y1 - 40)), fill="#ffffff", opacity=0.22))
    b.append(path("M%s %sl520 -520h60l-520 520Z" % (f(x0 + 640), f(y1 - 90)), fill="#ffffff", opacity=0.16))
    # the glass shelf under the mirror
    sx0, sy0 = mp(-1250, 128)
    sx1, sy1 = mp(-270, 112)
    b.append(rect(sx0 + 30, sy1 + 10, sx1 - sx0, 34, rx=10, fill=C["shadow"], opacity=0.3))
    b.append(rect(sx0, sy0, sx1 - sx0, sy1 - sy0, rx=14, fill=C["glass_hi"], opacity=0.9, **o(LI)))
    b.append(line(sx0 + 30, sy0 + 12, sx1 - 30, sy0 + 12, stroke="#ffffff", stroke_width=6, opacity=0.6))
    # its brackets: short, so the right one stops above the painted face tiles (their top at 94)
    for bx in (-1180, -340):
        px, py = mp(bx, 112)
        b.append(rect(px - 22, py, 44, 36, rx=8, fill="url(#steel)", **o(LI)))
    w, h = mp(-160, 90)[0] - mp(-1360, 90)[0], mp(0, 90)[1] - mp(0, 800)[1]
    return prop(w, h, defs, b)


def mirror_steam():
    """'CAT WITH MAP' written with a finger in the mist from the other side: mirrored."""
    defs = [rad_grad("mist", 0.5, 0.5, 0.5, [(0, "#ffffff", 0.62), (0.75, "#ffffff", 0.42), (1, "#ffffff", 0)])]
    W, H = 2200, 520
    b = [ellipse(0, 0, W / 2, H / 2, fill="url(#mist)")]
    text = "CAT WITH MAP"
    h, adv = 210, 166
    s = h / 1.4
    # the words centred in the mist, the first letter at the right: the mirror shows it last
    x = (len(text) - 1) * adv / 2 - s / 2
    for ch in text:
        if ch != " ":
            b.append(glyph(ch, x, -h / 2, h, mirror=True, stroke="#8fb0b0", stroke_width=34, opacity=0.9))
            b.append(glyph(ch, x, -h / 2, h, mirror=True, stroke="#c9dddc", stroke_width=12, opacity=0.8))
        x -= adv
    # a few runs where the mist dripped
    for dx, ln in [(-690, 70), (-140, 110), (420, 60), (760, 90)]:
        b.append(path("M%d %dv%d" % (dx, 110, ln), stroke="#9fbcbc", stroke_width=12, stroke_linecap="round", opacity=0.6))
    return prop(W, H, defs, b)


def mirror_ghost():
    """Someone standing behind you in the mirror, only while you look at yourself."""
    defs = [lin_grad("gh", 0, 0, 0, 1, [(0, "#f4fbf8", 0.85), (0.7, "#dcebe6", 0.55), (1, "#dcebe6", 0)])]
    b = [path("M-260 700Q-250 120 0 90Q250 120 260 700Z", fill="url(#gh)"),
         ellipse(0, -80, 150, 200, fill="#eef6f2", opacity=0.78),
         path("M-150 -120Q-160 -300 0 -290Q160 -300 150 -120Q120 -230 0 -230Q-120 -230 -150 -120Z", fill="#c9d9d4", opacity=0.7)]
    for ex in (-55, 55):
        b.append(ellipse(ex, -80, 30, 40, fill="#26303a", opacity=0.8))
    b.append(ellipse(0, 40, 26, 38, fill="#26303a", opacity=0.6))
    return prop(600, 1420, defs, b)


# ---------------------------------------------------------------- the pot on the shelf (zoom 6)
# Pot units are 6 per background unit; the pot stands on the shelf at background (-430, 128).
def mirror_pot():
    defs = [lin_grad("clay", 0, 0, 1, 1, [(0, "#d98a5e", None), (0.5, "#b8643f", None), (1, "#7e3f26", None)]),
            lin_grad("rim", 0, 0, 0, 1, [(0, "#e29a70", None), (1, "#b8643f", None)])]
    b = []
    b.append(path("M-240 210L-300 -190H300L240 210Z", fill="url(#clay)", **o()))
    b.append(rect(-340, -270, 680, 110, rx=30, fill="url(#rim)", **o()))
    b.append(ellipse(0, -250, 290, 36, fill="#3a2a1e", **o(LI)))
    for cx, cy in [(-150, -252), (30, -258), (170, -248)]:
        b.append(ellipse(cx, cy, 30, 8, fill="#5a4230"))
    b.append(path("M-280 -150q20 160 -10 330", **soft(LI, "#e8a27a")))
    b.append(path("M150 -120q40 120 20 300", **soft(LI, "#7e3f26")))
    # a small tired plant with three leaves and one gone brown
    b.append(path("M0 -255Q-20 -420 20 -560", fill="none", stroke=C["ink"], stroke_width=26, stroke_linecap="round"))
    b.append(path("M0 -255Q-20 -420 20 -560", fill="none", stroke="#5e8a4e", stroke_width=12, stroke_linecap="round"))
    for d, col in [("M14 -520q120 -90 200 -40q-90 90 -200 40Z", "#6f9a4a"),
                   ("M4 -420q-140 -60 -220 10q110 60 220 -10Z", "#6f9a4a"),
                   ("M-6 -330q90 -20 150 40q-100 30 -150 -40Z", "#a88a48")]:
        b.append(path(d, fill=col, **o(LI)))
    return prop(720, 1160, defs, b)


def pot_tweezers():
    """The tweezers, stuck in the soil at a slant (a prop of the pot, 6 per background unit)."""
    defs = [lin_grad("tw", 0, 0, 1, 0, [(0, C["steel_hi"], None), (0.5, C["steel"], None), (1, C["steel_lo"], None)])]
    b = [g([path("M-14 -260L-40 250L-16 250L8 -250Z", fill="url(#tw)", **o(LI + 1)),
            path("M14 -260L40 250L16 250L-8 -250Z", fill="url(#tw)", **o(LI + 1)),
            rect(-22, -290, 44, 60, rx=16, fill=C["steel"], **o(LI + 1)),
            line(-6, -200, -22, 200, stroke="#ffffff", stroke_width=5, opacity=0.6)], transform="rotate(18)")]
    return prop(360, 640, defs, b)


def pot_earthworm():
    """The earthworm, curled on the shelf where the pot stood."""
    defs = [lin_grad("worm", 0, 0, 0, 1, [(0, "#e6a0a0", None), (1, "#b86a6e", None)])]
    d = "M-200 20Q-170 -60 -90 -30Q-20 0 30 -40Q100 -90 160 -30Q200 10 170 50"
    b = [ellipse(0, 70, 230, 26, fill=C["shadow"], opacity=0.3),
         path(d, fill="none", stroke=C["ink"], stroke_width=58, stroke_linecap="round"),
         path(d, fill="none", stroke="url(#worm)", stroke_width=40, stroke_linecap="round"),
         path("M-140 -30l8 30M-60 -20l-4 32M60 -54l6 30M120 -62l-6 32", **soft(LI, "#9a5458")),
         path("M-180 6Q-150 -44 -100 -30", **soft(6, "#ffffff")),
         ellipse(-112, -12, 26, 20, fill="#c47d7e", **o(LI))]
    return prop(500, 200, defs, b)


def pot_crumbs():
    b = [ellipse(x, y, rx, ry, fill="#4a3626", opacity=0.9) for x, y, rx, ry in
         [(-150, 0, 26, 9), (-60, 6, 16, 6), (40, -2, 22, 8), (130, 4, 14, 5), (190, -4, 10, 4)]]
    return prop(420, 40, [], b)



# ---------------------------------------------------------------- the right basin (zoom 3)
# Sink units are 3 to a background unit. The tap stands at background (-530, 20 .. 114) with its
# spout out to x -446; the drain is at (-446, -24).
SZ = 3


def sink_tap(running):
    """The right basin's tap and its knob; running: the knob turned and water falling."""
    defs = [lin_grad("steel", 0, 0, 1, 0, [(0, C["steel_hi"], None), (0.5, C["steel"], None), (1, C["steel_lo"], None)]),
            lin_grad("water", 0, 0, 1, 0, [(0, "#dff0ee", 0.7), (0.5, "#ffffff", 0.9), (1, "#a9cfcc", 0.7)])]
    b = []
    # knob (background (-585, 48)) and the tap: column up from the counter, spout to the right
    kx, ky = -255, -66
    b.append(rect(kx - 75, ky - 36, 150, 72, rx=26, fill="url(#steel)", **o()))
    b.append(g([rect(-12, -50, 24, 100, rx=10, fill=C["steel_lo"], **o(LI))],
               transform="translate(%d %d) rotate(%d)" % (kx, ky, 70 if running else 0)))
    d = "M-90 150V-150Q-90 -222 -18 -222H162"
    b.append(path(d, fill="none", stroke=C["ink"], stroke_width=84, stroke_linecap="round"))
    b.append(path(d, fill="none", stroke="url(#steel)", stroke_width=60, stroke_linecap="round"))
    b.append(path("M-104 120V-140", fill="none", stroke="#ffffff", stroke_width=10, opacity=0.6, stroke_linecap="round"))
    b.append(rect(-150, 130, 120, 40, rx=10, fill=C["steel"], **o(LI)))
    b.append(rect(150, -214, 36, 40, rx=8, fill=C["steel_lo"], **o(LI)))
    if running:
        b.append(path("M152 -190Q150 0 160 270H184Q190 0 182 -190Z", fill="url(#water)"))
        b.append(ellipse(170, 275, 60, 14, fill="#ffffff", opacity=0.6))
    # 700 wide: the knob reaches out to x -335 with its outline
    return prop(700, 600, defs, b)


def blood_frame(k):
    """The drop forming at the spout (k 1..3) and the falling drop (4)."""
    r = [10, 14, 18, 16][k - 1]
    if k == 4:
        return prop(60, 80, [], [path("M0 -26Q18 0 16 10A16 16 0 0 1 -16 10Q-18 0 0 -26Z", fill=C["blood"], **o(LI - 1))])
    return prop(60, 80, [], [path("M-%d -20Q-%d %d 0 %dQ%d %d %d -20Z" % (r, r, r, r + 6, r, r, r), fill=C["blood"], **o(LI - 1)),
                             circle(-r * 0.3, 0, r * 0.25, fill="#ffffff", opacity=0.4)])


def sink_finger():
    """A pale finger, up out of the drain: its base is the picture's bottom edge."""
    defs = skin_defs()
    b = finger(0, 0, 150, 64, 290, "url(#skin)", C["skin_lo"])
    return prop(120, 300, defs, b)


def sink_drain():
    return prop(120, 50, [], [ellipse(0, 0, 46, 12, fill="#2a3033", **o(LI)),
                             path("M-30 0h60M-20 -6h40M-20 6h40", **soft(4, C["steel_lo"]))])


def sink_plug():
    """The pop-up plug's lever behind the tap: it turns once, and nothing drains."""
    defs = [lin_grad("steel", 0, 0, 1, 1, [(0, C["steel_hi"], None), (0.5, C["steel"], None), (1, C["steel_lo"], None)])]
    return prop(180, 180, defs, [rect(-14, -80, 28, 90, rx=12, fill="url(#steel)", **o(LI)), circle(0, 10, 26, fill=C["steel"], **o(LI)),
                                 circle(0, -80, 18, fill=C["steel_hi"], **o(LI))])



# The soap bottle on the counter right of the basin (background x -200, standing at y -13): pink
# soap of the public kind in a squat plastic bottle with a pump. A click and it turns a slow
# somersault on the spot and stands again (OnClickRotate about its middle, the picture's centre);
# its shadow is a picture of its own that stays on the counter while it turns.
SOAP = dict(hi="#f3cdc5", body="#d99a8f", lo="#a9675e")


def soap_bottle():
    defs = [lin_grad("soap", 0, 0, 1, 1, [(0, SOAP["hi"], None), (0.55, SOAP["body"], None), (1, SOAP["lo"], None)]),
            lin_grad("pump", 0, 0, 1, 1, [(0, "#ffffff", None), (0.6, C["porcelain"], None), (1, C["porcelain_lo"], None)]),
            lin_grad("stem", 0, 0, 1, 0, [(0, C["steel_hi"], None), (0.5, C["steel"], None), (1, C["steel_lo"], None)])]
    b = [rect(-10, -156, 20, 80, fill="url(#stem)", **o(LI)),                       # the pump's stem
         rect(-42, -194, 84, 44, rx=16, fill="url(#pump)", **o()),                  # its head
         rect(34, -186, 62, 22, rx=9, fill="url(#pump)", **o(LI)),                  # and spout
         rect(-34, -84, 68, 48, rx=10, fill="url(#pump)", **o()),                   # the screw collar
         path("M-26 -70h52M-26 -54h52", **soft(LI - 1, C["porcelain_sh"])),
         rect(-72, -44, 144, 226, rx=38, fill="url(#soap)", **o()),                 # the bottle
         rect(-48, 18, 96, 104, rx=12, fill=C["porcelain"], **o(LI)),               # its label: a drop, two lines
         path("M0 36Q22 66 20 82A20 20 0 0 1 -20 82Q-22 66 0 36Z", fill=SOAP["lo"], **o(LI - 1)),
         path("M-30 108h60", **soft(LI - 1, C["porcelain_sh"])),
         path("M-52 -18V152", fill="none", stroke="#ffffff", stroke_width=12, stroke_linecap="round", opacity=0.3)]
    return prop(200, 400, defs, b)


def soap_shadow():
    return prop(220, 50, [], [ellipse(10, 0, 90, 14, fill=C["shadow"], opacity=0.35)])

def basin_front():
    """[4] The front of the right basin's bowl under the counter (made see-through while the
    drawer is looked at)."""
    defs = [lin_grad("por", 0, 0, 0, 1, [(0, "#ffffff", None), (0.5, C["porcelain"], None), (1, C["porcelain_sh"], None)])]
    return prop(1260, 220, defs, [path("M-600 -90Q0 270 600 -90Z", fill="url(#por)", **o())])


# ---------------------------------------------------------------- the drawer and the wooden hand
FACES = ("calm", "smile", "frown", "scream")      # the turning order of the drawer faces


def drawer_face(k):
    """Drawer face expression k (0 calm, 1 smile, 2 frown, 3 scream), drawn turned a quarter
    anticlockwise per step: the face shows it upright once it has turned to its place (-90 k)."""
    return prop(260, 260, skin_defs(), [g(face_expr(FACES[k], 110), transform="rotate(%d)" % (-90 * k))])


def drawer_closed():
    defs = [lin_grad("wood", 0, 0, 0, 1, [(0, "#b07a4e", None), (1, "#7a4b2c", None)])]
    b = [rect(-600, -165, 1200, 330, rx=18, fill="url(#wood)", **o())]
    for x in (-405, -135, 135, 405):
        b.append(circle(x, 0, 128, fill="#5e3a22", **o(LI)))
    b.append(path("M-560 -130H560", **soft(LI, "#c79266")))
    return prop(1220, 350, defs, b)


def drawer_open():
    """The drawer pulled out: its inside seen from above, its front lower down."""
    defs = [lin_grad("wood", 0, 0, 0, 1, [(0, "#b07a4e", None), (1, "#7a4b2c", None)]),
            lin_grad("in", 0, 0, 0, 1, [(0, "#3f2716", None), (1, "#6a4426", None)])]
    b = [poly([(-600, -400), (600, -400), (660, 330), (-660, 330)], fill="url(#in)", **o()),
         poly([(-600, -400), (-660, 330), (-620, 330), (-560, -380)], fill="#8a5a36"),
         poly([(600, -400), (660, 330), (620, 330), (560, -380)], fill="#4e2f1b"),
         rect(-690, 330, 1380, 260, rx=20, fill="url(#wood)", **o())]
    # the front keeps its four faces as they opened it: smile, scream, calm, frown
    for x, kind in zip((-470, -160, 160, 470), ("smile", "scream", "calm", "frown")):
        b.append(circle(x, 460, 100, fill="#5e3a22", **o(LI)))
        b.append(g(face_expr(kind, 86), transform="translate(%d 460)" % x))
    return prop(1400, 1220, defs + skin_defs(), b)


WOOD = "#c4915e"
WOOD_LO = "#7a4b2c"


def wood_palm(open_):
    defs = [rad_grad("wd", 0.35, 0.3, 0.8, [(0, "#dcae7c", None), (0.7, WOOD, None), (1, "#9a6a40", None)])]
    b = [path("M-190 -60Q-200 230 -130 290Q0 330 130 290Q200 230 190 -60Q0 -90 -190 -60Z", fill="url(#wd)", **o()),
         rect(-60, 280, 120, 120, fill="url(#wd)", **o()),
         path("M-120 40Q0 70 120 30", **soft(LI, WOOD_LO))]
    if open_:
        b.append(ellipse(0, 150, 100, 60, fill="#3f2716", **o(LI)))
        b.append(path("M-100 150Q-80 60 0 70Q80 60 100 150", fill="url(#wd)", opacity=0.0))
        b.append(path("M-104 96Q0 0 104 96L96 110Q0 30 -96 110Z", fill="#9a6a40", **o(LI)))
    else:
        b.append(ellipse(0, 150, 100, 60, fill="url(#wd)", **o(LI)))
        b.append(circle(0, 150, 12, fill=WOOD_LO))
    return prop(420, 840, defs, b)


WFINGER_X = (-135, -45, 45, 135)
WFINGER_L = (300, 340, 310, 250)


def wood_finger(i, pose):
    """Finger i of the wooden hand (0 thumb, 1 index ... 4 little) in a pose; the base of the
    finger is the picture's centre."""
    defs = [rad_grad("wd", 0.35, 0.3, 0.8, [(0, "#dcae7c", None), (0.7, WOOD, None), (1, "#9a6a40", None)])]
    if i == 0:
        b = thumb(pose, 0, 0, 84, 230, "url(#wd)", WOOD_LO)
        return prop(560, 560, defs, b)
    L = WFINGER_L[i - 1]
    b = finger(pose, 0, 0, 80, L, "url(#wd)", WOOD_LO, nail=False)
    b.append(circle(0, -6, 10, fill=WOOD_LO, opacity=0.6))
    return prop(140, 2 * L + 20, defs, b)


def lighter_prop():
    """The lighter in the wooden palm (its item picture, smaller)."""
    return lighter_item()


# ---------------------------------------------------------------- items (panel units, 600 square)
def item_svg(defs, body):
    return svg(-ITEM / 2, -ITEM / 2, ITEM, ITEM, defs, body)


def tweezers_item():
    defs = [lin_grad("tw", 0, 0, 1, 0, [(0, C["steel_hi"], None), (0.5, C["steel"], None), (1, C["steel_lo"], None)])]
    arms = [path("M-20 -230L-70 200Q-72 222 -52 222L-22 222L12 -220Z", fill="url(#tw)", **ol(IW)),
            path("M20 -230L70 200Q72 222 52 222L22 222L-12 -220Z", fill="url(#tw)", **ol(IW)),
            rect(-36, -262, 72, 80, rx=30, fill=C["steel"], **ol(IW)),
            line(-8, -170, -44, 180, stroke="#ffffff", stroke_width=10, stroke_linecap="round", opacity=0.7),
            path("M-60 40l40 4M60 40l-40 4", **inner(7, C["steel_lo"]))]
    return item_svg(defs, [ellipse(20, 240, 200, 30, fill=C["shadow"], opacity=0.35), g(arms, transform="rotate(-32)")])


def earthworm_item():
    defs = [lin_grad("worm", 0, 0, 0, 1, [(0, "#ecacac", None), (1, "#b0646a", None)])]
    d = "M-230 60Q-220 -90 -100 -60Q0 -30 20 -120Q50 -230 170 -170Q250 -120 200 -20Q160 60 60 40"
    return item_svg(defs, [
        ellipse(0, 200, 240, 34, fill=C["shadow"], opacity=0.35),
        path(d, fill="none", stroke=C["ink"], stroke_width=96, stroke_linecap="round"),
        path(d, fill="none", stroke="url(#worm)", stroke_width=66, stroke_linecap="round"),
        path("M-170 -70l10 48M-80 -50l-4 50M40 -140l30 38M150 -190l0 50M210 -80l-46 14", **inner(8, "#94505a")),
        ellipse(-130, -60, 46, 34, fill="#c47d7e", **ol(8)),
        path("M-215 20Q-200 -60 -140 -70", **inner(12, "#ffffff")),
    ])


def ring_item():
    defs = [lin_grad("gold", 0, 0, 1, 1, [(0, C["gold_hi"], None), (0.5, C["gold"], None), (1, C["gold_lo"], None)]),
            rad_grad("gem", 0.35, 0.3, 0.8, [(0, "#ff9aa4", None), (0.5, C["blood"], None), (1, "#4e0c14", None)])]
    return item_svg(defs, [
        ellipse(0, 220, 200, 30, fill=C["shadow"], opacity=0.35),
        path("M-190 60A190 150 0 1 0 190 60A190 150 0 1 0 -190 60ZM-120 70A120 86 0 1 1 120 70A120 86 0 1 1 -120 70Z",
             fill="url(#gold)", fill_rule="evenodd", **ol(IW)),
        path("M-150 130Q0 210 150 130", **inner(8, C["gold_lo"])),
        path("M-70 -90L-110 -150L-50 -220H50L110 -150L70 -90Z", fill=C["gold"], **ol(IW)),
        path("M-80 -150L-40 -205H40L80 -150L0 -80Z", fill="url(#gem)", **ol(10)),
        path("M-40 -170l30 -20", **inner(10, "#ffffff")),
        path("M-150 40Q-140 -20 -80 -40", **inner(10, "#fff2c0")),
    ])


def beetle_item():
    defs = [lin_grad("shell", 0, 0, 1, 1, [(0, "#5e8f83", None), (0.5, "#2f5c57", None), (1, "#17302f", None)])]
    body = [ellipse(10, 230, 190, 30, fill=C["shadow"], opacity=0.35)]
    legs = []
    for s in (-1, 1):
        for k, yy in enumerate((-40, 40, 120)):
            legs.append(path("M%d %dq%d -10 %d %d" % (s * 110, yy, s * 60, s * 110, 40 + k * 10), fill="none",
                             stroke=C["ink"], stroke_width=22, stroke_linecap="round"))
        legs.append(path("M%d -190q%d -60 %d -80" % (s * 30, s * 20, s * 70), fill="none", stroke=C["ink"], stroke_width=14, stroke_linecap="round"))
    body += legs
    body.append(ellipse(0, -150, 90, 70, fill="#1f3432", **ol(IW)))
    body.append(ellipse(0, 50, 150, 190, fill="url(#shell)", **ol(IW)))
    body.append(line(0, -130, 0, 230, stroke=C["ink"], stroke_width=10))
    body.append(path("M-90 -60Q-110 40 -60 140", **inner(12, "#a8d0c4")))
    for ex in (-40, 40):
        body.append(circle(ex, -170, 14, fill="#f4efe6"))
        body.append(circle(ex + 2, -168, 7, fill=C["ink"]))
    return item_svg(defs, body)


def lighter_item():
    defs = [lin_grad("case", 0, 0, 1, 1, [(0, "#e36a5c", None), (0.5, C["blood"], None), (1, "#5e1219", None)]),
            lin_grad("top", 0, 0, 1, 0, [(0, C["steel_hi"], None), (0.5, C["steel"], None), (1, C["steel_lo"], None)])]
    return item_svg(defs, [
        ellipse(20, 250, 180, 28, fill=C["shadow"], opacity=0.35),
        rect(-110, -110, 220, 350, rx=36, fill="url(#case)", **ol(IW)),
        rect(-110, -200, 220, 110, rx=14, fill="url(#top)", **ol(IW)),
        circle(40, -150, 36, fill=C["steel_lo"], **ol(10)),
        path("M16 -150h48M40 -174v48", **inner(7, C["steel_hi"])),
        rect(-80, -245, 70, 50, rx=8, fill=C["steel"], **ol(10)),
        path("M-80 -60V200", **inner(14, "#f08a7c")),
        path("M60 -60V200", **inner(10, "#4e0c14")),
    ])


# ---------------------------------------------------------------- faces and hands
def face_expr(kind, r):
    """A round painted face (drawer faces and the face tiles): calm, smile, frown, scream."""
    out = [circle(0, 0, r, fill="url(#skin)", **o())]
    e = r * 0.36
    ey = -r * 0.18
    if kind == "scream":
        for s in (-1, 1):
            out.append(ellipse(s * e, ey, r * 0.13, r * 0.17, fill="#fbf3e6", **o(LI)))
            out.append(circle(s * e, ey, r * 0.06, fill=C["ink"]))
            out.append(path("M%s %sl%s %s" % (f(s * e * 0.5), f(ey - r * 0.3), f(s * e * 0.9), f(-r * 0.12)), **soft(LI * 1.4, C["ink"])))
        out.append(ellipse(0, r * 0.42, r * 0.2, r * 0.3, fill="#5a1a22", **o(LI)))
    else:
        for s in (-1, 1):
            if kind == "calm":
                out.append(path("M%s %sq%s %s %s 0" % (f(s * e - r * 0.15), f(ey), f(r * 0.15), f(r * 0.1), f(r * 0.3)), **soft(LI * 1.4, C["ink"])))
            else:
                out.append(ellipse(s * e, ey, r * 0.12, r * 0.09, fill="#fbf3e6", **o(LI)))
                out.append(circle(s * e, ey, r * 0.05, fill=C["ink"]))
            if kind == "frown":
                out.append(path("M%s %sl%s %s" % (f(s * e * 0.4), f(ey - r * 0.2), f(s * e * 0.9), f(-r * 0.12)), **soft(LI * 1.4, C["ink"])))
        mouth = {"calm": "M%s %sh%s" % (f(-r * 0.22), f(r * 0.45), f(r * 0.44)),
                 "smile": "M%s %sq%s %s %s 0" % (f(-r * 0.36), f(r * 0.3), f(r * 0.36), f(r * 0.32), f(r * 0.72)),
                 "frown": "M%s %sq%s %s %s 0" % (f(-r * 0.3), f(r * 0.55), f(r * 0.3), f(-r * 0.25), f(r * 0.6))}[kind]
        out.append(path(mouth, **soft(LI * 1.6, C["ink"])))
    out.append(path("M0 %sq%s %s 0 %s" % (f(-r * 0.02), f(-r * 0.08), f(r * 0.14), f(r * 0.2)), **soft(LI, C["skin_lo"])))
    out.append(path("M%s %sA%s %s 0 0 1 %s %s" % (f(-r * 0.7), f(-r * 0.4), f(r * 0.8), f(r * 0.8), f(-r * 0.2), f(-r * 0.78)),
                    **soft(LI * 1.6, "#ffffff")))
    return out


def skin_defs():
    return [rad_grad("skin", 0.38, 0.32, 0.75, SKIN)]


# ---------------------------------------------------------------- the mouse hole's hand (hand units, 4 per background unit)
def mouse_hand():
    """A grey hand, palm up, fingers to the left: it waits in the mouse hole and reaches out
    onto the floor. Drawn as calmly as the portrait's hands."""
    defs = [rad_grad("grey", 0.35, 0.3, 0.8, [(0, "#d9dcd6", None), (0.65, "#b4b8b1", None), (1, "#8c918b", None)])]
    b = [ellipse(10, 70, 170, 22, fill=C["shadow"], opacity=0.35)]
    # wrist going back into the dark
    b.append(path("M90 -40Q150 -50 190 -36V44Q150 50 90 40Z", fill="url(#grey)", **o()))
    # the palm and the four fingers as one mitten, the thumb its own lobe
    b.append(path("M100 -44Q40 -60 -40 -50Q-120 -48 -170 -30Q-196 -16 -176 0Q-150 10 -90 4"
                  "Q-150 18 -172 30Q-186 48 -160 56Q-100 62 -30 52Q60 58 104 40Z", fill="url(#grey)", **o()))
    b.append(path("M-150 -12Q-110 -4 -80 -8M-150 30Q-110 34 -70 30", **soft(LI, "#7c817b")))
    b.append(path("M40 -44Q-10 -92 -80 -84Q-112 -76 -100 -58Q-60 -50 0 -36Z", fill="url(#grey)", **o()))
    b.append(path("M-40 -10Q0 4 50 -6", **soft(LI, "#7c817b")))
    b.append(path("M-60 -40Q0 -52 70 -38", **soft(LI + 1, "#eef0ea")))
    return prop(400, 280, defs, b)


# ---------------------------------------------------------------- fingers in four poses (portrait hand, wooden hand)
# Poses in cycling order: 0 straight, 1 first joint bent, 2 bent twice, 3 folded.
POSES = ("straight", "bent1", "bent2", "folded")


def finger(pose, x, base_y, wdt, length, fill, crease, angle=0, nail=True, vis=None):
    """One finger standing up from (x, base_y) (SVG, y down), as a rounded capsule. A bent joint
    folds the tip towards the viewer: the finger looks shorter and ends in the knuckle's
    rounded top with the folded tip drawn as a darker pad below it."""
    k = POSES.index(pose) if isinstance(pose, str) else pose
    if vis is None:
        vis = [1.0, 0.7, 0.48, 0.22][k]
    h = length * vis
    r = wdt / 2
    out = []
    body = "M%s %sV%sA%s %s 0 0 1 %s %sV%sZ" % (f(x - r), f(base_y), f(base_y - h + r), f(r), f(r), f(x + r), f(base_y - h + r), f(base_y))
    out.append(path(body, fill=fill, **o()))
    # creases of the joints that are still straight
    for t in ([0.33, 0.66] if k == 0 else [0.45] if k == 1 else []):
        yy = base_y - length * t
        out.append(path("M%s %sq%s %s %s 0" % (f(x - r * 0.6), f(yy), f(r * 0.6), f(r * 0.25), f(r * 1.2)), **soft(LI, crease)))
    if k == 0 and nail:
        out.append(path("M%s %sq%s %s %s 0" % (f(x - r * 0.5), f(base_y - h + r * 1.1), f(r * 0.5), f(-r * 0.7), f(r)), fill="#f6e4d2", **o(LI)))
    if k in (1, 2):
        # the folded tip: a pad hanging from the knuckle
        pad = length * (0.26 if k == 1 else 0.3)
        top = base_y - h + r * 0.6
        out.append(path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (f(x - r * 0.85), f(top), f(x - r * 0.9), f(top + pad), f(x), f(top + pad),
                                                          f(x + r * 0.9), f(top + pad), f(x + r * 0.85), f(top)), fill=crease, opacity=0.55))
        out.append(path("M%s %sq%s %s %s 0" % (f(x - r * 0.7), f(top + pad * 0.15), f(r * 0.7), f(r * 0.35), f(r * 1.4)), **soft(LI, C["ink"])))
    if k == 3:
        out.append(path("M%s %sq%s %s %s 0" % (f(x - r * 0.7), f(base_y - h * 0.4), f(r * 0.7), f(r * 0.4), f(r * 1.4)), **soft(LI, C["ink"])))
    if angle:
        return [g(out, transform="rotate(%s %s %s)" % (f(angle), f(x), f(base_y)))]
    return out


def thumb(pose, x, y, wdt, length, fill, crease, side=1):
    """The thumb from the palm's side at (x, y): straight it points up and out; folded it lies
    across the palm."""
    k = POSES.index(pose) if isinstance(pose, str) else pose
    ang = [-40, -15, 30, 96][k] * side
    # a folded thumb lies across the palm at its whole length: its fold is the angle
    return finger(k if k < 3 else 0, x, y, wdt, length, fill, crease, angle=ang, vis=[1.0, 0.8, 0.7, 0.95][k],
                  nail=k in (0, 3))


# The portrait's hand pose, the clue of the wooden hand: thumb 3, index 0, middle 1, ring 2, little 0.
HAND_ANSWER = (3, 0, 1, 2, 0)
FINGER_X = (-105, -35, 35, 105)         # index, middle, ring, little (SVG x, a right hand seen palm on)
FINGER_L = (230, 260, 240, 190)


def portrait_hand():
    """The portrait's hand that comes down beside her face, palm towards you, making the sign
    the wooden hand in the drawer must copy. Portrait units (2.4 to a background unit)."""
    defs = skin_defs() + [
        lin_grad("sleeve", 0, 0, 0, 1, [(0, C["dress"], None), (0.55, C["dress"], 0.9), (1, C["dress"], 0)]),
        lin_grad("sleeve_ink", 0, 0, 0, 1, [(0, C["ink"], None), (0.5, C["ink"], 0.8), (1, C["ink"], 0)])]
    b = []
    palm_top, palm_bot = -20, 230
    # the sleeve: the painted dress's cloth, coming out of the canvas; it fades into the paint
    # below the wrist instead of ending in a cut
    sl = "M-112 250Q0 290 112 250L136 378H-136Z"
    b.append(path(sl, fill="url(#sleeve)"))
    b.append(path("M-112 250L-136 378M112 250L136 378", fill="none", stroke="url(#sleeve_ink)", stroke_width=LW,
                  stroke_linecap="round"))
    b.append(path("M-60 290Q-66 330 -80 370", **soft(LI, "#3e4c44")))
    b.append(path("M-150 %sQ-160 %s -110 %sQ0 %s 110 %sQ160 %s 150 %sZ" % (palm_top, palm_bot, palm_bot + 40, palm_bot + 60,
                                                                      palm_bot + 40, palm_bot, palm_top), fill="url(#skin)", **o()))
    # the cuff at the wrist
    b.append(path("M-112 262Q0 298 112 262", fill="none", stroke=C["ink"], stroke_width=LW, stroke_linecap="round"))
    for i, (fx, fl) in enumerate(zip(FINGER_X, FINGER_L)):
        b += finger(HAND_ANSWER[i + 1], fx, palm_top + 30, 62, fl, "url(#skin)", C["skin_lo"])
    b += thumb(HAND_ANSWER[0], -150, 160, 66, 170, "url(#skin)", C["skin_lo"], side=1)
    b.append(path("M-90 120Q0 150 90 110", **soft(LI, C["skin_lo"])))
    return prop(420, 760, defs, b)


def portrait_ring():
    defs = [lin_grad("gold", 0, 0, 1, 1, [(0, C["gold_hi"], None), (0.5, C["gold"], None), (1, C["gold_lo"], None)])]
    return prop(90, 70, defs, [rect(-38, -14, 76, 28, rx=12, fill="url(#gold)", **o(LI + 1)),
                               circle(0, -16, 14, fill=C["blood"], **o(LI)), circle(-4, -20, 4, fill="#ffffff", opacity=0.7)])


# ---------------------------------------------------------------- the portrait (zoom 2.4)
# Portrait units are 2.4 to a background unit around the portrait's centre (480, 390); the
# canvas is 392 x 532 background units inside the gold frame (480 x 620).
PZ = 2.4
CW, CH = 392 * PZ, 532 * PZ          # 940.8 x 1276.8
FW, FH = 480 * PZ, 620 * PZ
FACE_Y = -312                        # the face's centre (background y 520)


def portrait_frame():
    defs = [lin_grad("gold", 0, 0, 1, 1, [(0, C["gold_hi"], None), (0.5, C["gold"], None), (1, C["gold_lo"], None)])]
    ow, oh, iw, ih = FW / 2, FH / 2, CW / 2, CH / 2
    d = "M%s %sH%sV%sH%sZM%s %sV%sH%sV%sZ" % (f(-ow), f(-oh), f(ow), f(oh), f(-ow), f(-iw), f(-ih), f(ih), f(iw), f(-ih))
    b = [path(d, fill="url(#gold)", fill_rule="evenodd", **o())]
    b.append(rect(-ow + 50, -oh + 50, FW - 100, FH - 100, fill="none", stroke=C["gold_lo"], stroke_width=16))
    b.append(rect(-iw, -ih, CW, CH, fill="none", stroke=C["ink"], stroke_width=LI + 2))
    for sx in (-1, 1):
        for sy in (-1, 1):
            b.append(circle(sx * (ow - 26), sy * (oh - 26), 36, fill=C["gold_hi"], **o(LI)))
    b.append(path("M%s %sH%s" % (f(-ow + 30), f(-oh + 22), f(ow - 80)), stroke="#fff3c4", stroke_width=10, opacity=0.6, stroke_linecap="round"))
    return prop(FW + 20, FH + 20, defs, b)


def portrait_canvas():
    """The painting without her face (the face, brows, cigar and the eyes are their own pictures):
    a far green land with a road, her hair, shoulders and the folded hands."""
    defs = skin_defs() + [lin_grad("canvas", 0, 0, 0, 1, [(0, C["canvas_hi"], None), (1, C["canvas_lo"], None)])]
    iw, ih = CW / 2, CH / 2
    b = [rect(-iw, -ih, CW, CH, fill="url(#canvas)")]
    b.append(path("M%s %sq150 -90 290 -30t300 -50t350 0V%sH%sZ" % (f(-iw), f(-ih + 600), f(-ih + 780), f(-iw)), fill="#56613c"))
    b.append(path("M%s %sq-90 70 30 140t-40 150" % (f(-iw + 150), f(-ih + 560)), fill="none", stroke="#b7a66a", stroke_width=22, opacity=0.7))
    b.append(path("M%s %sq120 -40 200 10" % (f(iw - 300), f(-ih + 520)), fill="none", stroke="#7d8a57", stroke_width=16, opacity=0.7))
    # hair behind the face
    fy = FACE_Y
    b.append(path("M-290 %sQ-340 %s 0 %sQ340 %s 290 %sQ0 %s -290 %sZ" % (f(fy + 260), f(fy - 420), f(fy - 380), f(fy - 420), f(fy + 260),
                                                                     f(fy + 120), f(fy + 260)), fill=C["hair"], **o(LI)))
    # neck, shoulders and dress
    b.append(path("M-80 %sV%sH80V%sZ" % (f(fy + 200), f(fy + 330), f(fy + 200)), fill="url(#skin)", **o(LI)))
    b.append(path("M-410 %sQ-370 %s -100 %sQ0 %s 100 %sQ370 %s 410 %sZ" % (f(ih), f(fy + 330), f(fy + 300), f(fy + 380), f(fy + 300),
                                                                       f(fy + 330), f(ih)), fill=C["dress"], **o(LI)))
    b.append(path("M-120 %sq120 100 240 0" % f(fy + 306), fill="#d9ad88", **o(LI)))
    # the folded hands in her lap
    hy = 380
    b.append(path("M-290 %sq50 -96 216 -86q96 10 120 72q-24 82 -168 82q-120 0 -168 -68Z" % f(hy), fill="url(#skin)", **o(LI)))
    b.append(path("M-50 %sq72 -72 192 -62q120 14 134 82q-14 62 -144 62q-120 -10 -182 -82Z" % f(hy + 14), fill="url(#skin)", **o(LI)))
    b.append(path("M96 %sq43 19 86 14M120 %sq43 19 86 14" % (f(hy + 24), f(hy + 58)), **soft(LI, C["skin_lo"])))
    b.append(rect(-iw, -ih, CW, CH, fill=C["shadow"], opacity=0.08))
    return prop(CW, CH, defs, b)


def portrait_face(kind):
    """Her face: 'calm' (the knowing half smile, half-closed eyes) or 'startled' (after the first
    eyebrow: eyes wide, the mouth a small o around the cigar)."""
    defs = skin_defs()
    b = [ellipse(0, 0, 197, 254, fill="url(#skin)", **o(LI + 1))]
    b.append(path("M-202 -48Q-150 -290 0 -250Q150 -290 202 -48Q190 -170 0 -190Q-190 -170 -202 -48Z", fill=C["hair"]))
    for ex in (-77, 77):
        if kind == "calm":
            b.append(path("M%s %sq43 -24 86 0q-43 20 -86 0Z" % (f(ex - 43), -10), fill="#fbf3e6", **o(LI)))
            b.append(circle(ex + 6, -8, 12, fill=C["ink"]))
            b.append(path("M%s %sq43 -30 86 0" % (f(ex - 46), -14), fill="none", stroke=C["ink"], stroke_width=LI + 3))
        else:
            b.append(ellipse(ex, -10, 44, 30, fill="#fbf3e6", **o(LI)))
            b.append(circle(ex, -10, 13, fill=C["ink"]))
            b.append(path("M%s %sq44 -40 88 0" % (f(ex - 44), -40), **soft(LI, C["skin_lo"])))
    b.append(path("M4 10q-20 72 10 82", **soft(LI + 1, C["skin_lo"])))
    if kind == "calm":
        b.append(path("M-60 142q50 22 100 -4", **soft(LI + 1, C["ink"])))
    else:
        b.append(ellipse(-4, 142, 34, 26, fill="#6a2a2a", **o(LI)))
    b.append(path("M-150 60q20 30 50 30M100 90q30 0 50 -30", **soft(LI, "#e9a58a")))
    return prop(420, 540, defs, b)


def portrait_eyes(look):
    """Eyes that follow the pointer: the calm eyes looking to the left or the right."""
    b = []
    dx = -16 if look == "left" else 16
    for ex in (-77, 77):
        b.append(path("M%s %sq43 -24 86 0q-43 20 -86 0Z" % (f(ex - 43), 0), fill="#fbf3e6", **o(LI)))
        b.append(circle(ex + dx, 2, 12, fill=C["ink"]))
        b.append(path("M%s %sq43 -30 86 0" % (f(ex - 46), -4), fill="none", stroke=C["ink"], stroke_width=LI + 3))
    return prop(260, 60, [], b)


def portrait_brow(side):
    """One of her heavy eyebrows, its own picture: it comes off with the tweezers."""
    s = -1 if side == "left" else 1
    d = "M%s 12Q%s -44 %s -6Q%s -22 %s 20Z" % (f(-s * 70), f(s * 0), f(s * 86), f(s * 20), f(-s * 70))
    return prop(200, 90, [], [path(d, fill="#1f1614", stroke="#1f1614", stroke_width=12, stroke_linejoin="round"),
                               path("M%s 4Q%s -22 %s -6" % (f(-s * 40), f(s * 10), f(s * 60)), **soft(4, "#4a3a36"))])


def portrait_cigar():
    defs = [lin_grad("cg", 0, 0, 0, 1, [(0, "#9a6034", None), (1, "#5e3519", None)])]
    b = [path("M-140 18L150 -34L160 -4L-132 42Z", fill="url(#cg)", **o(LI + 1)),
         path("M70 -18l8 38M100 -24l8 38", **soft(LI, C["gold"])),
         path("M150 -34l22 -4l8 30l-20 4Z", fill="#e8dccb", **o(LI))]
    return prop(360, 100, defs, b)


def portrait_fire():
    defs = [rad_grad("glow", 0.5, 0.5, 0.5, [(0, "#fff3b0", None), (0.5, "#f08a2a", 0.9), (1, "#9e1f2a", 0)])]
    return prop(220, 340, defs, [circle(0, 120, 60, fill="url(#glow)"),
                                 path("M-6 100q-50 -60 0 -120t10 -120", fill="none", stroke="#d8d8cc", stroke_width=16,
                                      stroke_linecap="round", opacity=0.7)])


def burn_blob(dark):
    """The burn that spreads from the cigar's lit end: the shape of the canvas as seen from that
    end (the picture's centre), ragged at its edge. It is scaled up from nothing."""
    tipx, tipy = 300, -230           # the cigar's lit end, canvas SVG units
    iw, ih = CW / 2 + 40, CH / 2 + 40
    x0, y0, x1, y1 = -iw - tipx, -ih - tipy, iw - tipx, ih - tipy
    pts = []
    n = 9
    for i in range(n):
        pts.append((x0 + (x1 - x0) * i / n, y0 + (18 if i % 2 else -10)))
    for i in range(n):
        pts.append((x1 + (14 if i % 2 else -12), y0 + (y1 - y0) * i / n))
    for i in range(n):
        pts.append((x1 - (x1 - x0) * i / n, y1 + (-16 if i % 2 else 10)))
    for i in range(n):
        pts.append((x0 + (12 if i % 2 else -14), y1 - (y1 - y0) * i / n))
    w = 2 * max(abs(x0), abs(x1)) + 40
    h = 2 * max(abs(y0), abs(y1)) + 40
    if dark:
        return prop(w, h, [], [poly(pts, fill="#1a1412", stroke="#3a2418", stroke_width=30, stroke_linejoin="round")])
    return prop(w, h, [], [poly(pts, fill="#6b3a1c", stroke="#f0902a", stroke_width=60, stroke_linejoin="round")])



def portrait_back():
    """The frame's back board, seen once the canvas has burnt: old boards, a stamp."""
    iw, ih = CW / 2, CH / 2
    b = [rect(-iw, -ih, CW, CH, fill="#6e4529")]
    for k in range(1, 5):
        x = -iw + CW * k / 5
        b.append(line(x, -ih, x, ih, stroke="#4e2f1b", stroke_width=8))
    b.append(path("M%s %sq200 30 400 -10" % (f(-iw + 60), f(-ih + 300)), **soft(LI, "#8a5a36")))
    return prop(CW, CH, [], b)


# ---------------------------------------------------------------- the safe behind the canvas
DIAL_X = (-130, 10, 150, 290)      # the four dial windows (canvas units), at the canvas's middle
DIAL_PITCH = 70                      # one digit of a strip; the strip runs 0..9 and 0 again


def safe_inside():
    defs = [lin_grad("box", 0, 0, 1, 1, [(0, "#4a5357", None), (1, "#1f2427", None)])]
    iw, ih = CW / 2, CH / 2
    b = [rect(-iw, -ih, CW, CH, fill="#3b4346"),
         poly([(-iw, -ih), (iw, -ih), (iw - 120, -ih + 120), (-iw + 120, -ih + 120)], fill="#2a3033"),
         poly([(-iw, -ih), (-iw + 120, -ih + 120), (-iw + 120, ih - 120), (-iw, ih)], fill="#50595d"),
         rect(-iw + 120, -ih + 120, CW - 240, CH - 240, fill="url(#box)", **o(LI)),
         rect(-iw + 120, 120, CW - 240, 24, fill=C["steel_lo"], **o(LI))]
    return prop(CW, CH, defs, b)


def safe_door_closed():
    defs = [lin_grad("door", 0, 0, 1, 1, [(0, C["steel_hi"], None), (0.5, C["steel"], None), (1, C["steel_lo"], None)])]
    iw, ih = CW / 2, CH / 2
    d = "M%s %sH%sV%sH%sZ" % (f(-iw), f(-ih), f(iw), f(ih), f(-iw))
    for x in DIAL_X:
        d += "M%s %sV%sH%sV%sZ" % (f(x - 40), f(-34), f(34), f(x + 40), f(-34))
    b = [path(d, fill="url(#door)", fill_rule="evenodd", **o())]
    b.append(rect(-iw + 40, -ih + 40, CW - 80, CH - 80, rx=20, **soft(LI, C["steel_lo"])))
    for x in DIAL_X:
        b.append(rect(x - 52, -46, 104, 92, rx=10, fill="none", stroke=C["ink"], stroke_width=LI + 2))
        b.append(rect(x - 40, -34, 80, 68, fill="none", stroke="#2a3033", stroke_width=6))
    for hy in (-ih + 160, ih - 160):
        b.append(rect(-iw + 10, hy - 50, 40, 100, rx=10, fill=C["steel_lo"], **o(LI)))
    b.append(circle(iw - 140, 260, 60, fill=C["steel_lo"], **o(LI)))
    b.append(path("M%s 260h120" % f(iw - 200), stroke=C["ink"], stroke_width=30, stroke_linecap="round"))
    b.append(path("M%s 260h120" % f(iw - 200), stroke=C["steel_hi"], stroke_width=14, stroke_linecap="round"))
    b.append(path("M%s %sl200 -200h80l-200 200Z" % (f(-iw + 80), f(ih - 100)), fill="#ffffff", opacity=0.18))
    return prop(CW, CH, defs, b)


def safe_door_open():
    """The door swung open to the left on its hinges, its inside towards you."""
    defs = [lin_grad("door", 0, 0, 1, 0, [(0, C["steel_lo"], None), (1, C["steel"], None)])]
    iw, ih = CW / 2, CH / 2
    b = [poly([(-iw, -ih), (-iw - 160, -ih - 90), (-iw - 160, ih + 90), (-iw, ih)], fill="url(#door)", **o()),
         path("M%s %sV%s" % (f(-iw - 80), f(-ih + 40), f(ih - 40)), **soft(LI, C["steel_hi"]))]
    return prop(2 * (iw + 180), CH + 200, defs, b)


def safe_strip():
    """A dial's strip of digits 0 to 9 and 0 again, 70 apart, read through its window."""
    h = DIAL_PITCH * 11
    b = [rect(-38, -h / 2, 76, h, fill="#f1ecdc")]
    for k in range(11):
        y = DIAL_PITCH * k - DIAL_PITCH * 5
        b.append(digit_strokes(k % 10, 0, y, 52, stroke=C["ink"], stroke_width=9))
    return prop(80, h, [], b)


def safe_arrow(up):
    pts = [(-34, 20), (0, -22), (34, 20)] if up else [(-34, -20), (0, 22), (34, -20)]
    return prop(90, 60, [], [poly(pts, fill=C["steel_hi"], **o(LI + 1))])


# ---------------------------------------------------------------- eyebrows on the floor
def floor_brow(angle):
    d = "M-70 12Q0 -44 86 -6Q20 -22 -70 20Z"
    return prop(220, 160, [], [ellipse(6, 30, 80, 10, fill=C["shadow"], opacity=0.35),
                               g([path(d, fill="#1f1614", stroke="#1f1614", stroke_width=12, stroke_linejoin="round")],
                                 transform="rotate(%d)" % angle)])


def floor_eyebrow_screen():
    """'Floor Eyebrow': the floor tiles under the portrait seen from close above. Four tiles carry a
    number painted long ago: 3 1 0 7; the eyebrows have settled like brackets around them."""
    defs = [lin_grad("shade", 0, 0, 0, 1, [(0, C["shadow"], 0.35), (0.5, C["shadow"], 0.05), (1, C["shadow"], 0.3)])]
    W, H = 3840, 2160
    b = [rect(-W / 2, -H / 2, W, H, fill=C["floor_lt"])]
    t = 520
    d = []
    for r in range(-3, 3):
        for c in range(-5, 5):
            if (r + c) % 2 == 0:
                d.append("M%s %sh%sv%sh%sZ" % (f(c * t + 40), f(r * t + 200), t, t, -t))
    b.append(path("".join(d), fill=C["floor_dk"]))
    gr = "".join("M%s %sV%s" % (f(c * t + 40), f(-H / 2), f(H / 2)) for c in range(-4, 5)) + \
         "".join("M%s %sH%s" % (f(-W / 2), f(r * t + 200), f(W / 2)) for r in range(-2, 3))
    b.append(path(gr, stroke="#8f8a78", stroke_width=8, fill="none", opacity=0.6))
    # the four numbered tiles in a row: 3 1 0 7, painted in dull red, a little worn
    for i, n in enumerate((3, 1, 0, 7)):
        cx = (i - 2) * t + 40 + t / 2
        cy = -t + 200 + t / 2
        light = ((i - 2) + (-1)) % 2 != 0
        b.append(digit_strokes(n, cx, cy, 300, stroke=C["blood"] if light else "#e4dcc3", stroke_width=46, opacity=0.9))
    b.append(rect(-W / 2, -H / 2, W, H, fill="url(#shade)"))
    return svg(-W / 2, -H / 2, W, H, defs, b)


def floor_eyebrow_pair():
    """The two eyebrows on the floor screen: a bracket either side of the four tiles."""
    b = []
    for s in (-1, 1):
        d = "M%s -250Q%s 0 %s 250Q%s 0 %s -250Z" % (f(s * 1000), f(s * 1200), f(s * 1000), f(s * 1120), f(s * 1000))
        b.append(ellipse(s * 1090 + 30, 40, 90, 260, fill=C["shadow"], opacity=0.3))
        b.append(path(d, fill="#1f1614", stroke="#1f1614", stroke_width=40, stroke_linejoin="round"))
        b.append(path("M%s -180Q%s 0 %s 180" % (f(s * 1030), f(s * 1140), f(s * 1030)), **soft(8, "#4a3a36")))
    return prop(2500, 600, [], b)



# ---------------------------------------------------------------- the hand dryer's warm air
def dryer_air():
    """Warm air from the dryer while it is held: three soft wavy strokes (background units)."""
    b = []
    for k, x in enumerate((-34, 0, 34)):
        b.append(path("M%d -60q16 20 0 40t0 40t0 40" % x, fill="none", stroke="#fff6d0", stroke_width=8,
                      stroke_linecap="round", opacity=0.75 - 0.15 * abs(k - 1)))
    return prop(120, 160, [], b)


# ---------------------------------------------------------------- "Turn Around" and "Back Wall"
# Four walls seen from the middle of the floor, one screen each, 4240 wide (200 of bleed each
# side: the corner and the start of the next wall; walls 1 to 3 give up their left bleed, see
# turn_around_wall). Drawn at screen size, outline 10.
TW, TH = 4240, 2160
T_CEIL, T_TRIM, T_FLOOR = -760, -300, 520     # SVG y of the ceiling line, the tile top, the floor line


def room_wall(tile_x0=-2120):
    """An end wall of the room: ceiling, plaster, tiles, trim, base and the floor before it."""
    defs = [lin_grad("plaster", 0, 0, 0, 1, [(0, C["plaster_lo"], None), (1, C["plaster_hi"], None)]),
            lin_grad("tshade", 0, 0, 0, 1, [(0, C["shadow"], 0), (0.7, C["shadow"], 0.08), (1, C["shadow"], 0.3)]),
            lin_grad("fshade", 0, 0, 0, 1, [(0, C["shadow"], 0.45), (0.4, C["shadow"], 0.1), (1, C["shadow"], 0)]),
            rad_grad("pool", 0.5, 0.0, 1.0, [(0, C["lamp"], 0.5), (0.6, C["lamp"], 0.12), (1, C["lamp"], 0)])]
    x0, x1 = -TW / 2, TW / 2
    b = [rect(x0, -TH / 2, TW, T_CEIL + TH / 2, fill=C["ceiling"]),
         rect(x0, T_CEIL, TW, T_TRIM - T_CEIL, fill="url(#plaster)"),
         ellipse(0, T_CEIL, 1300, 700, fill="url(#pool)", opacity=0.6),
         line(x0, T_CEIL, x1, T_CEIL, **o()),
         rect(x0, T_TRIM, TW, T_FLOOR - T_TRIM, fill=C["tile"])]
    step = 165
    d = []
    y = T_TRIM + step
    while y < T_FLOOR - 10:
        d.append("M%s %sH%s" % (f(x0), f(y), f(x1)))
        y += step
    x = tile_x0
    while x < x1:
        d.append("M%s %sV%s" % (f(x), f(T_TRIM), f(T_FLOOR)))
        x += step
    b.append(path("".join(d), stroke=C["grout"], stroke_width=6, fill="none"))
    b.append(rect(x0, T_TRIM, TW, T_FLOOR - T_TRIM, fill="url(#tshade)"))
    b.append(rect(x0, T_TRIM - 36, TW, 44, fill=C["trim"], **o(LI)))
    b.append(rect(x0, T_FLOOR - 50, TW, 50, fill=C["base"]))
    b.append(line(x0, T_FLOOR, x1, T_FLOOR, **o()))
    # the floor in perspective towards this wall
    b.append(rect(x0, T_FLOOR, TW, TH / 2 - T_FLOOR, fill=C["floor_lt"]))
    rows = [T_FLOOR, 600, 700, 830, 1000, 1080]
    fd = []
    for r in range(len(rows) - 1):
        ya, yb = rows[r], rows[r + 1]
        w0 = 200 * (1 + r * 0.45)
        xx = -TW / 2 - 100 + (r % 2) * w0
        while xx < TW / 2:
            fd.append("M%s %sh%sV%sh%sZ" % (f(xx), f(ya), f(w0), f(yb), f(-w0)))
            xx += 2 * w0
    b.append(path("".join(fd), fill=C["floor_dk"]))
    b.append(rect(x0, T_FLOOR, TW, 560, fill="url(#fshade)"))
    # the corners with the next walls, in the bleed: a shaded fold line
    for cx in (-1920, 1920):
        side = -1 if cx < 0 else 1
        b.append(poly([(cx, -TH / 2), (cx + side * 200, -TH / 2), (cx + side * 200, TH / 2), (cx, TH / 2)], fill=C["shadow"], opacity=0.18))
        b.append(line(cx, T_CEIL, cx, T_FLOOR, **soft(LI, C["ink_soft"])))
    return defs, b


# ---------------------------------------------------------------- "Turn Around": the room from its middle
# Each screen is a one-point perspective from the middle of the floor (eye at world y 0), 4240
# wide (200 of bleed each side). Room units are the panorama's (x along a wall, SVG y down: the
# ceiling at -1000, the tile top at -200, the floor at 560) and a depth z out from the wall
# faced (0 at the wall). A point projects at scale k = FOCAL / (dist - z): the wall faced is
# drawn at scale k0 = FOCAL / dist, so the long walls (the cubicle wall, the back wall) stand
# far off and small and the end walls nearer. Far things get thin outlines (4 to 5 on screen).
T_EYE = -40                     # SVG y of the eye level on screen (the panorama's world y 0)
ROOM_CEIL, ROOM_TRIM, ROOM_FLOOR = -1000, -200, 560
FOCAL = 2880.0


class Persp:
    """The view of one wall: its width in room units (x0 .. x1, looked at from its middle xc)
    and the scale it is drawn at."""

    def __init__(self, x0, x1, k0):
        self.x0, self.x1, self.xc, self.k0 = x0, x1, (x0 + x1) / 2.0, k0
        self.dist = FOCAL / k0

    def k(self, z):
        return FOCAL / (self.dist - z)

    def pt(self, x, y, z=0.0):
        k = self.k(z)
        return ((x - self.xc) * k, T_EYE + y * k)

    def wall_transform(self):
        return "translate(%s %s) scale(%.5f)" % (f(-self.xc * self.k0), f(T_EYE), self.k0)

    def quad(self, pts, **kw):
        return poly([self.pt(*p) for p in pts], **kw)


def persp_defs():
    return [lin_grad("taplaster", 0, 0, 0, 1, [(0, C["plaster_lo"], None), (1, C["plaster_hi"], None)]),
            lin_grad("tatshade", 0, 0, 0, 1, [(0, C["shadow"], 0), (0.7, C["shadow"], 0.08), (1, C["shadow"], 0.3)]),
            lin_grad("tasteel", 0, 0, 1, 1, [(0, C["steel_hi"], None), (0.5, C["steel"], None), (1, C["steel_lo"], None)]),
            lin_grad("taglass", 0, 0, 1, 1, [(0, C["glass_hi"], None), (1, C["glass_lo"], None)]),
            lin_grad("tadoor", 0, 0, 1, 1, [(0, C["door_hi"], None), (1, C["door"], None)]),
            lin_grad("tajan", 0, 0, 1, 1, [(0, C["janitor_hi"], None), (1, C["janitor"], None)]),
            lin_grad("tagold", 0, 0, 1, 1, [(0, C["gold_hi"], None), (0.5, C["gold"], None), (1, C["gold_lo"], None)]),
            lin_grad("tafloor", 0, 0, 0, 1, [(0, C["shadow"], 0.4), (0.35, C["shadow"], 0.12), (1, C["shadow"], 0)]),
            rad_grad("tapool", 0.5, 0.0, 1.0, [(0, C["lamp"], 0.55), (0.6, C["lamp"], 0.14), (1, C["lamp"], 0)])]


def room_box(pv, depth, lamps_x, wall_body, left_items=(), right_items=(), dead_lamp=None, white_side=None):
    """The room in front of a wall: the ceiling with rows of tubes, the two side walls running
    out of the picture, the wall itself (wall_body: its things, in room units at z 0) and the
    checker floor growing towards you. white_side (-1 left, 1 right): that side is the back
    wall, whose tiles are white."""
    b = [rect(-TW / 2, -TH / 2, TW, TH, fill=C["ceiling"])]
    x0, x1 = pv.x0, pv.x1
    zn = depth
    # the side walls: plaster over tiles, grout running into the distance
    for sx, side_items in ((x0, left_items), (x1, right_items)):
        white = white_side is not None and (sx == x0) == (white_side < 0)
        b.append(pv.quad([(sx, ROOM_CEIL, 0), (sx, ROOM_TRIM, 0), (sx, ROOM_TRIM, zn), (sx, ROOM_CEIL, zn)], fill="url(#taplaster)"))
        b.append(pv.quad([(sx, ROOM_TRIM, 0), (sx, ROOM_FLOOR, 0), (sx, ROOM_FLOOR, zn), (sx, ROOM_TRIM, zn)], fill=BW_TILE if white else C["tile"]))
        d = []
        y = ROOM_TRIM + 190
        while y < ROOM_FLOOR - 20:
            a, c = pv.pt(sx, y, 0), pv.pt(sx, y, zn)
            d.append("M%s %sL%s %s" % (f(a[0]), f(a[1]), f(c[0]), f(c[1])))
            y += 190
        z = 190.0
        while z < zn:
            a, c = pv.pt(sx, ROOM_TRIM, z), pv.pt(sx, ROOM_FLOOR, z)
            d.append("M%s %sL%s %s" % (f(a[0]), f(a[1]), f(c[0]), f(c[1])))
            z += 190
        b.append(path("".join(d), stroke=BW_GROUT if white else C["grout"], stroke_width=5, fill="none"))
        b.append(pv.quad([(sx, ROOM_TRIM - 26, 0), (sx, ROOM_TRIM + 4, 0), (sx, ROOM_TRIM + 4, zn), (sx, ROOM_TRIM - 26, zn)], fill=C["trim"]))
        b.append(pv.quad([(sx, ROOM_FLOOR - 40, 0), (sx, ROOM_FLOOR, 0), (sx, ROOM_FLOOR, zn), (sx, ROOM_FLOOR - 40, zn)], fill=C["base"]))
        b.extend(side_items)
        # the side walls are in the tubes' light less than the wall ahead
        b.append(pv.quad([(sx, ROOM_CEIL, 0), (sx, ROOM_FLOOR, 0), (sx, ROOM_FLOOR, zn), (sx, ROOM_CEIL, zn)],
                         fill=C["shadow"], opacity=0.12 if sx == x0 else 0.2))
    # the corners with the wall ahead and the ceiling edges
    for sx in (x0, x1):
        a, c = pv.pt(sx, ROOM_CEIL, 0), pv.pt(sx, ROOM_FLOOR, 0)
        b.append(line(a[0], a[1], c[0], c[1], **soft(5, C["ink_soft"])))
        a, c = pv.pt(sx, ROOM_CEIL, 0), pv.pt(sx, ROOM_CEIL, zn)
        b.append(line(a[0], a[1], c[0], c[1], **soft(6, C["ink"])))
    # the wall ahead
    b.append(g(wall_body, transform=pv.wall_transform()))
    a, c = pv.pt(x0, ROOM_CEIL, 0), pv.pt(x1, ROOM_CEIL, 0)
    b.append(line(a[0], a[1], c[0], c[1], **soft(6, C["ink"])))
    # the floor: cream and slate tiles of 380, growing towards you
    b.append(pv.quad([(x0, ROOM_FLOOR, 0), (x1, ROOM_FLOOR, 0), (x1, ROOM_FLOOR, zn), (x0, ROOM_FLOOR, zn)], fill=C["floor_lt"]))
    t = 380.0
    fd = []
    i = 0
    xs = pv.xc - t * math.ceil((pv.xc - x0) / t)
    while True:
        z0 = i * t
        if z0 >= zn:
            break
        j = 0
        x = xs
        while x < x1:
            if (i + j) % 2 == 0:
                xa, xb = max(x, x0), min(x + t, x1)
                if xb > xa:
                    q = [pv.pt(xa, ROOM_FLOOR, z0), pv.pt(xb, ROOM_FLOOR, z0), pv.pt(xb, ROOM_FLOOR, min(z0 + t, zn)), pv.pt(xa, ROOM_FLOOR, min(z0 + t, zn))]
                    fd.append("M" + "L".join("%s %s" % (f(p[0]), f(p[1])) for p in q) + "Z")
            x += t
            j += 1
        i += 1
    b.append(path("".join(fd), fill=C["floor_dk"]))
    a = pv.pt(x0, ROOM_FLOOR, 0)
    b.append(rect(-TW / 2, a[1], TW, 600, fill="url(#tafloor)"))
    a, c = pv.pt(x0, ROOM_FLOOR, 0), pv.pt(x1, ROOM_FLOOR, 0)
    b.append(line(a[0], a[1], c[0], c[1], **soft(5, C["ink"])))
    # tubes on the ceiling in three rows, the light pooling on the wall ahead
    for zr in (500.0, 0.45 * zn, 0.8 * zn):
        for lx in lamps_x:
            dead = dead_lamp is not None and lx == dead_lamp and zr == 500.0
            b.append(pv.quad([(lx - 230, ROOM_CEIL, zr - 40), (lx + 230, ROOM_CEIL, zr - 40), (lx + 230, ROOM_CEIL, zr + 40), (lx - 230, ROOM_CEIL, zr + 40)],
                             fill=C["steel_lo"], stroke=C["ink"], stroke_width=4, stroke_linejoin="round"))
            b.append(pv.quad([(lx - 200, ROOM_CEIL + 4, zr - 16), (lx + 200, ROOM_CEIL + 4, zr - 16), (lx + 200, ROOM_CEIL + 4, zr + 16), (lx - 200, ROOM_CEIL + 4, zr + 16)],
                             fill="#8d938c" if dead else C["lamp"]))
    for lx in lamps_x:
        if lx == dead_lamp:
            continue
        # the pool of light on the wall under the ceiling line (its lower half only)
        cx, cy = pv.pt(lx, ROOM_CEIL, 0)
        rx, ry = 700 * pv.k0, 420 * pv.k0
        b.append(path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (f(cx - rx), f(cy), f(cx - rx), f(cy + ry), f(cx), f(cy + ry),
                                                       f(cx + rx), f(cy + ry), f(cx + rx), f(cy)), fill="url(#tapool)", opacity=0.8))
    return b


def far_wall_plain(x0, x1, lw):
    """A wall of the room in room units: plaster, a trim, tiles with grout, the base."""
    w = x1 - x0
    b = [rect(x0, ROOM_CEIL, w, ROOM_TRIM - ROOM_CEIL, fill="url(#taplaster)"),
         rect(x0, ROOM_TRIM, w, ROOM_FLOOR - ROOM_TRIM, fill=C["tile"])]
    d = []
    y = ROOM_TRIM + 110
    while y < ROOM_FLOOR - 20:
        d.append("M%s %sH%s" % (f(x0), f(y), f(x1)))
        y += 110
    x = x0 + 60
    while x < x1:
        d.append("M%s %sV%s" % (f(x), f(ROOM_TRIM), f(ROOM_FLOOR)))
        x += 110
    b.append(path("".join(d), stroke=C["grout"], stroke_width=lw * 0.6, fill="none"))
    b.append(rect(x0, ROOM_TRIM, w, ROOM_FLOOR - ROOM_TRIM, fill="url(#tatshade)"))
    b.append(rect(x0, ROOM_TRIM - 26, w, 30, fill=C["trim"]))
    b.append(rect(x0, ROOM_FLOOR - 40, w, 40, fill=C["base"]))
    for cx, cy, rx, ry in [(x0 + 0.1 * w, -900, 260, 70), (x0 + 0.55 * w, -880, 200, 60), (x0 + 0.8 * w, -905, 300, 60)]:
        b.append(ellipse(cx, cy, rx, ry, fill=C["stain"], opacity=0.2))
    return b


def far_cubicle_wall():
    """Screen 0: the cubicle wall far off, seen from the middle of the room, its things as the
    panorama shows them (service door, mirror, basins, dryer, portrait, mouse hole, the four
    doors, the cleaning corner), drawn small with thin lines."""
    lw, li = 14, 7            # room units: 5 and 2.5 on screen
    OL = dict(stroke=C["ink"], stroke_width=lw, stroke_linejoin="round", stroke_linecap="round")
    IN = dict(stroke=C["ink_soft"], stroke_width=li, stroke_linejoin="round", stroke_linecap="round")
    b = far_wall_plain(-2000, 5700, lw)
    # the service door with no handle, the blank plate over it
    b.append(rect(-1900, -700, 400, 1260, fill=C["steel_lo"], **OL))
    b.append(rect(-1874, -674, 348, 1234, fill="url(#tasteel)", **OL))
    b.append(rect(-1806, -846, 212, 92, rx=10, fill="#e9ead6", **OL))
    # the mirror: in it, the door that is not in the room, a green sign over it
    b.append(rect(-1330 + 16, -780 + 22, 1140, 630, fill=C["shadow"], opacity=0.3))
    b.append(rect(-1330, -780, 1140, 630, fill="url(#taglass)", **OL))
    b.append(rect(-960, -640, 250, 490, fill="#7d918f", opacity=0.7))
    b.append(rect(-930, -700, 190, 44, rx=6, fill=C["ok"], opacity=0.8))
    b.append(path("M-1250 -420l200 -300M-1200 -300l260 -380", stroke="#ffffff", stroke_width=18, opacity=0.3, fill="none"))
    b.append(rect(-1330, -132, 1140, 20, fill=C["glass_hi"], **OL))
    b.append(path("M-470 -132l14 -60h52l14 60Z", fill="#a8744a", **OL))
    # the counter and two basins, the drawer of faces under the right one
    b.append(rect(-1420, -20, 1240, 46, fill=C["porcelain"], **OL))
    for bx in (-1100, -500):
        b.append(path("M%d 26q0 110 170 110q170 0 170 -110Z" % (bx - 170), fill=C["porcelain_lo"], **OL))
        b.append(path("M%d -20v-70h40" % bx, fill="none", stroke=C["steel_lo"], stroke_width=22, stroke_linecap="round"))
    b.append(path("M-444 -20v20", stroke=C["blood"], stroke_width=14, stroke_linecap="round"))
    b.append(rect(-660, 170, 320, 150, fill="#8a5a38", **OL))
    for i in range(4):
        b.append(circle(-620 + i * 80, 245, 26, fill=C["skin"], **IN))
    # the hand dryer
    b.append(rect(-20, -170, 160, 130, rx=30, fill=C["porcelain"], **OL))
    # the portrait: gold frame, her dark canvas, a face under heavy brows
    b.append(rect(240 + 16, -700 + 22, 480, 620, fill=C["shadow"], opacity=0.3))
    b.append(rect(240, -700, 480, 620, fill="url(#tagold)", **OL))
    b.append(rect(276, -664, 408, 548, fill=C["canvas_lo"], **IN))
    b.append(path("M380 -116q20 -160 100 -170q80 10 100 170Z", fill=C["dress"]))
    b.append(ellipse(480, -430, 64, 84, fill=C["skin"], **IN))
    b.append(path("M428 -462q24 -22 48 -4M484 -466q24 -18 48 4", stroke="#1f1614", stroke_width=22, stroke_linecap="round", fill="none"))
    b.append(path("M520 -372h60", stroke="#6e4529", stroke_width=16, stroke_linecap="round"))
    b.append(path("M700 -176l-40 90l36 40l-70 120l24 60l-50 110", fill="none", **IN))
    # the mouse hole in the skirting
    b.append(path("M10 560v-50q0 -50 50 -50q50 0 50 50v50Z", fill="#140f12", **OL))
    # the four cubicles: pilasters, doors with numbers, the red lock of 1 and the feet under it,
    # the tally on 2, roots out under 3, the janitor's door of 4
    bays = [916, 1944.3, 2973, 4001.7, 5030.3]
    b.append(rect(bays[0] - 50, -820, bays[-1] - bays[0] + 100, 36, fill=C["steel"], **OL))
    for i in range(4):
        L, R = bays[i], bays[i + 1]
        jan = i == 3
        b.append(rect(L + 50, -784, R - L - 100, 1344, fill=C["gap"]))
        b.append(rect(L + 60, -770, R - L - 120, 1200, fill="url(#tajan)" if jan else "url(#tadoor)", **OL))
        b.append(rect(L + 130, -700, R - L - 260, 1060, fill="none", **IN))
        cx = (L + R) / 2
        b.append(circle(cx, -660, 54, fill="#f4f1e8", **IN))
        import reference_art as ref
        b.append(ref.digit(i + 1, cx, -660, 70, stroke=C["ink"], stroke_width=12, stroke_linecap="round", stroke_linejoin="round"))
        b.append(rect(R - 170, -110, 56, 90, rx=12, fill=C["blood"] if i == 0 else C["ok"], **IN))
        b.append(path("M%s 10h-90" % f(R - 120), stroke=C["steel_hi"], stroke_width=20, stroke_linecap="round"))
        if i == 1:
            b.append(path("M%s 200v90M%s 200v90M%s 200v90M%s 200v90M%s 190l150 110" % tuple(f(L + 200 + d) for d in (0, 30, 60, 90, -20)), fill="none", **IN))
        if i == 2:
            b.append(path("M%s 560q40 -60 120 -90M%s 560q-10 -50 60 -100" % (f(L + 300), f(L + 620)), stroke="#5a4030", stroke_width=18, fill="none", stroke_linecap="round"))
        if jan:
            b.append(circle(cx, -460, 50, fill=C["mustard"], **IN))
    for x in bays:
        b.append(rect(x - 50, -800, 100, 1360, fill=C["pilaster"], **OL))
    b.append(ellipse(1380, 520, 60, 22, fill="#2f3b34"))
    b.append(ellipse(1490, 520, 60, 22, fill="#2f3b34"))
    # the cleaning corner: the white cabinet with a red cross, the shelf with skull, bucket and
    # bottles, the broom, the red tool box on the floor
    b.append(rect(5120, -620, 180, 280, fill=C["porcelain"], **OL))
    b.append(path("M5210 -560v80M5170 -520h80", stroke=C["blood"], stroke_width=24))
    b.append(rect(5085, -180, 250, 20, fill="#a8744a", **OL))
    b.append(ellipse(5150, -225, 40, 45, fill=C["porcelain"], **OL))
    b.append(circle(5136, -228, 9, fill="#140f12"))
    b.append(circle(5164, -228, 9, fill="#140f12"))
    b.append(path("M5250 -180l8 -80h54l8 80Z", fill=C["steel"], **OL))
    b.append(rect(5300, -270, 28, 90, rx=8, fill="#6f9fc0", **IN))
    b.append(path("M5640 -820L5560 440", stroke="#a8744a", stroke_width=18))
    b.append(path("M5520 440l40 120h40l-10 -120Z", fill=C["mustard"], **OL))
    b.append(rect(5090, 425, 240, 135, rx=10, fill="#b03a30", **OL))
    b.append(line(5090, 470, 5330, 470, **IN))
    return b


def far_back_wall():
    """Screen 2: the back wall far off, laid out as its close-up "Back Wall" (strip units, x
    -3850 .. 3850): white tiles, the row of coat hooks, the towel dispenser and, in the middle,
    where the mirror shows a door, tiles a shade cleaner in the shape of one."""
    lw = 14
    OL = dict(stroke=C["ink"], stroke_width=lw, stroke_linejoin="round", stroke_linecap="round")
    X0, X1 = -3850, 3850
    W = X1 - X0
    b = [rect(X0, ROOM_CEIL, W, 300, fill="url(#taplaster)"),
         rect(X0, -700, W, ROOM_FLOOR + 700, fill=BW_TILE)]
    d = []
    y = -700 + 130
    while y < ROOM_FLOOR - 20:
        d.append("M%s %sH%s" % (f(X0), f(y), f(X1)))
        y += 130
    x = X0 + 50
    while x < X1:
        d.append("M%s -700V%s" % (f(x), f(ROOM_FLOOR)))
        x += 130
    b.append(path("".join(d), stroke=BW_GROUT, stroke_width=8, fill="none"))
    b.append(rect(X0, -700, W, ROOM_FLOOR + 700, fill="url(#tatshade)"))
    dx = BW_DOOR_X
    b.append(rect(dx - 460, -760, 920, 1320, fill=BW_CLEAN, opacity=0.85))
    b.append(rect(dx - 460, -760, 920, 1320, fill="none", stroke=BW_EDGE, stroke_width=16))
    b.append(rect(X0, -730, W, 40, fill=C["trim"]))
    b.append(rect(X0, ROOM_FLOOR - 40, W, 40, fill=C["base"]))
    b.append(rect(dx - 460, ROOM_FLOOR - 40, 920, 40, fill=BW_CLEAN))
    # as up close: the screw holes of a frame that is not there, the switch beside it
    for hx, hy in ((dx - 490, -360), (dx - 490, 360), (dx + 490, -360), (dx + 490, 360)):
        b.append(circle(hx, hy, 16, fill="#8d8a62"))
    b.append(rect(dx + 580, 0, 110, 160, rx=14, fill=C["porcelain"], **OL))
    for hx in BW_HOOKS:
        b.append(rect(hx - 40, -420, 80, 50, rx=10, fill="url(#tasteel)", **OL))
        b.append(path("M%s -380v70q0 40 -40 40" % f(hx), fill="none", stroke=C["ink"], stroke_width=36, stroke_linecap="round"))
        b.append(path("M%s -380v70q0 40 -40 40" % f(hx), fill="none", stroke=C["steel"], stroke_width=16, stroke_linecap="round"))
    tx = BW_TOWEL_X
    b.append(rect(tx - 230 + 16, -300 + 22, 460, 560, rx=30, fill=C["shadow"], opacity=0.3))
    b.append(rect(tx - 230, -300, 460, 560, rx=30, fill="url(#tasteel)", **OL))
    b.append(rect(tx - 150, 200, 300, 30, rx=10, fill="#2a3033", **OL))
    for cx, cy, rx, ry in [(-2700, -900, 260, 70), (1000, -880, 200, 60), (2900, -905, 300, 60)]:
        b.append(ellipse(cx, cy, rx, ry, fill=C["stain"], opacity=0.2))
    return b


def end_wall(right):
    """Screens 1 and 3: an end wall, nearer. The right one has tiles and a humming lamp (one tube
    flickers, the light hums in little strokes); the left one an empty plate where an exit sign
    would hang. In the corners the long walls leave: the cleaning corner's broom and tool box at
    the right wall's left, the service door's frame at the left wall's right."""
    lw, li = 12, 6
    OL = dict(stroke=C["ink"], stroke_width=lw, stroke_linejoin="round", stroke_linecap="round")
    IN = dict(stroke=C["ink_soft"], stroke_width=li, stroke_linejoin="round", stroke_linecap="round")
    b = far_wall_plain(-1800, 1800, lw)
    if right:
        # the lamp on the wall, its light on the plaster, the hum drawn as little strokes
        b.append(ellipse(0, -560, 900, 260, fill=C["lamp"], opacity=0.25))
        b.append(rect(-460, -760, 920, 80, rx=16, fill="url(#tasteel)", **OL))
        b.append(rect(-420, -690, 840, 40, rx=20, fill=C["lamp"], **OL))
        b.append(rect(120, -690, 180, 40, fill="#c9c7ae", opacity=0.8))
        for sx in (-1, 1):
            for k in range(3):
                r = 540 + k * 70
                b.append(path("M%s %sq%s 40 0 80" % (f(sx * r), f(-720 - k * 10), f(sx * 30)), stroke=C["ink_soft"], stroke_width=li, fill="none",
                              stroke_linecap="round", opacity=0.7 - 0.2 * k))
        # a floor drain under it and a rust run where the tiles meet the floor
        b.append(ellipse(900, 500, 110, 36, fill="#3a4346", **OL))
        b.append(path("M820 500h160M850 486h100M850 514h100", fill="none", **IN))
    else:
        b.append(rect(-300 + 16, -860 + 22, 600, 220, rx=14, fill=C["shadow"], opacity=0.3))
        b.append(rect(-300, -860, 600, 220, rx=14, fill="#e9ead6", **OL))
        b.append(rect(-260, -820, 520, 140, rx=8, fill="none", **IN))
        for sx in (-270, 270):
            b.append(circle(sx, -750, 12, fill=C["steel_lo"]))
        # four little holes where a sign's screws were, and a clean shape where it hung
        for sx, sy in ((-200, -790), (200, -790), (-200, -710), (200, -710)):
            b.append(circle(sx, sy, 8, fill="#8d8a62"))
    return b


def side_plate(pv, sx, zc):
    """The left end wall's empty sign plate, seen along a side wall (its middle at depth zc)."""
    OLs = dict(stroke=C["ink"], stroke_width=5, stroke_linejoin="round")
    return [pv.quad([(sx, -860, zc - 300), (sx, -640, zc - 300), (sx, -640, zc + 300), (sx, -860, zc + 300)], fill="#e9ead6", **OLs),
            pv.quad([(sx, -820, zc - 260), (sx, -680, zc - 260), (sx, -680, zc + 260), (sx, -820, zc + 260)], fill="none",
                    stroke="#c9cbb0", stroke_width=3)]


def side_lamp(pv, sx, zc):
    """The right end wall's humming lamp, seen along a side wall: its housing and tube, its light."""
    OLs = dict(stroke=C["ink"], stroke_width=5, stroke_linejoin="round")
    return [pv.quad([(sx, -760, zc - 420), (sx, -680, zc - 420), (sx, -680, zc + 420), (sx, -760, zc + 420)], fill=C["steel"], **OLs),
            pv.quad([(sx, -680, zc - 380), (sx, -650, zc - 380), (sx, -650, zc + 380), (sx, -680, zc + 380)], fill=C["lamp"], **OLs)]


BW_TILE, BW_GROUT, BW_CLEAN, BW_EDGE = "#e6eee9", "#b9c9c2", "#f4f8f5", "#c9d6d0"
BW_DOOR_X = 0                    # the strip's middle, room units of the back wall (= its picture)
BW_TOWEL_X = 2300
# the coat hooks every 520, none near the door strip or the towel dispenser (far and close alike)
BW_HOOKS = [hx for hx in range(-3200, 3300, 520) if not (-700 < hx < 700 or abs(hx - BW_TOWEL_X) < 420)]


def turn_around_wall(k, left_bleed=False):
    defs = persp_defs()
    if k == 0:
        # the end walls run along the sides: the empty plate on the left one, the lamp on the right
        pv = Persp(-2000, 5700, 0.36)
        b = room_box(pv, 6800, [-900, 430, 1430, 2459, 3487, 4516, 5400], far_cubicle_wall(), dead_lamp=3487,
                     left_items=side_plate(pv, -2000, 420), right_items=side_lamp(pv, 5700, 520))
    elif k == 2:
        # the back wall is as long as the cubicle wall; its picture's x runs -3789 .. 3789
        pv = Persp(-3850, 3850, 0.36)
        # facing the back wall, the right end wall (its lamp) is on the left, the left one on the right
        b = room_box(pv, 6800, [-2700, -1400, 0, 1400, 2700], far_back_wall(),
                     left_items=side_lamp(pv, -3850, 520), right_items=side_plate(pv, 3850, 420))
    else:
        pv = Persp(-1800, 1800, 0.62)
        # facing an end wall, the cubicle wall is on one side and the back wall (white) on the other
        b = room_box(pv, 3800, [-900, 900], end_wall(k == 1), white_side=1 if k == 1 else -1)
        # the long walls in the corners: what stands at their ends
        if k == 1:
            # the cleaning corner's end on the cubicle wall: the broom leaning in the corner and
            # the red tool box on the floor against the wall (its front, its lid, its padlock)
            OLs = dict(stroke=C["ink"], stroke_width=6, stroke_linejoin="round")
            a, c = pv.pt(-1780, -820, 260), pv.pt(-1700, 430, 300)
            b.append(line(a[0], a[1], c[0], c[1], stroke=C["ink"], stroke_width=22, stroke_linecap="round"))
            b.append(line(a[0], a[1], c[0], c[1], stroke="#a8744a", stroke_width=12, stroke_linecap="round"))
            b.append(pv.quad([(-1740, 430, 300), (-1660, 430, 300), (-1620, 560, 300), (-1780, 560, 300)], fill=C["mustard"], **OLs))
            bx0, bx1, by0, bz0, bz1 = -1800, -1650, 410, 380, 640
            b.append(pv.quad([(bx1, by0, bz0), (bx1, ROOM_FLOOR, bz0), (bx1, ROOM_FLOOR, bz1), (bx1, by0, bz1)], fill="#b03a30", **OLs))
            b.append(pv.quad([(bx0, by0, bz0), (bx1, by0, bz0), (bx1, by0, bz1), (bx0, by0, bz1)], fill="#c85a48", **OLs))
            b.append(pv.quad([(bx1, by0 + 40, bz0), (bx1, by0 + 40, bz1), (bx1, by0 + 46, bz1), (bx1, by0 + 46, bz0)], fill=C["ink"]))
            b.append(pv.quad([(bx1, by0 + 50, 490), (bx1, by0 + 100, 490), (bx1, by0 + 100, 530), (bx1, by0 + 50, 530)], fill=C["steel"], **OLs))
            a, c = pv.pt(bx1, ROOM_FLOOR, bz0), pv.pt(bx1, ROOM_FLOOR, bz1)
            b.append(line(a[0], a[1] + 12, c[0], c[1] + 16, stroke=C["shadow"], stroke_width=26, opacity=0.3, stroke_linecap="round"))
        else:
            # the service door on the cubicle wall, close to this corner: its frame, the leaf
            # with no handle, the blank plate over it
            OLs = dict(stroke=C["ink"], stroke_width=6, stroke_linejoin="round")
            b.append(pv.quad([(1800, -700, 100), (1800, 560, 100), (1800, 560, 500), (1800, -700, 500)], fill=C["steel_lo"], **OLs))
            b.append(pv.quad([(1800, -674, 126), (1800, 560, 126), (1800, 560, 474), (1800, -674, 474)], fill=C["steel"], **OLs))
            for sy in (-80, -40, 0, 40):
                a = pv.pt(1800, sy, 160)
                b.append(circle(a[0], a[1], 5, fill=C["ink_soft"]))
            b.append(pv.quad([(1800, -846, 194), (1800, -754, 194), (1800, -754, 406), (1800, -846, 406)], fill="#e9ead6", **OLs))
    # The screens stand side by side and a later one is drawn over an earlier: a left bleed would
    # lie over the right edge of the wall before it, seen while that wall is faced. Only the
    # first wall keeps its left bleed (the turn from the last wall round to it lands 150 short,
    # and nothing lies left of it); the others start at their screen's left edge, so their
    # picture's middle is 100 right of the screen's (the scene places them there).
    # Their left bleed is a picture of its own (left_bleed), shown over the wall before only
    # while this wall is faced: a turn to the right lands 150 short and slides on, and the
    # screen's left edge shows this corner then, not the last of the wall just left.
    if k == 0:
        return svg(-TW / 2, -TH / 2, TW, TH, defs, b)
    if left_bleed:
        return svg(-TW / 2, -TH / 2, 200, TH, defs, b)
    return svg(-1920, -TH / 2, TW - 200, TH, defs, b)


BW = 7578          # the back wall strip: background x -1920 .. 5658, one picture


def back_wall():
    """'Back Wall' up close: white tiles, a row of coat hooks with nothing on them, cleaner tiles
    in the shape of a door (its grout still white, the skirting missing under it, the floor in
    front of it less worn), a towel dispenser with a last torn tongue of paper, the floor strip
    along the bottom."""
    defs = [lin_grad("plaster", 0, 0, 0, 1, [(0, C["plaster_lo"], None), (1, C["plaster_hi"], None)]),
            lin_grad("steel", 0, 0, 1, 1, [(0, C["steel_hi"], None), (0.5, C["steel"], None), (1, C["steel_lo"], None)]),
            lin_grad("tshade", 0, 0, 0, 1, [(0, C["shadow"], 0), (1, C["shadow"], 0.22)]),
            lin_grad("fshade", 0, 0, 0, 1, [(0, C["shadow"], 0.45), (0.5, C["shadow"], 0.12), (1, C["shadow"], 0)]),
            lin_grad("clean", 0, 0, 0, 1, [(0, "#ffffff", 0.9), (1, BW_CLEAN, 0.7)])]
    x0 = -BW / 2
    top, flr = -900, 760
    b = [rect(x0, -TH / 2, BW, top + TH / 2, fill="url(#plaster)"),
         rect(x0, top, BW, flr - top, fill=BW_TILE)]
    # old water stains on the plaster
    for cx, cy, rx, ry in [(-2900, -1000, 300, 60), (-400, -990, 220, 50), (2600, -1010, 340, 55)]:
        b.append(ellipse(cx, cy, rx, ry, fill=C["stain"], opacity=0.22))
        b.append(ellipse(cx + rx * 0.2, cy + ry * 0.3, rx * 0.5, ry * 0.7, fill=C["stain"], opacity=0.16))
    step = 220
    d = []
    y = top + step
    while y < flr:
        d.append("M%s %sH%s" % (f(x0), f(y), f(-x0)))
        y += step
    x = x0 + 40
    while x < -x0:
        d.append("M%s %sV%s" % (f(x), f(top), f(flr)))
        x += step
    b.append(path("".join(d), stroke=BW_GROUT, stroke_width=8, fill="none"))
    # a glint along the top of every tile row
    gh = []
    y = top + 10
    while y < flr:
        gh.append("M%s %sH%s" % (f(x0), f(y), f(-x0)))
        y += step
    b.append(path("".join(gh), stroke="#ffffff", stroke_width=6, fill="none", opacity=0.5))
    b.append(rect(x0, top, BW, flr - top, fill="url(#tshade)"))
    b.append(rect(x0, top - 40, BW, 50, fill=C["trim"], **o(LI)))
    b.append(rect(x0, flr - 44, BW, 44, fill=C["base"]))
    # the door that is not there: tiles a shade cleaner, door-shaped, their grout still white,
    # no skirting under it; four filled screw holes where a frame was fixed
    dl, dr, dt = -460, 460, -560
    b.append(rect(dl, dt, dr - dl, flr - dt, fill="url(#clean)"))
    cd = []
    y = top + step
    while y < flr:
        if y > dt:
            cd.append("M%s %sH%s" % (f(dl), f(y), f(dr)))
        y += step
    x = x0 + 40
    while x < dr:
        if x > dl:
            cd.append("M%s %sV%s" % (f(x), f(dt), f(flr)))
        x += step
    b.append(path("".join(cd), stroke="#dbe6e1", stroke_width=8, fill="none"))
    b.append(rect(dl, dt, dr - dl, flr - dt, fill="none", stroke=BW_EDGE, stroke_width=12))
    for hx, hy in ((dl - 30, dt + 200), (dl - 30, flr - 200), (dr + 30, dt + 200), (dr + 30, flr - 200)):
        b.append(circle(hx, hy, 11, fill="#8d8a62"))
    # a light switch beside it, for a light that is not there
    b.append(rect(dr + 120 + 12, -20 + 16, 110, 160, rx=14, fill=C["shadow"], opacity=0.3))
    b.append(rect(dr + 120, -20, 110, 160, rx=14, fill=C["porcelain"], **o(LI)))
    b.append(rect(dr + 155, 20, 40, 70, rx=8, fill=C["porcelain_lo"], stroke=C["ink_soft"], stroke_width=LI))
    # coat hooks, nothing on them (none near the door strip or the towel dispenser)
    for hx in BW_HOOKS:
        b.append(path("M%d -364v70q0 40 -40 40" % (hx + 14), fill="none", stroke=C["shadow"], stroke_width=26, stroke_linecap="round", opacity=0.25))
        b.append(rect(hx - 40 + 14, -420 + 20, 80, 50, rx=10, fill=C["shadow"], opacity=0.25))
        b.append(rect(hx - 40, -420, 80, 50, rx=10, fill="url(#steel)", **o(LI)))
        b.append(path("M%d -380v70q0 40 -40 40" % hx, fill="none", stroke=C["ink"], stroke_width=26, stroke_linecap="round"))
        b.append(path("M%d -380v70q0 40 -40 40" % hx, fill="none", stroke=C["steel"], stroke_width=12, stroke_linecap="round"))
        b.append(path("M%d -372v50" % (hx - 3), fill="none", stroke=C["steel_hi"], stroke_width=4, stroke_linecap="round"))
    # a towel dispenser: a steel box, its window empty, a last tongue of paper torn at the slot
    tx = 2300
    b.append(rect(tx - 230 + 24, -300 + 30, 460, 560, rx=30, fill=C["shadow"], opacity=0.3))
    b.append(rect(tx - 230, -300, 460, 560, rx=30, fill="url(#steel)", **o()))
    b.append(rect(tx - 170, -220, 340, 90, rx=16, fill="#2a3033", **o(LI)))
    b.append(path("M%d -200h240" % (tx - 120), **soft(LI, "#4a5558")))
    b.append(circle(tx, 60, 26, fill=C["steel_lo"], **o(LI)))
    b.append(rect(tx - 150, 200, 300, 30, rx=10, fill="#2a3033", **o(LI)))
    b.append(path("M%d 215h140v70l-24 -12l-22 16l-24 -14l-26 18l-22 -12l-22 14Z" % (tx - 70), fill="#f4f1e8", **o(LI)))
    b.append(path("M%d -240h360" % (tx - 180), **soft(LI, "#ffffff")))
    # the floor strip along the bottom: three rows of the checker, foreshortened, and where the
    # door should be the tiles are less worn
    b.append(rect(x0, flr, BW, TH / 2 - flr, fill=C["floor_lt"]))
    rows = [flr, flr + 90, flr + 195, TH / 2]
    fd = []
    tw = 260
    for r in range(len(rows) - 1):
        xx = x0 - (r % 2) * tw
        k = 0
        while xx < -x0:
            if k % 2 == 0:
                fd.append("M%s %sh%sV%sh%sZ" % (f(xx), f(rows[r]), tw, f(rows[r + 1]), -tw))
            xx += tw
            k += 1
    b.append(path("".join(fd), fill=C["floor_dk"]))
    b.append(path("".join("M%s %sH%s" % (f(x0), f(y), f(-x0)) for y in rows[1:-1]), stroke=C["shadow"], stroke_width=4, opacity=0.25, fill="none"))
    b.append(ellipse(0, flr + 140, 520, 120, fill="#ffffff", opacity=0.12))
    b.append(rect(x0, flr, BW, TH / 2 - flr, fill="url(#fshade)"))
    b.append(line(x0, flr, -x0, flr, **o()))
    return svg(x0, -TH / 2, BW, TH, defs, b)


def step_arrow(direction):
    """The back wall's step arrows: a double chevron, white (the game tints it)."""
    w, h = 170, 260
    rot = 90 if direction == "left" else -90
    b = []
    for dy in (-40, 40):
        d = "M-80 %dL0 %dL80 %d" % (dy - 30, dy + 40, dy - 30)
        b.append(g([path(d, fill="none", stroke="#000000", stroke_width=60, stroke_linecap="round", stroke_linejoin="round", opacity=0.35),
                    path(d, fill="none", stroke="#ffffff", stroke_width=36, stroke_linecap="round", stroke_linejoin="round")],
                   transform="rotate(%d)" % rot))
    return svg(-w / 2, -h / 2, w, h, [], b)


if __name__ == "__main__":
    write("restroom/mirror.svg", mirror())
    write("restroom/mirror_steam.svg", mirror_steam())
    write("restroom/mirror_ghost.svg", mirror_ghost())
    write("restroom/mirror_pot.svg", mirror_pot())
    write("restroom/pot_tweezers.svg", pot_tweezers())
    write("restroom/pot_earthworm.svg", pot_earthworm())
    write("restroom/pot_crumbs.svg", pot_crumbs())
    write("restroom/mouse_hand.svg", mouse_hand())
    write("restroom/portrait_hand.svg", portrait_hand())
    write("restroom/portrait_ring.svg", portrait_ring())
    write("restroom/portrait_frame.svg", portrait_frame())
    write("restroom/portrait.svg", portrait_canvas())
    write("restroom/portrait_face_calm.svg", portrait_face("calm"))
    write("restroom/portrait_face_startled.svg", portrait_face("startled"))
    write("restroom/portrait_eyes_left.svg", portrait_eyes("left"))
    write("restroom/portrait_eyes_right.svg", portrait_eyes("right"))
    write("restroom/portrait_brow_left.svg", portrait_brow("left"))
    write("restroom/portrait_brow_right.svg", portrait_brow("right"))
    write("restroom/portrait_cigar.svg", portrait_cigar())
    write("restroom/portrait_fire.svg", portrait_fire())
    write("restroom/portrait_burn.svg", burn_blob(False))
    write("restroom/portrait_burnt.svg", burn_blob(True))
    write("restroom/portrait_back.svg", portrait_back())
    write("restroom/safe_inside.svg", safe_inside())
    write("restroom/safe_door.svg", safe_door_closed())
    write("restroom/safe_door_open.svg", safe_door_open())
    write("restroom/safe_strip.svg", safe_strip())
    write("restroom/safe_arrow_up.svg", safe_arrow(True))
    write("restroom/safe_arrow_down.svg", safe_arrow(False))
    write("restroom/floor_brow_1.svg", floor_brow(-20))
    write("restroom/floor_brow_2.svg", floor_brow(160))
    write("screens/floor_eyebrow.svg", floor_eyebrow_screen())
    write("restroom/floor_eyebrow_pair.svg", floor_eyebrow_pair())
    write("restroom/sink_tap.svg", sink_tap(False))
    write("restroom/sink_tap_running.svg", sink_tap(True))
    for k in range(1, 5):
        write("restroom/blood_%d.svg" % k, blood_frame(k))
    write("restroom/sink_finger.svg", sink_finger())
    write("restroom/sink_drain.svg", sink_drain())
    write("restroom/sink_plug.svg", sink_plug())
    write("restroom/soap_bottle.svg", soap_bottle())
    write("restroom/soap_shadow.svg", soap_shadow())
    write("restroom/basin_front.svg", basin_front())
    for k in range(4):
        write("restroom/face_%s.svg" % FACES[k], drawer_face(k))
    write("restroom/drawer_closed.svg", drawer_closed())
    write("restroom/drawer_open.svg", drawer_open())
    write("restroom/wood_palm_closed.svg", wood_palm(False))
    write("restroom/wood_palm_open.svg", wood_palm(True))
    for i in range(5):
        for k in range(4):
            write("restroom/finger_%d_%s.svg" % (i, POSES[k]), wood_finger(i, k))
    write("restroom/dryer_air.svg", dryer_air())
    for k in range(4):
        write("screens/turn_around_%d.svg" % k, turn_around_wall(k))
    for k in range(1, 4):
        write("screens/turn_around_%d_left.svg" % k, turn_around_wall(k, left_bleed=True))
    write("screens/back_wall.svg", back_wall())
    write("ui/arrow_step_left.svg", step_arrow("left"))
    write("ui/arrow_step_right.svg", step_arrow("right"))
    write("items/tweezers.svg", tweezers_item())
    write("items/earthworm.svg", earthworm_item())
    write("items/ring.svg", ring_item())
    write("items/beetle.svg", beetle_item())
    write("items/lighter.svg", lighter_item())
