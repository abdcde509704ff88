#!/usr/bin/env python3
"""The pipe room behind cubicle 1 and its parts.

    scripts/art pipe_room        (or python3 pipe_room.py from this folder)

The restroom's ink line and shading in a warm palette: red pipes, terracotta
tiles, dark warm plaster, one glass run that fills with blood once the valves
are turned. Every screen is drawn at screen size (3840 x 2160) around its own
centre; SVG (x, y) is the screen's local point (x, -y). What moves, turns,
opens or is taken is its own picture (the valve handles, the fan, the cabin and
its door, the fragments of the stone face, the wire tiles, the mice, the
pigeon, the photo pieces).

The numbers the scene needs (pipe_room.json) are the constants below; the
scene repeats them with a comment.
"""
import math

from style import *  # noqa: F401,F403  the palette, line weights and shapes

# ---------------------------------------------------------------- warm palette of the pipe room
P = dict(
    pipe_hi="#e08a72", pipe="#b94a3a", pipe_lo="#7c2b25", pipe_dk="#561c1b",
    wall_hi="#8c6f63", wall_lo="#6a5048", plaster_st="#5a423c",
    tile="#b27560", tile_hi="#c98f78", grout="#86503f", trim="#6e3a30", base="#4f2a25",
    floor_lt="#6a5650", floor_dk="#4a3b38",
    ceiling="#3f2f2d", dark="#140f12",
    brass_hi="#f0d59a", brass="#c9a04a", brass_lo="#8c6a2a",
    stone_hi="#ddd5c4", stone="#b9ae9b", stone_lo="#8b806f", crack="#5e564b",
    blood_hi="#d24a4a", blood=C["blood"], blood_lo="#5e0f18",
    glass="#e9f1ee",
    wire_r="#d2463c", wire_y="#e0b43a", wire_b="#3f78b8",
)
W = 3840
H = 2160
L = LINE_UP            # outline of screen-size pictures
LI = LINE_UP_IN

# ---------------------------------------------------------------- pipe room layout (local, y up)
FLOOR_Y = -640                       # wall meets floor
HANDLES = [(-1200, 200), (-900, 200), (-600, 200)]   # the valve handles, left to right
FAUCET = (-900, -150)                # the spout's mouth
BASIN = (-900, -420)
SHAFT = (700, -160, 700, 960)        # centre x, centre y, width, height of the opening
VENT = (135, 880)                    # the small vent high up
FAN = (1340, 740)                    # the fan in the wall, whole left of the inventory column (x > 1600)
MOUSE_HOLE = (-1365, -590)
GLASS_Y = 420                        # the glass run the blood flows in
PIGEON = (-250, 610)
FALLEN_MOUSE = (135, -700)
RIGHT_WAY = 1450                     # the passage to "Pipe Room Right" (the inventory takes x > 1600)


def sy(y):
    return -y


def grads():
    return [
        lin_grad("wall", 0, -1080, 0, 1080, [(0, P["wall_lo"], None), (0.5, P["wall_hi"], None), (1, P["wall_hi"], None)],
                 units="userSpaceOnUse"),
        lin_grad("tiles_shade", 0, 0, 0, 1, [(0, C["shadow"], 0), (0.7, C["shadow"], 0.1), (1, C["shadow"], 0.35)]),
        lin_grad("floor_shade", 0, 0, 0, 1, [(0, C["shadow"], 0.5), (0.4, C["shadow"], 0.15), (1, C["shadow"], 0.05)]),
        lin_grad("pipe_h", 0, 0, 0, 1, [(0, P["pipe_hi"], None), (0.45, P["pipe"], None), (1, P["pipe_lo"], None)]),
        lin_grad("pipe_v", 0, 0, 1, 0, [(0, P["pipe_hi"], None), (0.45, P["pipe"], None), (1, P["pipe_lo"], None)]),
        lin_grad("glass_h", 0, 0, 0, 1, [(0, "#ffffff", 0.55), (0.35, P["glass"], 0.25), (1, "#9fbcbc", 0.45)]),
        lin_grad("steel", 0, 0, 1, 1, [(0, C["steel_hi"], None), (0.45, C["steel"], None), (1, C["steel_lo"], None)]),
        lin_grad("steel_v", 0, 0, 0, 1, [(0, C["steel_hi"], None), (0.5, C["steel"], None), (1, C["steel_lo"], None)]),
        lin_grad("brass", 0, 0, 1, 1, [(0, P["brass_hi"], None), (0.5, P["brass"], None), (1, P["brass_lo"], None)]),
        lin_grad("porcelain", 0, 0, 1, 1, [(0, "#ffffff", None), (0.45, C["porcelain"], None), (1, C["porcelain_lo"], None)]),
        lin_grad("shaft_in", 0, 0, 0, 1, [(0, "#0e0a0c", None), (1, "#2a1f20", None)]),
        lin_grad("stone", 0, 0, 1, 1, [(0, P["stone_hi"], None), (0.55, P["stone"], None), (1, P["stone_lo"], None)]),
        lin_grad("blood", 0, 0, 0, 1, [(0, P["blood_hi"], None), (0.5, P["blood"], None), (1, P["blood_lo"], None)]),
        rad_grad("lamp_pool", 0.5, 0.0, 1.0, [(0, C["lamp"], 0.45), (0.6, C["lamp"], 0.1), (1, C["lamp"], 0)]),
        lin_grad("dark_v", 0, 0, 0, 1, [(0, P["dark"], None), (1, "#2b2022", None)]),
    ]


# ---------------------------------------------------------------- building blocks
def pipe_h(x0, x1, y, r, glass=False):
    """A horizontal pipe between x0 and x1 around SVG y, radius r."""
    out = [rect(x0, y - r + 10, x1 - x0, 2 * r, fill=C["shadow"], opacity=0.3)]
    out.append(rect(x0, y - r, x1 - x0, 2 * r, fill="url(#glass_h)" if glass else "url(#pipe_h)", **ol(L)))
    out.append(line(x0 + 12, y - r * 0.55, x1 - 12, y - r * 0.55, stroke="#ffffff", stroke_width=max(3, r * 0.18),
                    opacity=0.5 if glass else 0.25, stroke_linecap="round"))
    return out


def pipe_h_cut(x0, x1, y, r, glass=False):
    """A piece of a horizontal pipe cut at both ends (no outline across the ends), to lie
    exactly over the same pipe of another picture."""
    fill = "url(#glass_h)" if glass else "url(#pipe_h)"
    return [rect(x0, y - r + 10, x1 - x0, 2 * r, fill=C["shadow"], opacity=0.3),
            rect(x0, y - r, x1 - x0, 2 * r, fill=fill),
            line(x0, y - r, x1, y - r, stroke=C["ink"], stroke_width=L),
            line(x0, y + r, x1, y + r, stroke=C["ink"], stroke_width=L),
            line(x0, y - r * 0.55, x1, y - r * 0.55, stroke="#ffffff", stroke_width=max(3, r * 0.18), opacity=0.5 if glass else 0.25)]


def pipe_v(x, y0, y1, r):
    out = [rect(x - r + 14, y0, 2 * r, y1 - y0, fill=C["shadow"], opacity=0.3)]
    out.append(rect(x - r, y0, 2 * r, y1 - y0, fill="url(#pipe_v)", **ol(L)))
    out.append(line(x - r * 0.5, y0 + 12, x - r * 0.5, y1 - 12, stroke="#ffffff", stroke_width=max(3, r * 0.18), opacity=0.25,
                    stroke_linecap="round"))
    return out


def flange_v(x, y, r):
    """A collar round a vertical pipe."""
    return [rect(x - r - 12, y - 16, 2 * r + 24, 32, rx=6, fill="url(#pipe_v)", **ol(LI)),
            circle(x - r, y, 5, fill=P["pipe_dk"]), circle(x + r, y, 5, fill=P["pipe_dk"])]


def flange_h(x, y, r):
    return [rect(x - 16, y - r - 12, 32, 2 * r + 24, rx=6, fill="url(#pipe_h)", **ol(LI)),
            circle(x, y - r, 5, fill=P["pipe_dk"]), circle(x, y + r, 5, fill=P["pipe_dk"])]


def elbow(cx, cy, r, R, a0):
    """A quarter bend: centre of the bend (cx, cy), pipe radius r, bend radius R, starting angle a0 (deg)."""
    a1 = a0 + 90
    def pt(rad, a):
        return (cx + rad * math.cos(math.radians(a)), cy + rad * math.sin(math.radians(a)))
    o0, o1 = pt(R + r, a0), pt(R + r, a1)
    i0, i1 = pt(R - r, a0), pt(R - r, a1)
    d = "M%s %sA%s %s 0 0 1 %s %sL%s %sA%s %s 0 0 0 %s %sZ" % (
        f(o0[0]), f(o0[1]), f(R + r), f(R + r), f(o1[0]), f(o1[1]), f(i1[0]), f(i1[1]), f(R - r), f(R - r), f(i0[0]), f(i0[1]))
    return [path(d, fill=P["pipe"], **ol(L))]


def face_eye(cx, cy, w, open_=0.0, ink=None, lid=None):
    """An almond eye, half closed under a heavy lid line (open_ 0 closed ... 1 open)."""
    ink = ink or C["ink"]
    h = w * 0.22 * (0.3 + open_)
    out = [path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (f(cx - w / 2), f(cy), f(cx), f(cy - h), f(cx + w / 2), f(cy),
                                                   f(cx), f(cy + h * 0.8), f(cx - w / 2), f(cy)),
                fill="#f4efe6", stroke=ink, stroke_width=LI)]
    out.append(circle(cx, cy - h * 0.1, h * 0.75, fill="#2b2233"))
    out.append(path("M%s %sQ%s %s %s %s" % (f(cx - w / 2 - 4), f(cy - 2), f(cx), f(cy - h * 1.25), f(cx + w / 2 + 4), f(cy - 2)),
                    fill=lid or "none", stroke=ink, stroke_width=L, stroke_linecap="round"))
    return out


