#!/usr/bin/env python3
"""Writes the pictures of the ending: the end picture and the small figure walked on it.

    scripts/art ending

- ending/end.svg: a morning street, the screen at world (34560, 0) where the elevator lets
  the player out. Between two house fronts stands a small kiosk tiled like the restroom, its
  steel doors open; the sky is still dark blue high up, where the closing text stands (white),
  and peach low down. The pavement runs along the bottom; the kerb and the road below it.
- ending/end_walker_<dir>_<n>.svg and end_walker_idle.svg: the player, small (about 300
  high), walking left, right, up (away from us) and down (towards us), two steps each, and
  standing. The figure walks the pavement in cells of 240 (tree.json's maze uses the same
  FlyMoveManager family); the walls it stops at are in ending.json.

SVG (x, y) of the end picture is world (34560 + x, -y).
"""
from style import *  # noqa: F401,F403  the palette, line weights and shapes

E = dict(
    sky_top="#27304f",
    sky_mid="#5a5f86",
    sky_low="#e8a888",
    sun="#ffe2b0",
    brick="#a0584a",
    brick_hi="#c27868",
    brick_lo="#6e3a32",
    stucco="#d8c8a8",
    stucco_lo="#a89878",
    window="#2c3448",
    window_lit="#f6d78e",
    slab="#cfc6ae",
    slab_lo="#a49c86",
    kerb="#8c8a80",
    road="#3c4246",
    road_hi="#555c60",
    awning="#4f8074",     # the restroom's tile trim green
    awning_hi="#7aa497",
    coat="#4f6a7a",
    coat_lo="#34495a",
    trousers="#3a3a48",
    shoe="#2a2226",
)
W, H = 3840, 2160
LW = LINE_UP
LI = LINE_UP_IN
PAVE_TOP, KERB, ROAD = 280, 760, 800      # SVG y of the pavement's back edge, the kerb, the road


def defs_all():
    return [
        lin_grad("sky", 0, 0, 0, 1, [(0, E["sky_top"], None), (0.45, E["sky_mid"], None), (1, E["sky_low"], None)]),
        rad_grad("sun", 0.5, 0.5, 0.5, [(0, E["sun"], 0.9), (0.4, E["sun"], 0.35), (1, E["sun"], 0)]),
        lin_grad("brick", 0, 0, 1, 1, [(0, E["brick_hi"], None), (0.5, E["brick"], None), (1, E["brick_lo"], None)]),
        lin_grad("stucco", 0, 0, 1, 1, [(0, "#eee2c6", None), (0.5, E["stucco"], None), (1, E["stucco_lo"], None)]),
        lin_grad("tiles", 0, 0, 1, 1, [(0, C["tile_hi"], None), (1, C["tile"], None)]),
        lin_grad("steel", 0, 0, 1, 1, [(0, C["steel_hi"], None), (0.45, C["steel"], None), (1, C["steel_lo"], None)]),
        lin_grad("cabin", 0, 0, 0, 1, [(0, "#fff6d0", None), (1, "#d8cfae", None)]),
        lin_grad("pave", 0, 0, 0, 1, [(0, E["slab_lo"], None), (1, E["slab"], None)]),
        lin_grad("road", 0, 0, 0, 1, [(0, E["road"], None), (1, E["road_hi"], None)]),
        lin_grad("glass", 0, 0, 1, 1, [(0, "#8fa0b8", None), (1, E["window"], None)]),
        lin_grad("lit", 0, 0, 0, 1, [(0, "#fff2c8", None), (1, E["window_lit"], None)]),
        lin_grad("awn", 0, 0, 0, 1, [(0, E["awning_hi"], None), (1, E["awning"], None)]),
        lin_grad("shade", 0, 0, 0, 1, [(0, C["shadow"], 0.35), (1, C["shadow"], 0)]),
    ]


