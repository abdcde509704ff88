#!/usr/bin/env python3
"""Writes the pictures of the inside of the tree.

    scripts/art tree

The tree is warm inside: red, ribbed, wet, with a slow pulse. Its palette is its own
(the reds below), but the line, the light from the upper left and the soft two- or
three-stop shading are the restroom's (style.py). Every screen is a 3840 x 2160 picture
centred on its camera:

- tree/inside_tree1.svg  (15360, -2160) a ribbed hollow going in, roots hanging down
- tree/inside_tree2.svg  (19200, -2160) a knot of veins, the way on to the right
- tree/inside_tree3.svg  (23040, -2160) a round chamber with a cradle of soft flesh
- tree/seed_resting.svg  the winged seed asleep in the cradle (the way into the maze)
- tree/cradle_open.svg   the cradle once the seed has flown: a hole where it lay
- tree/inside_tree4.svg  (26880, -2160) the flight maze, 5 x 4 cells, its goal glowing
- tree/maze_solved.svg   the same maze with its lights out
- tree/goal_light.svg, tree/goal_ring.svg  the goal's two lights (faded out when solved)
- tree/seed_<dir>_<n>.svg, tree/seed_idle.svg  the flying seed: wings up and down, eyes
  looking the way it flies (left, right, up, down); calm when it hovers
- tree/seed_shadow.svg, tree/seed_halo.svg  the seed's shadow and halo (they spin with it)
- tree/seed_wings.svg    the seed's spent wings, left at the goal under the photo corner
- tree/maze_button_<dir>.svg  the four direction knobs beside the maze

SVG (x, y) of a screen picture is world (cx + x, cy - y) of its camera centre (cx, cy).
The maze's walls as the scene places them (tree.json) are MAZE_OPEN below: every cell
border that is not an open passage is a wall.
"""
import math

from style import *  # noqa: F401,F403  the palette, line weights and shapes

T = dict(
    dark="#2a0c10",      # the depth of a hollow
    deep="#4a1418",
    flesh="#7e2a2c",     # the body of the walls
    flesh_hi="#b24a40",
    rib="#c0604f",       # the raised ribs
    rib_hi="#e39078",
    rib_lo="#6a2024",
    vein="#9e1f2a",      # the restroom's blood red
    vein_hi="#d8524a",
    sap="#f3c27a",       # warm light
    sap_hi="#fff0c8",
    root="#6e4529",      # roots: the restroom's dark wood
    root_hi="#a8744a",
    seed="#a0642e",
    seed_hi="#d8a060",
    seed_lo="#5e3418",
    wing="#f2d8a8",
)
W, H = 3840, 2160
LW = LINE_UP          # screen pictures use the close-up outline
LI = LINE_UP_IN


def mix(a, b, t):
    """The colour t of the way from a to b."""
    pa = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    pb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(round(x + (y - x) * t)) for x, y in zip(pa, pb))


def screen(defs, body):
    return svg(-W / 2, -H / 2, W, H, defs, body)


def wall_defs():
    return [
        rad_grad("hollow", 0.5, 0.5, 0.7, [(0, T["deep"], None), (0.6, T["flesh"], None), (1, T["rib_lo"], None)]),
        rad_grad("ring", 0.35, 0.3, 0.75, [(0, T["flesh_hi"], None), (0.6, T["flesh"], None), (1, T["rib_lo"], None)]),
        rad_grad("pit", 0.5, 0.5, 0.5, [(0, "#0e0406", None), (0.7, T["dark"], None), (1, T["deep"], None)]),
        rad_grad("warm", 0.5, 0.5, 0.5, [(0, T["sap"], 0.55), (1, T["sap"], 0)]),
        lin_grad("rootg", 0, 0, 1, 1, [(0, T["root_hi"], None), (1, T["root"], None)]),
        lin_grad("veing", 0, 0, 1, 1, [(0, T["vein_hi"], None), (1, T["vein"], None)]),
        lin_grad("shade_b", 0, 0, 0, 1, [(0, C["shadow"], 0), (1, C["shadow"], 0.45)]),
    ]


