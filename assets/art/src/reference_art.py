#!/usr/bin/env python3
"""Writes the reference pictures of the restroom art style.

    python3 assets/art/src/reference_art.py        (from the repository root)

Every picture is plain SVG that the game's loader draws: paths, rects,
circles, ellipses, polygons, lines, fills, strokes, linear and radial
gradients, opacity and group transforms. Nothing else (no filters, masks,
clip paths, text, CSS, patterns or images).

The panorama is drawn in world coordinates: its viewBox starts at world
x -1920 and an SVG point (x, y) is the world point (x, -y) of the restroom
background at scale 1. The cubicle close-up reuses the panorama's groups,
scaled by the close-up's zoom, around its own crisp interior.
"""
from style import *  # noqa: F401,F403  the palette, line weights and shapes

# ---------------------------------------------------------------- panorama geometry
# The camera shows world x -1920 .. 5658 (it pans 0 .. 3738); the picture reaches further,
# x -2100 .. 6600 and y -1200 .. 1200, because the close-ups at the ends (the cleaning
# corner, its tool box, cubicle 4) look past the pan's edges. Its centre is world (2250, 0).
PANO_X0, PANO_W = -2100, 8700           # world x -2100 .. 6600
PANO_Y0, PANO_H = -1200, 2400           # world y -1200 .. 1200
CEIL = -950          # ceiling / wall line
TRIM = -200          # top of the wall tiles
FLOOR = 560          # wall meets floor
FRONT = 600          # the cubicle fronts stand here
BAYS = [916, 1944.3, 2973, 4001.7, 5030.3]   # cubicle bay edges; close-ups centre on 1430 + 1028.67 k
RAIL_TOP, RAIL_BOT = -830, -790
DOOR_TOP, DOOR_BOT = -770, 430
PIL = 50             # half width of a pilaster
LAMPS = [-900, 430, 1430, 2459, 3487, 4516, 5400]
BROKEN_LAMP = 3487


def grad_defs():
    return [
        lin_grad("plaster", 0, 0, 0, 1, [(0, C["plaster_lo"], None), (0.55, C["plaster_hi"], None), (1, C["plaster_hi"], None)]),
        lin_grad("tiles_shade", 0, 0, 0, 1, [(0, C["shadow"], 0), (0.7, C["shadow"], 0.08), (1, C["shadow"], 0.3)]),
        lin_grad("floor_shade", 0, 0, 0, 1, [(0, C["shadow"], 0.45), (0.35, C["shadow"], 0.12), (1, C["shadow"], 0)]),
        rad_grad("lamp_pool", 0.5, 0.0, 1.0, [(0, C["lamp"], 0.5), (0.6, C["lamp"], 0.12), (1, C["lamp"], 0)]),
        lin_grad("door", 0, 0, 1, 1, [(0, C["door_hi"], None), (0.5, C["door"], None), (1, C["door_lo"], None)]),
        lin_grad("janitor", 0, 0, 1, 1, [(0, C["janitor_hi"], None), (0.5, C["janitor"], None), (1, C["janitor_lo"], None)]),
        lin_grad("pilaster", 0, 0, 1, 0, [(0, C["door_hi"], None), (0.35, C["pilaster"], None), (1, C["door_lo"], None)]),
        lin_grad("steel", 0, 0, 1, 1, [(0, C["steel_hi"], None), (0.45, C["steel"], None), (1, C["steel_lo"], None)]),
        lin_grad("steel_v", 0, 0, 0, 1, [(0, C["steel_hi"], None), (0.5, C["steel"], None), (1, C["steel_lo"], None)]),
        lin_grad("glass", 0, 0, 1, 1, [(0, C["glass_hi"], None), (0.6, C["glass_lo"], None), (1, "#7f9f9f", None)]),
        lin_grad("porcelain", 0, 0, 1, 1, [(0, "#ffffff", None), (0.45, C["porcelain"], None), (1, C["porcelain_lo"], None)]),
        lin_grad("porcelain_v", 0, 0, 0, 1, [(0, "#ffffff", None), (0.5, C["porcelain"], None), (1, C["porcelain_sh"], None)]),
        lin_grad("gold", 0, 0, 1, 1, [(0, C["gold_hi"], None), (0.5, C["gold"], None), (1, C["gold_lo"], None)]),
        lin_grad("canvas", 0, 0, 0, 1, [(0, C["canvas_hi"], None), (1, C["canvas_lo"], None)]),
        rad_grad("skin", 0.38, 0.32, 0.75, [(0, "#f0cfae", None), (0.7, C["skin"], None), (1, C["skin_lo"], None)]),
        lin_grad("wood", 0, 0, 0, 1, [(0, "#a8744a", None), (1, "#6e4529", None)]),
        lin_grad("redbox", 0, 0, 1, 1, [(0, "#d8564a", None), (0.5, "#b8372f", None), (1, "#7c2020", None)]),
        lin_grad("gap_in", 0, 0, 0, 1, [(0, "#131719", None), (1, "#2c3336", None)]),
    ]


def ceiling_and_walls():
    out = []
    x0, x1 = PANO_X0, PANO_X0 + PANO_W
    out.append(rect(x0, CEIL + 12, PANO_W, TRIM - CEIL - 12, fill="url(#plaster)"))
    for cx in LAMPS:
        out.append(ellipse(cx, CEIL + 12, 760, 520, fill="url(#lamp_pool)", opacity=0.2 if cx == BROKEN_LAMP else 0.75))
    out.append(rect(x0, PANO_Y0, PANO_W, CEIL - PANO_Y0, fill=C["ceiling"]))
    out.append(rect(x0, CEIL - 14, PANO_W, 26, fill=C["cornice"]))
    out.append(line(x0, CEIL + 12, x1, CEIL + 12, stroke=C["ink"], stroke_width=LINE))
    # a rusty run below the dead lamp
    out.append(path("M%d %dq-10 160 6 300q8 80 -4 140" % (BROKEN_LAMP + 120, CEIL + 12), fill="none", stroke="#7a5a3a", stroke_width=14, opacity=0.35, stroke_linecap="round"))
    # old water stains: a sickly bloom here and there
    for cx, cy, rx, ry in [(-600, -900, 260, 70), (2500, -880, 180, 60), (3350, -905, 340, 60), (5300, -870, 220, 90)]:
        out.append(ellipse(cx, cy, rx, ry, fill=C["stain"], opacity=0.22))
        out.append(ellipse(cx + rx * 0.2, cy + ry * 0.4, rx * 0.5, ry * 0.7, fill=C["stain"], opacity=0.18))
    # wall tiles with grout
    out.append(rect(x0, TRIM, PANO_W, FLOOR - TRIM, fill=C["tile"]))
    gl = []
    step = 110
    y = TRIM + step
    while y < FLOOR - 20:
        gl.append("M%d %dH%d" % (x0, y, x1))
        y += step
    x = x0 + 10
    while x < x1:
        gl.append("M%d %dV%d" % (x, TRIM, FLOOR))
        x += step
    out.append(path("".join(gl), stroke=C["grout"], stroke_width=4, fill="none"))
    # a glint on the top edge of every tile row
    gh = []
    y = TRIM + 8
    while y < FLOOR - 20:
        gh.append("M%d %dH%d" % (x0, y, x1))
        y += step
    out.append(path("".join(gh), stroke=C["tile_hi"], stroke_width=5, fill="none", opacity=0.7))
    out.append(path("M700 -176l-40 90l36 40l-70 120l24 60l-50 110M656 -46l60 30M626 74l-50 10", fill="none", stroke=C["ink_soft"], stroke_width=5, stroke_linejoin="round"))
    out.append(rect(x0, TRIM, PANO_W, FLOOR - TRIM, fill="url(#tiles_shade)"))
    out.append(rect(x0, TRIM - 24, PANO_W, 30, fill=C["trim"], **ol()))
    out.append(rect(x0, FLOOR - 34, PANO_W, 34, fill=C["base"]))
    out.append(line(x0, FLOOR, x1, FLOOR, **ol()))
    return out