# ---------------------------------------------------------------- the pipe room
def wall_and_floor(floor_y=FLOOR_Y, tiles_top=-120):
    """Warm plaster above, terracotta tiles below, a dark floor: the pipe room's shell."""
    out = []
    ft = sy(floor_y)
    tt = sy(tiles_top)
    out.append(rect(-W / 2, -H / 2, W, H, fill="url(#wall)"))
    out.append(rect(-W / 2, -H / 2, W, 110, fill=P["ceiling"]))
    out.append(line(-W / 2, -H / 2 + 110, W / 2, -H / 2 + 110, **ol(L)))
    for cx, cy, rx, ry in [(-1300, -700, 300, 90), (-260, -820, 360, 70), (1560, -300, 220, 120)]:
        out.append(ellipse(cx, cy, rx, ry, fill=P["plaster_st"], opacity=0.25))
    out.append(rect(-W / 2, tt, W, ft - tt, fill=P["tile"]))
    d = []
    step = 120
    y = tt + step
    while y < ft - 10:
        d.append("M%d %dH%d" % (-W / 2, y, W / 2))
        y += step
    x = -W / 2 + 40
    while x < W / 2:
        d.append("M%d %dV%d" % (x, tt, ft))
        x += step
    out.append(path("".join(d), stroke=P["grout"], stroke_width=LI, fill="none"))
    gh = []
    y = tt + 9
    while y < ft - 20:
        gh.append("M%d %dH%d" % (-W / 2, y, W / 2))
        y += step
    out.append(path("".join(gh), stroke=P["tile_hi"], stroke_width=6, fill="none", opacity=0.6))
    out.append(rect(-W / 2, tt, W, ft - tt, fill="url(#tiles_shade)"))
    out.append(rect(-W / 2, tt - 26, W, 32, fill=P["trim"], **ol(LI)))
    out.append(rect(-W / 2, ft - 40, W, 40, fill=P["base"]))
    out.append(rect(-W / 2, ft, W, H / 2 - ft, fill=P["floor_lt"]))
    rows = [ft, ft + 70, ft + 160, ft + 270, ft + 400, H / 2]
    d = []
    for r in range(len(rows) - 1):
        xw = 200
        x = -W / 2 - 60 + (r % 2) * xw
        while x < W / 2:
            d.append("M%d %dh%dV%dh%dZ" % (x, rows[r], xw, rows[r + 1], -xw))
            x += 2 * xw
    out.append(path("".join(d), fill=P["floor_dk"]))
    out.append(rect(-W / 2, ft, W, H / 2 - ft, fill="url(#floor_shade)"))
    out.append(line(-W / 2, ft, W / 2, ft, **ol(L)))
    # a lamp cage over the middle of the room, warm light falling on the wall
    out.append(ellipse(-700, -H / 2 + 120, 1100, 650, fill="url(#lamp_pool)", opacity=0.35))
    return out


def passage(cx, top, floor_y=FLOOR_Y, w=300, side=1):
    """A dark low doorway at the edge of the screen, where the pipes run on."""
    out = []
    x0 = cx - w / 2
    yb = sy(floor_y)
    yt = sy(top)
    d = "M%s %sV%sQ%s %s %s %sV%sZ" % (f(x0), f(yb), f(yt + 120), f(cx), f(yt - 60), f(x0 + w), f(yt + 120), f(yb))
    out.append(path(d, fill="url(#dark_v)", **ol(L)))
    # the pipes going on into the dark
    if side > 0:
        out.append(rect(x0, sy(GLASS_Y) - 30, w, 60, fill=P["pipe_lo"], opacity=0.55))
    out.append(rect(x0, sy(560) - 40, w, 80, fill=P["pipe_lo"], opacity=0.45))
    # a warm glow from beyond
    out.append(ellipse(cx, yb - 40, w * 0.4, 40, fill=P["blood_hi"], opacity=0.15))
    # a worn step and an arrow of chalk on the jamb pointing through
    out.append(rect(x0 - 20, yb - 12, w + 40, 24, rx=6, fill=P["stone_lo"], **ol(LI)))
    ax = x0 - 70 if side > 0 else x0 + w + 70
    ay = sy(-250)
    out.append(path("M%s %sh%sm%s %sl%s %sl%s %s" % (f(ax - 40 * side), f(ay), f(80 * side), f(-30 * side), f(-30),
                                                    f(30 * side), f(30), f(-30 * side), f(30)),
                    fill="none", stroke="#efe6d6", stroke_width=10, stroke_linecap="round", stroke_linejoin="round", opacity=0.8))
    return out


def valve_manifold():
    out = []
    y = sy(HANDLES[0][1])
    x0, x1 = HANDLES[0][0] - 260, HANDLES[-1][0] + 320
    # the three feeds from the ceiling into the header
    for hx, hy in HANDLES:
        out += pipe_v(hx, -H / 2 + 100, y, 34)
        out += flange_v(hx, sy(560), 34)
    out += pipe_h(x0, x1, y, 44)
    for hx, hy in HANDLES:
        # the valve body under each handle
        out.append(circle(hx + 12, y + 14, 92, fill=C["shadow"], opacity=0.35))
        out.append(circle(hx, y, 92, fill="url(#brass)", **ol(L)))
        out.append(circle(hx, y, 64, fill=P["brass_lo"], **ol(LI)))
        for a in range(0, 360, 45):
            bx = hx + 78 * math.sin(math.radians(a))
            by = y - 78 * math.cos(math.radians(a))
            out.append(circle(bx, by, 6, fill=P["pipe_dk"]))
        # an engraved tick at the top: "up" is where every handle starts
        out.append(line(hx, y - 92, hx, y - 110, stroke=C["ink"], stroke_width=LI))
    # the header turns down to the faucet under the middle handle
    out += pipe_v(FAUCET[0], y + 40, sy(FAUCET[1] + 90), 30)
    out += flange_v(FAUCET[0], sy(FAUCET[1] + 150), 30)
    # and on to the right, where it becomes the glass run
    out += elbow(x1, y - 220, 44, 220 - 0, 0)[:0]
    out += pipe_v(x1 - 40, sy(GLASS_Y) - 10, y + 40, 40)
    out += flange_v(x1 - 40, sy(300), 40)
    return out


def faucet_body(running):
    """The spout over the basin; `running` shows blood falling from it into the basin."""
    x, y = FAUCET[0], sy(FAUCET[1])
    out = []
    if running:
        out.append(path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (
            f(x - 16), f(y + 10), f(x - 22), f(y + 120), f(x - 14), f(sy(BASIN[1]) - 20),
            f(x + 14), f(sy(BASIN[1]) - 20), f(x + 22), f(y + 120), f(x + 16), f(y + 10)),
            fill="url(#blood)", **ol(LI)))
        out.append(path("M%s %sQ%s %s %s %s" % (f(x - 4), f(y + 30), f(x - 8), f(y + 120), f(x - 3), f(sy(BASIN[1]) - 30)),
                        fill="none", stroke="#ff9a8f", stroke_width=5, opacity=0.6, stroke_linecap="round"))
        out.append(ellipse(x, sy(BASIN[1]) - 18, 60, 14, fill=P["blood"], **ol(LI)))
    # the spout: a steel valve body where the pipe ends, a short nozzle pointing down
    out.append(rect(x - 70, y - 120, 140, 86, rx=18, fill="url(#steel)", **ol(L)))
    out.append(rect(x - 24, y - 40, 48, 40, fill="url(#steel)", **ol(L)))
    out.append(line(x - 50, y - 104, x + 30, y - 104, stroke="#ffffff", stroke_width=5, opacity=0.4))
    out.append(rect(x - 34, y - 16, 68, 26, rx=8, fill=C["steel_lo"], **ol(LI)))
    if not running:
        out.append(ellipse(x, y + 14, 10, 14, fill=P["blood_lo"], opacity=0.7))
    return svg(x - 160, y - 170, 320, sy(BASIN[1]) - y + 190, grads(), out)


def basin():
    x, y = BASIN[0], sy(BASIN[1])
    out = [ellipse(x + 30, sy(FLOOR_Y) + 6, 190, 30, fill=C["shadow"], opacity=0.4)]
    out.append(path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (
        f(x - 70), f(y + 120), f(x - 60), f(y + 200), f(x - 90), f(sy(FLOOR_Y)),
        f(x + 90), f(sy(FLOOR_Y)), f(x + 60), f(y + 200), f(x + 70), f(y + 120)),
        fill="url(#porcelain)", **ol(L)))
    out.append(path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (f(x - 240), f(y - 10), f(x - 230), f(y + 140), f(x), f(y + 150),
                                                        f(x + 230), f(y + 140), f(x + 240), f(y - 10)),
                    fill="url(#porcelain)", **ol(L)))
    out.append(ellipse(x, y - 10, 240, 52, fill=C["porcelain"], **ol(L)))
    out.append(ellipse(x, y - 4, 190, 34, fill=C["porcelain_sh"], **ol(LI)))
    # a ring of dried blood round the drain
    out.append(ellipse(x, y, 40, 10, fill=P["blood_lo"], opacity=0.6))
    out.append(path("M%s %sQ%s %s %s %s" % (f(x - 200), f(y - 30), f(x), f(y - 66), f(x + 200), f(y - 30)),
                    **inner(LI, "#ffffff")))
    return out


def shaft_inside():
    cx, cy, w, h = SHAFT
    x0, y0 = cx - w / 2, sy(cy + h / 2)
    out = [rect(x0, y0, w, h, fill="url(#shaft_in)")]
    # rails and the cable going up into the dark
    for rx in (x0 + 60, x0 + w - 60):
        out.append(rect(rx - 12, y0, 24, h, fill="#3d3132"))
        out.append(line(rx - 6, y0, rx - 6, y0 + h, stroke="#6b5756", stroke_width=4))
    out.append(line(cx, y0, cx, y0 + h * 0.55, stroke="#4e4243", stroke_width=8))
    out.append(rect(x0 + 120, y0 + h - 50, w - 240, 50, fill="#241b1c"))
    return out


def shaft_front():
    """The wall round the shaft's opening, drawn over the cabin: its lintel hides the cabin
    above the opening (where it comes down from and rises to) and the slid-up door."""
    cx, cy, w, h = SHAFT
    x0, x1 = cx - w / 2, cx + w / 2
    top = sy(cy + h / 2)
    fw = 70                                     # the steel frame
    out = []
    # the lintel: the wall from the opening up to the ceiling, tiles and plaster as behind
    lx0, lx1 = x0 - fw, x1 + fw
    out.append(rect(lx0, -H / 2, lx1 - lx0, top + H / 2, fill="url(#wall)"))
    out.append(rect(lx0, -H / 2, lx1 - lx0, 110, fill=P["ceiling"]))
    out.append(line(lx0, -H / 2 + 110, lx1, -H / 2 + 110, **ol(L)))
    # the same pipes as the room's, across the lintel
    out += pipe_h_cut(lx0, lx1, sy(560), 50)
    for fx in range(-1700, 1800, 560):
        if lx0 < fx < lx1:
            out += flange_h(fx, sy(560), 50)
    out += pipe_h_cut(lx0, lx1, sy(760), 30)
    out += pipe_h_cut(lx0, lx1, sy(GLASS_Y), 30, glass=True)
    # the frame round the opening
    d = "M%s %sH%sV%sH%sZM%s %sV%sH%sV%sZ" % (f(x0 - fw), f(top - fw), f(x1 + fw), f(sy(FLOOR_Y)), f(x0 - fw),
                                             f(x0), f(top), f(sy(FLOOR_Y)), f(x1), f(top))
    out.append(path(d, fill="url(#steel)", fill_rule="evenodd", **ol(L)))
    out.append(rect(x0, top, w, 16, fill=C["shadow"], opacity=0.5))
    # the call lamp on the frame (its lit look is its own picture) and a little arrow plate
    out.append(circle(x1 + fw / 2, sy(cy), 22, fill="#3b3032", **ol(LI)))
    out.append(rect(cx - 60, top - fw + 14, 120, fw - 28, rx=8, fill="#2f2627", **ol(LI)))
    out.append(path("M%s %sl%s %sl%s %sz" % (f(cx - 26), f(top - fw / 2 + 10), f(26), f(-22), f(26), f(22)),
                    fill=P["brass"], stroke="none"))
    # only the wall round the opening: centre (700, 215) of the room
    return svg(lx0 - 10, -H / 2, lx1 - lx0 + 20, sy(FLOOR_Y) + 10 + H / 2, grads(), out)