def ribbed_tunnel(vx, vy, rings=9, rx0=2300, ry0=1500, shrink=0.74, pit=True):
    """A hollow seen along its length: rings of rib receding to (vx, vy), lit from the upper left."""
    out = [rect(-W / 2, -H / 2, W, H, fill=T["rib_lo"])]
    defs_out = []
    rx, ry = rx0, ry0
    for k in range(rings):
        t = k / float(rings)
        # each ring's centre slides towards the vanishing point as it recedes
        cx, cy = vx * t ** 0.7, vy * t ** 0.7
        # deeper rings are darker: the light of the way in does not reach them
        gid = "ring%d_%d" % (rings, k)
        defs_out.append(rad_grad(gid, 0.35, 0.3, 0.75, [(0, mix(T["flesh_hi"], T["deep"], t * 0.9), None),
                                                         (0.6, mix(T["flesh"], T["dark"], t * 0.8), None),
                                                         (1, mix(T["rib_lo"], T["dark"], t * 0.7), None)]))
        out.append(ellipse(cx, cy, rx, ry, fill="url(#%s)" % gid, stroke=C["ink"], stroke_width=max(3, LW * (1 - t * 0.6))))
        # the lit upper-left edge of the rib
        out.append(path("M%s %sA%s %s 0 0 1 %s %s" % (f(cx - rx * 0.93), f(cy - ry * 0.2), f(rx * 0.95), f(ry * 0.95),
                                                       f(cx - rx * 0.1), f(cy - ry * 0.94)),
                        fill="none", stroke=T["rib_hi"], stroke_width=max(4, 22 * (1 - t)), stroke_linecap="round",
                        opacity=0.75))
        # the groove just inside the rib, darker
        out.append(ellipse(cx, cy + ry * 0.03, rx * 0.9, ry * 0.9, fill="none", stroke=T["rib_lo"],
                           stroke_width=max(3, 30 * (1 - t)), opacity=0.6))
        rx *= shrink
        ry *= shrink
    if pit:
        cx, cy = vx, vy
        out.append(ellipse(cx, cy, rx * 1.25, ry * 1.25, fill="url(#pit)", **ol(LI)))
    return out, (vx, vy, rx * 1.25, ry * 1.25), defs_out


def vein(d, w=26, **kw):
    """A vein: an outlined tube with a wet highlight."""
    return g([path(d, fill="none", stroke=C["ink"], stroke_width=w + 2 * LI, stroke_linecap="round", stroke_linejoin="round"),
              path(d, fill="none", stroke=T["vein"], stroke_width=w, stroke_linecap="round", stroke_linejoin="round"),
              path(d, fill="none", stroke=T["vein_hi"], stroke_width=max(3, w * 0.28), stroke_linecap="round",
                   opacity=0.7, transform="translate(-%s -%s)" % (f(w * 0.18), f(w * 0.18)))], **kw)


def root(d, w=60):
    return g([path(d, fill="none", stroke=C["ink"], stroke_width=w + 2 * LW, stroke_linecap="round", stroke_linejoin="round"),
              path(d, fill="none", stroke=T["root"], stroke_width=w, stroke_linecap="round", stroke_linejoin="round"),
              path(d, fill="none", stroke=T["root_hi"], stroke_width=w * 0.3, stroke_linecap="round", opacity=0.8,
                   transform="translate(-%s -%s)" % (f(w * 0.15), f(w * 0.2)))])


def tapered_root(start, segs, w0, w1):
    """A root that thins from w0 to w1 along its quadratic segments [(cx, cy, x, y), ...]: every
    outline first, then every fill, so the joints do not show."""
    n = len(segs)
    pieces = []
    x0, y0 = start
    for k, (cx, cy, x, y) in enumerate(segs):
        w = w0 + (w1 - w0) * (k + 0.5) / n
        pieces.append(("M%d %dQ%d %d %d %d" % (x0, y0, cx, cy, x, y), w))
        x0, y0 = x, y
    out = [path(d, fill="none", stroke=C["ink"], stroke_width=w + 2 * LW, stroke_linecap="round") for d, w in pieces]
    out += [path(d, fill="none", stroke=T["root"], stroke_width=w, stroke_linecap="round") for d, w in pieces]
    out += [path(d, fill="none", stroke=T["root_hi"], stroke_width=w * 0.28, stroke_linecap="round", opacity=0.8,
                 transform="translate(-%s -%s)" % (f(w * 0.15), f(w * 0.2))) for d, w in pieces]
    return g(out)