def lamps():
    out = []
    for cx in LAMPS:
        broken = cx == BROKEN_LAMP
        out.append(rect(cx - 230, CEIL - 44, 460, 40, rx=8, fill="url(#steel_v)", **ol()))
        out.append(rect(cx - 205, CEIL - 12, 410, 20, rx=10, fill="#8d938c" if broken else C["lamp"], **ol(LINE_IN)))
    return out


def floor():
    out = [rect(PANO_X0, FLOOR, PANO_W, PANO_Y0 + PANO_H - FLOOR, fill=C["floor_lt"])]
    rows = [FLOOR, 625, 705, 805, 930, 1080, 1255]
    w = 160
    d = []
    for r in range(len(rows) - 1):
        ya, yb = rows[r], rows[r + 1]
        k = 0
        x = PANO_X0 - 40 + (r % 2) * w
        while x < PANO_X0 + PANO_W:
            d.append("M%d %dh%dV%dh%dZ" % (x, ya, w, yb, -w))
            x += 2 * w
            k += 1
    out.append(path("".join(d), fill=C["floor_dk"]))
    out.append(rect(PANO_X0, FLOOR, PANO_W, 520, fill="url(#floor_shade)"))
    return out


def digit(n, cx, cy, s, **kw):
    """A door number as strokes (no text in our pictures)."""
    p = {
        1: "M%s %sL%s %sV%s" % (f(cx - 0.25 * s), f(cy - 0.3 * s), f(cx + 0.05 * s), f(cy - 0.5 * s), f(cy + 0.5 * s)),
        2: "M%s %sQ%s %s %s %sQ%s %s %s %sH%s" % (f(cx - 0.3 * s), f(cy - 0.25 * s), f(cx), f(cy - 0.7 * s), f(cx + 0.3 * s), f(cy - 0.22 * s),
                                                 f(cx + 0.3 * s), f(cy), f(cx - 0.32 * s), f(cy + 0.5 * s), f(cx + 0.34 * s)),
        3: "M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %s" % (
            f(cx - 0.28 * s), f(cy - 0.38 * s), f(cx + 0.1 * s), f(cy - 0.7 * s), f(cx + 0.26 * s), f(cy - 0.3 * s),
            f(cx + 0.3 * s), f(cy - 0.05 * s), f(cx - 0.05 * s), f(cy - 0.02 * s),
            f(cx + 0.38 * s), f(cy + 0.05 * s), f(cx + 0.28 * s), f(cy + 0.3 * s),
            f(cx + 0.1 * s), f(cy + 0.62 * s), f(cx - 0.32 * s), f(cy + 0.38 * s)),
        4: "M%s %sL%s %sH%sM%s %sV%s" % (f(cx + 0.12 * s), f(cy - 0.5 * s), f(cx - 0.34 * s), f(cy + 0.18 * s), f(cx + 0.36 * s),
                                         f(cx + 0.14 * s), f(cy - 0.2 * s), f(cy + 0.5 * s)),
    }[n]
    return path(p, fill="none", **kw)


def door(i, L, R, janitor=False, lock_red=True, line_w=LINE, line_in=LINE_IN, parts=("leaf", "lock", "handle")):
    """One cubicle door between pilaster edges L..R (panorama units); parts picks the leaf,
    the lock and the handle (door 1 draws them as three pictures)."""
    out = []
    if "leaf" not in parts:
        return door_lock(L, R, lock_red, line_in) if "lock" in parts else door_handle(L, R, line_in)
    x0, x1 = L + 10, R - 10
    out.append(rect(x0, DOOR_TOP, x1 - x0, DOOR_BOT - DOOR_TOP, rx=10,
                    fill="url(#janitor)" if janitor else "url(#door)", **ol(line_w)))
    out.append(rect(x0 + 40, DOOR_TOP + 40, x1 - x0 - 80, DOOR_BOT - DOOR_TOP - 80, rx=6, **inner(line_in)))
    cx = (x0 + x1) / 2
    # number plate
    out.append(circle(cx, DOOR_TOP + 150, 62, fill=C["porcelain"], **ol(line_in + 1)))
    out.append(digit(i + 1, cx, DOOR_TOP + 150, 70, stroke=C["ink"], stroke_width=10, stroke_linecap="round", stroke_linejoin="round"))
    if janitor:
        # louvre vent and a bucket sign
        vy = DOOR_BOT - 300
        out.append(rect(cx - 220, vy, 440, 200, rx=8, fill=C["janitor_lo"], **ol(line_in)))
        out.append(path("".join("M%s %sH%s" % (f(cx - 200), f(vy + 25 + k * 30), f(cx + 200)) for k in range(6)),
                        stroke=C["janitor_hi"], stroke_width=10, fill="none"))
        out.append(circle(cx, DOOR_TOP + 390, 90, fill=C["mustard"], **ol(line_in + 1)))
        out.append(path("M%s %sL%s %sH%sL%s %sZ" % (f(cx - 48), f(DOOR_TOP + 360), f(cx - 34), f(DOOR_TOP + 440),
                                                   f(cx + 34), f(cx + 48), f(DOOR_TOP + 360)), fill=C["ink"]))
        out.append(path("M%s %sQ%s %s %s %s" % (f(cx - 44), f(DOOR_TOP + 362), f(cx), f(DOOR_TOP + 300), f(cx + 44), f(DOOR_TOP + 362)),
                        fill="none", stroke=C["ink"], stroke_width=8))
    if i == 1:
        tx, ty = x0 + 120, 120
        out.append(path("".join("M%s %sl%s 110" % (f(tx + k * 34), f(ty), f(-6 + k % 2 * 4)) for k in range(4)) +
                        "M%s %sL%s %s" % (f(tx - 14), f(ty + 80), f(tx + 120), f(ty + 26)) +
                        "".join("M%s %sl%s 110" % (f(tx + 170 + k * 34), f(ty + 6), f(-4)) for k in range(3)),
                        fill="none", stroke="#f0d6cc", stroke_width=7, stroke_linecap="round", opacity=0.75))
    if i == 2:
        out.append(path("M%s %sq40 -30 80 0t60 40q-30 60 -90 40t-50 -80Z" % (f(x0 + 150), f(-420)), fill=C["door_lo"], opacity=0.6))
    if "lock" in parts:
        out += door_lock(L, R, lock_red, line_in)
    if "handle" in parts:
        out += door_handle(L, R, line_in)
    return out


def door_lock(L, R, lock_red=True, line_in=LINE_IN):
    """The lock with its occupied / free window."""
    lx = R - 10 - 110
    return [rect(lx - 40, -190, 80, 150, rx=12, fill="url(#steel)", **ol(line_in + 1)),
            path("M%s %sA32 32 0 0 1 %s %sZ" % (f(lx - 32), f(-150), f(lx + 32), f(-150)),
                 fill=C["blood"] if lock_red else C["ok"], **ol(line_in)),
            circle(lx, -85, 14, fill=C["steel_lo"], **ol(line_in))]


def door_handle(L, R, line_in=LINE_IN):
    """The lever handle; its spindle is at (lock x, 3)."""
    lx = R - 10 - 110
    return [rect(lx - 110, -20, 130, 34, rx=17, fill="url(#steel_v)", **ol(line_in + 1)),
            circle(lx, -3, 9, fill=C["steel_lo"], **ol(line_in))]