def window(x, y, w, h, lit=False):
    out = [rect(x + 10, y + 14, w, h, fill=C["shadow"], opacity=0.3),
           rect(x, y, w, h, fill="url(#lit)" if lit else "url(#glass)", **ol(LW)),
           line(x + w / 2, y, x + w / 2, y + h, stroke=C["ink"], stroke_width=LI),
           line(x, y + h * 0.45, x + w, y + h * 0.45, stroke=C["ink"], stroke_width=LI),
           rect(x - 14, y + h, w + 28, 24, fill=E["stucco"], **ol(LI + 2))]
    if not lit:
        out.append(path("M%d %dl%d %d" % (x + 16, y + h * 0.4, w * 0.3, -h * 0.3), stroke="#ffffff", stroke_width=8,
                        opacity=0.3, fill="none", stroke_linecap="round"))
    return out


def left_house():
    x0, x1, top = -1920, -820, -1080
    out = [rect(x0, top, x1 - x0, PAVE_TOP - top, fill="url(#brick)", **ol(LW))]
    # brick courses, soft
    d = "".join("M%d %dH%d" % (x0, y, x1) for y in range(top + 60, PAVE_TOP, 60))
    out.append(path(d, stroke=E["brick_lo"], stroke_width=3, opacity=0.45, fill="none"))
    for row, y in enumerate((-860, -420)):
        for k, x in enumerate((-1780, -1420, -1080)):
            out += window(x, y, 200, 280, lit=(row == 1 and k == 1))
    # the front door with its step
    out += [rect(-1560, -60, 240, 340, fill=C["door_lo"], **ol(LW)),
            rect(-1530, -30, 180, 140, fill="none", stroke=C["door_hi"], stroke_width=LI),
            circle(-1355, 120, 12, fill=C["gold"], **ol(3)),
            rect(-1600, PAVE_TOP - 10, 320, 30, fill=E["slab_lo"], **ol(LI + 2))]
    out.append(rect(x1 - 24, top, 24, PAVE_TOP - top, fill=C["shadow"], opacity=0.3))
    return out


def right_house():
    x0, x1, top = 820, 1920, -1000
    out = [rect(x0, top, x1 - x0, PAVE_TOP - top, fill="url(#stucco)", **ol(LW))]
    for x in (960, 1320, 1680):
        out += window(x, -820, 180, 260)
    # a small shop on the ground floor: its window still dark, the awning rolled out
    out += [rect(900, -180, 900, 460, fill=E["stucco_lo"], **ol(LW)),
            rect(940, -100, 560, 320, fill="url(#glass)", **ol(LW)),
            rect(1540, -100, 200, 380, fill=C["door_lo"], **ol(LW)),
            circle(1570, 110, 10, fill=C["gold"], **ol(3))]
    aw = []
    for k in range(9):
        xa = 880 + k * 104
        aw.append(path("M%d -300L%d -300L%d -190Q%d -160 %d -190Z" % (xa, xa + 104, xa + 104, xa + 52, xa),
                       fill=E["awning_hi"] if k % 2 else "#e8e2cc", **ol(LI + 2)))
    out += aw
    out.append(rect(870, -320, 940, 30, fill=E["awning"], **ol(LI + 2)))
    return out


def kiosk():
    """The little tiled kiosk the elevator has opened into: mint tiles, steel doors open, the
    cabin lit inside, a blank plate where a sign should be."""
    x0, x1, top = -520, 520, -240
    out = []
    out.append(rect(x0, top, x1 - x0, PAVE_TOP - top, fill="url(#tiles)", **ol(LW)))
    gl = "".join("M%d %dH%d" % (x0, y, x1) for y in range(top + 80, PAVE_TOP, 80))
    gl += "".join("M%d %dV%d" % (x, top, PAVE_TOP) for x in range(x0 + 80, x1, 80))
    out.append(path(gl, stroke=C["grout"], stroke_width=4, fill="none"))
    out.append(rect(x0 - 30, top - 60, x1 - x0 + 60, 70, fill=C["trim"], **ol(LW)))
    out.append(rect(-110, top - 170, 220, 90, rx=10, fill=C["porcelain"], **ol(LI + 2)))   # the blank plate
    # the open doors and the lit cabin between them
    out.append(rect(-200, -180, 400, 460, fill="url(#cabin)", **ol(LW)))
    out.append(rect(-170, 150, 340, 130, fill=C["floor_lt"], **ol(LI)))
    out.append(rect(-330, -180, 130, 460, fill="url(#steel)", **ol(LW)))
    out.append(rect(200, -180, 130, 460, fill="url(#steel)", **ol(LW)))
    out.append(rect(-16, -240, 32, 32, rx=16, fill=C["mustard"], **ol(3)))           # the lamp over the doors
    return out