def droplets(pts):
    out = []
    for x, y, r in pts:
        out.append(ellipse(x, y, r, r * 1.3, fill=T["vein"], **ol(LI)))
        out.append(circle(x - r * 0.3, y - r * 0.4, r * 0.3, fill="#ffffff", opacity=0.5))
    return out


# ---------------------------------------------------------------- Inside Tree1
def inside_tree1():
    defs = wall_defs()
    body, (px, py, prx, pry), more = ribbed_tunnel(260, -40)
    defs += more
    # a faint warm light far inside: the way on
    body.append(ellipse(px, py, prx * 0.7, pry * 0.7, fill="url(#warm)"))
    # roots hang from the top of the hollow, thinning as they reach down into the floor, and
    # creep along the floor towards the way in
    body.append(tapered_root((-1500, -1100), [(-1380, -700, -1460, -300), (-1530, 60, -1390, 420), (-1300, 700, -1420, 1100)], 76, 40))
    body.append(tapered_root((-1460, -300), [(-1640, -180, -1790, -200), (-1880, -210, -1940, -160)], 34, 16))
    body.append(tapered_root((1300, -1100), [(1240, -760, 1380, -460), (1480, -240, 1420, 40), (1370, 220, 1470, 420)], 60, 18))
    body.append(tapered_root((-760, 1100), [(-660, 820, -420, 700), (-220, 600, -40, 610), (60, 620, 130, 560)], 66, 14))
    body.append(tapered_root((-420, 700), [(-520, 580, -690, 530), (-760, 510, -800, 470)], 30, 12))
    body.append(tapered_root((980, 1100), [(860, 900, 1040, 760), (1200, 640, 1150, 500), (1120, 420, 1060, 380)], 56, 14))
    # veins running along the ribs
    body.append(vein("M-1900 220Q-1500 160 -1200 300Q-900 430 -700 320", 22))
    body.append(vein("M1920 -320Q1620 -200 1500 -380Q1380 -560 1080 -520", 20))
    body += droplets([(-1395, 470, 14), (1430, 80, 11)])
    # wet shade along the floor
    body.append(rect(-W / 2, 500, W, 580, fill="url(#shade_b)"))
    return screen(defs, body)


# ---------------------------------------------------------------- Inside Tree2
def inside_tree2():
    defs = wall_defs()
    body, (px, py, prx, pry), more = ribbed_tunnel(1180, 40, rings=7, rx0=2400, ry0=1560, shrink=0.7)
    defs += more
    body.append(ellipse(px, py, prx * 0.7, pry * 0.7, fill="url(#warm)"))
    # the knot: veins from every side, tied into one lump left of the middle
    kx, ky = -420, 60
    for d, w in [("M-1920 -700Q-1200 -600 -700 -120Q-500 40 -300 -60Q-120 -160 -220 -380Q-320 -560 -80 -760Q200 -980 640 -1080", 46),
                 ("M-1920 500Q-1300 560 -800 260Q-520 80 -380 220Q-240 380 -460 480Q-700 580 -600 820Q-500 1000 -120 1080", 52),
                 ("M-1200 -1080Q-900 -600 -640 -260Q-420 20 -560 160Q-700 300 -520 380Q-300 460 -180 300Q-60 140 420 200Q900 260 1500 700", 40),
                 ("M1920 -860Q1200 -700 600 -380Q140 -140 -200 40Q-420 160 -300 300Q-160 440 40 360Q200 290 140 120", 34),
                 ("M-1920 1000Q-1500 840 -1100 880Q-820 900 -700 700Q-600 520 -420 560", 28)]:
        body.append(vein(d, w))
    # the lump where they meet, pulsing
    body.append(ellipse(kx, ky, 210, 170, fill=T["vein"], **ol(LW)))
    body.append(ellipse(kx - 50, ky - 50, 90, 60, fill=T["vein_hi"], opacity=0.7))
    body.append(path("M%d %dq60 -40 120 0M%d %dq50 30 110 0" % (kx - 120, ky + 40, kx, ky + 90), fill="none",
                     stroke=T["rib_lo"], stroke_width=LI + 2, stroke_linecap="round"))
    body += droplets([(-330, 330, 16), (150, 150, 12), (-620, 880, 14)])
    body.append(rect(-W / 2, 560, W, 520, fill="url(#shade_b)"))
    return screen(defs, body)