def cubicles(open_bay=None):
    """The row of four cubicles. open_bay leaves that bay empty (its door and
    what shows under it), for a close-up that draws the inside itself."""
    return cubicles_back(open_bay) + cubicles_front()


def cubicles_back(open_bay=None):
    out = []
    # what shows under the doors: the dark floor inside
    for k in range(4):
        if k == open_bay:
            continue
        L, R = BAYS[k] + PIL, BAYS[k + 1] - PIL
        out.append(rect(L - 4, RAIL_BOT, R - L + 8, DOOR_BOT - RAIL_BOT, fill="#131719"))
        out.append(rect(L - 4, DOOR_BOT - 10, R - L + 8, FRONT - DOOR_BOT + 10, fill="url(#gap_in)"))
    # cubicle 1, the locked one: the foot of its toilet and, in front of it, the
    # feet of whoever sits there (the dark inside of the open door's sprite covers
    # them once the door is open); cubicle 3: roots. Cubicles 2 and 4 are empty.
    if open_bay != 0:
        out += toilet_foot_1()
    c3 = (BAYS[2] + BAYS[3]) / 2
    roots = ("M%s %sQ%s %s %s %sM%s %sQ%s %s %s %sQ%s %s %s %sM%s %sQ%s %s %s %s" % (
        f(c3 - 120), f(DOOR_BOT + 60), f(c3 - 160), f(FRONT - 20), f(c3 - 260), f(FRONT + 40),
        f(c3 + 10), f(DOOR_BOT + 80), f(c3 + 40), f(FRONT - 10), f(c3 + 10), f(FRONT + 60), f(c3 - 10), f(FRONT + 90), f(c3 + 80), f(FRONT + 110),
        f(c3 + 150), f(DOOR_BOT + 70), f(c3 + 210), f(FRONT), f(c3 + 330), f(FRONT + 25)))
    out.append(path(roots, fill="none", stroke="#4a3524", stroke_width=22, stroke_linecap="round"))
    out.append(path(roots, fill="none", stroke="#6e5236", stroke_width=8, stroke_linecap="round"))
    # shadow of the cubicle row on the floor
    out.append(rect(BAYS[0] - PIL, FRONT - 10, BAYS[4] - BAYS[0] + 2 * PIL, 70, fill=C["shadow"], opacity=0.25))
    # door 1 (locked, then open) is its own picture, drawn by cleaning_corner.py
    for k in range(1, 4):
        if k != open_bay:
            out += door(k, BAYS[k] + PIL, BAYS[k + 1] - PIL, janitor=(k == 3), lock_red=(k == 0))
    return out


C1 = (BAYS[0] + BAYS[1]) / 2     # the middle of cubicle 1


def toilet_foot_1():
    """The foot of cubicle 1's toilet, seen in the dark under its closed door."""
    c1 = C1
    return [path("M%s %sL%s %sH%sL%s %sZ" % (f(c1 - 90), f(DOOR_BOT + 20), f(c1 - 60), f(FRONT - 60), f(c1 + 60), f(c1 + 90), f(DOOR_BOT + 20)),
                 fill=C["porcelain_sh"], opacity=0.55)]


def feet_1():
    """The feet of whoever sits in cubicle 1, under its door (a picture of their own: they go
    when the door opens): two dark trouser legs and a pair of black shoes, toes to the door,
    a little apart, in the shade of the bay but outlined and lit from the upper left."""
    c1 = C1
    cloth, cloth_lo, leather, leather_hi = "#2b3530", "#1e2622", "#1c171a", "#4a4147"
    out = [ellipse(c1 + 10, FRONT - 20, 200, 16, fill=C["shadow"], opacity=0.45)]
    for cx, tilt in ((c1 - 112, -4), (c1 + 98, 4)):
        shoe = []
        # the shoe seen from the front: a rounded toe cap on a thin sole, one glint on the leather
        shoe.append(path("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
            f(cx - 58), f(FRONT - 22), f(cx - 64), f(FRONT - 64), f(cx - 28), f(FRONT - 70), f(cx), f(FRONT - 74), f(cx + 28), f(FRONT - 70),
            f(cx + 64), f(FRONT - 64), f(cx + 58), f(FRONT - 22)), fill=leather, **ol()))
        shoe.append(rect(cx - 62, FRONT - 28, 124, 10, rx=5, fill="#0c0e10", **ol(LINE_IN)))
        shoe.append(path("M%s %sq%s %s %s %s" % (f(cx - 36), f(FRONT - 46), 12, -16, 34, -18), **inner(LINE_IN + 1, leather_hi)))
        # the shoes turn out a little
        foot = [g(shoe, transform="rotate(%d %s %s)" % (tilt, f(cx), f(FRONT - 22)))]
        # the trouser leg from under the door (its top hidden at the door's edge: the feet are
        # drawn over the door, so the top is not outlined), its hem a little wider and over the
        # top of the shoe, a crease down its front
        top = DOOR_BOT + 3
        foot.append(path("M%s %sL%s %sQ%s %s %s %sL%s %sZ" % (f(cx - 26), f(top), f(cx - 32), f(FRONT - 60), f(cx), f(FRONT - 50),
                                                          f(cx + 32), f(FRONT - 60), f(cx + 26), f(top)), fill=cloth))
        foot.append(path("M%s %sL%s %sQ%s %s %s %sL%s %s" % (f(cx - 26), f(top), f(cx - 32), f(FRONT - 60), f(cx), f(FRONT - 50),
                                                         f(cx + 32), f(FRONT - 60), f(cx + 26), f(top)), **inner(LINE_IN, C["ink"])))
        foot.append(path("M%s %sL%s %s" % (f(cx + 6), f(top + 8), f(cx + 9), f(FRONT - 58)), **inner(LINE_IN, cloth_lo)))
        out += foot
    return out


def cubicles_front():
    out = [rect(BAYS[0] - PIL - 20, RAIL_TOP, BAYS[4] - BAYS[0] + 2 * PIL + 40, RAIL_BOT - RAIL_TOP, rx=6, fill="url(#steel_v)", **ol())]
    for b in BAYS:
        out.append(rect(b - PIL, RAIL_BOT, 2 * PIL, FRONT - 40 - RAIL_BOT, fill="url(#pilaster)", **ol()))
        out.append(rect(b - PIL - 6, FRONT - 44, 2 * PIL + 12, 44, rx=6, fill="url(#steel_v)", **ol()))
    return out