def street_lamp(x):
    """Low lamps, their heads under the closing text's lines."""
    return [rect(x - 14, -380, 28, PAVE_TOP + 120 + 380, fill=C["steel_lo"], **ol(LI + 2)),
            path("M%d -380Q%d -460 %d -460" % (x, x, x + 120), fill="none", stroke=C["ink"], stroke_width=28, stroke_linecap="round"),
            path("M%d -380Q%d -460 %d -460" % (x, x, x + 120), fill="none", stroke=C["steel_lo"], stroke_width=14, stroke_linecap="round"),
            ellipse(x + 130, -440, 60, 28, fill=C["lamp"], **ol(LI + 2))]


def end_picture():
    defs = defs_all()
    body = [rect(-W / 2, -H / 2, W, H, fill="url(#sky)")]
    body.append(circle(0, 160, 900, fill="url(#sun)"))
    # far roofs, flat and pale in the morning haze
    body.append(path("M-900 0V-180H-700V-260H-420V-140H-200V-320H120V-200H380V-280H640V-120H900V0Z", fill="#9a8aa0", opacity=0.6))
    # a few birds, as ink ticks
    for x, y in [(520, -520), (600, -570), (690, -505), (-640, -560)]:
        body.append(path("M%d %dq20 -16 36 0q16 -16 36 0" % (x, y), fill="none", stroke=C["ink"], stroke_width=6, stroke_linecap="round"))
    body += left_house() + right_house() + kiosk()
    # the pavement, the kerb and the road
    body.append(rect(-W / 2, PAVE_TOP, W, KERB - PAVE_TOP, fill="url(#pave)", **ol(LW)))
    slabs = "".join("M%d %dV%d" % (x, PAVE_TOP, KERB) for x in range(-1800, 1920, 240))
    slabs += "M-1920 %dH1920" % ((PAVE_TOP + KERB) // 2)
    body.append(path(slabs, stroke=E["slab_lo"], stroke_width=5, fill="none"))
    body.append(rect(-W / 2, PAVE_TOP, W, 120, fill="url(#shade)"))
    body.append(rect(-W / 2, KERB, W, ROAD - KERB, fill=E["kerb"], **ol(LW)))
    body.append(rect(-W / 2, ROAD, W, H / 2 - ROAD, fill="url(#road)"))
    body.append(path("".join("M%d 960h220" % x for x in range(-1860, 1920, 440)), stroke="#e8e2cc", stroke_width=18, fill="none"))
    body += street_lamp(-760) + street_lamp(1000)
    return svg(-W / 2, -H / 2, W, H, defs, body)


# ---------------------------------------------------------------- the walker
WK = 380


def walker(direction, step):
    """The player, small: dark hair, a blue-grey coat, calm. step 0 stands, 1 and 2 walk."""
    defs = [rad_grad("skin", 0.38, 0.32, 0.75, [(0, "#f0cfae", None), (0.7, C["skin"], None), (1, C["skin_lo"], None)]),
            lin_grad("coat", 0, 0, 1, 1, [(0, "#6f8a9a", None), (0.5, E["coat"], None), (1, E["coat_lo"], None)])]
    s = {0: 0, 1: 1, 2: -1}[step]
    side = direction in ("left", "right")
    body = [ellipse(8, 150, 70, 16, fill=C["shadow"], opacity=0.35)]
    # legs and shoes: apart when walking
    if side:
        body += [path("M-6 60L%d 140" % (-6 + 26 * s), fill="none", stroke=C["ink"], stroke_width=34, stroke_linecap="round"),
                 path("M-6 60L%d 140" % (-6 + 26 * s), fill="none", stroke=E["trousers"], stroke_width=22, stroke_linecap="round"),
                 path("M6 60L%d 140" % (6 - 26 * s), fill="none", stroke=C["ink"], stroke_width=34, stroke_linecap="round"),
                 path("M6 60L%d 140" % (6 - 26 * s), fill="none", stroke=E["trousers"], stroke_width=22, stroke_linecap="round")]
    else:
        for lx in (-20, 20):
            dy = (8 * s if lx < 0 else -8 * s)
            body += [path("M%d 60V%d" % (lx, 140 + dy), fill="none", stroke=C["ink"], stroke_width=34, stroke_linecap="round"),
                     path("M%d 60V%d" % (lx, 140 + dy), fill="none", stroke=E["trousers"], stroke_width=22, stroke_linecap="round")]
    # the coat
    body.append(path("M-52 -40Q-60 30 -50 80H50Q60 30 52 -40Q30 -62 0 -62Q-30 -62 -52 -40Z", fill="url(#coat)", **ol(LI + 3)))
    if not side:
        body.append(line(0, -50, 0, 78, stroke=E["coat_lo"], stroke_width=LI))
    # arms swing against the legs
    for ax, sw in ((-54, -s), (54, s)) if not side else ((0, s),):
        body.append(path("M%d -30L%d 40" % (ax, ax + 14 * sw if side else ax + (6 if ax > 0 else -6)), fill="none",
                         stroke=C["ink"], stroke_width=30, stroke_linecap="round"))
        body.append(path("M%d -30L%d 40" % (ax, ax + 14 * sw if side else ax + (6 if ax > 0 else -6)), fill="none",
                         stroke=E["coat"], stroke_width=18, stroke_linecap="round"))
    # the head
    body.append(ellipse(0, -110, 46, 52, fill="url(#skin)", **ol(LI + 3)))
    if direction == "up":
        body.append(path("M-48 -118Q-50 -170 0 -168Q50 -170 48 -118Q40 -80 0 -78Q-40 -80 -48 -118Z", fill=C["hair"], **ol(LI + 3)))
    elif side:
        k = 1 if direction == "right" else -1
        body.append(path("M%d -120Q%d -176 %d -166Q%d -160 %d -128Q%d -140 %d -120Z" % (-48 * k, -40 * k, 10 * k, 50 * k, 48 * k,
                                                                                   10 * k, -48 * k), fill=C["hair"], **ol(LI + 2)))
        body.append(ellipse(24 * k, -110, 6, 8, fill=C["ink"]))
        body.append(path("M%d -86q%d 4 %d 0" % (16 * k, 10 * k, 18 * k), fill="none", stroke=C["skin_lo"], stroke_width=LI,
                         stroke_linecap="round"))
    else:
        body.append(path("M-48 -116Q-46 -172 0 -166Q46 -172 48 -116Q30 -146 0 -140Q-30 -146 -48 -116Z", fill=C["hair"], **ol(LI + 2)))
        # calm, a little surprised by the morning: eyes open under soft lids, a small smile
        for ex in (-17, 17):
            body.append(ellipse(ex, -108, 6, 8, fill=C["ink"]))
            body.append(path("M%d -122q8 -5 16 0" % (ex - 8), fill="none", stroke=C["ink_soft"], stroke_width=LI, stroke_linecap="round"))
        body.append(path("M-12 -84q12 8 24 0", fill="none", stroke=C["skin_lo"], stroke_width=LI, stroke_linecap="round"))
    return svg(-WK / 2, -WK / 2, WK, WK, defs, body)


if __name__ == "__main__":
    write("ending/end.svg", end_picture())
    write("ending/end_walker_idle.svg", walker("down", 0))
    for d in ("left", "right", "up", "down"):
        for n in (1, 2):
            write("ending/end_walker_%s_%d.svg" % (d, n), walker(d, n))