# ---------------------------------------------------------------- Inside Tree3
CRADLE = (0, 300)   # the cradle's middle (SVG units of the screen)


def inside_tree3():
    defs = wall_defs() + [rad_grad("dome", 0.4, 0.3, 0.8, [(0, T["flesh_hi"], None), (0.55, T["flesh"], None), (1, T["deep"], None)]),
                          lin_grad("cradle", 0, 0, 0, 1, [(0, T["rib_hi"], None), (0.5, T["rib"], None), (1, T["rib_lo"], None)])]
    body = [rect(-W / 2, -H / 2, W, H, fill=T["deep"])]
    # the dome: a round room, ribs curving over it like the inside of a fruit
    body.append(ellipse(0, -40, 1880, 1180, fill="url(#dome)", **ol(LW)))
    for k in range(-5, 6):
        x = k * 340
        body.append(path("M%s %sQ%s %s %s %s" % (f(x * 1.55), f(1080), f(x * 1.05), f(-600), f(x * 0.25), f(-1160)),
                         fill="none", stroke=T["rib_lo"], stroke_width=40, stroke_linecap="round", opacity=0.55))
        body.append(path("M%s %sQ%s %s %s %s" % (f(x * 1.55 - 14), f(1080), f(x * 1.05 - 14), f(-600), f(x * 0.25 - 8), f(-1160)),
                         fill="none", stroke=T["rib_hi"], stroke_width=10, stroke_linecap="round", opacity=0.45))
    # the floor of the chamber, a soft bowl
    body.append(ellipse(0, 620, 1700, 420, fill=T["flesh"], **ol(LW)))
    body.append(ellipse(-120, 560, 1300, 260, fill=T["flesh_hi"], opacity=0.35))
    # the cradle: a cupped pad of rib on a short stalk, drawn at 1.6 round its middle
    cx, cy = 0, 0
    cr = []
    cr.append(ellipse(cx + 30, cy + 250, 420, 70, fill=C["shadow"], opacity=0.35))
    cr.append(path("M%d %dQ%d %d %d %dL%d %dQ%d %d %d %dZ" % (cx - 70, cy + 250, cx - 60, cy + 150, cx - 40, cy + 80,
                                                             cx + 40, cy + 80, cx + 60, cy + 150, cx + 70, cy + 250),
                     fill=T["flesh"], **ol(LW)))
    cr.append(path("M%d %dQ%d %d %d %dQ%d %d %d %dQ%d %d %d %dZ" % (cx - 380, cy - 40, cx - 300, cy + 150, cx, cy + 150,
                                                                   cx + 300, cy + 150, cx + 380, cy - 40, cx, cy + 30, cx - 380, cy - 40),
                     fill="url(#cradle)", **ol(LW)))
    cr.append(ellipse(cx, cy - 30, 380, 80, fill=T["rib_lo"], **ol(LI + 2)))
    body.append(g(cr, transform="translate(%d %d) scale(1.6)" % CRADLE))
    # veins along the floor to the cradle: it is fed
    body.append(vein("M-1700 760Q-1100 640 -700 700Q-420 740 -300 580", 24))
    body.append(vein("M1700 820Q1200 700 800 760Q480 800 310 600", 22))
    body += droplets([(-1300, 300, 12), (1250, 160, 10)])
    return screen(defs, body)