def sinks():
    out = []
    # the mirror with its glass shelf and the pot on it are their own pictures (restroom.py):
    # they are drawn over this place in every view
    # counter, basins, faucets
    out.append(rect(-1520, 0, 1440, 44, rx=6, fill=C["porcelain"], **ol()))
    out.append(rect(-1500, 44, 1400, 40, fill=C["porcelain_lo"], **ol()))
    for bx in (-1100, -500):
        out.append(ellipse(bx, 20, 200, 16, fill=C["porcelain_sh"], **ol(LINE_IN)))
        if bx == -500:
            continue    # the right basin's bowl front, tap and knob are their own pictures (restroom.py)
        out.append(path("M%d 54q200 120 400 0" % (bx - 200), fill=C["porcelain"], **ol()))
        out.append(path("M%d -20v-70q0 -24 24 -24h60" % (bx - 30), fill="none", stroke=C["ink"], stroke_width=28, stroke_linecap="round"))
        out.append(path("M%d -20v-70q0 -24 24 -24h60" % (bx - 30), fill="none", stroke=C["steel"], stroke_width=16, stroke_linecap="round"))
        out.append(rect(bx - 70, -12, 80, 20, rx=6, fill="url(#steel_v)", **ol(LINE_IN)))
        out.append(rect(bx - 110, -60, 50, 24, rx=8, fill="url(#steel_v)", **ol(LINE_IN)))
    # four painted tiles over the right tap, a face on each: smile, scream, calm, frown (the
    # drawer's answer, left to right)
    import restroom as rr
    for k, kind in enumerate(("smile", "scream", "calm", "frown")):
        tx = -500 + k * 62
        # 54 high (y 40 .. 94): clear of the spout's cap and of the mirror shelf's bracket above
        out.append(rect(tx, -94, 58, 54, rx=4, fill="#e9ead6", **ol(LINE_IN)))
        out.append(g(rr.face_expr(kind, 100), transform="translate(%s -67) scale(0.24)" % f(tx + 29)))
    # soap dispenser between the basins
    out.append(rect(-840, -110, 80, 100, rx=16, fill=C["porcelain"], **ol(LINE_IN)))
    out.append(rect(-812, -10, 24, 24, fill=C["steel_lo"], **ol(LINE_IN)))
    # cabinet with the drawer row
    out.append(rect(-1460, 84, 1320, FLOOR - 30 - 84, fill="url(#wood)", **ol()))
    for dx in (-1440, -1000):
        out.append(rect(dx, 100, 400, 110, rx=6, fill="#9a6a43", **ol(LINE_IN)))
        out.append(rect(dx + 160, 146, 80, 18, rx=9, fill="url(#steel_v)", **ol(LINE_IN)))
    # the drawer under the right basin (its faces, its inside) is its own picture: a dark gap here
    out.append(rect(-580, 100, 400, 110, rx=6, fill="#2a1c12", **ol(LINE_IN)))
    for dx in (-1440, -800):
        out.append(rect(dx, 226, 620, FLOOR - 50 - 226, rx=6, fill="#8f603b", **ol(LINE_IN)))
    out.append(rect(-1460, FLOOR - 34, 1320, 34, fill=C["shadow"], opacity=0.5))
    return out


def left_end():
    """The service door at x -1900 .. -1500: steel frame, a flush leaf with no
    handle (four screw holes where one was), and a blank plate above it where an
    exit sign would hang."""
    out = []
    fx0, fx1, ftop = -1900, -1500, -700        # outer edges of the frame
    lx0, lx1, ltop = fx0 + 26, fx1 - 26, ftop + 26
    # the frame's flat shadow on the wall, then the frame and the leaf
    out.append(rect(fx0 + 16, ftop + 22, fx1 - fx0, FLOOR - ftop - 22, fill=C["shadow"], opacity=0.3))
    out.append(rect(fx0, ftop, fx1 - fx0, FLOOR - ftop, rx=6, fill="url(#steel_v)", **ol()))
    out.append(rect(lx0, ltop, lx1 - lx0, FLOOR - ltop, fill="url(#janitor)", **ol(LINE_IN)))
    # the leaf sits back in the frame: a shade along its top and hinge side
    out.append(path("M%d %dH%dv18H%dV%dh-18Z" % (lx0, ltop, lx1, lx0 + 18, FLOOR), fill=C["shadow"], opacity=0.25))
    out.append(rect(lx0 + 40, ltop + 60, lx1 - lx0 - 80, 560, rx=6, **inner(LINE_IN, C["janitor_lo"])))
    # hinges on the left, a kick plate at the bottom
    for hy in (ltop + 120, FLOOR - 260):
        out.append(rect(lx0 - 10, hy, 20, 90, rx=6, fill="url(#steel_v)", **ol(LINE_IN)))
    out.append(rect(lx0 + 14, FLOOR - 150, lx1 - lx0 - 28, 130, rx=4, fill="url(#steel)", **ol(LINE_IN)))
    out.append(line(lx0 + 40, FLOOR - 120, lx1 - 60, FLOOR - 120, stroke="#ffffff", stroke_width=6, stroke_linecap="round", opacity=0.3))
    # where a handle should be: a paler patch and four empty screw holes
    hx, hy = lx1 - 70, 0
    out.append(rect(hx - 34, hy - 60, 68, 120, rx=10, fill=C["janitor_hi"], opacity=0.6))
    for sx, sy in [(-18, -40), (18, -40), (-18, 40), (18, 40)]:
        out.append(circle(hx + sx, hy + sy, 5, fill=C["ink"]))
    # threshold
    out.append(rect(fx0 - 10, FLOOR - 8, fx1 - fx0 + 20, 16, rx=4, fill="url(#steel_v)", **ol(LINE_IN)))
    # the blank plate above the door: no sign, never was
    out.append(rect(-1806 + 12, -846 + 16, 212, 92, rx=8, fill=C["shadow"], opacity=0.3))
    out.append(rect(-1806, -846, 212, 92, rx=8, fill="#e9ead6", **ol(LINE_IN)))
    out.append(rect(-1790, -830, 180, 60, rx=4, **inner(LINE_IN, "#c9cbb0")))
    for sx in (-1790, -1610):
        out.append(circle(sx, -800, 5, fill=C["steel_lo"]))
    return out


def hand_dryer(x0=-20, y0=-170):
    """A hand dryer on the wall between the counter and the portrait."""
    w, h = 160, 130
    return [
        rect(x0 + 16, y0 + 22, w, h, rx=34, fill=C["shadow"], opacity=0.3),
        rect(x0, y0, w, h, rx=34, fill="url(#porcelain)", **ol()),
        path("M%d %dh%d" % (x0 + 30, y0 + 30, w - 80), **inner(LINE_IN, "#ffffff")),
        rect(x0 + 40, y0 + h - 4, w - 80, 30, rx=8, fill="url(#steel_v)", **ol(LINE_IN)),
        circle(x0 + w - 36, y0 + 46, 12, fill=C["steel_lo"], **ol(LINE_IN)),
    ]


def painting(cx=480, cy=-390):
    """The portrait's flat shadow on the wall. The frame, the canvas and everything on it, and
    the safe behind it are their own pictures (restroom.py): they burn, fall and open."""
    W, H = 480, 620
    return [rect(cx - W / 2 + 16, cy - H / 2 + 22, W, H, fill=C["shadow"], opacity=0.3)]


def mouse_hole(cx=60):
    return [path("M%d %dv-46a56 56 0 0 1 112 0v46Z" % (cx - 56, FLOOR), fill="#140f12", **ol(LINE_IN)),
            path("M%d %dv-40a46 46 0 0 1 40 -45" % (cx - 44, FLOOR - 4), fill="none", stroke="#3a2d31", stroke_width=6)]


# The cleaning corner, right of cubicle 4 (x 5080 ..): at the right end of the pan the inventory
# column covers world x 5340 .. 5620 between y -800 and 640, so everything the player can use
# stands in the strip x 5085 .. 5335 (the shelf with the skull and the bucket, the white cabinet
# above it, the tool box on the floor); only the bottles and the broom reach under the column.
# What moves, opens or is taken is drawn by cleaning_corner.py as its own picture; here is the
# corner as it stays. Lines are the panorama's inner weight: the corner is mostly seen in its
# close-ups (the background at 4 and 5 times), where they come out at close-up weight.
CORNER_LW, CORNER_IN = 3, 1.5
SHELF_Y = -170           # top of the shelf board (SVG y; world y 170)
SKULL_X = 5150
CAB_X0, CAB_X1, CAB_Y0, CAB_Y1 = 5110, 5270, -620, -340    # the white cabinet (SVG y)
BOX_X0, BOX_X1, BOX_Y0, BOX_Y1 = 5090, 5330, 425, 585      # the tool box (SVG y)
BOX_LID = 470            # the lid is the box's top 45 (SVG y 425 .. 470)
CORNER = 5700            # the room's corner: the right end wall beyond it