def pipe_room():
    out = wall_and_floor()
    out += passage(-W / 2 + 140, 300, side=-1)
    # the way on to the right stands clear of the inventory panel at the screen's right edge
    out += passage(RIGHT_WAY, 300, w=240, side=1)
    # the big pipes along the top of the wall
    out += pipe_h(-W / 2, W / 2, sy(560), 50)
    for x in range(-1700, 1800, 560):
        out += flange_h(x, sy(560), 50)
    out += pipe_h(-W / 2, W / 2, sy(760), 30)
    # pipes along the bottom: the left one goes into the wall above the mouse hole (a collar
    # where it enters), the right one vanishes into the floor
    out += pipe_v(-1380, sy(560) + 40, sy(-455), 40)
    out.append(rect(-1380 - 40 - 20, sy(-455) - 14, 120, 30, rx=8, fill=C["shadow"], opacity=0.3))
    out.append(rect(-1380 - 40 - 24, sy(-455) - 18, 128, 30, rx=8, fill="url(#pipe_v)", **ol(L)))
    out += pipe_v(1180, sy(560) + 40, sy(FLOOR_Y) + 20, 40)
    out += flange_v(1180, sy(-300), 40)
    out += shaft_inside()
    out += valve_manifold()
    out += basin()
    # the glass run: from the manifold to the right passage, empty glass
    out += pipe_h(HANDLES[-1][0] + 240, W / 2, sy(GLASS_Y), 30, glass=True)
    for x in (-200, 300, 1300):
        out += flange_h(x, sy(GLASS_Y), 30)
    # the fan's housing (the fan is its own picture)
    fx, fy = FAN[0], sy(FAN[1])
    out.append(circle(fx + 14, fy + 18, 210, fill=C["shadow"], opacity=0.3))
    out.append(circle(fx, fy, 210, fill="url(#steel)", **ol(L)))
    out.append(circle(fx, fy, 180, fill="#2a2022", **ol(LI)))
    # the vent's duct opening (its grille is its own picture, over the pigeon)
    vx, vy = VENT[0], sy(VENT[1])
    out.append(rect(vx - 180, vy - 110, 360, 220, rx=10, fill="#1c1517", **ol(L)))
    # the mouse hole in the skirting
    mx, my = MOUSE_HOLE[0], sy(MOUSE_HOLE[1])
    hw, hh = 120, 110
    out.append(path("M%s %sV%sA%s %s 0 0 1 %s %sV%sZ" % (f(mx - hw / 2), f(sy(FLOOR_Y)), f(my - hh / 2 + hw / 2), f(hw / 2),
                                                          f(hw / 2), f(mx + hw / 2), f(my - hh / 2 + hw / 2), f(sy(FLOOR_Y))),
                    fill="#0d090b", **ol(L)))
    # a pressure gauge on the left down-pipe: the needle deep in the red, the glass crazed
    gx, gy = -1380, sy(-60)
    out.append(rect(gx - 14, gy - 70, 28, 40, fill="url(#steel)", **ol(LI)))
    out.append(circle(gx + 8, gy + 10, 74, fill=C["shadow"], opacity=0.3))
    out.append(circle(gx, gy, 74, fill="url(#brass)", **ol(L)))
    out.append(circle(gx, gy, 58, fill="#f4efe6", **ol(LI)))
    out.append(path("M%s %sA50 50 0 0 1 %s %s" % (f(gx + 25), f(gy - 43), f(gx + 50), f(gy)), fill="none", stroke=P["blood"], stroke_width=12))
    for a in range(-120, 121, 30):
        x1 = gx + 48 * math.sin(math.radians(a)); y1 = gy - 48 * math.cos(math.radians(a))
        x2 = gx + 38 * math.sin(math.radians(a)); y2 = gy - 38 * math.cos(math.radians(a))
        out.append(line(x1, y1, x2, y2, stroke=C["ink_soft"], stroke_width=4))
    out.append(line(gx, gy, gx + 44, gy - 14, stroke=C["ink"], stroke_width=6, stroke_linecap="round"))
    out.append(circle(gx, gy, 8, fill=C["ink"]))
    out.append(path("M%s %sl18 14l-6 20M%s %sl22 -6" % (f(gx - 40), f(gy - 20), f(gx - 22), f(gy - 6)), **inner(2.5, "#ffffff")))
    # scratches on the tiles by the shaft, someone counting
    out.append(path("".join("M%d %dl6 70" % (1100 + 18 * i, sy(-260)) for i in range(5)) + "M1096 %dl100 50" % sy(-280),
                    fill="none", stroke=P["pipe_dk"], stroke_width=LI, opacity=0.7))
    return svg(-W / 2, -H / 2, W, H, grads(), out)


def vent_small():
    """The grille of the vent as the pipe room shows it: bars over the dark duct."""
    w, h = 360, 220
    out = [rect(-w / 2, -h / 2, w, h, rx=10, fill="#140f12", opacity=0.92),
           rect(-w / 2, -h / 2, w, h, rx=10, fill="none", stroke=C["steel_lo"], stroke_width=26)]
    out.append(rect(-w / 2, -h / 2, w, h, rx=10, fill="none", **ol(L)))
    for i in range(1, 8):
        x = -w / 2 + i * w / 8
        out.append(line(x, -h / 2 + 10, x, h / 2 - 10, stroke=C["steel"], stroke_width=14, stroke_linecap="round"))
        out.append(line(x, -h / 2 + 10, x, h / 2 - 10, stroke=C["ink"], stroke_width=3, opacity=0.6))
    for cx, cy in [(-w / 2 + 14, -h / 2 + 14), (w / 2 - 14, -h / 2 + 14), (-w / 2 + 14, h / 2 - 14), (w / 2 - 14, h / 2 - 14)]:
        out.append(circle(cx, cy, 7, fill=C["steel_hi"], **ol(2)))
    return svg(-w / 2 - 20, -h / 2 - 20, w + 40, h + 40, grads(), out)


def fan():
    out = [circle(0, 0, 30, fill="url(#steel)", **ol(L))]
    for a in range(0, 360, 72):
        out.append(g([path("M0 -30C60 -60 120 -120 40 -168C-10 -150 -20 -80 0 -30Z", fill="url(#steel)", **ol(LI))],
                     transform="rotate(%d)" % a))
    out.append(circle(0, 0, 26, fill=C["steel_lo"], **ol(LI)))
    return svg(-180, -180, 360, 360, grads(), out)


def valve_handle(solved=False):
    """A brass hand-wheel on its valve; the red pointer shows where it stands (up at the start)."""
    r = 110
    out = [circle(8, 10, r, fill=C["shadow"], opacity=0.35)]
    out.append(circle(0, 0, r, fill="none", stroke=C["ink"], stroke_width=38))
    out.append(circle(0, 0, r, fill="none", stroke=P["brass"], stroke_width=24))
    out.append(path("M%s 0A%s %s 0 0 1 0 %s" % (f(-r), f(r), f(r), f(-r)), fill="none", stroke=P["brass_hi"], stroke_width=8,
                    opacity=0.7))
    for a in (0, 60, 120):
        out.append(g([rect(-11, -r, 22, 2 * r, rx=8, fill="url(#brass)", **ol(LI))], transform="rotate(%d)" % a))
    out.append(circle(0, 0, 34, fill="url(#brass)", **ol(L)))
    # the pointer: a red enamel arrow on the hub, pointing along the handle's zero
    out.append(path("M0 -150L34 -96H12V-30H-12V-96H-34Z", fill="#c8322c" if not solved else "#d34a3a", **ol(LI)))
    out.append(circle(0, 0, 12, fill=P["brass_lo"]))
    return svg(-160, -160, 320, 320, grads(), out)


def blood_flow(frame):
    """The blood moving in the glass run, three frames of a loop: dark clots drift to the right."""
    x0 = HANDLES[-1][0] + 240 + 10
    x1 = W / 2
    y = sy(GLASS_Y)
    r = 22
    out = [rect(x0, y - r, x1 - x0, 2 * r, fill="url(#blood)")]
    step = 180
    off = frame * step / 3
    x = x0 + off
    d = []
    while x < x1 - 40:
        d.append("M%s %sq30 -10 60 0q30 10 60 0" % (f(x), f(y + 4)))
        x += step
    out.append(path("".join(d), fill="none", stroke=P["blood_lo"], stroke_width=10, stroke_linecap="round", opacity=0.8))
    out.append(line(x0 + 6, y - r * 0.5, x1 - 6, y - r * 0.5, stroke="#ffb1a8", stroke_width=4, opacity=0.5))
    # only the run's strip: centre (785, 420) of the room
    return svg(x0 - 2, y - r - 4, x1 - x0 + 4, 2 * r + 8, grads(), out)


def blood_right():
    """The blood reaching "Pipe Room Right": the glass run to the panel and its down-pipe."""
    y = sy(GLASS_Y)
    r = 22
    x1 = PANEL_R[0] - 200
    # the run goes on behind the panel (a picture over the wall), this strip over it: the blood
    # shows up to the panel's left side (x -1100) and no further
    xe = PANEL_R[0] - 450
    out = [rect(-W / 2, y - r, xe - (-W / 2), 2 * r, fill="url(#blood)")]
    out.append(line(-W / 2, y - r * 0.5, xe - 6, y - r * 0.5, stroke="#ffb1a8", stroke_width=4, opacity=0.5))
    # only the run's strip: centre (-1374, 420) of "Pipe Room Right"
    return svg(-W / 2 - 2, y - r - 4, x1 + r - (-W / 2) + 4, 2 * r + 8, grads(), out)