def cradle_open():
    """The empty cradle once the seed has flown: a hole opens where it lay, lit from below."""
    w, h = 900, 420
    defs = [rad_grad("holeg", 0.5, 0.5, 0.5, [(0, T["sap"], None), (0.35, "#a04a28", None), (1, T["dark"], None)]),
            rad_grad("glowc", 0.5, 0.5, 0.5, [(0, T["sap_hi"], 0.7), (1, T["sap"], 0)])]
    body = [ellipse(0, -20, 430, 190, fill="url(#glowc)"),
            ellipse(0, 0, 372, 76, fill="url(#holeg)", **ol(LI + 2)),
            path("M-300 -10Q-200 30 -100 12M120 20Q220 30 300 -6", fill="none", stroke=T["rib_hi"], stroke_width=LI,
                 stroke_linecap="round", opacity=0.8)]
    # the torn edges of the husk the seed left behind
    for x in (-250, -90, 80, 230):
        body.append(path("M%d -40l30 -60l26 58" % x, fill=T["wing"], **ol(LI)))
    return svg(-w / 2, -h / 2, w, h, defs, body)


# ---------------------------------------------------------------- the flight maze
COLS, ROWS = 5, 4
CELL = 360
MAZE_X0, MAZE_Y0 = -1070, 480      # SVG centre of cell (1, 1), bottom left
START, GOAL = (1, 1), (5, 4)
# the open passages between cells (c, r), bottom row r = 1; the one way through is
# up, up, right, right, down, right, right, up, up; the rest are dead ends
MAZE_OPEN = {((1, 1), (1, 2)), ((1, 2), (1, 3)), ((1, 3), (2, 3)), ((2, 3), (3, 3)), ((3, 2), (3, 3)),
             ((3, 2), (4, 2)), ((4, 2), (5, 2)), ((5, 2), (5, 3)), ((5, 3), (5, 4)),
             ((1, 2), (2, 2)), ((2, 1), (2, 2)), ((2, 1), (3, 1)), ((3, 1), (4, 1)), ((4, 1), (5, 1)),
             ((1, 3), (1, 4)), ((1, 4), (2, 4)), ((2, 4), (3, 4)), ((3, 4), (4, 4)), ((4, 3), (4, 4))}


def cell_xy(c, r):
    return MAZE_X0 + (c - 1) * CELL, MAZE_Y0 - (r - 1) * CELL


def is_open(a, b):
    return (a, b) in MAZE_OPEN or (b, a) in MAZE_OPEN


def maze_walls():
    """Every wall as a segment (x1, y1, x2, y2) in SVG units: cell borders without a passage, and the rim."""
    segs = []
    h = CELL / 2
    for c in range(1, COLS + 1):
        for r in range(1, ROWS + 1):
            x, y = cell_xy(c, r)
            if c < COLS and not is_open((c, r), (c + 1, r)):
                segs.append((x + h, y - h, x + h, y + h))
            if r < ROWS and not is_open((c, r), (c, r + 1)):
                segs.append((x - h, y - h, x + h, y - h))
    x0, y0 = cell_xy(1, 1)
    x1, y1 = cell_xy(COLS, ROWS)
    L, R, B, Tp = x0 - h, x1 + h, y0 + h, y1 - h
    segs += [(L, Tp, R, Tp), (L, B, R, B), (L, Tp, L, B), (R, Tp, R, B)]
    return segs