def skull_base(lw=CORNER_LW, li=CORNER_IN):
    """The skull on the shelf without its cap: face, empty sockets, teeth, and the dark inside
    that shows once the cap lifts."""
    kx, sy = SKULL_X, SHELF_Y
    out = [ellipse(kx + 8, sy - 2, 62, 8, fill=C["shadow"], opacity=0.35)]
    out.append(path("M%d %dq-58 -6 -58 -62q0 -44 58 -44q58 0 58 44q0 56 -48 62v8h-20Z" % (kx - 10, sy - 14),
                    fill="url(#porcelain)", **ol(lw)))
    out.append(ellipse(kx, sy - 118, 50, 12, fill="#140f12", **ol(li)))     # the open top
    out.append(rect(kx - 28, sy - 22, 56, 22, rx=6, fill=C["porcelain_lo"], **ol(li)))
    out.append(path("M%d %dv18M%d %dv18M%d %dv18M%d %dv18" % (kx - 14, sy - 20, kx - 4, sy - 20, kx + 6, sy - 20, kx + 16, sy - 20),
                    **inner(li)))
    for ex in (-22, 22):
        out.append(ellipse(kx + ex, sy - 62, 15, 13, fill="#140f12", **ol(li)))
    out.append(path("M%d %dl-7 16h14Z" % (kx, sy - 48), fill="#140f12"))
    out.append(path("M%d %dq10 -18 30 -22" % (kx - 44, sy - 84), **inner(li, "#ffffff")))
    return out


def cabinet_body(lw=CORNER_LW, li=CORNER_IN):
    """The white cabinet on the wall, closed: a red cross, three dial windows, a hasp."""
    x0, x1, y0, y1 = CAB_X0, CAB_X1, CAB_Y0, CAB_Y1
    out = [rect(x0 + 14, y0 + 20, x1 - x0, y1 - y0, rx=8, fill=C["shadow"], opacity=0.3),
           rect(x0, y0, x1 - x0, y1 - y0, rx=8, fill="url(#porcelain)", **ol(lw)),
           rect(x0 + 8, y0 + 8, x1 - x0 - 16, y1 - y0 - 16, rx=5, **inner(li, C["porcelain_sh"]))]
    mx = (x0 + x1) / 2
    out.append(path("M%s %sh20v20h20v20h-20v20h-20v-20h-20v-20h20Z" % (f(mx - 10), f(y0 + 22)), fill=C["blood"], **ol(li)))
    for k in range(3):
        out.append(rect(mx - 53 + k * 40, -487, 26, 14, rx=2, fill="#3a4246", **ol(li)))
    out.append(rect(mx - 6, -420, 12, 26, rx=3, fill="url(#steel_v)", **ol(li)))
    return out


def tool_box_body(lw=CORNER_LW, li=CORNER_IN):
    """The red tool box on the floor, its lid shut (the lid, the handle and the padlock are
    pictures of their own); under the lid, the dark inside it opens onto."""
    x0, x1, y0, y1 = BOX_X0, BOX_X1, BOX_Y0, BOX_Y1
    out = [ellipse((x0 + x1) / 2 + 16, y1 + 4, 150, 20, fill=C["shadow"], opacity=0.4),
           rect(x0, y0 + 10, x1 - x0, y1 - y0 - 10, rx=10, fill="url(#redbox)", **ol(lw)),
           rect(x0 + 10, y0 + 14, x1 - x0 - 20, 28, rx=4, fill="#1a1214"),                 # the inside
           rect(x0, BOX_LID, x1 - x0, 14, fill="#8e2a25", **ol(li)),                       # the rim
           path("M%d %dH%d" % (x0 + 14, y1 - 30, x1 - 14), **inner(li, "#7c2020"))]
    for bx in (x0 + 20, x1 - 20):
        out.append(circle(bx, BOX_LID + 30, 5, fill=C["steel_lo"], **ol(li)))
    return out


def cleaning_corner():
    out = []
    # the room's right end wall, in shade beyond the corner (seen only in the close-ups)
    out.append(rect(CORNER, CEIL + 12, PANO_X0 + PANO_W - CORNER, FLOOR - CEIL - 12, fill=C["shadow"], opacity=0.22))
    out.append(line(CORNER, CEIL + 12, CORNER, FLOOR, stroke=C["ink_soft"], stroke_width=LINE))
    # the shelf on two brackets
    out.append(rect(5090, SHELF_Y, 550, 22, rx=4, fill="url(#wood)", **ol(CORNER_LW)))
    out.append(line(5094, SHELF_Y + 4, 5636, SHELF_Y + 4, stroke="#c9996a", stroke_width=3, opacity=0.8))
    for bx in (5130, 5600):
        out.append(path("M%d %dv60l-32 -60Z" % (bx, SHELF_Y + 22), fill=C["steel_lo"], **ol(CORNER_IN)))
    out += skull_base()
    # two slim bottles, a spray and a jug of something yellow (under the inventory at the pan's end)
    bx = 5420
    out.append(path("M%d %dv-120q0 -20 20 -26v-22h-26v-18h50v40q20 6 20 26v120Z" % (bx, SHELF_Y), fill="#5fa4c9", **ol(CORNER_LW)))
    out.append(rect(bx + 60, SHELF_Y - 120, 50, 120, rx=12, fill=C["mustard"], **ol(CORNER_LW)))
    out.append(rect(bx + 74, SHELF_Y - 140, 22, 20, rx=4, fill=C["blood"], **ol(CORNER_IN)))
    out.append(rect(bx + 130, SHELF_Y - 90, 44, 90, rx=8, fill="#c9d7cf", **ol(CORNER_LW)))
    out.append(rect(bx + 140, SHELF_Y - 104, 24, 14, rx=3, fill=C["ok"], **ol(CORNER_IN)))
    for b0, b1, top in [(bx, bx + 40, SHELF_Y - 126), (bx + 60, bx + 110, SHELF_Y - 120), (bx + 130, bx + 174, SHELF_Y - 90)]:
        out.append(rect(b1 - (b1 - b0) * 0.35, top + 12, (b1 - b0) * 0.35 - 4, SHELF_Y - top - 14, rx=6, fill=C["shadow"], opacity=0.22))
        out.append(line(b0 + 10, top + 24, b0 + 10, SHELF_Y - 16, stroke="#ffffff", stroke_width=5, stroke_linecap="round", opacity=0.5))
    out += cabinet_body()
    # a broom leaning in the corner
    out.append(line(5660, -700, 5560, FLOOR - 120, stroke=C["ink"], stroke_width=22, stroke_linecap="round"))
    out.append(line(5660, -700, 5560, FLOOR - 120, stroke="#a8744a", stroke_width=12, stroke_linecap="round"))
    out.append(path("M%d %dl-70 130h190l-40 -130Z" % (5530, FLOOR - 126), fill="#c9a25e", **ol(CORNER_LW)))
    out.append(path("".join("M%d %dl%d 116" % (5520 + k * 22, FLOOR - 114, -16 + k * 6) for k in range(6)), **inner(CORNER_IN)))
    out += tool_box_body()
    return out


def restroom_groups():
    return dict(
        walls=ceiling_and_walls(),
        floor=floor(),
        lamps=lamps(),
        left=left_end(),
        dryer=hand_dryer(),
        sinks=sinks(),
        painting=painting(),
        mouse=mouse_hole(),
        cubicles=cubicles(),
        corner=cleaning_corner(),
    )


def background():
    gr = restroom_groups()
    body = gr["walls"] + gr["floor"] + gr["lamps"] + gr["left"] + gr["sinks"] + gr["dryer"] + gr["painting"] + gr["mouse"] + gr["cubicles"] + gr["corner"]
    return svg(PANO_X0, PANO_Y0, PANO_W, PANO_H, grad_defs(), body)