def pigeon(flying=False):
    """A grey pigeon, calm, with an eye that knows something."""
    out = [ellipse(10, 118, 80, 12, fill=C["shadow"], opacity=0.3)] if not flying else []
    out.append(path("M-90 20Q-100 -50 -30 -70Q30 -80 70 -30Q100 10 60 60Q10 100 -50 80Q-90 60 -90 20Z", fill="#9aa3a8", **ol(L)))
    out.append(path("M-70 10Q-20 -20 50 10Q20 60 -40 60Z", fill="#7d878d", **ol(LI)))          # the wing
    out.append(path("M60 -30Q70 -100 30 -110Q-10 -112 -10 -70Z", fill="#8c969c", **ol(L)))     # neck
    out.append(path("M-6 -80Q10 -60 50 -50", fill="none", stroke="#5e9a86", stroke_width=10, opacity=0.7))
    out.append(circle(30, -120, 36, fill="#a7b0b5", **ol(L)))                                  # head
    out.append(path("M62 -124l26 8l-26 8z", fill=P["brass"], **ol(LI)))                       # beak
    out.append(circle(40, -128, 8, fill="#f2a23a", stroke=C["ink"], stroke_width=3))
    out.append(circle(42, -128, 3.5, fill=C["ink"]))
    out.append(path("M30 -138q10 -6 20 0", fill="none", stroke=C["ink"], stroke_width=4, stroke_linecap="round"))
    out.append(path("M-90 30L-150 60L-140 20Z", fill="#6e777c", **ol(LI)))                     # tail
    if not flying:
        out.append(path("M-10 80v30m-10 0h20M20 78v32m-10 0h20", fill="none", stroke="#c0675a", stroke_width=6,
                        stroke_linecap="round"))
    return svg(-170, -170, 340, 310, grads(), out)


# ---------------------------------------------------------------- the elevator
CABIN_W, CABIN_H = 660, 960


def cabin():
    w, h = CABIN_W, CABIN_H
    out = [rect(-w / 2, -h / 2, w, h, fill="url(#steel)", **ol(L))]
    out.append(rect(-w / 2 + 40, -h / 2 + 70, w - 80, h - 110, fill="#e7dfc9", **ol(LI)))       # the lit inside
    out.append(rect(-w / 2 + 40, -h / 2 + 70, w - 80, 60, fill=C["lamp"], opacity=0.9))
    # white tiles inside the cabin, again
    d = []
    for y in range(int(-h / 2 + 190), int(h / 2 - 40), 90):
        d.append("M%d %dH%d" % (-w / 2 + 40, y, w / 2 - 40))
    for x in range(int(-w / 2 + 100), int(w / 2 - 40), 90):
        d.append("M%d %dV%d" % (x, -h / 2 + 130, h / 2 - 40))
    out.append(path("".join(d), stroke="#c9c2ad", stroke_width=4, fill="none"))
    out.append(rect(-w / 2 + 40, h / 2 - 120, w - 80, 80, fill="#b9b09a"))
    out.append(rect(w / 2 - 110, -40, 40, 120, rx=8, fill=C["steel_lo"], **ol(LI)))            # the button panel
    out.append(circle(w / 2 - 90, -10, 10, fill=P["brass"]))
    out.append(circle(w / 2 - 90, 40, 10, fill=P["brass"]))
    out.append(rect(-w / 2, -h / 2, w, 70, fill="url(#steel_v)", **ol(L)))
    return svg(-w / 2 - 10, -h / 2 - 10, w + 20, h + 20, grads(), out)


def cabin_door():
    """The cabin's door: one steel shutter; it slides up behind the shaft's lintel to open."""
    w, h = CABIN_W - 60, CABIN_H - 90
    out = [rect(-w / 2, -h / 2, w, h, fill="url(#steel)", **ol(L))]
    for i in range(1, 8):
        y = -h / 2 + i * h / 8
        out.append(line(-w / 2 + 10, y, w / 2 - 10, y, stroke=C["steel_lo"], stroke_width=LI))
        out.append(line(-w / 2 + 10, y + 6, w / 2 - 10, y + 6, stroke=C["steel_hi"], stroke_width=3, opacity=0.7))
    out.append(rect(-70, h / 2 - 70, 140, 30, rx=12, fill=C["steel_lo"], **ol(LI)))             # the grip
    out.append(rect(-90, -h / 2 + 120, 180, 120, rx=8, fill="#e7dfc9", **ol(LI)))              # a little window
    out.append(line(-80, -h / 2 + 150, 60, -h / 2 + 210, stroke="#ffffff", stroke_width=6, opacity=0.5))
    return svg(-w / 2 - 10, -h / 2 - 10, w + 20, h + 20, grads(), out)


def character():
    """You, in the cabin, facing the room you leave: calm at last."""
    out = [ellipse(0, 400, 170, 24, fill=C["shadow"], opacity=0.35)]
    # legs and coat
    out.append(path("M-70 170L-80 390H-20L0 220L20 390H80L70 170Z", fill="#3b4452", **ol(L)))
    out.append(path("M-150 -80Q-150 -170 -60 -180H60Q150 -170 150 -80L130 200H-130Z", fill="#596a6e", **ol(L)))
    out.append(path("M0 -170V190", **inner(LI)))
    for y in (-40, 40, 120):
        out.append(circle(14, y, 7, fill="#2f3b34"))
    # arms hanging, hands as soft mittens
    out.append(path("M-150 -60Q-190 60 -170 180", fill="none", stroke=C["ink"], stroke_width=64, stroke_linecap="round"))
    out.append(path("M-150 -60Q-190 60 -170 180", fill="none", stroke="#596a6e", stroke_width=48, stroke_linecap="round"))
    out.append(path("M150 -60Q190 60 170 180", fill="none", stroke=C["ink"], stroke_width=64, stroke_linecap="round"))
    out.append(path("M150 -60Q190 60 170 180", fill="none", stroke="#596a6e", stroke_width=48, stroke_linecap="round"))
    out.append(ellipse(-170, 205, 30, 38, fill=C["skin"], **ol(LI)))
    out.append(ellipse(170, 205, 30, 38, fill=C["skin"], **ol(LI)))
    # head: a plain oval, eyes half closed, a small straight mouth: relieved
    out.append(rect(-30, -230, 60, 60, fill=C["skin_lo"], **ol(LI)))
    out.append(ellipse(0, -320, 96, 116, fill="url(#skin)", **ol(L)))
    out.append(path("M-96 -350Q-90 -450 0 -444Q90 -450 96 -350Q60 -400 0 -396Q-60 -400 -96 -350Z", fill=C["hair"], **ol(LI)))
    for ex in (-38, 38):
        out.append(path("M%d -320q20 -12 40 0" % (ex - 20), fill="none", stroke=C["ink"], stroke_width=6, stroke_linecap="round"))
        out.append(path("M%d -334q20 -8 40 0" % (ex - 22), fill="none", stroke="#1f1614", stroke_width=10, stroke_linecap="round"))
    out.append(path("M0 -310v24", fill="none", stroke=C["skin_lo"], stroke_width=6, stroke_linecap="round"))
    out.append(path("M-22 -262q22 10 44 0", fill="none", stroke=C["ink_soft"], stroke_width=6, stroke_linecap="round"))
    defs = grads() + [rad_grad("skin", 0.38, 0.32, 0.75, [(0, "#f0cfae", None), (0.7, C["skin"], None), (1, C["skin_lo"], None)])]
    return svg(-230, -460, 460, 890, defs, out)


def call_lamp(lit, red=False):
    col = "#8de08a" if lit else ("#e0463c" if red else "#5a2a2a")
    out = [circle(0, 0, 22, fill=col, **ol(LI))]
    if lit or red:
        out.insert(0, circle(0, 0, 60, fill="#ff9a8a" if red else "#bff5b5", opacity=0.35))
        out.append(circle(-7, -7, 6, fill="#ffffff", opacity=0.8))
    return svg(-64, -64, 128, 128, [], out)


# ---------------------------------------------------------------- the steel door in cubicle 1 (close-up units)
# The little door low on cubicle 1's back wall, as the cubicle's close-up places it: its doorway
# x 250 ... 420, y 178 ... 370 (SVG), hinged on the right. The close-up paints the door shut; open,
# these pictures lie over it: the dark doorway, the door swung out towards you on its hinge, and
# the arm in the dark that pulls it shut again.
DOORWAY = (250, 178, 170, 192)       # x, y, w, h (SVG, close-up units)
HINGE_X = 420
LEAF_W = 70                          # how wide the swung-out door looks


def doorway():
    """The open doorway: dark, a floor going on into the pipe room's red."""
    x, y, w, h = DOORWAY
    out = [rect(-w / 2, -h / 2, w, h, rx=5, fill="#131719", **ol(L)),
           rect(-w / 2 + 6, h / 2 - 40, w - 12, 36, fill="#2c2224"),
           ellipse(0, h / 2 - 30, w * 0.35, 10, fill=P["blood_hi"], opacity=0.18)]
    return svg(-w / 2 - 8, -h / 2 - 8, w + 16, h + 16, [], out)


def door_leaf():
    """The door's face, drawn from its hinge (the picture's middle) to the right. The door stands
    open edge-on (scale x 0, only its edge shows); shutting, it grows mirrored over the doorway
    (scale x -1), the face the close-up paints shut."""
    x, y, w, h = DOORWAY
    out = [rect(0, -h / 2, w, h, rx=5, fill="url(#steel_v)", **ol(L))]
    for i in range(4):                                   # the four wheel windows, shuttered
        out.append(rect(16 + i * 36, -h / 2 + 70, 28, 40, rx=4, fill="#5b6569", **ol(LI * 0.7)))
    for rx_, ry_ in [(12, -h / 2 + 12), (w - 12, -h / 2 + 12), (12, h / 2 - 12), (w - 12, h / 2 - 12)]:
        out.append(circle(rx_, ry_, 5, fill=C["steel_lo"]))
    return svg(-w - 8, -h / 2 - 8, 2 * w + 16, h + 16, grads(), out)


def door_edge():
    """The swung door's thick free edge, which travels across the doorway as it shuts."""
    h = DOORWAY[3]
    out = [rect(-9, -h / 2 - 4, 18, h + 8, rx=4, fill="url(#steel_v)", **ol(LI)),
           line(-3, -h / 2 + 4, -3, h / 2 - 4, stroke=C["steel_hi"], stroke_width=3)]
    return svg(-14, -h / 2 - 10, 28, h + 20, grads(), out)