def maze(solved):
    defs = wall_defs() + [
        lin_grad("panel", 0, 0, 1, 1, [(0, T["flesh_hi"], None), (0.5, T["flesh"], None), (1, T["rib_lo"], None)]),
        lin_grad("channel", 0, 0, 1, 1, [(0, T["deep"], None), (1, T["dark"], None)]),
    ]
    body, _, more = ribbed_tunnel(-350, -60, rings=4, rx0=2500, ry0=1600, shrink=0.86, pit=False)
    defs += more
    h = CELL / 2
    x0, y0 = cell_xy(1, 1)
    x1, y1 = cell_xy(COLS, ROWS)
    L, R, B, Tp = x0 - h, x1 + h, y0 + h, y1 - h
    # the heartwood panel the maze is grown in, with its shadow on the wall
    body.append(rect(L - 90 + 16, Tp - 90 + 22, R - L + 180, B - Tp + 180, rx=60, fill=C["shadow"], opacity=0.3))
    body.append(rect(L - 90, Tp - 90, R - L + 180, B - Tp + 180, rx=60, fill="url(#panel)", **ol(LW)))
    # the channels: every cell and every open passage is sunk in, dark
    ch = []
    for c in range(1, COLS + 1):
        for r in range(1, ROWS + 1):
            x, y = cell_xy(c, r)
            ch.append(rect(x - h + 30, y - h + 30, CELL - 60, CELL - 60, rx=40, fill="url(#channel)"))
    for a, b in MAZE_OPEN:
        (xa, ya), (xb, yb) = cell_xy(*a), cell_xy(*b)
        mx, my = (xa + xb) / 2, (ya + yb) / 2
        if ya == yb:
            ch.append(rect(mx - 80, my - h + 30, 160, CELL - 60, fill=T["dark"]))
        else:
            ch.append(rect(mx - h + 30, my - 80, CELL - 60, 160, fill=T["dark"]))
    body.append(g(ch))
    # the walls: raised ribs along every closed border, lit on their upper left
    segs = maze_walls()
    d = "".join("M%s %sL%s %s" % (f(a), f(b), f(c), f(e)) for a, b, c, e in segs)
    body.append(path(d, fill="none", stroke=C["ink"], stroke_width=60 + 2 * LW, stroke_linecap="round"))
    body.append(path(d, fill="none", stroke=T["rib"] if not solved else T["flesh"], stroke_width=60, stroke_linecap="round"))
    body.append(path(d, fill="none", stroke=T["rib_hi"] if not solved else T["flesh_hi"], stroke_width=14,
                     stroke_linecap="round", opacity=0.8, transform="translate(-12 -12)"))
    # the start: a little socket the seed rises from
    sx, sy = cell_xy(*START)
    body.append(ellipse(sx, sy + 110, 90, 30, fill=T["rib_lo"], **ol(LI)))
    # the goal: a knot of light in the top right cell (its glow is goal_light / goal_ring)
    gx, gy = cell_xy(*GOAL)
    body.append(circle(gx, gy, 110, fill=T["sap"] if not solved else T["deep"], **ol(LI + 2)))
    body.append(circle(gx - 30, gy - 30, 40, fill=T["sap_hi"] if not solved else T["flesh"], opacity=0.8))
    # veins feeding the panel from the wall
    body.append(vein("M-1920 -700Q-1700 -640 %d %d" % (L - 60, Tp + 200), 22))
    body.append(vein("M-1920 820Q-1700 760 %d %d" % (L - 60, B - 160), 26))
    body.append(vein("M%d %dQ1000 -1000 1300 -1080" % (R + 60, Tp + 80), 20))
    if solved:
        # lights out: the whole screen a shade darker, the panel's warmth gone
        body.append(rect(-W / 2, -H / 2, W, H, fill=C["shadow"], opacity=0.45))
    return screen(defs, body)


def goal_light():
    s = 900
    return svg(-s / 2, -s / 2, s, s, [rad_grad("gl", 0.5, 0.5, 0.5, [(0, T["sap_hi"], 0.95), (0.3, T["sap"], 0.6), (1, T["sap"], 0)])],
               [circle(0, 0, s / 2, fill="url(#gl)")])


def goal_ring():
    s = 420
    return svg(-s / 2, -s / 2, s, s, [], [circle(0, 0, 170, fill="none", stroke=T["sap_hi"], stroke_width=18, opacity=0.85),
                                          circle(0, 0, 196, fill="none", stroke=T["sap"], stroke_width=8, opacity=0.6)])


# ---------------------------------------------------------------- the winged seed
SEED = 340