# ---------------------------------------------------------------- cubicle 1 close-up
# "Toilet Cubicle 1" shows the background at zoom 1.5 with the camera at x 1510:
# its centre is the panorama point (1430, 160) (SVG y down). The close-up is
# drawn at screen size around that centre; the panorama around the open bay
# is the same drawing, scaled by 1.5. Eye level is the screen centre, so the
# inside of the cubicle is a one-point perspective towards (0, 0).
CU_ZOOM = 1.5
CU_CX, CU_CY = 1430, 160
DEPTH = 0.58           # how much smaller the back wall is than the front opening


def cu(x, y):
    """Panorama point -> close-up point."""
    return ((x - CU_CX) * CU_ZOOM, (y - CU_CY) * CU_ZOOM)


def pr(X, Y, s):
    """A point of the front plane (close-up units), pushed back to depth s."""
    return (X * s, Y * s)


def quad(pts, **kw):
    return poly(pts, **kw)


def cubicle_back_wall(bl, br, ytrim, bfloor, k):
    """A cubicle's back wall seen through its open door, between x bl and br: plaster above the
    trim at ytrim, the tiles down to the floor at bfloor, drawn at the back's depth k."""
    out = [rect(bl, -1080, br - bl, ytrim + 1080, fill="url(#plaster_cu)"),
           rect(bl, ytrim, br - bl, bfloor - ytrim, fill=C["tile"])]
    tile = 110 * CU_ZOOM * k
    d = []
    y = ytrim + tile
    while y < bfloor - 4:
        d.append("M%s %sH%s" % (f(bl), f(y), f(br)))
        y += tile
    x = bl + tile * 0.4
    while x < br:
        d.append("M%s %sV%s" % (f(x), f(ytrim), f(bfloor)))
        x += tile
    out.append(path("".join(d), stroke=C["grout"], stroke_width=LINE_UP_IN, fill="none"))
    out.append(rect(bl, ytrim, br - bl, bfloor - ytrim, fill="url(#tiles_shade)"))
    out.append(rect(bl, ytrim - 26, br - bl, 30, fill=C["trim"], **ol(LINE_UP_IN)))
    out.append(rect(bl, bfloor - 30, br - bl, 30, fill=C["base"]))
    return out


def cubicle_inside(lever_mount=True, hatch=True, flytrap_pot=True, basket=True):
    """The inside of a cubicle bay, in close-up units around the bay's centre.

    Cubicles 2-4 draw it as it is; cubicle 1 leaves out the parts it draws as
    pictures of their own (its levers, its basket with the sheep) or places
    elsewhere (the flytrap on the cistern, the little steel door low on the
    back wall): each flag leaves out one of those."""
    out = []
    XF = cu(BAYS[0], 0)[0]          # partition plane at the front, left (-771)
    XR = cu(BAYS[1], 0)[0]          # right (+771)
    YT = cu(0, RAIL_BOT)[1]          # partition top at the front
    YF = cu(0, FRONT)[1]             # floor at the front (660)
    k = DEPTH
    bl, br = XF * k, XR * k          # back wall edges
    btop, bfloor = YT * k, YF * k
    ytrim = cu(0, TRIM)[1] * k
    # back wall: plaster, trim, tiles
    out += cubicle_back_wall(bl, br, ytrim, bfloor, k)
    # floor: a dim checker in perspective
    fl = [pr(XF, YF, k)]
    out.append(quad([(bl, bfloor), (br, bfloor), (XR, YF), (XF, YF)], fill="#cfc6ad"))
    cols = 8
    rows = [k, 0.68, 0.82, 1.0]
    d = []
    for r in range(len(rows) - 1):
        for c in range(cols):
            if (r + c) % 2:
                continue
            xa = XF + (XR - XF) * c / cols
            xb = XF + (XR - XF) * (c + 1) / cols
            p1 = pr(xa, YF, rows[r]); p2 = pr(xb, YF, rows[r]); p3 = pr(xb, YF, rows[r + 1]); p4 = pr(xa, YF, rows[r + 1])
            d.append("M%s %sL%s %sL%s %sL%s %sZ" % (f(p1[0]), f(p1[1]), f(p2[0]), f(p2[1]), f(p3[0]), f(p3[1]), f(p4[0]), f(p4[1])))
    out.append(path("".join(d), fill=C["floor_dk"]))
    out.append(quad([(bl, bfloor), (br, bfloor), (XR, YF), (XF, YF)], fill="url(#floor_shade)"))
    # side partitions, the right one catches the light
    out.append(quad([(XF, YT), (bl, btop), (bl, bfloor), (XF, YF)], fill="url(#part_l)", **ol(LINE_UP)))
    out.append(quad([(XR, YT), (br, btop), (br, bfloor), (XR, YF)], fill="url(#part_r)", **ol(LINE_UP)))
    out.append(line(bl, btop, bl, bfloor, **ol(LINE_UP_IN)))
    out.append(line(br, btop, br, bfloor, **ol(LINE_UP_IN)))
    # soft shadow where the partitions meet the floor and the back wall
    out.append(quad([(bl, bfloor), (bl + 60, bfloor), (XF + 90, YF), (XF, YF)], fill=C["shadow"], opacity=0.3))

    # the toilet, against the back wall
    tw, th = 250, 200
    ty = -40
    out.append(rect(-tw / 2 + 18, ty - th + 18, tw, th, rx=20, fill=C["shadow"], opacity=0.25))
    out.append(rect(-tw / 2, ty - th, tw, th, rx=20, fill="url(#porcelain)", **ol(LINE_UP)))
    out.append(rect(-tw / 2 - 14, ty - th - 26, tw + 28, 34, rx=12, fill=C["porcelain"], **ol(LINE_UP)))
    # the lever's mount on the tank (the lever itself is its own picture)
    if lever_mount:
        out.append(circle(-tw / 2 + 40, ty - th + 52, 20, fill="url(#steel)", **ol(LINE_UP_IN)))
    # pipe from tank to bowl
    out.append(rect(-34, ty, 68, 80, fill="url(#porcelain_v)", **ol(LINE_UP_IN)))
    # raised lid, seat, bowl and foot
    out.append(path("M-150 150Q-170 -40 0 -56Q170 -40 150 150Z", fill="url(#porcelain)", **ol(LINE_UP)))
    out.append(path("M-110 120Q-120 0 0 -12Q120 0 110 120Z", fill=C["porcelain_lo"], **ol(LINE_UP_IN)))
    foot_top, foot_bot = 300, 470
    out.append(ellipse(0, foot_bot + 6, 170, 34, fill=C["shadow"], opacity=0.4))
    out.append(path("M-120 %dQ-110 %d -80 %dH80Q110 %d 120 %dZ" % (foot_top, foot_bot - 60, foot_bot, foot_bot - 60, foot_top),
                    fill="url(#porcelain_v)", **ol(LINE_UP)))
    out.append(path("M-215 200Q-220 320 0 330Q220 320 215 200Z", fill="url(#porcelain_v)", **ol(LINE_UP)))
    out.append(ellipse(0, 200, 215, 64, fill=C["porcelain"], **ol(LINE_UP)))
    out.append(ellipse(0, 204, 160, 42, fill=C["porcelain_sh"], **ol(LINE_UP_IN)))
    out.append(ellipse(0, 214, 112, 26, fill="#5d7f86", **ol(LINE_UP_IN)))
    out.append(path("M-70 206q40 -12 90 -6", **inner(LINE_UP_IN, "#a9c9cc")))
    out.append(path("M-190 184Q0 150 190 184", **inner(LINE_UP_IN, "#ffffff")))

    # the hatch to somewhere below, with its dial plate (the dial is its own picture)
    if hatch:
        out += hatch_plate()
    # the toilet paper holder on the right partition (the roll is its own picture)
    out += paper_holder(XR)
    out += coat_hook(XF)
    if flytrap_pot:
        out += floor_pot()
    if basket:
        out += waste_basket()
    return out