def doorway_arm():
    """A long grey arm reaching out of the dark doorway, its open hand raised towards the door's
    edge at the hinge. Drawn at close-up size round the hand (the picture's middle, what is
    clicked): the forearm comes out of the dark from the doorway's left side, the hand fills the
    doorway's right half up to the door's edge, big enough to read from the cubicle."""
    grey, grey_hi, grey_lo = "#b7b3ad", "#d3cfc8", "#8f8a83"
    defs = [lin_grad("arm_grey", 0, 0, 0, 1, [(0, grey_hi, None), (0.55, grey, None), (1, grey_lo, None)]),
            lin_grad("hand_grey", 0, 0, 1, 1, [(0, grey_hi, None), (0.6, "#c4c0b9", None), (1, grey_lo, None)]),
            # the far end of the arm sinks into the doorway's darkness
            lin_grad("arm_dark", -128, 0, -44, 0, [(0, "#131719", 1), (0.35, "#131719", 0.8), (1, "#131719", 0)],
                     units="userSpaceOnUse")]
    out = [ellipse(-50, 58, 70, 9, fill=C["shadow"], opacity=0.35)]        # its shadow on the sill
    # the forearm, out of the dark, rising a little towards the hand; its far end has no outline,
    # it only goes dark
    out.append(path("M-124 -14Q-80 -22 -30 -22L-24 22Q-80 30 -124 34Z", fill="url(#arm_grey)"))
    out.append(path("M-124 -14Q-80 -22 -30 -22M-24 22Q-80 30 -124 34", fill="none", **ol(L)))
    out.append(path("M-110 8Q-72 4 -40 6", **inner(LI, grey_lo)))
    # the hand: a soft mitten raised flat towards the door, fingers up, the thumb a lobe in front
    out.append(path("M-34 24Q-44 -8 -30 -36Q-22 -58 0 -62Q22 -64 30 -46Q38 -24 34 2Q30 30 6 38Q-20 42 -34 24Z",
                    fill="url(#hand_grey)", **ol(L)))
    out.append(path("M2 -60Q8 -34 6 -10M18 -54Q24 -32 22 -8", **inner(LI, grey_lo)))   # finger creases
    out.append(path("M-30 -4Q-52 -22 -44 -40Q-34 -50 -22 -30Q-16 -18 -20 -6Z", fill="url(#hand_grey)", **ol(LI)))
    out.append(path("M-10 26Q4 30 18 22", **inner(LI * 0.8, grey_lo)))      # the heel of the hand
    out.append(rect(-128, -40, 84, 90, fill="url(#arm_dark)"))
    return svg(-140, -80, 200, 150, grads() + defs, out)


# ---------------------------------------------------------------- Pipe Room Left: the stone face
FACE_C = (0, 220)          # the face's centre on the wall (screen local)
FACE_SCALE = 0.72          # the face's group in the scene: face-local units x 0.72 = screen units
FACE_RX, FACE_RY = 470, 560
CUT_Y1, CUT_Y2 = 190, -170     # face-local cuts: the brow line and the line under the nose
CUT_X = 150                    # the nose strip's half width


def oval_poly(n=96):
    return [(FACE_RX * math.cos(2 * math.pi * i / n), FACE_RY * math.sin(2 * math.pi * i / n)) for i in range(n)]


def clip(poly_, inside, inter):
    """Sutherland-Hodgman against one half-plane."""
    out = []
    for i in range(len(poly_)):
        a, b = poly_[i - 1], poly_[i]
        ia, ib = inside(a), inside(b)
        if ib:
            if not ia:
                out.append(inter(a, b))
            out.append(b)
        elif ia:
            out.append(inter(a, b))
    return out


def hp_y(y0, above):
    def inside(p):
        return p[1] >= y0 if above else p[1] <= y0
    def inter(a, b):
        t = (y0 - a[1]) / (b[1] - a[1])
        return (a[0] + t * (b[0] - a[0]), y0)
    return inside, inter


def hp_x(x0, right):
    def inside(p):
        return p[0] >= x0 if right else p[0] <= x0
    def inter(a, b):
        t = (x0 - a[0]) / (b[0] - a[0])
        return (x0, a[1] + t * (b[1] - a[1]))
    return inside, inter


def jag_y(x, y0):
    return y0 + 14 * math.sin(x * 0.031 + y0) + 9 * math.sin(x * 0.083 + 1.3)


def jag_x(y, x0):
    return x0 + 13 * math.sin(y * 0.029 + x0) + 8 * math.sin(y * 0.091 + 0.7)