def seed_body(look=None, eyes="open", wings=0):
    """The seed: a round brown kernel with a calm face and two papery wings.
    look: where the pupils go (dx, dy) or None; wings: -1 down, 0 level, 1 up."""
    defs = [rad_grad("kernel", 0.35, 0.3, 0.8, [(0, T["seed_hi"], None), (0.6, T["seed"], None), (1, T["seed_lo"], None)]),
            lin_grad("wingg", 0, 0, 1, 1, [(0, "#fff6e0", 0.95), (1, T["wing"], 0.8)])]
    body = []
    lift = {-1: 50, 0: 0, 1: -70}[wings]
    for s in (-1, 1):
        # a samara wing: a long papery blade with veins, hinged at the kernel
        d = "M%d 0Q%d %d %d %dQ%d %d %d %dQ%d %d %d 20Z" % (
            s * 40, s * 80, -60 + lift, s * 140, -90 + lift, s * 150, -60 + lift * 1.2, s * 130, -10 + lift * 0.6,
            s * 100, 30 + lift * 0.3, s * 40)
        body.append(path(d, fill="url(#wingg)", **ol(LI + 1)))
        body.append(path("M%d 0Q%d %d %d %d" % (s * 45, s * 90, -40 + lift * 0.7, s * 138, -70 + lift * 1.05), fill="none",
                         stroke="#c8a878", stroke_width=LI * 0.7, stroke_linecap="round"))
    body.append(ellipse(0, 10, 62, 58, fill="url(#kernel)", **ol(LW)))
    # the face
    if eyes == "shut":
        body.append(path("M-32 6q12 10 24 0M8 6q12 10 24 0", fill="none", stroke=C["ink"], stroke_width=LI, stroke_linecap="round"))
    else:
        dx, dy = look or (0, 0)
        for ex in (-20, 20):
            body.append(ellipse(ex, 2, 13, 15, fill="#fbf6ea", stroke=C["ink"], stroke_width=LI * 0.8))
            body.append(circle(ex + dx * 5, 2 + dy * 6, 6.5, fill=C["ink"]))
        if eyes == "calm":   # the heavy lid of the house style, half closed
            body.append(path("M-34 -6Q-20 -14 -6 -6M6 -6Q20 -14 34 -6", fill="none", stroke=C["ink"], stroke_width=LI,
                             stroke_linecap="round"))
    body.append(path("M-10 34q10 6 20 0", fill="none", stroke=T["seed_lo"], stroke_width=LI, stroke_linecap="round"))
    body.append(path("M-36 -22Q-24 -40 -4 -42", fill="none", stroke="#f4d0a0", stroke_width=8, stroke_linecap="round", opacity=0.8))
    return svg(-SEED / 2, -SEED / 2, SEED, SEED, defs, body)


def seed_resting():
    """Asleep in the cradle, wings folded round it."""
    defs = [rad_grad("kernel", 0.35, 0.3, 0.8, [(0, T["seed_hi"], None), (0.6, T["seed"], None), (1, T["seed_lo"], None)]),
            lin_grad("wingg", 0, 0, 1, 1, [(0, "#fff6e0", 0.95), (1, T["wing"], 0.85)])]
    body = [path("M-40 10Q-150 -20 -130 -90Q-90 -60 -30 -30Z", fill="url(#wingg)", **ol(LI + 1)),
            path("M40 10Q150 -20 130 -90Q90 -60 30 -30Z", fill="url(#wingg)", **ol(LI + 1)),
            ellipse(0, 10, 62, 58, fill="url(#kernel)", **ol(LW)),
            path("M-32 6q12 10 24 0M8 6q12 10 24 0", fill="none", stroke=C["ink"], stroke_width=LI, stroke_linecap="round"),
            path("M-8 34q8 4 16 0", fill="none", stroke=T["seed_lo"], stroke_width=LI, stroke_linecap="round"),
            path("M-36 -22Q-24 -40 -4 -42", fill="none", stroke="#f4d0a0", stroke_width=8, stroke_linecap="round", opacity=0.8)]
    # a small rising "z" of breath, drawn as strokes
    body.append(path("M70 -80h24l-24 26h24M104 -120h16l-16 18h16", fill="none", stroke=T["sap_hi"], stroke_width=5,
                     stroke_linecap="round", stroke_linejoin="round", opacity=0.8))
    return svg(-SEED / 2, -SEED / 2, SEED, SEED, defs, body)