def hatch_plate():
    out = []
    hx0, hy0, hx1, hy1 = 215, -330, 420, -95
    out.append(rect(hx0 + 12, hy0 + 12, hx1 - hx0, hy1 - hy0, rx=10, fill=C["shadow"], opacity=0.3))
    out.append(rect(hx0, hy0, hx1 - hx0, hy1 - hy0, rx=10, fill="url(#steel)", **ol(LINE_UP)))
    out.append(rect(hx0 + 18, hy0 + 18, hx1 - hx0 - 36, hy1 - hy0 - 36, rx=6, **inner(LINE_UP_IN)))
    for rx_, ry_ in [(hx0 + 22, hy0 + 22), (hx1 - 22, hy0 + 22), (hx0 + 22, hy1 - 22), (hx1 - 22, hy1 - 22)]:
        out.append(circle(rx_, ry_, 7, fill=C["steel_lo"]))
    out.append(circle((hx0 + hx1) / 2, (hy0 + hy1) / 2, 62, fill=C["steel_lo"], **ol(LINE_UP_IN)))
    out.append(circle((hx0 + hx1) / 2, (hy0 + hy1) / 2, 44, fill="#3d474b"))
    return out


def paper_holder(XR):
    out = []
    def on_right(depth, y):
        return (XR * depth, y * depth)
    a, b = 0.74, 0.86
    p1, p2 = on_right(a, 20), on_right(b, 20)
    p3, p4 = on_right(b, 150), on_right(a, 150)
    out.append(quad([p1, p2, p3, p4], fill="url(#steel)", **ol(LINE_UP)))
    out.append(quad([p4, p3, (p3[0] - 70, p3[1] + 30), (p4[0] - 60, p4[1] + 26)], fill=C["steel_lo"], **ol(LINE_UP_IN)))
    return out


def coat_hook(XF):
    out = []
    # a coat hook high on the left partition
    hk = pr(XF, -700, 0.82)
    out.append(path("M%s %sv40q0 40 -40 40" % (f(hk[0] + 30), f(hk[1])), fill="none", stroke=C["ink"], stroke_width=22, stroke_linecap="round"))
    out.append(path("M%s %sv40q0 40 -40 40" % (f(hk[0] + 30), f(hk[1])), fill="none", stroke=C["steel"], stroke_width=10, stroke_linecap="round"))
    out.append(rect(hk[0] + 10, hk[1] - 16, 40, 30, rx=6, fill="url(#steel)", **ol(LINE_UP_IN)))
    return out


def floor_pot():
    out = []
    # the flytrap's pot, on the floor by the right partition (its heads are their own pictures)
    px, pyb = 470, 610
    out.append(ellipse(px + 10, pyb + 4, 130, 24, fill=C["shadow"], opacity=0.4))
    out.append(path("M%d %dl24 -170h170l24 170Z" % (px - 109, pyb), fill="#b8643f", **ol(LINE_UP)))
    out.append(rect(px - 100, pyb - 200, 200, 40, rx=10, fill="#cf7a52", **ol(LINE_UP)))
    out.append(ellipse(px, pyb - 196, 86, 16, fill="#3a2a1e"))
    for sx, ang in [(-60, -1), (-20, -0.4), (30, 0.5), (70, 1)]:
        out.append(path("M%d %dq%d -90 %d -150q%d 70 %d 150Z" % (px + sx, pyb - 196, int(ang * 40), int(ang * 90), int(-ang * 10), int(-ang * 60)),
                        fill="#6f9a4a", **ol(LINE_UP_IN)))
    return out


def waste_basket():
    out = []
    # the waste basket by the left partition (paper and sheep are their own pictures)
    wx, wb = -580, 640
    out.append(ellipse(wx + 16, wb + 4, 150, 26, fill=C["shadow"], opacity=0.4))
    out.append(path("M%d %dL%d %dH%dL%d %dZ" % (wx - 125, wb - 310, wx - 95, wb, wx + 95, wx + 125, wb - 310), fill="url(#steel)", **ol(LINE_UP)))
    out.append(path("".join("M%d %dL%d %d" % (wx - 125 + 250 * t / 6, wb - 300, wx - 95 + 190 * t / 6, wb - 10) for t in range(1, 6)),
                    **inner(LINE_UP_IN, C["steel_lo"])))
    out.append(ellipse(wx, wb - 310, 125, 30, fill="#2a3134", **ol(LINE_UP)))
    out.append(ellipse(wx, wb - 310, 125, 30, fill="none", stroke=C["steel_hi"], stroke_width=4))
    return out


def open_door_panel():
    """Cubicle 1's door, swung out towards the viewer on its right hinge."""
    out = []
    hx = cu(BAYS[1] - PIL, 0)[0] + 6
    y0, y1 = cu(0, DOOR_TOP)[1], cu(0, DOOR_BOT)[1]
    s = 1.62
    far = hx * s
    pts = [(hx, y0), (far, y0 * s), (far, y1 * s), (hx, y1)]
    out.append(quad(pts, fill="url(#door_open)", **ol(LINE_UP)))
    # inset and the inner turn-lock near the far edge
    def at(t, y):
        return (hx + (far - hx) * t, y * (1 + (s - 1) * t))
    ins = [at(0.1, y0 * 0.94), at(0.9, y0 * 0.94), at(0.9, y1 * 0.8), at(0.1, y1 * 0.8)]
    out.append(quad(ins, fill="none", stroke=C["ink_soft"], stroke_width=LINE_UP_IN))
    lk = at(0.8, -140)
    out.append(ellipse(lk[0], lk[1], 26, 70, fill="url(#steel)", **ol(LINE_UP_IN)))
    out.append(rect(lk[0] - 8, lk[1] - 50, 16, 100, rx=8, fill=C["steel_lo"]))
    hd = at(0.82, 10)
    out.append(path("M%s %sl%s %s" % (f(hd[0]), f(hd[1]), 70, 30), stroke=C["ink"], stroke_width=40, stroke_linecap="round"))
    out.append(path("M%s %sl%s %s" % (f(hd[0]), f(hd[1]), 70, 30), stroke=C["steel"], stroke_width=24, stroke_linecap="round"))
    return out


def closeup_defs():
    return grad_defs() + [
        lin_grad("plaster_cu", 0, 0, 0, 1, [(0, C["plaster_lo"], None), (1, C["plaster_hi"], None)]),
        lin_grad("part_l", 0, 0, 1, 0, [(0, C["door_lo"], None), (1, "#7a463e", None)]),
        lin_grad("part_r", 1, 0, 0, 0, [(0, C["door_hi"], None), (1, C["door"], None)]),
        lin_grad("door_open", 0, 0, 1, 0, [(0, C["door"], None), (1, C["door_hi"], None)]),
    ]


def cubicle1_closeup(inside=None, extras=(), defs=()):
    """Cubicle 1 from its open door: the restroom around the bay at 1.5 times, the bay's
    inside (by default the plain one of cubicle_inside()), then `extras` over it (cubicle1.py
    gives its poster, drawings, flytrap pot and little door) and the cubicle fronts."""
    gr = restroom_groups()
    pano = "translate(%s %s) scale(%s)" % (f(-CU_CX * CU_ZOOM), f(-CU_CY * CU_ZOOM), f(CU_ZOOM))
    around = gr["walls"] + gr["floor"] + gr["lamps"] + gr["dryer"] + gr["painting"] + gr["mouse"] + cubicles_back(open_bay=0)
    body = [g(around, transform=pano)]
    body += cubicle_inside() if inside is None else inside
    body += list(extras)
    body.append(g(cubicles_front(), transform=pano))
    body += open_door_panel()
    return svg(-1920, -1080, 3840, 2160, closeup_defs() + list(defs), body)