def jagged(poly_):
    """Replaces straight cut edges by the shared broken line of each cut."""
    out = []
    cuts_y = (CUT_Y1, CUT_Y2)
    cuts_x = (-CUT_X, 0, CUT_X)
    for i in range(len(poly_)):
        a, b = poly_[i], poly_[(i + 1) % len(poly_)]
        out.append(a)
        for cy in cuts_y:
            if abs(a[1] - cy) < 1e-6 and abs(b[1] - cy) < 1e-6:
                n = int(abs(b[0] - a[0]) // 30)
                for k in range(1, n):
                    x = a[0] + (b[0] - a[0]) * k / n
                    out.append((x, jag_y(x, cy)))
        for cx in cuts_x:
            if abs(a[0] - cx) < 1e-6 and abs(b[0] - cx) < 1e-6:
                n = int(abs(b[1] - a[1]) // 30)
                for k in range(1, n):
                    y = a[1] + (b[1] - a[1]) * k / n
                    out.append((jag_x(y, cx), y))
    # the corners on a cut line move with it
    res = []
    for p in out:
        x, y = p
        on_y = [cy for cy in cuts_y if abs(y - cy) < 1e-6]
        on_x = [cx for cx in cuts_x if abs(x - cx) < 1e-6]
        if on_y and on_x:
            res.append((jag_x(y, on_x[0]), jag_y(x, on_y[0])))
        elif on_y:
            res.append((x, jag_y(x, on_y[0])))
        elif on_x:
            res.append((jag_x(y, on_x[0]), y))
        else:
            res.append(p)
    return res


def face_pieces():
    """The seven fragments of the face (face-local polygons, y up), in order:
    1 brow left, 2 brow right, 3 left eye, 4 nose, 5 right eye, 6 chin left, 7 chin right."""
    o = oval_poly()
    regions = [
        [hp_y(CUT_Y1, True), hp_x(0, False)],
        [hp_y(CUT_Y1, True), hp_x(0, True)],
        [hp_y(CUT_Y1, False), hp_y(CUT_Y2, True), hp_x(-CUT_X, False)],
        [hp_y(CUT_Y1, False), hp_y(CUT_Y2, True), hp_x(-CUT_X, True), hp_x(CUT_X, False)],
        [hp_y(CUT_Y1, False), hp_y(CUT_Y2, True), hp_x(CUT_X, True)],
        [hp_y(CUT_Y2, False), hp_x(0, False)],
        [hp_y(CUT_Y2, False), hp_x(0, True)],
    ]
    pieces = []
    for reg in regions:
        p = o
        for inside, inter in reg:
            p = clip(p, inside, inter)
        pieces.append(jagged(p))
    return pieces


def bbox_centre(poly_):
    xs = [p[0] for p in poly_]
    ys = [p[1] for p in poly_]
    return ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2), (max(xs) - min(xs), max(ys) - min(ys))


def piece_features(i):
    """What of the face a fragment carries (face-local SVG coordinates, y down)."""
    ink = P["crack"]
    out = []
    if i == 0:
        out.append(path("M-330 -250Q-200 -330 -60 -262L-70 -236Q-200 -290 -320 -226Z", fill="#6d6457", stroke=ink, stroke_width=LI))
        out.append(path("M-300 -420q60 -30 120 -20M-200 -470q60 -10 110 10", **inner(LI, P["stone_lo"])))
    elif i == 1:
        out.append(path("M330 -250Q200 -330 60 -262L70 -236Q200 -290 320 -226Z", fill="#6d6457", stroke=ink, stroke_width=LI))
        out.append(path("M300 -420q-60 -30 -120 -20M160 -380q50 -16 100 0", **inner(LI, P["stone_lo"])))
    elif i == 2:
        out += face_eye(-280, -90, 190, 0.0, ink=ink)
        out.append(path("M-380 40q60 40 150 20", **inner(LI, P["stone_lo"])))
    elif i == 3:
        out.append(path("M-10 -170Q-30 20 -60 70Q-20 110 30 96Q60 80 50 60", fill="none", stroke=ink, stroke_width=L,
                        stroke_linecap="round", stroke_linejoin="round"))
        out.append(path("M-40 90q14 12 30 0M20 88q14 12 30 0", **inner(LI, ink)))
    elif i == 4:
        out += face_eye(280, -90, 190, 0.0, ink=ink)
        out.append(path("M380 40q-60 40 -150 20", **inner(LI, P["stone_lo"])))
    elif i == 5:
        out.append(path("M-170 290Q-80 320 0 312", fill="none", stroke=ink, stroke_width=L, stroke_linecap="round"))
        out.append(path("M-120 430q50 40 110 40", **inner(LI, P["stone_lo"])))
    elif i == 6:
        out.append(path("M170 290Q80 320 0 312", fill="none", stroke=ink, stroke_width=L, stroke_linecap="round"))
        out.append(path("M110 430q-50 40 -100 40", **inner(LI, P["stone_lo"])))
    return out


def piece_shape(poly_, fill="url(#stone)"):
    pts = [(x, -y) for x, y in poly_]
    return poly(pts, fill=fill, **ol(L))


def fragment(i):
    """One fragment, drawn around the centre of its bounds (its pivot)."""
    pieces = face_pieces()
    (cx, cy), (w, h) = bbox_centre(pieces[i])
    body = [g([piece_shape(pieces[i])] + piece_features(i), transform="translate(%s %s)" % (f(-cx), f(cy)))]
    return svg(-w / 2 - 12, -h / 2 - 12, w + 24, h + 24, grads(), body), (cx, cy)


HAND_BOSS = 150     # hand-local distance from the fist's middle to the socket its forearm comes out of


def stone_hand(angle, arm=False):
    """A stone fist with its index finger pointing `angle` degrees clockwise from up; arm: with
    its forearm, back from the wrist into a round stone socket in the wall."""
    out = []
    if arm:
        out.append(circle(0, HAND_BOSS, 60, fill="url(#stone)", **ol(L)))                         # the socket
        out.append(circle(0, HAND_BOSS, 42, fill="#4e443a", **ol(LI)))                            # its hole
        out.append(path("M-40 56L-35 %dQ0 %d 35 %dL42 50Z" % (HAND_BOSS, HAND_BOSS + 16, HAND_BOSS),
                        fill="url(#stone)", **ol(L)))                                               # forearm
        out.append(path("M-14 84L-12 130", **inner(LI, P["crack"])))
    out.append(path("M-14 -40V-150Q-14 -172 8 -172Q30 -172 30 -150V-40Z", fill="url(#stone)", **ol(L)))   # index finger
    out.append(path("M-60 -60Q-70 -10 -56 40Q-20 70 40 52Q70 20 64 -50Q40 -70 -60 -60Z", fill="url(#stone)", **ol(L)))
    out.append(path("M-54 -20q40 10 100 -4M-50 14q40 10 96 -6", **inner(LI, P["crack"])))
    out.append(path("M-60 -50Q-96 -40 -90 -4Q-70 10 -56 0", fill="url(#stone)", **ol(LI)))               # thumb
    out.append(path("M40 52Q30 110 -20 110Q-40 90 -30 62", fill="url(#stone)", **ol(L)))                 # wrist
    return g(out, transform="rotate(%s)" % f(float(angle)))


HANDS = [((-730, -250), 135), ((0, -840), 270), ((730, -250), 45)]   # face-local, y up; angle clockwise from up
HAND_SCALE = 1.8


def face_whole():
    """The face made whole: the fragments joined with fine cracks, and three stone hands
    below it, pointing where the valve handles must point (the clue)."""
    out = []
    for i, pc in enumerate(face_pieces()):
        out.append(piece_shape(pc))
        out += piece_features(i)
    out.append(ellipse(0, 0, FACE_RX, FACE_RY, fill="none", stroke=P["stone_hi"], stroke_width=4, opacity=0.5))
    return svg(-FACE_RX - 20, -FACE_RY - 20, 2 * FACE_RX + 40, 2 * FACE_RY + 40, grads(), out)


def stone_hands():
    """The three stone hands that come out of the wall below the whole face (face-local)."""
    out = []
    for (hx, hy), a in HANDS:
        # each hand's forearm comes out of a round stone socket in the wall, back from its wrist
        # (opposite where it points); the socket's shadow falls down and right, as the light
        r = math.radians(a)
        bx, by = hx - HAND_BOSS * HAND_SCALE * math.sin(r), -hy + HAND_BOSS * HAND_SCALE * math.cos(r)
        out.append(circle(bx + 14, by + 18, 60 * HAND_SCALE, fill=C["shadow"], opacity=0.3))
        out.append(g([stone_hand(a, arm=True)], transform="translate(%s %s) scale(%s)" % (f(hx), f(-hy), f(HAND_SCALE))))
    return svg(-1150, -1200, 2300, 2400, grads(), out)


def face_socket():
    """The wall where the face was: a shallow recess with the outlines of its pieces (the clue)."""
    out = [ellipse(12, 16, FACE_RX + 30, FACE_RY + 30, fill=C["shadow"], opacity=0.3)]
    out.append(ellipse(0, 0, FACE_RX + 30, FACE_RY + 30, fill="#6a5d50", **ol(L)))
    for pc in face_pieces():
        out.append(poly([(x, -y) for x, y in pc], fill="#574c41", stroke="#3e352d", stroke_width=LI, stroke_dasharray="26 14"))
    out.append(ellipse(-60, -80, FACE_RX * 0.8, FACE_RY * 0.8, fill="#ffffff", opacity=0.04))
    return svg(-FACE_RX - 60, -FACE_RY - 60, 2 * FACE_RX + 120, 2 * FACE_RY + 120, grads(), out)


def pipe_room_left():
    out = wall_and_floor()
    out += pipe_h(-W / 2, W / 2, sy(900), 40)
    out += pipe_v(-1500, sy(900) + 30, sy(FLOOR_Y) + 20, 44)
    out += pipe_v(1500, sy(900) + 30, sy(FLOOR_Y) + 20, 44)
    for x in (-1500, 1500):
        out += flange_v(x, sy(200), 44)
        out += flange_v(x, sy(-300), 44)
    # a stone plinth under the face and rubble on the floor where it fell
    fx, fy = FACE_C
    k = FACE_SCALE
    out.append(rect(fx - 560 * k, sy(fy - (FACE_RY + 30) * k) - 10, 1120 * k, 44, rx=10, fill="url(#stone)", **ol(L)))
    for cx, cy, r in [(-900, -760, 30), (-420, -700, 20), (350, -720, 26), (980, -690, 18), (1400, -820, 24), (-1350, -900, 22)]:
        out.append(circle(cx, sy(cy), r, fill=P["stone_lo"], **ol(LI)))
    return svg(-W / 2, -H / 2, W, H, grads(), out)


# ---------------------------------------------------------------- the wire panel and its tiles
# Wires on the 3 x 3 panel, in panel units (tiles of 1, panel 0..3, y up); each is a polyline.
WIRES = [
    (P["wire_r"], [(-0.3, 2.5), (1.35, 2.5), (1.35, 1.35), (3.3, 1.35)]),
    (P["wire_y"], [(-0.3, 1.5), (0.65, 1.5), (0.65, 0.6), (2.4, 0.6), (2.4, 2.6), (3.3, 2.6)]),
    (P["wire_b"], [(-0.3, 0.3), (1.65, 0.3), (1.65, 2.25), (3.3, 2.25)]),
]
TILE = 280                       # a tile in the scene (the grid's cells are 280 apart)
TILE_NAMES = "ABCDEFGHI"
TILE_CELLS = {n: ((i % 3) + 1, 3 - (i // 3)) for i, n in enumerate(TILE_NAMES)}   # answer cells, x, y from 1


def clip_seg(a, b, x0, y0, x1, y1):
    """An axis-parallel segment clipped to a box, or None."""
    ax, ay = a
    bx, by = b
    if ay == by:
        if not (y0 <= ay <= y1):
            return None
        lo, hi = max(min(ax, bx), x0), min(max(ax, bx), x1)
        return ((lo, ay), (hi, ay)) if lo < hi else None
    if not (x0 <= ax <= x1):
        return None
    lo, hi = max(min(ay, by), y0), min(max(ay, by), y1)
    return ((ax, lo), (ax, hi)) if lo < hi else None


def wires_in(x0, y0, x1, y1, to_svg, width):
    """The wires inside the panel box [x0, x1] x [y0, y1], drawn by to_svg (panel -> picture)."""
    out = []
    for layer in (0, 1):
        for col, pts in WIRES:
            for a, b in zip(pts, pts[1:]):
                s = clip_seg(a, b, x0, y0, x1, y1)
                if not s:
                    continue
                p, q = to_svg(s[0]), to_svg(s[1])
                if layer == 0:
                    out.append(line(p[0], p[1], q[0], q[1], stroke=C["ink"], stroke_width=width * 1.6, stroke_linecap="round"))
                else:
                    out.append(line(p[0], p[1], q[0], q[1], stroke=col, stroke_width=width, stroke_linecap="round"))
        # joints: a solder dot at every bend inside the box
        if layer == 1:
            for col, pts in WIRES:
                for pt in pts[1:-1]:
                    if x0 <= pt[0] <= x1 and y0 <= pt[1] <= y1:
                        p = to_svg(pt)
                        out.append(circle(p[0], p[1], width * 0.75, fill=col, stroke=C["ink"], stroke_width=width * 0.3))
    return out


def tile(name):
    col, row = TILE_CELLS[name]
    x0, y0 = col - 1, row - 1
    s = TILE

    def to_svg(p):
        return ((p[0] - x0 - 0.5) * s, -(p[1] - y0 - 0.5) * s)
    out = [rect(-s / 2 + 4, -s / 2 + 4, s - 8, s - 8, rx=10, fill="#2f3436", **ol(4))]
    out.append(rect(-s / 2 + 16, -s / 2 + 16, s - 32, s - 32, rx=6, fill="#3b4245"))
    for cx, cy in [(-s / 2 + 20, -s / 2 + 20), (s / 2 - 20, -s / 2 + 20), (-s / 2 + 20, s / 2 - 20), (s / 2 - 20, s / 2 - 20)]:
        out.append(circle(cx, cy, 5, fill=C["steel"]))
    out += wires_in(x0, y0, x0 + 1, y0 + 1, to_svg, 22)
    out.append(line(-s / 2 + 14, -s / 2 + 10, s / 2 - 30, -s / 2 + 10, stroke="#ffffff", stroke_width=3, opacity=0.25))
    return svg(-s / 2, -s / 2, s, s, [], out)


def tile_select():
    s = TILE
    out = [rect(-s / 2 + 6, -s / 2 + 6, s - 12, s - 12, rx=12, fill="#fff3b0", opacity=0.18),
           rect(-s / 2 + 6, -s / 2 + 6, s - 12, s - 12, rx=12, fill="none", stroke="#ffe07a", stroke_width=10)]
    return svg(-s / 2, -s / 2, s, s, [], out)


GRID_SCALE = 2.2                 # the tiles' group in "Wire Puzzle"


def terminals(to_svg, width, big=True):
    """The input studs on the panel's left and the outputs on its right."""
    out = []
    for col, pts in WIRES:
        for end in (pts[0], pts[-1]):
            p = to_svg(end)
            out.append(circle(p[0], p[1], width * 1.3, fill="url(#brass)", **ol(LI if big else 2)))
    return out


def wire_panel():
    """The Wire Puzzle screen: the panel opened up, the 3 x 3 recess for the tiles, the studs
    where the blood's power comes in (left) and where the cabin is called (right)."""
    out = [rect(-W / 2, -H / 2, W, H, fill="#2a2022")]
    g_ = TILE * GRID_SCALE
    half = 1.5 * g_
    out.append(rect(-half - 260, -half - 120, 2 * half + 520, 2 * half + 240, rx=24, fill="url(#steel)", **ol(L)))
    out.append(rect(-half - 20, -half - 20, 2 * half + 40, 2 * half + 40, rx=10, fill="#161214", **ol(L)))

    def to_svg(p):
        return ((p[0] - 1.5) * g_, -(p[1] - 1.5) * g_)
    # the wires' ends outside the recess
    for col, pts in WIRES:
        for a, b in (pts[:2], pts[-2:]):
            s = clip_seg(a, b, -0.3, -1, 0, 4) or clip_seg(a, b, 3, -1, 3.3, 4)
            if s:
                p, q = to_svg(s[0]), to_svg(s[1])
                out.append(line(p[0], p[1], q[0], q[1], stroke=C["ink"], stroke_width=22 * GRID_SCALE * 1.6, stroke_linecap="round"))
                out.append(line(p[0], p[1], q[0], q[1], stroke=col, stroke_width=22 * GRID_SCALE, stroke_linecap="round"))
    out += terminals(to_svg, 22 * GRID_SCALE)
    # a blood drop engraved by the inputs, a little cabin by the outputs
    out.append(path("M%s %sq-40 60 0 90q40 -30 0 -90z" % (f(-half - 140), f(half - 120)), fill=P["blood"], **ol(LI)))
    ex = half + 140
    out.append(rect(ex - 40, half - 110, 80, 110, rx=6, fill="none", stroke=P["brass_hi"], stroke_width=8))
    out.append(line(ex, half - 110, ex, half - 200, stroke=P["brass_hi"], stroke_width=8))
    # the red and green lamps' sockets on top
    for lx in (-120, 120):
        out.append(circle(lx, -half - 70, 30, fill="#1c1618", **ol(LI)))
    return svg(-W / 2, -H / 2, W, H, grads(), out)


PANEL_R = (-650, 80)        # the panel on the wall of "Pipe Room Right"
FRAME_R = (850, 120)        # the photo frame's centre there
FRAME_SCALE = 1.6


def panel_small(lit):
    """The wire panel on the wall of "Pipe Room Right", dead (dark glass) or lit by the blood."""
    w, h = 900, 1000
    out = [rect(-w / 2 + 16, -h / 2 + 22, w, h, rx=20, fill=C["shadow"], opacity=0.35)]
    out.append(rect(-w / 2, -h / 2, w, h, rx=20, fill="url(#steel)", **ol(L)))
    gw = 600

    def to_svg(p):
        return ((p[0] - 1.5) * gw / 3, -(p[1] - 1.5) * gw / 3 + 40)
    out.append(rect(-gw / 2 - 20, -gw / 2 + 20, gw + 40, gw + 40, rx=8, fill="#161214", **ol(LI)))
    if lit:
        out.append(rect(-gw / 2 - 20, -gw / 2 + 20, gw + 40, gw + 40, rx=8, fill="#ff9a6a", opacity=0.12))
        # the tiles behind the glass, jumbled as they start (the puzzle's start cells)
        start = {"A": (3, 1), "B": (1, 2), "C": (2, 1), "D": (3, 3), "E": (2, 2), "F": (1, 1), "G": (2, 3), "H": (3, 2), "I": (1, 3)}
        for n, (cx, cy) in start.items():
            ax, ay = TILE_CELLS[n]
            x0, y0 = ax - 1, ay - 1

            def tsvg(p, cx=cx, cy=cy, x0=x0, y0=y0):
                return to_svg((p[0] - x0 + cx - 1, p[1] - y0 + cy - 1))
            c = to_svg((cx - 0.5, cy - 0.5))
            out.append(rect(c[0] - gw / 6 + 4, c[1] - gw / 6 + 4, gw / 3 - 8, gw / 3 - 8, rx=6, fill="#3b4245", **ol(3)))
            out += wires_in(x0 + 0.02, y0 + 0.02, x0 + 0.98, y0 + 0.98, tsvg, 9)
    else:
        out.append(rect(-gw / 2 - 20, -gw / 2 + 20, gw + 40, gw + 40, rx=8, fill="#2a3033", opacity=0.9))
        out.append(line(-gw / 2, -gw / 2 + 60, gw / 2 - 100, gw / 2, stroke="#ffffff", stroke_width=6, opacity=0.12))
    # a hinge and a pull on the door, the cable to the shaft leaving at the top right
    out.append(rect(-w / 2 + 20, -h / 2 + 60, 24, 140, rx=8, fill=C["steel_lo"], **ol(LI)))
    out.append(rect(-w / 2 + 20, h / 2 - 200, 24, 140, rx=8, fill=C["steel_lo"], **ol(LI)))
    out.append(rect(w / 2 - 60, -40, 30, 160, rx=12, fill=C["steel_lo"], **ol(LI)))
    out.append(rect(-120, -h / 2 + 40, 240, 70, rx=10, fill="#2f2627", **ol(LI)))
    out.append(path("M-60 %sq-20 30 0 46q20 -16 0 -46z" % f(-h / 2 + 52), fill=P["blood"] if lit else "#5a3a3a"))
    return svg(-w / 2 - 10, -h / 2 - 10, w + 40, h + 40, grads(), out)


def pipe_room_right():
    out = wall_and_floor()
    out += pipe_h(-W / 2, PANEL_R[0] - 200, sy(GLASS_Y), 30, glass=True)
    out += pipe_v(PANEL_R[0] - 200, sy(GLASS_Y) - 30, sy(PANEL_R[1] + 500) + 30, 30)
    out += pipe_h(-W / 2, W / 2, sy(900), 40)
    out += pipe_v(1700, sy(900) + 30, sy(FLOOR_Y) + 20, 44)
    out += flange_v(1700, sy(-200), 44)
    # the cable from the panel up to the shaft, in a steel conduit
    out.append(rect(PANEL_R[0] + 300, sy(900) + 40, 40, sy(PANEL_R[1] + 500) - sy(900) - 40, fill="url(#steel)", **ol(LI)))
    # the frame: a picture hook and its nail
    fx, fy = FRAME_R
    out.append(path("M%s %sL%s %sL%s %s" % (f(fx - 200), f(sy(fy) - 360), f(fx), f(sy(fy) - 470), f(fx + 200), f(sy(fy) - 360)),
                    fill="none", stroke=C["ink_soft"], stroke_width=LI))
    out.append(circle(fx, sy(fy) - 470, 12, fill="url(#brass)", **ol(LI)))
    return svg(-W / 2, -H / 2, W, H, grads(), out)


# ---------------------------------------------------------------- the photo (frame-local units: 600 x 400)
PHOTO_W, PHOTO_H = 600, 400
PIECES = [(-150, 100), (150, 100), (-150, -100), (150, -100)]   # scraps 1..4: centres in the frame (y up)


def photo_content(x0, y0, x1, y1):
    """The photo's picture inside the photo box [x0, x1] x [y0, y1] (photo units, y up, centre 0):
    the wire panel wired, a bit of red pipe, taken with a flash. Everything is clipped to the box."""
    out = []

    def box(ax, ay, bx, by, **kw):
        lx, ly, hx, hy = max(ax, x0), max(ay, y0), min(bx, x1), min(by, y1)
        if lx >= hx or ly >= hy:
            return None
        return rect(lx, -hy, hx - lx, hy - ly, **kw)
    for it in [box(-300, -200, 300, 200, fill="#6b5148"),
               box(-300, -200, 300, -120, fill="#4a3b38"),
               box(-300, 130, 300, 170, fill=P["pipe"]),
               box(-300, 128, 300, 140, fill=P["pipe_hi"]),
               box(-185, -178, 185, 178, fill=C["steel"]),
               box(-156, -156, 156, 156, fill="#161214")]:
        if it:
            out.append(it)
    cell = 100
    gx0, gy0 = -150, -150

    def to_svg(p):
        return (gx0 + p[0] * cell, -(gy0 + p[1] * cell))
    # the tiles' seams, then the wires
    for k in range(4):
        for a, b in [((gx0 + k * cell, gy0), (gx0 + k * cell, gy0 + 3 * cell)), ((gx0, gy0 + k * cell), (gx0 + 3 * cell, gy0 + k * cell))]:
            s = clip_seg(a, b, x0, y0, x1, y1)
            if s:
                out.append(line(s[0][0], -s[0][1], s[1][0], -s[1][1], stroke="#3b4245", stroke_width=3))

    def inv(v, o):
        return (v - o) / cell
    bx0, by0, bx1, by1 = inv(x0, gx0), inv(y0, gy0), inv(x1, gx0), inv(y1, gy0)
    out += wires_in(max(bx0, -0.3), max(by0, -1), min(bx1, 3.3), min(by1, 4), to_svg, 9)
    # the flash on the glass
    fl = box(70, 90, 140, 130, fill="#ffffff", opacity=0.22)
    if fl:
        out.append(fl)
    return out


def torn_edge(pts):
    """White paper fibres along a tear (a list of SVG points)."""
    d = "M%s %s" % (f(pts[0][0]), f(pts[0][1])) + "".join("L%s %s" % (f(x), f(y)) for x, y in pts[1:])
    return path(d, fill="none", stroke="#f7f2e6", stroke_width=6, stroke_linejoin="round")


def tear_points(a, b, n=12, amp=5, seed=0):
    out = []
    for k in range(n + 1):
        t = k / n
        x = a[0] + (b[0] - a[0]) * t
        y = a[1] + (b[1] - a[1]) * t
        j = amp * math.sin(k * 2.3 + seed) if 0 < k < n else 0
        if a[0] == b[0]:
            out.append((x + j, y))
        else:
            out.append((x, y + j))
    return out


def photo_piece_body(i, border=True):
    """Scrap i (0..3) as drawn in the frame: its quarter of the photo, the white border on its
    two outer sides, torn edges on the inner two."""
    cx, cy = PIECES[i]
    x0, x1 = cx - 150, cx + 150
    y0, y1 = cy - 100, cy + 100
    out = [rect(x0, -y1, 300, 200, fill="#f7f2e6")]
    m = 18
    ix0 = x0 + (m if x0 == -300 else 0)
    ix1 = x1 - (m if x1 == 300 else 0)
    iy0 = y0 + (m if y0 == -200 else 0)
    iy1 = y1 - (m if y1 == 200 else 0)
    out += photo_content(ix0, iy0, ix1, iy1)
    # the tears along the inner sides (x = 0 and y = 0 of the photo)
    if x0 == 0:
        out.append(torn_edge(tear_points((0, -y1), (0, -y0), seed=cy)))
    if x1 == 0:
        out.append(torn_edge(tear_points((0, -y1), (0, -y0), seed=cy + 1)))
    if y0 == 0:
        out.append(torn_edge(tear_points((x0, 0), (x1, 0), seed=cx)))
    if y1 == 0:
        out.append(torn_edge(tear_points((x0, 0), (x1, 0), seed=cx + 1)))
    out.append(rect(x0, -y1, 300, 200, fill="none", stroke=C["ink"], stroke_width=3))
    return g(out, transform="translate(%s %s)" % (f(-cx), f(cy)))


def photo_piece(i):
    return svg(-155, -105, 310, 210, grads(), [photo_piece_body(i)])


def photo_whole():
    out = [rect(-300, -200, 600, 400, fill="#f7f2e6")]
    out += photo_content(-282, -182, 282, 182)
    for x in (-1, 1):
        pass
    out.append(path("M0 -200V200M-300 0H300", fill="none", stroke="#e9e1cf", stroke_width=4, opacity=0.9))
    out.append(rect(-300, -200, 600, 400, fill="none", stroke=C["ink"], stroke_width=3))
    return svg(-305, -205, 610, 410, grads(), out)


def photo_frame():
    """The empty frame on the wall: a dark mount with the faint outline of four corners."""
    out = [rect(-360 + 10, -260 + 14, 720, 520, fill=C["shadow"], opacity=0.35)]
    out.append(rect(-360, -260, 720, 520, rx=6, fill="url(#brass)", **ol(6)))
    out.append(rect(-320, -220, 640, 440, fill=P["brass_lo"], **ol(3)))
    out.append(rect(-300, -200, 600, 400, fill="#3a2c2a", **ol(3)))
    out.append(path("M0 -190V190M-290 0H290", fill="none", stroke="#6a5250", stroke_width=4, stroke_dasharray="18 12"))
    for cx, cy in [(-300, -200), (300, -200), (-300, 200), (300, 200)]:
        out.append(path("M%s %sl%s 0M%s %sl0 %s" % (f(cx), f(cy), f(-40 if cx > 0 else 40), f(cx), f(cy), f(-40 if cy > 0 else 40)),
                        fill="none", stroke="#8b6f6a", stroke_width=6))
    return svg(-370, -270, 740, 540, grads(), out)


def scrap_item(i):
    """Photo Scrap i+1 in the inventory: its torn corner of the photo, tilted, with a shadow."""
    s = 600 / 2
    tilt = [-8, 7, 6, -7][i]
    body = [ellipse(10, 200, 230, 34, fill=C["shadow"], opacity=0.35)]
    body.append(g([rect(-155, -105, 310, 210, fill=C["ink"], rx=4), photo_piece_body(i)],
                  transform="rotate(%d) scale(1.5)" % tilt))
    body.append(g([rect(-150, -100, 300, 200, fill="none", stroke=C["ink"], stroke_width=10)],
                  transform="rotate(%d) scale(1.5)" % tilt))
    return svg(-s, -s, 600, 600, grads(), body)


# ---------------------------------------------------------------- the vent and the mice
def vent_screen():
    """The Vent: the duct's mouth high in the wall, up close, dark inside."""
    out = wall_and_floor(floor_y=-1400, tiles_top=-1300)
    out += pipe_h(-W / 2, W / 2, sy(-620), 50)
    out += pipe_h(-W / 2, W / 2, sy(-820), 30)
    out.append(rect(-800, -560, 1600, 860, rx=30, fill="#120d0f", **ol(L)))
    out.append(rect(-760, -520, 1520, 200, fill="#2a1f20", opacity=0.6))
    for cx in (-760, 760):
        for cy in (-520, 260):
            out.append(circle(cx + (30 if cx < 0 else -30), cy + (20 if cy < 0 else 10), 14, fill=C["steel_lo"], **ol(LI)))
    # claw scratches on the plaster round the duct, and the dust that fell from it
    d = "".join("M%d %dl%d %d" % (820 + 14 * k, 180 + 22 * k, 60, 40) for k in range(4))
    d += "".join("M%d %dl%d %d" % (-900 + 16 * k, -420 + 12 * k, -50, 30) for k in range(3))
    out.append(path(d, fill="none", stroke=P["plaster_st"], stroke_width=7, stroke_linecap="round"))
    for cx, cy, r in [(640, 330, 10), (700, 350, 6), (560, 345, 8), (760, 362, 5)]:
        out.append(circle(cx, cy, r, fill=P["plaster_st"], opacity=0.7))
    return svg(-W / 2, -H / 2, W, H, grads(), out)


def vent_grille():
    """The grille over the duct, its bottom right corner bent out where something got through."""
    w, h = 1600, 860
    out = [rect(-w / 2, -h / 2, w, h, rx=30, fill="none", stroke=C["ink"], stroke_width=70)]
    out.append(rect(-w / 2, -h / 2, w, h, rx=30, fill="none", stroke=C["steel"], stroke_width=52))
    for i in range(1, 12):
        x = -w / 2 + i * w / 12
        if i >= 10:
            # the last bars are bent outwards at the bottom
            d = "M%s %sV%sQ%s %s %s %s" % (f(x), f(-h / 2 + 20), f(h / 2 - 280), f(x + 10), f(h / 2 - 140), f(x + 90), f(h / 2 - 60))
        else:
            d = "M%s %sV%s" % (f(x), f(-h / 2 + 20), f(h / 2 - 20))
        out.append(path(d, fill="none", stroke=C["ink"], stroke_width=44, stroke_linecap="round"))
        out.append(path(d, fill="none", stroke=C["steel"], stroke_width=30, stroke_linecap="round"))
        out.append(path(d, fill="none", stroke=C["steel_hi"], stroke_width=6, stroke_linecap="round", opacity=0.7,
                        transform="translate(-7 0)"))
    # a tuft of brown fur caught on the bent bars
    out.append(path("M%s %sq10 -20 24 -4q8 -22 22 0q4 16 -20 20q-22 2 -26 -16z" % (f(w / 2 - 170), f(h / 2 - 120)),
                    fill="#8a6b5a", **ol(3)))
    return svg(-w / 2 - 50, -h / 2 - 50, w + 140, h + 140, grads(), out)


def mouse_body(face="calm"):
    """A brown mouse seen from the side, nose to the right. face: calm, dizzy."""
    out = [path("M-150 20Q-170 -70 -60 -90Q60 -100 120 -20Q150 10 120 40Q40 70 -80 60Q-140 56 -150 20Z", fill="#8a6b5a", **ol(L))]
    out.append(path("M-130 30Q-60 50 80 30", **inner(LI, "#6a4f42")))
    out.append(ellipse(40, -84, 36, 40, fill="#a98674", **ol(LI)))                  # ear
    out.append(ellipse(40, -84, 20, 24, fill="#d99a9a"))
    out.append(circle(148, 6, 12, fill="#d98a8a", **ol(LI)))                        # nose
    out.append(path("M140 14l40 10M140 4l44 -4M138 22l36 22", fill="none", stroke=C["ink_soft"], stroke_width=3))
    if face == "dizzy":
        out.append(path("M74 -30l20 20M94 -30l-20 20", fill="none", stroke=C["ink"], stroke_width=7, stroke_linecap="round"))
        out.append(path("M100 30q10 8 20 0", fill="none", stroke=C["ink"], stroke_width=5, stroke_linecap="round"))
    else:
        out.append(ellipse(86, -22, 12, 9, fill=C["ink"]))
        out.append(path("M72 -34q14 -8 28 0", fill="none", stroke=C["ink"], stroke_width=5, stroke_linecap="round"))
    out.append(path("M-60 58l-6 22M40 58l4 22", fill="none", stroke="#d99a9a", stroke_width=10, stroke_linecap="round"))
    return out


def mouse_in_vent():
    """The mouse in the duct behind the grille, bigger than you would like; its tail is a picture of its own."""
    out = [g(mouse_body(), transform="scale(1.6)")]
    return svg(-300, -180, 600, 320, grads(), out)


def mouse_tail():
    """The tail hanging out through the bent bars."""
    d = "M0 -120Q30 -20 -10 60Q-40 140 10 220"
    out = [path(d, fill="none", stroke=C["ink"], stroke_width=26, stroke_linecap="round"),
           path(d, fill="none", stroke="#d99a9a", stroke_width=14, stroke_linecap="round")]
    return svg(-60, -130, 120, 370, [], out)


def mouse_fallen():
    """The mouse on the pipe room's floor after its fall, seeing stars."""
    out = [ellipse(0, 70, 150, 14, fill=C["shadow"], opacity=0.35), g(mouse_body("dizzy"))]
    for a in (0, 120, 240):
        x = 80 + 46 * math.cos(math.radians(a))
        y = -120 + 16 * math.sin(math.radians(a))
        out.append(path("M%s %sl6 14l14 2l-10 10l2 14l-12 -6l-12 6l2 -14l-10 -10l14 -2z" % (f(x), f(y - 14)),
                        fill=P["brass_hi"], **ol(2)))
    return svg(-200, -160, 400, 260, grads(), out)


def mouse_in_hole():
    """In the dark of the pipe room's mouse hole: two ears and two small eyes."""
    out = [ellipse(-30, -30, 18, 22, fill="#6a4f42"), ellipse(30, -30, 18, 22, fill="#6a4f42"),
           circle(-16, 4, 7, fill="#f4e6c8"), circle(16, 4, 7, fill="#f4e6c8"),
           circle(-16, 5, 3.5, fill=C["ink"]), circle(16, 5, 3.5, fill=C["ink"])]
    return svg(-60, -60, 120, 100, [], out)


def hole_eye(openness):
    """The eye that opens in the mouse hole, filling it: 1 a slit, 2 half open, 3 open."""
    w = 100
    h = [6, 22, 40][openness - 1]
    out = [path("M%s 0Q0 %s %s 0Q0 %s %s 0Z" % (f(-w / 2), f(-h), f(w / 2), f(h), f(-w / 2)), fill="#f1e9d8",
                stroke=C["ink"], stroke_width=4)]
    if openness == 1:
        out.append(path("M%s 0Q0 %s %s 0" % (f(-w / 2 - 4), f(-h - 6), f(w / 2 + 4)), fill="none", stroke=C["ink"], stroke_width=6,
                        stroke_linecap="round"))
    else:
        out.append(path("M%s %sQ0 %s %s %s" % (f(-w / 2 - 4), f(-2), f(-h - 10), f(w / 2 + 4), f(-2)), fill="none", stroke=C["ink"],
                        stroke_width=7, stroke_linecap="round"))
    return svg(-60, -50, 120, 100, [], out)


def hole_pupil():
    out = [circle(0, 0, 17, fill="#b0452e", stroke=C["ink"], stroke_width=3), circle(0, 0, 9, fill=C["ink"]),
           circle(-5, -5, 4, fill="#ffffff", opacity=0.8)]
    return svg(-20, -20, 40, 40, [], out)


# ---------------------------------------------------------------- write everything
def main():
    write("screens/pipe_room.svg", pipe_room())
    write("screens/pipe_room_left.svg", pipe_room_left())
    write("screens/pipe_room_right.svg", pipe_room_right())
    write("screens/vent.svg", vent_screen())
    write("screens/wire_panel.svg", wire_panel())
    write("screens/elevator_front.svg", shaft_front())
    write("screens/elevator_cabin.svg", cabin())
    write("screens/elevator_door.svg", cabin_door())
    write("screens/elevator_character.svg", character())
    write("props/elevator_lamp_on.svg", call_lamp(True))
    write("props/pipe_vent_small.svg", vent_small())
    write("props/pipe_fan.svg", fan())
    write("props/pipe_handle.svg", valve_handle())
    write("props/pipe_faucet_dry.svg", faucet_body(False))
    write("props/pipe_faucet_running.svg", faucet_body(True))
    for k in range(3):
        write("props/blood_%d.svg" % (k + 1), blood_flow(k))
    write("props/pigeon_pipe_room.svg", pigeon())
    write("props/pipe_doorway.svg", doorway())
    write("props/pipe_door_leaf.svg", door_leaf())
    write("props/pipe_door_edge.svg", door_edge())
    write("props/pipe_door_arm.svg", doorway_arm())
    write("props/sculpture_socket.svg", face_socket())
    write("props/sculpture_whole.svg", face_whole())
    write("props/sculpture_hands.svg", stone_hands())
    write("props/blood_right.svg", blood_right())
    write("props/panel_lamp_red.svg", call_lamp(False, red=True))
    for i in range(7):
        text, _ = fragment(i)
        write("props/sculpture_fragment_%d.svg" % (i + 1), text)
    for n in TILE_NAMES:
        write("props/wire_%s.svg" % n, tile(n))
    write("props/wire_select.svg", tile_select())
    write("props/wire_panel_dead.svg", panel_small(False))
    write("props/wire_panel_lit.svg", panel_small(True))
    write("props/photo_frame.svg", photo_frame())
    write("props/photo_whole.svg", photo_whole())
    for i in range(4):
        write("props/photo_piece_%d.svg" % (i + 1), photo_piece(i))
        write("items/photo_scrap_%d.svg" % (i + 1), scrap_item(i))
    write("props/vent_grille.svg", vent_grille())
    write("props/mouse_vent.svg", mouse_in_vent())
    write("props/mouse_vent_tail.svg", mouse_tail())
    write("props/mouse_fallen.svg", mouse_fallen())
    write("props/mouse_in_hole.svg", mouse_in_hole())
    for k in (1, 2, 3):
        write("props/hole_eye_%d.svg" % k, hole_eye(k))
    write("props/hole_eye_pupil.svg", hole_pupil())


if __name__ == "__main__":
    main()
    # the fragments' pivots (face-local), for the scene
    for i, pc in enumerate(face_pieces()):
        (cx, cy), (w, h) = bbox_centre(pc)
        print("fragment %d centre (%.0f, %.0f) size %.0f x %.0f" % (i + 1, cx, cy, w, h))