def seed_shadow():
    """Centred on the seed (it spins with it and back), the shadow itself lies below it."""
    return svg(-150, -150, 300, 300, [], [ellipse(0, 120, 100, 26, fill=C["shadow"], opacity=0.45)])


def seed_halo():
    return svg(-160, -160, 320, 320, [rad_grad("h", 0.5, 0.5, 0.5, [(0, T["sap"], 0), (0.7, T["sap"], 0.25), (1, T["sap"], 0)])],
               [circle(0, 0, 158, fill="url(#h)")])


def seed_wings():
    """The two wings the seed leaves at the goal, lying open like a dropped ribbon."""
    defs = [lin_grad("wingg", 0, 0, 1, 1, [(0, "#fff6e0", 0.95), (1, T["wing"], 0.8)])]
    body = []
    for s in (-1, 1):
        body.append(path("M%d 0Q%d -40 %d -50Q%d -10 %d 30Q%d 40 %d 10Z" % (s * 10, s * 80, s * 150, s * 160, s * 120, s * 60, s * 10),
                         fill="url(#wingg)", **ol(LI + 1)))
    return svg(-170, -80, 340, 160, defs, body)


def maze_button(direction):
    """A round knob of bark with a cream chevron, pointing the way it flies the seed."""
    s = 240
    defs = [rad_grad("knob", 0.35, 0.3, 0.8, [(0, T["rib_hi"], None), (0.6, T["rib"], None), (1, T["rib_lo"], None)])]
    rot = {"up": 180, "down": 0, "left": 90, "right": -90}[direction]
    body = [circle(10, 14, 100, fill=C["shadow"], opacity=0.35),
            circle(0, 0, 100, fill="url(#knob)", **ol(LW)),
            circle(0, 0, 78, fill="none", stroke=T["rib_lo"], stroke_width=LI, opacity=0.7),
            g([path("M-42 -18L0 26L42 -18", fill="none", stroke=C["ink"], stroke_width=40, stroke_linecap="round", stroke_linejoin="round"),
               path("M-42 -18L0 26L42 -18", fill="none", stroke=T["sap_hi"], stroke_width=22, stroke_linecap="round",
                    stroke_linejoin="round")], transform="rotate(%d)" % rot),
            path("M-66 -40Q-50 -70 -16 -80", fill="none", stroke="#ffffff", stroke_width=10, stroke_linecap="round", opacity=0.5)]
    return svg(-s / 2, -s / 2, s, s, defs, body)


LOOKS = {"left": (-1, 0), "right": (1, 0), "up": (0, -1), "down": (0, 1)}


if __name__ == "__main__":
    write("tree/inside_tree1.svg", inside_tree1())
    write("tree/inside_tree2.svg", inside_tree2())
    write("tree/inside_tree3.svg", inside_tree3())
    write("tree/cradle_open.svg", cradle_open())
    write("tree/seed_resting.svg", seed_resting())
    write("tree/inside_tree4.svg", maze(False))
    write("tree/maze_solved.svg", maze(True))
    write("tree/goal_light.svg", goal_light())
    write("tree/goal_ring.svg", goal_ring())
    write("tree/seed_idle.svg", seed_body(None, "calm", 0))
    for name, look in LOOKS.items():
        write("tree/seed_%s_1.svg" % name, seed_body(look, "open", 1))
        write("tree/seed_%s_2.svg" % name, seed_body(look, "open", -1))
    write("tree/seed_shadow.svg", seed_shadow())
    write("tree/seed_halo.svg", seed_halo())
    write("tree/seed_wings.svg", seed_wings())
    for d in ("up", "down", "left", "right"):
        write("tree/maze_button_%s.svg" % d, maze_button(d))