# ---------------------------------------------------------------- inventory
# Slot frames and item pictures are children of the inventory panel, whose
# slots lie 730 panel units apart; the panel is shown at scale 0.4, so a
# 680-unit frame is 272 world units on screen and a 600-unit item 240.
SLOT = 680
ITEM = 600
PANEL_LINE = 15          # = 6 world units on screen at scale 0.4


def slot_frame(selected):
    h = SLOT / 2
    defs = [
        lin_grad("rim", 0, 0, 1, 1, [(0, "#fbf8ef", None), (0.5, "#e3ddcc", None), (1, "#b4ad9a", None)]),
        lin_grad("rim_sel", 0, 0, 1, 1, [(0, "#fff1b8", None), (0.5, C["mustard"], None), (1, "#9c7420", None)]),
        rad_grad("well", 0.35, 0.3, 0.9, [(0, "#4d4457", 0.55), (1, "#1b1622", 0.78)]),
        rad_grad("well_sel", 0.5, 0.45, 0.7, [(0, "#fff6d0", 0.55), (0.7, "#7a6a3a", 0.55), (1, "#2b2233", 0.8)]),
    ]
    body = []
    if selected:
        body.append(rect(-h + 4, -h + 4, SLOT - 8, SLOT - 8, rx=84, fill="none", stroke=C["lamp"], stroke_width=16, opacity=0.6))
    body.append(rect(-h + 22, -h + 22, SLOT - 44, SLOT - 44, rx=70, fill="url(#rim_sel)" if selected else "url(#rim)",
                     stroke=C["ink"], stroke_width=PANEL_LINE, stroke_linejoin="round"))
    body.append(rect(-h + 72, -h + 72, SLOT - 144, SLOT - 144, rx=44, fill="url(#well_sel)" if selected else "url(#well)",
                     stroke=C["ink"], stroke_width=PANEL_LINE * 0.6))
    # small screw heads in the corners, like a tile fixed to the wall
    for sx in (-1, 1):
        for sy in (-1, 1):
            body.append(circle(sx * (h - 48), sy * (h - 48), 11, fill="#8a8170" if not selected else "#7a5a18"))
    # the glint along the upper left of the rim: light comes from there
    e = -h + 47
    body.append(path("M%s %sV%sQ%s %s %s %sH%s" % (f(e), f(h - 200), f(e + 60), f(e), f(e), f(e + 60), f(e), f(h - 200)),
                     fill="none", stroke="#ffffff", stroke_width=10, stroke_linecap="round", opacity=0.75))
    return svg(-h, -h, SLOT, SLOT, defs, body)


def cheese_item():
    """A wedge of cheese, the kind mice are said to love; in three-quarter view."""
    h = ITEM / 2
    w = PANEL_LINE
    defs = [
        lin_grad("top", 0, 0, 1, 1, [(0, C["cheese_hi"], None), (1, C["cheese"], None)]),
        lin_grad("front", 0, 0, 0, 1, [(0, C["cheese"], None), (1, "#e0a83a", None)]),
        lin_grad("side", 0, 0, 1, 0, [(0, C["cheese_lo"], None), (1, "#a8741c", None)]),
    ]
    # corners of the wedge (panel units, centred on 0,0)
    tip = (-230, 40)          # the thin point, to the left
    back_t = (170, -150)      # top surface, far right corner
    front_t = (230, -40)      # top surface, near right corner
    front_b = (230, 150)
    back_b = (170, 60)
    tip_b = (-230, 120)
    body = [ellipse(10, 190, 250, 40, fill=C["shadow"], opacity=0.35)]
    # front face (the long cut side)
    body.append(poly([tip, front_t, front_b, tip_b], fill="url(#front)", **ol(w)))
    # the rind at the right end
    body.append(poly([front_t, back_t, back_b, front_b], fill="url(#side)", **ol(w)))
    # top surface
    body.append(poly([tip, back_t, front_t], fill="url(#top)", **ol(w)))
    # holes: on the front face they are open, on top a few shallow dimples
    for cx, cy, rx, ry in [(-90, 70, 34, 28), (40, 40, 26, 22), (120, 100, 40, 34), (-10, 118, 18, 15), (185, 20, 14, 24)]:
        body.append(ellipse(cx, cy, rx, ry, fill=C["cheese_lo"], stroke=C["ink"], stroke_width=w * 0.5))
        body.append(path("M%s %sa%s %s 0 0 1 %s 0" % (f(cx - rx * 0.7), f(cy + ry * 0.2), f(rx * 0.7), f(ry * 0.7), f(rx * 1.4)),
                         fill="none", stroke="#8f5f14", stroke_width=w * 0.45, opacity=0.8))
    for cx, cy, rx, ry in [(40, -60, 30, 10), (-60, -5, 20, 7), (130, -95, 16, 6)]:
        body.append(ellipse(cx, cy, rx, ry, fill=C["cheese"], stroke="#c98f24", stroke_width=w * 0.45))
    body.append(path("M%s %sL%s %s" % (f(tip[0] + 30), f(tip[1] - 8), f(back_t[0] - 40), f(back_t[1] + 18)),
                     fill="none", stroke="#fff5cf", stroke_width=10, stroke_linecap="round", opacity=0.9))
    return svg(-h, -h, ITEM, ITEM, defs, body)


# ---------------------------------------------------------------- screen UI
# Drawn white: the game tints them. A dark, half-clear edge keeps a white
# arrow readable on the pale walls.
def arrow(direction):
    long_, short = 260, 170
    pts = [(-90, -34), (0, 44), (90, -34)]          # a chevron pointing down
    rot = {"down": 0, "up": 180, "left": 90, "right": -90}[direction]
    w, hgt = (long_, short) if direction in ("down", "up") else (short, long_)
    d = "M%s %sL%s %sL%s %s" % (f(pts[0][0]), f(pts[0][1]), f(pts[1][0]), f(pts[1][1]), f(pts[2][0]), f(pts[2][1]))
    body = [g([
        path(d, fill="none", stroke="#000000", stroke_width=70, stroke_linecap="round", stroke_linejoin="round", opacity=0.35),
        path(d, fill="none", stroke="#ffffff", stroke_width=44, stroke_linecap="round", stroke_linejoin="round"),
    ], transform="rotate(%d)" % rot)]
    return svg(-w / 2, -hgt / 2, w, hgt, [], body)


def cover(colour):
    return svg(0, 0, 3840, 2160, [], [rect(0, 0, 3840, 2160, fill=colour)])


def click_effect():
    return svg(0, 0, 12, 12, [], [circle(6, 6, 5, fill="none", stroke="#ffffff", stroke_width=1.2),
                                  circle(6, 6, 3.6, fill="none", stroke="#ffffff", stroke_width=0.5, opacity=0.5)])


if __name__ == "__main__":
    write("restroom/background.svg", background())
    # restroom/cubicle1_closeup.svg is written by cubicle1.py, which adds cubicle 1's own things
    write("items/cheese.svg", cheese_item())
    write("ui/inventory_slot.svg", slot_frame(False))
    write("ui/inventory_slot_selected.svg", slot_frame(True))
    for d in ("left", "right", "up", "down"):
        write("ui/arrow_%s.svg" % d, arrow(d))
    write("ui/fade.svg", cover("#000000"))
    write("ui/flash.svg", cover("#ffffff"))
    write("ui/click_effect.svg", click_effect())
