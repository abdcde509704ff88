#!/usr/bin/env python3
"""Cubicles 2, 3 and 4: their close-ups, their open doors on the panorama and every prop in
them that moves, switches or is taken (each its own picture), and the items found there.

    python3 assets/art/src/cubicles.py        (scripts/art cubicles)

The close-ups are drawn like cubicle 1's (reference_art.py): the panorama around the open bay
at the close-up's zoom of 1.5, the inside of the cubicle as a one-point perspective towards the
screen centre, the front rail and pilasters over it and the door swung open on its right hinge.
Close-up units: one unit is one world unit on screen in the cubicle's view (the close-up object
stands at the bay's centre with scale 2/3 on the background, which the view scales by 1.5), SVG
y down. A prop picture written by `piece` is centred on its object, so the scene places it at
the centre of the box it was drawn in (local y = -SVG y).
"""
import math

from style import *  # noqa: F401,F403  the palette, line weights and shapes
import reference_art as ref
from reference_art import (BAYS, PIL, CU_ZOOM, CU_CY, DEPTH, RAIL_BOT, FRONT, TRIM, DOOR_TOP, DOOR_BOT,
                           cu, pr, quad, closeup_defs, restroom_groups, cubicles_back, cubicles_front,
                           open_door_panel)

CENTRES = [(BAYS[k] + BAYS[k + 1]) / 2 for k in range(4)]
UP, UP_IN = LINE_UP, LINE_UP_IN

C2 = dict(
    fly="#2f2a2c", fly_wing="#d9e4e6", bark="#7a4b34", bark_hi="#9c6646", bark_lo="#4e2c20",
    leaf="#6f9a4a", leaf_hi="#8fb85e", leaf_lo="#4c7236", fig="#6b3b5e", fig_hi="#8d5a7e", fig_lo="#43223a",
    flesh="#c7475a", grey_skin="#a9aaa0", grey_hi="#c9cabd", grey_lo="#7d7f76",
    bag="#e9ecef", bag_lo="#b9c0c6", paper="#f7f3e6", paper_lo="#ddd6c0", red="#c04a3c", yellow="#e2b93b",
    green="#5b9a4d", blue="#4b7fb8", formalin="#d8dd9a", water="#5d7f86",
)


def piece(rel, x0, y0, w, h, body, defs=None):
    """A prop picture drawn in the box (x0, y0, w, h) of its own units; its object stands at the
    box centre."""
    write(rel, svg(x0, y0, w, h, (defs or []) + closeup_defs() + prop_defs(), body))


def prop_defs():
    return [
        lin_grad("bark", 0, 0, 1, 0, [(0, C2["bark_hi"], None), (0.55, C2["bark"], None), (1, C2["bark_lo"], None)]),
        lin_grad("leaf", 0, 0, 1, 1, [(0, C2["leaf_hi"], None), (1, C2["leaf_lo"], None)]),
        rad_grad("fig", 0.35, 0.3, 0.8, [(0, C2["fig_hi"], None), (0.7, C2["fig"], None), (1, C2["fig_lo"], None)]),
        rad_grad("grey_skin", 0.35, 0.3, 0.8, [(0, C2["grey_hi"], None), (0.7, C2["grey_skin"], None), (1, C2["grey_lo"], None)]),
        lin_grad("grey_arm", 0, 0, 1, 0, [(0, C2["grey_hi"], None), (0.6, C2["grey_skin"], None), (1, C2["grey_lo"], None)]),
        lin_grad("bag", 0, 0, 1, 1, [(0, "#ffffff", None), (0.5, C2["bag"], None), (1, C2["bag_lo"], None)]),
        lin_grad("paper", 0, 0, 1, 1, [(0, "#ffffff", None), (0.6, C2["paper"], None), (1, C2["paper_lo"], None)]),
        lin_grad("glass_tube", 0, 0, 1, 0, [(0, "#ffffff", 0.45), (0.25, C["glass_hi"], 0.12), (0.8, C["glass_lo"], 0.1), (1, "#ffffff", 0.3)]),
        rad_grad("eye_white", 0.4, 0.35, 0.7, [(0, "#ffffff", None), (0.8, "#f1ece0", None), (1, "#d8cfc0", None)]),
        lin_grad("rubber", 0, 0, 1, 0, [(0, "#d0675a", None), (0.5, "#a83b32", None), (1, "#6d221e", None)]),
    ]


# ---------------------------------------------------------------- letters and digits as strokes
# On a grid 0..1 wide, 0..1.4 tall (y down); each glyph is a list of polylines.
GLYPHS = {
    "0": [[(0.5, 0), (0.1, 0.25), (0.1, 1.15), (0.5, 1.4), (0.9, 1.15), (0.9, 0.25), (0.5, 0)]],
    "1": [[(0.25, 0.3), (0.6, 0), (0.6, 1.4)], [(0.25, 1.4), (0.9, 1.4)]],
    "2": [[(0.1, 0.3), (0.5, 0), (0.9, 0.3), (0.9, 0.55), (0.1, 1.4), (0.9, 1.4)]],
    "3": [[(0.1, 0.15), (0.5, 0), (0.9, 0.3), (0.5, 0.68), (0.9, 1.05), (0.5, 1.4), (0.1, 1.25)]],
    "4": [[(0.7, 1.4), (0.7, 0), (0.05, 1.0), (0.95, 1.0)]],
    "5": [[(0.9, 0), (0.15, 0), (0.1, 0.62), (0.55, 0.52), (0.9, 0.8), (0.85, 1.2), (0.5, 1.4), (0.1, 1.25)]],
    "6": [[(0.8, 0.05), (0.35, 0.2), (0.1, 0.8), (0.2, 1.3), (0.6, 1.4), (0.9, 1.1), (0.75, 0.7), (0.35, 0.65), (0.1, 0.9)]],
    "7": [[(0.1, 0), (0.9, 0), (0.4, 1.4)]],
    "8": [[(0.5, 0.68), (0.2, 0.55), (0.15, 0.3), (0.5, 0), (0.85, 0.3), (0.8, 0.55), (0.5, 0.68), (0.12, 0.92),
           (0.16, 1.22), (0.5, 1.4), (0.84, 1.22), (0.88, 0.92), (0.5, 0.68)]],
    "9": [[(0.9, 0.55), (0.6, 0.75), (0.2, 0.65), (0.1, 0.3), (0.5, 0), (0.9, 0.3), (0.85, 0.9), (0.55, 1.35), (0.2, 1.4)]],
    "P": [[(0.15, 1.4), (0.15, 0), (0.7, 0), (0.9, 0.2), (0.9, 0.5), (0.7, 0.7), (0.15, 0.7)]],
    "A": [[(0.05, 1.4), (0.5, 0), (0.95, 1.4)], [(0.22, 0.9), (0.78, 0.9)]],
    "D": [[(0.15, 0), (0.15, 1.4), (0.55, 1.4), (0.9, 1.0), (0.9, 0.4), (0.55, 0), (0.15, 0)]],
    "L": [[(0.15, 0), (0.15, 1.4), (0.9, 1.4)]],
    "O": [[(0.5, 0), (0.1, 0.3), (0.1, 1.1), (0.5, 1.4), (0.9, 1.1), (0.9, 0.3), (0.5, 0)]],
    "C": [[(0.9, 0.2), (0.6, 0), (0.3, 0.05), (0.1, 0.4), (0.1, 1.0), (0.3, 1.35), (0.6, 1.4), (0.9, 1.2)]],
    "K": [[(0.15, 0), (0.15, 1.4)], [(0.9, 0), (0.15, 0.8)], [(0.4, 0.55), (0.9, 1.4)]],
    "T": [[(0.05, 0), (0.95, 0)], [(0.5, 0), (0.5, 1.4)]],
    "E": [[(0.9, 0), (0.15, 0), (0.15, 1.4), (0.9, 1.4)], [(0.15, 0.7), (0.7, 0.7)]],
    "-": [[(0.2, 0.75), (0.8, 0.75)]],
    ".": [[(0.45, 1.35), (0.55, 1.35)]],
}


def letters(s, x, y, size, colour=None, width=None, spacing=1.25):
    """The string s in stroked capitals, its top left at (x, y), each glyph `size` wide."""
    d = []
    for i, ch in enumerate(s):
        if ch == " ":
            continue
        ox = x + i * size * spacing
        for pl in GLYPHS[ch]:
            d.append("M" + "L".join("%s %s" % (f(ox + px * size), f(y + py * size)) for px, py in pl))
    return path("".join(d), fill="none", stroke=colour or C["ink"], stroke_width=width or size * 0.18,
                stroke_linecap="round", stroke_linejoin="round")


# ---------------------------------------------------------------- the cubicle around
def shell():
    """Back wall, floor and partitions of a cubicle seen from its door (as cubicle 1's)."""
    out = []
    XF = cu(BAYS[0], 0)[0]
    XR = cu(BAYS[1], 0)[0]
    YT = cu(0, RAIL_BOT)[1]
    YF = cu(0, FRONT)[1]
    k = DEPTH
    bl, br = XF * k, XR * k
    btop, bfloor = YT * k, YF * k
    ytrim = cu(0, TRIM)[1] * k
    out += ref.cubicle_back_wall(bl, br, ytrim, bfloor, k)
    out.append(quad([(bl, bfloor), (br, bfloor), (XR, YF), (XF, YF)], fill="#cfc6ad"))
    cols, rows = 8, [k, 0.68, 0.82, 1.0]
    d = []
    for r in range(len(rows) - 1):
        for c in range(cols):
            if (r + c) % 2:
                continue
            xa = XF + (XR - XF) * c / cols
            xb = XF + (XR - XF) * (c + 1) / cols
            p = [pr(xa, YF, rows[r]), pr(xb, YF, rows[r]), pr(xb, YF, rows[r + 1]), pr(xa, YF, rows[r + 1])]
            d.append("M" + "L".join("%s %s" % (f(a), f(b)) for a, b in p) + "Z")
    out.append(path("".join(d), fill=C["floor_dk"]))
    out.append(quad([(bl, bfloor), (br, bfloor), (XR, YF), (XF, YF)], fill="url(#floor_shade)"))
    out.append(quad([(XF, YT), (bl, btop), (bl, bfloor), (XF, YF)], fill="url(#part_l)", **ol(UP)))
    out.append(quad([(XR, YT), (br, btop), (br, bfloor), (XR, YF)], fill="url(#part_r)", **ol(UP)))
    out.append(line(bl, btop, bl, bfloor, **ol(UP_IN)))
    out.append(line(br, btop, br, bfloor, **ol(UP_IN)))
    out.append(quad([(bl, bfloor), (bl + 60, bfloor), (XF + 90, YF), (XF, YF)], fill=C["shadow"], opacity=0.3))
    return out


def toilet(lever_mount=True):
    """The toilet against the back wall, as in cubicle 1 (the bowl's front is also its own
    picture, bowl_front, so that what sits in the bowl can sink behind it)."""
    out = []
    tw, th, ty = 250, 200, -40
    out.append(rect(-tw / 2 + 18, ty - th + 18, tw, th, rx=20, fill=C["shadow"], opacity=0.25))
    out.append(rect(-tw / 2, ty - th, tw, th, rx=20, fill="url(#porcelain)", **ol(UP)))
    out.append(rect(-tw / 2 - 14, ty - th - 26, tw + 28, 34, rx=12, fill=C["porcelain"], **ol(UP)))
    if lever_mount:
        out.append(circle(-tw / 2 + 40, ty - th + 52, 20, fill="url(#steel)", **ol(UP_IN)))
    out.append(rect(-34, ty, 68, 80, fill="url(#porcelain_v)", **ol(UP_IN)))
    out.append(path("M-150 150Q-170 -40 0 -56Q170 -40 150 150Z", fill="url(#porcelain)", **ol(UP)))
    out.append(path("M-110 120Q-120 0 0 -12Q120 0 110 120Z", fill=C["porcelain_lo"], **ol(UP_IN)))
    out += bowl_front_shapes()
    out.append(ellipse(0, 200, 215, 64, fill=C["porcelain"], **ol(UP)))
    out.append(ellipse(0, 204, 160, 42, fill=C["porcelain_sh"], **ol(UP_IN)))
    out.append(ellipse(0, 214, 112, 26, fill=C2["water"], **ol(UP_IN)))
    out.append(path("M-70 206q40 -12 90 -6", **inner(UP_IN, "#a9c9cc")))
    out += bowl_rim_front()
    return out


def bowl_front_shapes():
    foot_top, foot_bot = 300, 470
    return [ellipse(0, foot_bot + 6, 170, 34, fill=C["shadow"], opacity=0.4),
            path("M-120 %dQ-110 %d -80 %dH80Q110 %d 120 %dZ" % (foot_top, foot_bot - 60, foot_bot, foot_bot - 60, foot_top),
                 fill="url(#porcelain_v)", **ol(UP)),
            path("M-215 200Q-220 320 0 330Q220 320 215 200Z", fill="url(#porcelain_v)", **ol(UP))]


def bowl_rim_front():
    """The near half of the seat and of the inner bowl: drawn over what stands in the water."""
    return [path("M-160 204A160 42 0 0 0 160 204L112 214A112 26 0 0 1 -112 214Z", fill=C["porcelain_sh"], **ol(UP_IN)),
            path("M-215 200A215 64 0 0 0 215 200L160 204A160 42 0 0 1 -160 204Z", fill=C["porcelain"], **ol(UP_IN)),
            path("M-190 236Q0 268 190 236", **inner(UP_IN, "#ffffff"))]


def bowl_front():
    """The bowl's front, foot and near rim: over the head, the arm and the tree in the bowl."""
    piece("props/bowl_front.svg", -240, 130, 480, 390, bowl_front_shapes() + bowl_rim_front())


def closeup(k, interior, janitor=False):
    cx = CENTRES[k]
    gr = restroom_groups()
    pano = "translate(%s %s) scale(%s)" % (f(-cx * CU_ZOOM), f(-CU_CY * CU_ZOOM), f(CU_ZOOM))
    around = gr["walls"] + gr["floor"] + gr["lamps"] + cubicles_back(open_bay=k)
    if k == 3:
        around += gr["corner"]
    body = [g(around, transform=pano)]
    body += shell()
    body += interior
    body.append(g(cubicles_front(), transform=pano))
    defs = closeup_defs() + prop_defs() + [
        lin_grad("door_open_j", 0, 0, 1, 0, [(0, C["janitor"], None), (1, C["janitor_hi"], None)])]
    # the door swung open is its own picture: it stands in front of the neighbour's door and the
    # cleaning corner, whose props and open doors are pictures of their own over the close-up
    panel = open_door_panel()
    if janitor:
        panel = [p.replace("url(#door_open)", "url(#door_open_j)") for p in panel]
    write("props/cubicle%d_door_swung.svg" % (k + 1), svg(680, -1080, 500, 2160, defs, panel))
    return svg(-1920, -1080, 3840, 2160, defs, body)


# ---------------------------------------------------------------- the doors on the panorama
def door_open_pictures(k):
    """What the panorama shows of an open cubicle: the bay (the inside, dim, over the painted
    door) and the door leaf swung out on its right hinge. Panorama units, centred on the bay."""
    cx = CENTRES[k]
    L, R = BAYS[k] + PIL - cx, BAYS[k + 1] - PIL - cx
    top, bot = RAIL_BOT, FRONT
    s = 1 / CU_ZOOM
    inside = [g(shell() + interior_glimpse(k), transform="translate(0 %s) scale(%s)" % (f(CU_CY), f(s)))]
    # only the opening shows: cover what of the shell lies outside it with nothing (the shell is
    # drawn from the opening inwards, so it does not reach past it) and darken it a little
    inside.append(rect(L, top, R - L, bot - top, fill=C["shadow"], opacity=0.4))
    piece("props/door_bay_%d.svg" % (k + 1), L - 4, top, R - L + 8, bot - top, [
        rect(L - 4, top, R - L + 8, bot - top, fill="#131719")] + inside)
    # the leaf: its hinge at the right, swung out towards the viewer, seen nearly edge on
    hx = R
    far = hx + 70
    y0, y1 = DOOR_TOP, DOOR_BOT
    fill = "url(#door_open_j)" if k == 3 else "url(#door_open)"
    leaf = [quad([(hx, y0), (far, y0 - 70), (far, y1 + 70), (hx, y1)], fill=fill, **ol(LINE)),
            quad([(hx + 24, y0 + 40), (far - 24, y0 - 20), (far - 24, y1 + 20), (hx + 24, y1 - 40)], **inner(LINE_IN)),
            path("M%s %sl30 12" % (f(far - 20), f(-10)), stroke=C["ink"], stroke_width=22, stroke_linecap="round"),
            path("M%s %sl30 12" % (f(far - 20), f(-10)), stroke=C["steel"], stroke_width=12, stroke_linecap="round")]
    piece("props/door_leaf_%d.svg" % (k + 1), hx - 10, y0 - 80, far - hx + 60, y1 - y0 + 160, leaf,
          defs=[lin_grad("door_open_j", 0, 0, 1, 0, [(0, C["janitor"], None), (1, C["janitor_hi"], None)])])


def interior_glimpse(k):
    """The inside of cubicle k + 1 as its close-up draws it, for the panorama's open bay (close-up
    units; the bay picture scales it down to the panorama): the furniture of the close-up and
    the props that stay (the books, the clock, the rack of tubes, the mop), so each open bay
    says at a glance which cubicle it is. What changes as it is played (the head in cubicle
    3's bowl, the pigeons, the water) is left to the close-up."""
    if k == 1:
        i = cubicle2_interior()
        # the books on the shelf (as they first stand), the clock, the roll, a paper in the basket
        for n, col in enumerate(BOOK_COLOURS[:13]):
            bx = -298 + 46 * n
            i.append(rect(bx, -520 - BOOK_H, BOOK_W, BOOK_H, rx=4, fill=col, **ol(UP_IN)))
            i.append(rect(bx + 4, -520 - BOOK_H + 14, BOOK_W - 8, 8, fill=C["gold"], opacity=0.8))
        # the eel across the spines, in pieces as the books first stand: a pale band, broken
        i.append(path("".join("M%d %dh30" % (-290 + 46 * n, -600 + (14 if n % 3 else -12)) for n in range(13)),
                      fill="none", stroke="#c8c27a", stroke_width=20))
        cx, cy, r = -322, -262, 100
        i += [circle(cx, cy, r + 10, fill="url(#steel)", **ol(UP)), circle(cx, cy, r, fill=C["porcelain"], **ol(UP_IN)),
              line(cx, cy, cx, cy - 80, stroke=C["ink"], stroke_width=8, stroke_linecap="round"),
              line(cx, cy, cx - 56, cy, stroke=C["ink"], stroke_width=12, stroke_linecap="round")]
        i.append(rect(560, 20, 80, 68, rx=30, fill="#ffffff", **ol(UP_IN)))
        i.append(circle(-564, 300, 56, fill="url(#paper)", **ol(UP_IN)))
        return i
    if k == 2:
        i = cubicle3_interior()
        # the bag tied in the basket, the light switch, the rack with its tubes and the jar
        i.append(g([path("M-130 60Q-150 -40 -70 -80Q-30 -100 -10 -130L10 -130Q30 -100 70 -80Q150 -40 130 60Q0 90 -130 60Z",
                         fill="url(#bag)", **ol(UP))], transform="translate(-565 270)"))
        i.append(rect(-680, -120, 80, 120, rx=10, fill=C["porcelain"], **ol(UP_IN)))
        rack = []
        w = 1.6
        ty = -TUBE_Y
        rack.append(rect(-310, ty - 120, 640, 250, rx=6, fill="url(#wood)", **ol(w)))
        rack.append(rect(-320, ty + 70, 660, 22, rx=4, fill="url(#wood)", **ol(w)))
        rack.append(rect(-320, ty - 30, 660, 16, rx=4, fill="url(#wood)", **ol(w)))
        for x, kind in zip(TUBE_X, LABELS):
            rack.append(rect(x - 17, ty - 80, 34, 160, rx=16, fill=C["glass_hi"], opacity=0.6))
            rack.append(rect(x - 17, ty - 80, 34, 160, rx=16, fill="none", stroke=C["ink"], stroke_width=w * 2))
            rack.append(rect(x - 32, ty + 92, 64, 44, rx=5, fill=C2["paper"], **ol(w)))
        rack.append(rect(JAR[0] - 62, -JAR[1] - 186, 124, 156, rx=8, fill=C["glass_hi"], opacity=0.5, stroke=C["ink"],
                         stroke_width=w * 2))
        i.append(g(rack, transform="translate(-12 -650) scale(1.25)"))
        return i
    return cleaning_sink_body()


# ---------------------------------------------------------------- cubicle 3
LEVER_AT = (-85, -188)     # the lever's mount on the tank (close-up units)


def lever():
    """A chrome flush lever, its pivot at the picture's centre, the arm pointing left."""
    body = [rect(-120, -16, 120, 32, rx=16, fill="url(#steel_v)", **ol(UP)),
            ellipse(-116, 0, 26, 22, fill="url(#steel)", **ol(UP)),
            circle(0, 0, 24, fill="url(#steel)", **ol(UP_IN)),
            line(-100, -6, -30, -6, stroke="#ffffff", stroke_width=5, opacity=0.7, stroke_linecap="round")]
    piece("props/lever_chrome.svg", -150, -150, 300, 300, body)


def head_faces():
    """The sleeping head in cubicle 3's toilet: asleep (snoring, flies around), and startled as
    the flush pulls it down."""
    def head(awake):
        b = [ellipse(0, 10, 110, 120, fill="url(#skin)", **ol(UP)),
             ellipse(-112, 20, 18, 30, fill=C["skin"], **ol(UP_IN)), ellipse(112, 20, 18, 30, fill=C["skin"], **ol(UP_IN)),
             path("M-70 -75Q-40 -100 -10 -92", **inner(UP_IN, C["skin_lo"])),
             path("M-90 -62q24 -18 60 -14q-6 12 -56 22Z", fill="#1f1614"), path("M90 -62q-24 -18 -60 -14q6 12 56 22Z", fill="#1f1614"),
             path("M0 -10q-8 30 6 38", **inner(UP_IN, C["skin_lo"]))]
        if awake:
            for sx in (-45, 45):
                b.append(ellipse(sx, -26, 26, 20, fill="#ffffff", **ol(UP_IN)))
                b.append(circle(sx, -24, 9, fill=C["ink"]))
            b.append(ellipse(0, 66, 22, 26, fill="#5a2a2e", **ol(UP_IN)))
            b.append(path("M-60 -110l-14 -30M0 -126v-34M60 -110l14 -30", **inner(UP_IN, C["ink"])))
        else:
            for sx in (-45, 45):
                b.append(path("M%d -24q26 16 52 0" % (sx - 26), **inner(UP_IN, C["ink"])))
            b.append(path("M-26 62q26 14 52 0", **inner(UP_IN, C["ink"])))
            b.append(ellipse(8, 66, 10, 6, fill="#5a2a2e"))
        return b
    piece("props/head3_asleep.svg", -150, -170, 300, 320, head(False))
    piece("props/head3_startled.svg", -150, -170, 300, 320, head(True))


def fly_shape(x, y, s, angle=0, wings_up=False):
    t = "translate(%s %s) rotate(%s) scale(%s)" % (f(x), f(y), f(angle), f(s))
    wings = [ellipse(-14, -20, 18, 28, fill=C2["fly_wing"], opacity=0.85, transform="rotate(-30 -14 -20)", **ol(4)),
             ellipse(14, -20, 18, 28, fill=C2["fly_wing"], opacity=0.85, transform="rotate(30 14 -20)", **ol(4))]
    body = [ellipse(0, 8, 16, 26, fill=C2["fly"], **ol(4)), circle(0, -20, 13, fill=C2["fly"], **ol(4)),
            circle(-7, -24, 6, fill="#8a2d2d"), circle(7, -24, 6, fill="#8a2d2d")]
    return g(body + wings if wings_up else wings + body, transform=t)


def flies():
    """The flies round the sleeping head, and the smell they like."""
    b = [path("M-160 -40q-20 -40 0 -80t0 -80M150 -30q-20 -40 0 -80t0 -80", **inner(UP_IN, "#8d8a62"))]
    for (x, y, a) in [(-120, -150, -20), (90, -190, 25), (10, -250, 5), (170, -120, 40)]:
        b.append(fly_shape(x, y, 0.9, a, True))
    b.append(path("M-120 -150q60 -70 130 -100q80 20 80 60", fill="none", stroke=C["ink_soft"], stroke_width=3,
                  stroke_dasharray="10 12", opacity=0.6))
    piece("props/flies.svg", -220, -300, 440, 330, b)


def fly_item():
    s = 600 / 2
    w = 15
    b = [ellipse(20, 200, 200, 34, fill=C["shadow"], opacity=0.35)]
    b.append(g([ellipse(-70, -70, 90, 150, fill=C2["fly_wing"], opacity=0.85, transform="rotate(-35 -70 -70)", **ol(w * 0.6)),
                ellipse(80, -70, 90, 150, fill=C2["fly_wing"], opacity=0.85, transform="rotate(35 80 -70)", **ol(w * 0.6)),
                path("M-60 -60l-50 -60M70 -60l50 -60", **inner(w * 0.4))]))
    for sx in (-1, 1):
        b.append(path("M%d 40l%d 60l%d 60M%d 80l%d 50l%d 70" % (sx * 40, sx * 70, sx * 20, sx * 30, sx * 80, sx * 40),
                      fill="none", stroke=C["ink"], stroke_width=w * 0.8, stroke_linecap="round"))
    b.append(ellipse(0, 60, 80, 120, fill=C2["fly"], **ol(w)))
    b.append(path("M-60 40h120M-70 90h140M-50 140h100", **inner(w * 0.5, "#5a5256")))
    b.append(circle(0, -90, 72, fill=C2["fly"], **ol(w)))
    b.append(circle(-40, -110, 38, fill="#8a2d2d", **ol(w * 0.6)))
    b.append(circle(40, -110, 38, fill="#8a2d2d", **ol(w * 0.6)))
    b.append(circle(-50, -122, 10, fill="#ffffff", opacity=0.7))
    b.append(circle(30, -122, 10, fill="#ffffff", opacity=0.7))
    write("items/fly.svg", svg(-s, -s, 600, 600, [], b))


def arm(with_cheese):
    """The grey arm standing out of cubicle 3's bowl, palm up, with a small calm face on the
    forearm: hopeful while it waits, eyes shut and content once it holds the cheese."""
    b = [path("M-50 260V60Q-52 20 -70 -10L-110 -60Q-120 -90 -90 -100L-40 -70V-120Q-40 -150 -10 -150Q15 -150 15 -120V-150"
              "Q15 -175 42 -175Q68 -175 68 -145V-110Q75 -135 98 -130Q120 -125 115 -95L100 -20Q90 30 55 60V260Z",
              fill="url(#grey_arm)", **ol(UP)),
         path("M-10 -150V-80M42 -172V-80M15 -120V-80", **inner(UP_IN, C2["grey_lo"])),
         path("M-40 -70Q-20 -40 20 -40", **inner(UP_IN, C2["grey_lo"]))]
    if with_cheese:
        b.append(g([poly([(-70, -60), (70, -110), (80, -70), (-60, -20)], fill=C["cheese"], **ol(UP_IN)),
                    poly([(-70, -60), (60, -150), (70, -110)], fill=C["cheese_hi"], **ol(UP_IN)),
                    ellipse(0, -62, 12, 9, fill=C["cheese_lo"]), ellipse(40, -84, 9, 7, fill=C["cheese_lo"])]))
        b.append(path("M-30 110q12 10 24 0M10 110q12 10 24 0", **inner(UP_IN, C["ink"])))
        b.append(path("M-20 150q22 18 44 0", **inner(UP_IN, C["ink"])))
    else:
        for sx in (-18, 22):
            b.append(ellipse(sx, 110, 11, 9, fill="#ffffff", **ol(3)))
            b.append(circle(sx, 106, 5, fill=C["ink"]))
        b.append(path("M-14 154q16 -8 32 0", **inner(UP_IN, C["ink"])))
        b.append(path("M-34 92q14 -10 26 -4M8 88q14 -6 26 4", **inner(UP_IN, C2["grey_lo"])))
    piece("props/arm_%s.svg" % ("cheese" if with_cheese else "open"), -160, -200, 320, 470, b)


def tree(k=1):
    """The tree grown out of cubicle 3's toilet (trunk, branches, crown): close-up units, the
    trunk standing in the bowl at the picture's bottom. k > 1: its copy for a zoom k times
    nearer, every line k times thinner (the trunk and branches keep their width of bark)."""
    b = []
    o = UP / k        # the outline round the bark of the trunk and branches
    up, up_in = UP / k, UP_IN / k
    # roots over the rim
    b.append(path("M-60 540q-90 -10 -160 40M60 545q90 -5 150 40M-20 550q-10 30 -40 60", fill="none", stroke=C2["bark_lo"],
                  stroke_width=22, stroke_linecap="round"))
    b.append(path("M-70 560C-80 300 -60 100 -40 -200C-30 -380 -120 -520 -200 -640M-40 -200C0 -400 80 -500 200 -620"
                  "M70 560C60 300 60 80 40 -160C60 -300 180 -380 330 -420",
                  fill="none", stroke=C["ink"], stroke_width=94 + 2 * o, stroke_linecap="round"))
    b.append(path("M-70 560C-80 300 -60 100 -40 -200C-30 -380 -120 -520 -200 -640M-40 -200C0 -400 80 -500 200 -620"
                  "M70 560C60 300 60 80 40 -160C60 -300 180 -380 330 -420",
                  fill="none", stroke=C2["bark"], stroke_width=94, stroke_linecap="round"))
    b.append(path("M-8 560C-10 300 0 100 0 -180", fill="none", stroke=C2["bark"], stroke_width=140))
    b.append(path("M-90 540C-100 300 -84 100 -64 -180M90 540C80 300 80 80 60 -150", fill="none", stroke=C["ink"], stroke_width=up))
    b.append(path("M-40 500C-40 300 -30 120 -20 -100M20 480C30 260 20 100 20 -60", **inner(up_in, C2["bark_lo"])))
    b.append(path("M-300 -200Q-220 -230 -160 -200", fill="none", stroke=C["ink"], stroke_width=40, stroke_linecap="round"))
    b.append(path("M-60 -120Q-200 -150 -330 -190", fill="none", stroke=C["ink"], stroke_width=30 + 16 / k, stroke_linecap="round"))
    b.append(path("M-60 -120Q-200 -150 -330 -190", fill="none", stroke=C2["bark"], stroke_width=30, stroke_linecap="round"))
    # the low branch the fig hangs from, and its leaves
    b.append(path("M-40 240Q-200 200 -420 190", fill="none", stroke=C["ink"], stroke_width=34 + 16 / k, stroke_linecap="round"))
    b.append(path("M-40 240Q-200 200 -420 190", fill="none", stroke=C2["bark"], stroke_width=34, stroke_linecap="round"))
    b.append(path("M-380 194q-10 14 0 30", fill="none", stroke=C2["bark_lo"], stroke_width=10 / k, stroke_linecap="round"))
    for (x, y, a) in [(-470, 170, -30), (-330, 150, 20), (-220, 180, -10)]:
        b.append(ellipse(x, y, 60, 30, fill="url(#leaf)", transform="rotate(%d %d %d)" % (a, x, y), **ol(up_in)))
    # crown
    for (x, y, rx, ry) in [(-260, -700, 260, 170), (120, -760, 300, 190), (360, -560, 220, 150), (-380, -420, 180, 120),
                           (-60, -880, 260, 150), (300, -880, 200, 130)]:
        b.append(ellipse(x, y, rx, ry, fill="url(#leaf)", **ol(up)))
    for (x, y) in [(-240, -690), (130, -760), (350, -560), (-60, -870), (-380, -420)]:
        b.append(path("M%d %dq40 -30 90 -10M%d %dq30 20 70 10" % (x - 60, y, x - 20, y + 50), **inner(up_in, C2["leaf_lo"])))
    piece("props/tree3.svg" if k == 1 else near_name("props/tree3.svg", k), -640, -1100, 1280, 1720, b)


def wound(open_):
    b = [ellipse(0, 0, 46, 80, fill=C2["bark_lo"], **ol(UP_IN))]
    if open_:
        b += [ellipse(0, 4, 40, 74, fill="#5a1620", **ol(UP_IN)), ellipse(0, 8, 24, 56, fill="#2a0a0e"),
              path("M-34 -40q20 20 0 60M30 -30q-18 24 4 56", **inner(UP_IN, C2["flesh"]))]
    else:
        b += [path("M0 -64q-16 30 4 64q14 30 -4 60", fill="none", stroke="#2a0a0e", stroke_width=10, stroke_linecap="round"),
              path("M-6 -60q-14 30 4 64", **inner(3, C2["flesh"]))]
    piece("props/wound_%s.svg" % ("open" if open_ else "closed"), -60, -95, 120, 190, b)


def fig_item():
    s = 300
    w = 15
    b = [ellipse(20, 220, 200, 34, fill=C["shadow"], opacity=0.35),
         path("M0 -190Q-40 -120 -150 -20Q-250 90 -170 190Q-80 260 0 250Q80 260 170 190Q250 90 150 -20Q40 -120 0 -190Z",
              fill="url(#fig)", **ol(w)),
         path("M-20 -200Q-30 -250 10 -270", fill="none", stroke=C["ink"], stroke_width=30, stroke_linecap="round"),
         path("M-20 -200Q-30 -250 10 -270", fill="none", stroke=C2["bark"], stroke_width=16, stroke_linecap="round"),
         path("M10 -240Q80 -290 150 -240Q90 -200 10 -240Z", fill="url(#leaf)", **ol(w * 0.6)),
         path("M-110 20Q-150 120 -100 190", **inner(w * 0.5, C2["fig_lo"])),
         path("M-90 -40Q-120 0 -130 40", fill="none", stroke="#ffffff", stroke_width=14, stroke_linecap="round", opacity=0.35)]
    for (x, y) in [(40, 120), (90, 60), (-20, 170)]:
        b.append(circle(x, y, 6, fill=C2["fig_lo"]))
    write("items/fig.svg", svg(-s, -s, 600, 600, prop_defs(), b))


def roots_in_bowl():
    """What the tree leaves in the bowl when it goes down: roots in the water."""
    b = [path("M-90 214q30 -30 60 -4t60 -10t50 8", fill="none", stroke=C2["bark_lo"], stroke_width=18, stroke_linecap="round"),
         path("M-60 222q20 -16 40 0M20 210q30 -20 60 6", **inner(UP_IN, C2["bark_hi"]))]
    piece("props/roots_bowl.svg", -120, 180, 240, 60, b)


def bag(cut):
    """The plastic bag in waste basket 3, tied shut; cut open, the receipt on top."""
    if not cut:
        b = [path("M-130 60Q-150 -40 -70 -80Q-30 -100 -10 -130L10 -130Q30 -100 70 -80Q150 -40 130 60Q0 90 -130 60Z",
                  fill="url(#bag)", **ol(UP)),
             path("M-20 -130q-30 -40 -10 -60q20 10 20 40q10 -40 40 -40q10 30 -30 60Z", fill="url(#bag)", **ol(UP_IN)),
             rect(-18, -136, 36, 18, rx=6, fill=C2["bag_lo"], **ol(UP_IN)),
             path("M-90 -30q30 50 20 80M60 -50q30 40 30 90M-20 -90q10 60 -10 130", **inner(UP_IN, C2["bag_lo"]))]
        piece("props/bag3.svg", -170, -210, 340, 300, b)
        return
    b = [path("M-150 60Q-170 -10 -100 -40L-60 -10L-20 -50L20 -10L60 -50L100 -10L130 -40Q170 -10 150 60Q0 90 -150 60Z",
              fill="url(#bag)", **ol(UP)),
         path("M-100 -40l40 30l40 -40l40 40l40 -40l40 40l30 -30", **inner(UP_IN, C2["bag_lo"]))]
    # the receipt, lifted out and laid over the cut bag, big enough to read
    b.append(g([rect(-210, -200, 420, 210, rx=6, fill="url(#paper)", **ol(UP_IN)),
                path("M-210 10l20 14l20 -14l20 14l20 -14l20 14l20 -14l20 14l20 -14l20 14l20 -14l20 14l20 -14l20 14l20 -14"
                     "l20 14l20 -14l20 14l20 -14l20 14l20 -14", fill=C2["paper"], **ol(3)),
                letters("PADLOCK", -180, -180, 38, width=8),
                letters("726", -150, -110, 70, width=14),
                path("M-180 -16h360", **inner(3, C2["paper_lo"]))], transform="rotate(-4)"))
    piece("props/bag3_receipt.svg", -240, -240, 480, 340, b)


def light_switch(on):
    b = [rect(-40, -60, 80, 120, rx=10, fill=C["porcelain"], **ol(UP_IN)),
         rect(-16, -34, 32, 68, rx=6, fill=C["porcelain_lo"], **ol(UP_IN)),
         rect(-14, -32 if on else 0, 28, 32, rx=6, fill="#ffffff", **ol(UP_IN))]
    piece("props/switch_%s.svg" % ("on" if on else "off"), -50, -70, 100, 140, b)


def hanging_lamp():
    """The broken lamp over cubicle 3: its tube hangs out of the fitting on one wire and swings.
    Panorama units; the pivot (the wire's top) is the picture's centre."""
    b = [path("M0 0Q6 60 -4 120", fill="none", stroke=C["ink"], stroke_width=5),
         g([rect(-14, 110, 28, 230, rx=12, fill="#8d938c", **ol()),
            rect(-20, 104, 40, 20, rx=6, fill="url(#steel)", **ol(LINE_IN)),
            line(-4, 130, -4, 320, stroke="#ffffff", stroke_width=4, opacity=0.4)], transform="rotate(8 0 120)")]
    piece("props/lamp_hanging.svg", -60, -360, 120, 720, b)


def dark_cubicle():
    """Cubicle 3 with its light off: a shade over the inside of the bay only (close-up units)."""
    piece("props/dark_cubicle.svg", -771, -1080, 1542, 1740, [rect(-771, -1080, 1542, 1740, fill="#0b0d10", opacity=0.62)])


# the water puzzle: group units (the group has scale 2 on the background, the view zooms 3)
TUBE_X = [-70, 20, 110, 200, 290]
TUBE_Y = -80
JAR = (-220, -200)
LABELS = ["heart", "lemon", "leaf", "drop", None]


def label_shape(kind, x, y):
    w = 1.6
    if kind == "heart":
        return path("M%s %sc-14 -12 -22 -2 -22 6c0 10 14 18 22 26c8 -8 22 -16 22 -26c0 -8 -8 -18 -22 -6Z" % (f(x), f(y - 8)),
                    fill=C2["red"], **ol(w))
    if kind == "lemon":
        return g([ellipse(x, y, 22, 15, fill=C2["yellow"], **ol(w)), path("M%s %sl6 -4M%s %sl-6 4" % (f(x + 20), f(y - 2), f(x - 20), f(y + 2)),
                                                                     **inner(w, C["ink"]))])
    if kind == "leaf":
        return g([path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (f(x - 22), f(y + 10), f(x - 14), f(y - 18), f(x + 22), f(y - 14),
                                                          f(x + 16), f(y + 16), f(x - 22), f(y + 10)), fill=C2["green"], **ol(w)),
                  path("M%s %sQ%s %s %s %s" % (f(x - 18), f(y + 8), f(x), f(y - 2), f(x + 18), f(y - 12)), **inner(1, C["ink"]))])
    return path("M%s %sQ%s %s %s %sA16 16 0 1 1 %s %sQ%s %s %s %sZ" % (f(x), f(y - 22), f(x + 4), f(y - 12), f(x + 14), f(y),
                                                                    f(x - 14), f(y), f(x - 4), f(y - 12), f(x), f(y - 22)),
                fill=C2["blue"], **ol(w))


def water_puzzle():
    """The rack on cubicle 3's back wall, above the cistern: a shelf with five holes, a label plate under each
    of tubes 1-4 (heart, lemon, leaf, drop; tube 5 has none) and the jar's stand at its left.
    Group units, SVG y = -local y, the picture centred on the group's origin."""
    w, wi = 1.6, 0.9
    ty = -TUBE_Y  # svg y of the tube centres
    b = [rect(-294, ty - 104, 620, 250, rx=6, fill=C["shadow"], opacity=0.3),
         rect(-310, ty - 120, 640, 250, rx=6, fill="url(#wood)", **ol(w)),
         rect(-300, ty - 112, 620, 234, rx=4, **inner(wi, "#4e3220"))]
    b.append(rect(-320, ty + 70, 660, 22, rx=4, fill="url(#wood)", **ol(w)))
    b.append(rect(-320, ty - 30, 660, 16, rx=4, fill="url(#wood)", **ol(w)))
    for x in TUBE_X:
        b.append(ellipse(x, ty - 22, 20, 5, fill="#3a2418"))
        b.append(ellipse(x, ty + 74, 22, 5, fill="#3a2418"))
    for x, kind in zip(TUBE_X, LABELS):
        b.append(rect(x - 32, ty + 92, 64, 44, rx=5, fill=C2["paper"], **ol(w)))
        if kind:
            b.append(label_shape(kind, x, ty + 114))
    # the jar's stand, left of the rack
    b.append(rect(JAR[0] - 74, -JAR[1] + 14, 148, 16, rx=4, fill="url(#steel_v)", **ol(w)))
    piece("restroom/water_puzzle.svg", -400, -240, 800, 480, b)


def tube():
    """One glass tube (tube units: a layer is 28 x 25, five of them fill y -63 .. 62)."""
    w = 1.4
    b = [path("M-17 -80V58Q-17 80 0 80Q17 80 17 58V-80", fill="url(#glass_tube)", stroke=C["ink"], stroke_width=w),
         ellipse(0, -80, 19, 5, fill="none", stroke=C["ink"], stroke_width=w),
         line(-10, -70, -10, 50, stroke="#ffffff", stroke_width=2.4, opacity=0.5, stroke_linecap="round")]
    piece("props/tube.svg", -22, -88, 44, 176, b)


def layer(name, colour):
    """A liquid layer: one unit square, stretched by the tube to 28 x 25."""
    b = [rect(-0.5, -0.5, 1, 1, fill=colour), rect(-0.5, -0.5, 1, 0.14, fill="#ffffff", opacity=0.25),
         rect(-0.5, 0.4, 1, 0.1, fill=C["shadow"], opacity=0.25)]
    write("props/layer_%s.svg" % name, svg(-0.5, -0.5, 1, 1, [], b))


def jar():
    """The jar the tubes drain into (jar units, SVG y = -local y: its inside is local y 47 .. 172,
    110 wide)."""
    w = 1.6
    b = [path("M-62 -186V-40Q-62 -30 -52 -30H52Q62 -30 62 -40V-186", fill="url(#glass_tube)", stroke=C["ink"], stroke_width=w),
         ellipse(0, -186, 64, 8, fill="none", stroke=C["ink"], stroke_width=w),
         line(-46, -170, -46, -50, stroke="#ffffff", stroke_width=3, opacity=0.5, stroke_linecap="round")]
    piece("props/jar.svg", -200, -200, 400, 400, b)


def fill_picture(name, colour, top_alpha=0.3):
    b = [rect(-0.5, -0.5, 1, 1, fill=colour), rect(-0.5, -0.5, 1, 0.06, fill="#ffffff", opacity=top_alpha)]
    write("props/%s.svg" % name, svg(-0.5, -0.5, 1, 1, [], b))


def dropper():
    """The dropper in the water puzzle (dropper units, SVG y = -local y): glass from local y 8
    down to -130, where a held layer (local y -126.5 .. 3.5) fills it; a rubber bulb on top."""
    w = 1.4
    b = [path("M-17 -8V118L0 140L17 118V-8", fill="url(#glass_tube)", stroke=C["ink"], stroke_width=w),
         path("M-20 -8Q-26 -64 0 -74Q26 -64 20 -8Z", fill="url(#rubber)", stroke=C["ink"], stroke_width=w),
         rect(-21, -14, 42, 10, rx=3, fill="#6d221e", stroke=C["ink"], stroke_width=w),
         line(-10, 4, -10, 110, stroke="#ffffff", stroke_width=2.4, opacity=0.5, stroke_linecap="round")]
    piece("props/dropper_full.svg", -40, -150, 80, 300, b)


def pickled_eyeball_item():
    s = 300
    w = 15
    b = [ellipse(20, 230, 200, 34, fill=C["shadow"], opacity=0.35),
         circle(0, 0, 210, fill="url(#eye_white)", **ol(w)),
         path("M-150 -120q40 60 20 120M120 -150q-30 60 10 110M-60 150q40 -30 90 10", **inner(w * 0.4, "#c2474f")),
         circle(40, -20, 96, fill="#5d8a6a", **ol(w * 0.7)),
         circle(40, -20, 46, fill=C["ink"]),
         circle(10, -50, 18, fill="#ffffff", opacity=0.8),
         path("M-130 -110Q-60 -190 40 -190", fill="none", stroke="#ffffff", stroke_width=16, stroke_linecap="round", opacity=0.5),
         path("M-210 40Q-180 150 -60 200", fill="none", stroke=C2["formalin"], stroke_width=18, opacity=0.6, stroke_linecap="round")]
    write("items/pickled_eyeball.svg", svg(-s, -s, 600, 600, prop_defs(), b))


def cubicle3_closeup():
    return closeup(2, cubicle3_interior())


def cubicle3_interior():
    """What cubicle 3's close-up paints inside the bay (its props are their own pictures)."""
    i = []
    i += toilet()
    # the light switch on the left partition, by the door (its rocker is its own picture)
    # the waste basket by the left partition (the bag in it is its own picture)
    i += bay_waste_basket(-565, 640)
    # a toilet roll holder, empty
    i.append(rect(300, 20, 70, 40, rx=8, fill="url(#steel)", **ol(UP_IN)))
    return i


# ---------------------------------------------------------------- cubicle 4 (janitor's)
SINK_X0, SINK_X1, SINK_TOP = -440, 240, 10


def cleaning_sink_body():
    """The deep cleaning sink on its legs, against the back wall, and the pipes above it
    (close-up units; the faucet, the water, the octopus and the pigeons are their own pictures)."""
    out = []
    out.append(ellipse(-100, 470, 380, 40, fill=C["shadow"], opacity=0.4))
    for x in (-400, 190):
        out.append(rect(x, 200, 34, 270, rx=8, fill="url(#steel_v)", **ol(UP)))
    out.append(rect(-390, 380, 600, 20, rx=6, fill="url(#steel_v)", **ol(UP_IN)))
    out.append(path("M-420 40H220L196 240H-396Z", fill="url(#porcelain_v)", **ol(UP)))
    out.append(path("M-380 70H180M-370 110H170", **inner(UP_IN, C["porcelain_lo"])))
    out.append(rect(SINK_X0, SINK_TOP, SINK_X1 - SINK_X0, 44, rx=12, fill=C["porcelain"], **ol(UP)))
    out.append(path("M-420 20H220", stroke="#ffffff", stroke_width=5, opacity=0.7, stroke_linecap="round"))
    # the pipes down the back wall, the faucet's spout sticks out of them
    for x in (-160, -60):
        out.append(rect(x, -330, 26, 340, fill="url(#steel_v)", **ol(UP_IN)))
    out.append(rect(-178, -340, 142, 24, rx=8, fill="url(#steel)", **ol(UP_IN)))
    # the high shelf on the right partition, where a pigeon can perch
    out.append(path("M330 -170L470 -200V-170L330 -140Z", fill="url(#wood)", **ol(UP_IN)))
    out.append(path("M440 -168l0 50l-40 -40Z", fill=C["steel_lo"], **ol(UP_IN)))
    # a mop in a bucket by the left partition
    out.append(ellipse(-610, 640, 120, 20, fill=C["shadow"], opacity=0.4))
    out.append(path("M-700 470L-680 630H-530L-510 470Z", fill=C["mustard"], **ol(UP)))
    out.append(ellipse(-605, 470, 96, 18, fill="#6e5a2c", **ol(UP_IN)))
    out.append(path("M-600 470L-520 -120", stroke=C["ink"], stroke_width=26, stroke_linecap="round"))
    out.append(path("M-600 470L-520 -120", stroke="#a8744a", stroke_width=14, stroke_linecap="round"))
    return out


def sink_front():
    """The cleaning sink's slab and front: over the pigeon that rises out of the basin."""
    b = [path("M-420 40H220L196 240H-396Z", fill="url(#porcelain_v)", **ol(UP)),
         path("M-380 70H180M-370 110H170", **inner(UP_IN, C["porcelain_lo"])),
         rect(SINK_X0, SINK_TOP, SINK_X1 - SINK_X0, 44, rx=12, fill=C["porcelain"], **ol(UP)),
         path("M-420 20H220", stroke="#ffffff", stroke_width=5, opacity=0.7, stroke_linecap="round")]
    piece("props/sink_front.svg", -450, 0, 700, 250, b)


def cubicle4_closeup():
    return closeup(3, cleaning_sink_body(), janitor=True)


FAUCET_AT = (-100, -40)


def faucet(state):
    """The faucet on the pipes over the sink: without a handle, with it, running (close-up units
    around the faucet)."""
    b = [path("M-60 -20H20Q44 -20 44 4V40", fill="none", stroke=C["ink"], stroke_width=34, stroke_linecap="round"),
         path("M-60 -20H20Q44 -20 44 4V40", fill="none", stroke=C["steel"], stroke_width=20, stroke_linecap="round"),
         rect(30, 36, 28, 14, rx=4, fill=C["steel_lo"], **ol(UP_IN)),
         circle(-20, -20, 16, fill="url(#steel)", **ol(UP_IN))]
    if state == "bare":
        b.append(rect(-26, -56, 12, 36, fill=C["steel_lo"], **ol(UP_IN)))
    else:
        b.append(rect(-26, -50, 12, 30, fill=C["steel_lo"], **ol(UP_IN)))
        b.append(path("M-70 -64H30", stroke=C["ink"], stroke_width=30, stroke_linecap="round"))
        b.append(path("M-70 -64H30", stroke="#b8372f", stroke_width=18, stroke_linecap="round"))
        b.append(circle(-20, -64, 12, fill="url(#steel)", **ol(UP_IN)))
    if state == "running":
        b.append(path("M36 50Q40 150 34 260", fill="none", stroke="#7fb0c0", stroke_width=22, opacity=0.85, stroke_linecap="round"))
        b.append(path("M40 60Q44 150 40 250", fill="none", stroke="#ffffff", stroke_width=6, opacity=0.6, stroke_linecap="round"))
    piece("props/faucet_%s.svg" % state, -100, -100, 200, 380, b)


def sink_water(drained):
    """The basin's water seen over its front edge, or the wet basin once it has drained."""
    if drained:
        b = [path("M-400 40H200", stroke="#8fa7a8", stroke_width=6, opacity=0.7),
             ellipse(-100, 28, 40, 8, fill="#3d474b", **ol(UP_IN))]
    else:
        b = [path("M-410 42Q-100 22 210 42V50H-410Z", fill=C2["water"], opacity=0.85, **ol(UP_IN)),
             path("M-300 36q60 -8 140 0M20 34q60 -6 120 2", **inner(UP_IN, "#a9c9cc")),
             path("M210 50q6 30 0 60", fill="none", stroke="#7fb0c0", stroke_width=8, stroke_linecap="round", opacity=0.8)]
    piece("props/sink_%s.svg" % ("drained" if drained else "water"), -420, 0, 640, 120, b)


SUCKERS = [(-470, 290, 24), (-392, 268, 27), (-308, 240, 30), (-222, 205, 33), (-138, 168, 36), (-52, 128, 39)]


def octopus_arm(k=1):
    """The octopus's arm over the front of the sink, its tip at the left (close-up units, the
    suckers are their own pictures); k > 1: its copy for a zoom k times nearer, its outline k
    times thinner."""
    pts = [(-520, 300)] + [(x, y) for x, y, r in SUCKERS] + [(40, 70)]
    d = "M" + "L".join("%s %s" % (f(x), f(y)) for x, y in pts)
    b = [path(d, fill="none", stroke=C["ink"], stroke_width=2 * 46 + UP / k, stroke_linecap="round", stroke_linejoin="round"),
         path(d, fill="none", stroke="#b45f6e", stroke_width=2 * 46, stroke_linecap="round", stroke_linejoin="round"),
         path(d, fill="none", stroke="#cf8290", stroke_width=26, stroke_linecap="round", stroke_linejoin="round", opacity=0.7,
              transform="translate(0 -20)")]
    piece("props/octopus_arm.svg" if k == 1 else near_name("props/octopus_arm.svg", k), -600, 0, 700, 380, b)


def octopus_body(calm):
    """The octopus in the basin, peeking over its edge: wary while it holds the drain, calm once
    it has let go."""
    b = [path("M-110 40Q-130 -110 0 -120Q130 -110 110 40Z", fill="#b45f6e", **ol(UP)),
         path("M-70 -80Q-40 -110 0 -108", **inner(UP_IN, "#d99aa5"))]
    for sx in (-42, 42):
        b.append(ellipse(sx, -30, 24, 20, fill="#f4e9d0", **ol(UP_IN)))
        if calm:
            b.append(path("M%d -30q24 14 48 0" % (sx - 24), **inner(UP_IN, C["ink"])))
        else:
            b.append(ellipse(sx + 6, -28, 9, 12, fill=C["ink"]))
            b.append(path("M%d -58l%d 10" % (sx - 22, 44 if sx < 0 else -44), **inner(UP_IN, C["ink"])) if False else
                     path("M%d -60q24 %d 48 0" % (sx - 24, 10 if sx < 0 else 10), **inner(UP_IN, C["ink"])))
    b.append(path("M-16 10q16 %d 32 0" % (12 if calm else -8), **inner(UP_IN, C["ink"])))
    piece("props/octopus_%s.svg" % ("calm" if calm else "wary"), -140, -140, 280, 200, b)


def sucker(look):
    """One sucker of the arm (unit radius 1, scaled per sucker): closed, open, with a tooth."""
    w = 0.12
    b = [circle(0, 0, 1, fill="#e7b3bc", stroke=C["ink"], stroke_width=w)]
    if look == "closed":
        b.append(circle(0, 0, 0.55, fill="#b45f6e", stroke=C["ink"], stroke_width=w * 0.7))
        b.append(path("M-0.3 0h0.6M0 -0.3v0.6", fill="none", stroke="#7d3a47", stroke_width=0.1, stroke_linecap="round"))
    elif look == "open":
        b.append(circle(0, 0, 0.6, fill="#3a1d24", stroke=C["ink"], stroke_width=w * 0.7))
    else:
        b.append(circle(0, 0, 0.6, fill="#3a1d24", stroke=C["ink"], stroke_width=w * 0.7))
        b.append(path("M-0.25 -0.45L0 0.35L0.25 -0.45Z", fill="#fbf6ea", stroke=C["ink"], stroke_width=0.06))
    b.append(path("M-0.7 -0.55Q-0.4 -0.85 0 -0.9", fill="none", stroke="#ffffff", stroke_width=0.1, opacity=0.5, stroke_linecap="round"))
    write("props/sucker_%s.svg" % look, svg(-1.1, -1.1, 2.2, 2.2, [], b))


def stencil():
    """The stencil under pigeon 2: an arm, tip at the left, and six circles along it: filled =
    closed, ring = open, star = with a tooth (open, closed, tooth, open, closed, tooth)."""
    b = [rect(-120, -40, 240, 80, rx=6, fill=C2["paper"], opacity=0.35),
         # the arm's line runs under the signs, so it crosses none of the rings
         path("M-112 30Q0 20 112 28", fill="none", stroke=C["ink_soft"], stroke_width=3, stroke_dasharray="8 6")]
    for k, look in enumerate(["open", "closed", "tooth", "open", "closed", "tooth"]):
        x = -90 + 36 * k
        if look == "closed":
            b.append(circle(x, 0, 14, fill=C["ink"]))
        elif look == "open":
            b.append(circle(x, 0, 12, fill="none", stroke=C["ink"], stroke_width=5))
        else:
            pts = []
            for i in range(10):
                r = 15 if i % 2 == 0 else 6.5
                a = -math.pi / 2 + i * math.pi / 5
                pts.append((x + r * math.cos(a), r * math.sin(a)))
            b.append(poly(pts, fill=C["ink"]))
    piece("props/stencil.svg", -130, -50, 260, 100, b)


def pigeon(name, beak_open=False, eyes="open", wings="down", extra=None, facing=1):
    """A pigeon in bg units, about 110 x 140, its beak at (-12.3, 53.2) (y up): the cleaning sink's
    pigeons look left. Eyes: open, shut, wide; wings: down, up."""
    b = []
    if wings == "up":
        b.append(path("M10 10Q80 120 140 110Q100 40 40 -10Z", fill="#8793a0", **ol(2.4)))
        b.append(path("M-10 10Q-80 130 -140 120Q-100 40 -40 -10Z", fill="#9aa5b1", **ol(2.4)))
    b.append(path("M-40 -60Q-70 0 -40 30Q-30 50 -20 40Q30 50 50 0Q70 -40 60 -70Q20 -70 -40 -60Z", fill="#9aa5b1", **ol(2.4)))
    b.append(path("M-28 -10Q-10 10 20 0", fill="none", stroke="#6e7d6a", stroke_width=6, opacity=0.7))
    b.append(path("M-36 -2Q-20 16 8 12", fill="none", stroke="#7f5f8a", stroke_width=5, opacity=0.6))
    if wings == "down":
        b.append(path("M0 -10Q40 -10 62 -60Q20 -50 0 -30Z", fill="#8793a0", **ol(1.8)))
    b.append(path("M58 -64l24 -12l-4 16Z", fill="#8793a0", **ol(1.8)))
    # head, eye and beak
    b.append(circle(-14, -52, 22, fill="#9aa5b1", **ol(2.4)))
    if eyes == "shut":
        b.append(path("M-22 -56q6 5 12 0", **inner(1.8, C["ink"])))
    else:
        b.append(circle(-16, -56, 6 if eyes == "wide" else 4.5, fill="#e6a23a", **ol(1)))
        b.append(circle(-16, -56, 2.2, fill=C["ink"]))
    if beak_open:
        b.append(path("M-34 -56l-14 -2l12 5Z", fill="#d9a93a", **ol(1.2)))
        b.append(path("M-34 -50l-12 6l14 -1Z", fill="#d9a93a", **ol(1.2)))
    else:
        b.append(path("M-34 -55l-16 3l16 3Z", fill="#d9a93a", **ol(1.2)))
    b.append(path("M-40 64" if False else "M-14 60l-4 12M-4 60l2 12", fill="none", stroke="#c0705a", stroke_width=4, stroke_linecap="round"))
    if extra:
        b += extra
    body = g(b, transform="scale(%d 1)" % facing) if facing != 1 else g(b)
    # the picture is y down; the beak (-12.3, 53.2) in y up is (-12.3, -53.2) here, where the
    # bill sits (-34..-50, -55)
    piece("props/%s.svg" % name, -150, -150, 300, 300, [g([body], transform="translate(21 2)")])


def cigarette(lit):
    b = [rect(-22, -3.5, 44, 7, rx=2, fill="#f7f3e6", **ol(1.2)), rect(14, -3.5, 8, 7, fill="#d9a93a", **ol(1.2))]
    if lit:
        b.append(rect(-24, -3.5, 5, 7, fill="#e0502c"))
        b.append(path("M-26 -6q-6 -10 0 -20t0 -20", fill="none", stroke="#d9d9d9", stroke_width=3, opacity=0.7, stroke_linecap="round"))
    piece("props/cigarette_%s.svg" % ("lit" if lit else "unlit"), -30, -48, 60, 96, b)


def light_wish():
    """Pigeon 1's wish once its cigarette lies in front of it: a small bubble with a flame."""
    b = [circle(0, 0, 22, fill="#ffffff", opacity=0.9, **ol(1.6)), circle(-20, 26, 5, fill="#ffffff", **ol(1.2)),
         path("M0 12Q-12 2 -4 -8Q-2 -2 2 -14Q12 -2 8 6Q6 12 0 12Z", fill="#e8833a", **ol(1.2)),
         path("M0 9Q-4 4 0 -2Q4 4 0 9Z", fill="#fbe08a")]
    piece("props/light_wish.svg", -30, -30, 60, 64, b)


def cigar_item():
    s = 300
    w = 15
    b = [ellipse(10, 150, 240, 34, fill=C["shadow"], opacity=0.35),
         g([rect(-230, -50, 460, 100, rx=50, fill="url(#cigar)", **ol(w)),
            rect(40, -54, 70, 108, rx=10, fill="url(#band)", **ol(w * 0.6)),
            circle(75, 0, 18, fill=C["gold_hi"], **ol(w * 0.4)),
            path("M-180 -20Q-120 -40 -40 -30", fill="none", stroke="#ffffff", stroke_width=12, opacity=0.3, stroke_linecap="round"),
            path("M-100 -48Q-90 0 -104 48M-10 -50Q0 0 -14 50", **inner(w * 0.4, "#4a2a18"))], transform="rotate(-18)")]
    defs = [lin_grad("cigar", 0, 0, 0, 1, [(0, "#9c6646", None), (0.5, "#7a4b34", None), (1, "#4e2c20", None)]),
            lin_grad("band", 0, 0, 0, 1, [(0, C["gold_hi"], None), (1, C["gold_lo"], None)])]
    write("items/cigar.svg", svg(-s, -s, 600, 600, defs, b))


def grille(bent):
    """The air grille high over cubicle 1 (panorama units); bent open, with a feather caught in it,
    once the pigeon has gone through."""
    b = [rect(-64, -38, 128, 76, rx=6, fill="url(#steel)", **ol()), rect(-54, -28, 108, 56, fill="#1d2326")]
    if bent:
        b.append(path("M-50 -20H50M-50 -6Q0 -30 50 -6M-50 8Q10 -26 50 8M-50 22H50", fill="none", stroke=C["steel"], stroke_width=6))
        b.append(path("M-20 -40q-30 -30 -10 -56q6 26 20 40Z", fill="#c9d0d6", **ol(2)))
        b.append(path("M30 34q20 20 4 36q-8 -16 -16 -26Z", fill="#9aa5b1", **ol(2)))
    else:
        b.append(path("M-50 -20H50M-50 -6H50M-50 8H50M-50 22H50", fill="none", stroke=C["steel"], stroke_width=6))
    piece("props/grille_%s.svg" % ("bent" if bent else "whole"), -80, -110, 160, 200, b)


def pigeon_silhouette():
    """The pigeon waiting in cubicle 4, seen from the panorama as a shape on the head rail."""
    b = [path("M-30 0Q-40 -30 -20 -40Q-26 -56 -10 -60Q4 -60 4 -46Q30 -40 40 -10Q46 0 30 0Z", fill="#2a2f36", opacity=0.85),
         path("M-24 -52l-8 2l8 3Z", fill="#2a2f36")]
    piece("props/pigeon_silhouette.svg", -50, -70, 100, 80, b)


# ---------------------------------------------------------------- cubicle 2
SHELF = (-276, -573)       # the shelf group's origin (close-up units): slot i at x 46 i, books at y 22
BOOK_W, BOOK_H = 44, 150
BOOK_COLOURS = ["#7a4b6a", "#4f6f8f", "#8f5a3c", "#5e7d4e", "#a0604e", "#4e5f7a", "#7d6a3a", "#6a4f7d",
                "#3f6f6a", "#8a4a4a", "#5a6a8a", "#7a6a5a", "#4a7a5a"]
START_ORDER = [7, 2, 11, 0, 9, 4, 12, 1, 5, 10, 3, 8, 6]


def eel_y(x):
    """The eel's middle line across the shelf in solved order (shelf x 0 .. 552, y down)."""
    return 10 * math.sin(x / 70.0) - 4


def eel_width(x):
    # thick behind the head, thinning to the tail
    t = (x + 22) / 596.0
    return 34 * (1 - 0.55 * t)


def book_spine(k):
    """Book k of the shelf: a spine in its own colour with the part of the eel that crosses it
    (in solved order the thirteen parts make one eel, head on book 0, tail on book 12)."""
    x0 = 46 * k - BOOK_W / 2
    x1 = x0 + BOOK_W
    col = BOOK_COLOURS[k]
    b = [rect(-BOOK_W / 2, -BOOK_H / 2, BOOK_W, BOOK_H, rx=4, fill=col, **ol(UP_IN)),
         rect(-BOOK_W / 2 + 4, -BOOK_H / 2 + 14, BOOK_W - 8, 8, fill=C["gold"], opacity=0.8),
         rect(-BOOK_W / 2 + 4, BOOK_H / 2 - 22, BOOK_W - 8, 8, fill=C["gold"], opacity=0.8),
         line(-BOOK_W / 2 + 8, -BOOK_H / 2 + 6, -BOOK_W / 2 + 8, BOOK_H / 2 - 6, stroke="#ffffff", stroke_width=3, opacity=0.25)]
    # the eel's body between x0 and x1 as a band (upper edge, then the lower edge back)
    xs = [x0 + (x1 - x0) * t / 8 for t in range(9)]
    if k == 0:
        xs = [x for x in xs if x >= -8]
    if k == 12:
        xs = [x for x in xs if x <= 560]
    top = [(x - 46 * k, eel_y(x) - eel_width(x) / 2) for x in xs]
    bot = [(x - 46 * k, eel_y(x) + eel_width(x) / 2) for x in reversed(xs)]
    b.append(poly(top + bot, fill="#c8c27a"))
    b.append(path("M" + "L".join("%s %s" % (f(a), f(c)) for a, c in top), fill="none", stroke=C["ink"], stroke_width=3))
    b.append(path("M" + "L".join("%s %s" % (f(a), f(c)) for a, c in reversed(bot)), fill="none", stroke=C["ink"], stroke_width=3))
    # a row of spots along its back
    for x in xs[1::2]:
        b.append(circle(x - 46 * k, eel_y(x) - eel_width(x) * 0.15, 2.5, fill="#6f6a3a"))
    if k == 0:
        hx = -8 - 46 * k
        b.append(path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (f(hx), f(eel_y(-8) - 17), f(hx - 14), f(eel_y(-8) - 14), f(hx - 16), f(eel_y(-8)),
                                                      f(hx - 14), f(eel_y(-8) + 14), f(hx), f(eel_y(-8) + 17)), fill="#c8c27a", **ol(3)))
        b.append(circle(hx - 2, eel_y(-8) - 6, 4, fill="#ffffff", **ol(1.5)))
        b.append(circle(hx - 3, eel_y(-8) - 6, 1.8, fill=C["ink"]))
        b.append(path("M%s %sl8 1" % (f(hx - 15), f(eel_y(-8) + 4)), **inner(2, C["ink"])))
    if k == 12:
        tx = 560 - 46 * k
        ty = eel_y(560)
        b.append(path("M%s %sl14 -16l-2 32Z" % (f(tx), f(ty)), fill="#c8c27a", **ol(3)))
    piece("props/book_spine_%d.svg" % k, -BOOK_W / 2 - 4, -BOOK_H / 2 - 4, BOOK_W + 8, BOOK_H + 8, b)


def shelf_marker():
    b = [path("M0 -18L16 6H-16Z", fill=C["mustard"], **ol(UP_IN))]
    piece("props/shelf_marker.svg", -24, -24, 48, 40, b)


def book_out():
    """The tail book pulled out of the shelf: it tips forward a little."""
    k = 12
    b = [g([rect(-BOOK_W / 2, -BOOK_H / 2, BOOK_W, BOOK_H, rx=4, fill=BOOK_COLOURS[k], **ol(UP_IN)),
            rect(-BOOK_W / 2 + 4, -BOOK_H / 2 + 14, BOOK_W - 8, 8, fill=C["gold"], opacity=0.8),
            rect(BOOK_W / 2 - 2, -BOOK_H / 2 + 4, 14, BOOK_H - 8, fill=C2["paper"], **ol(2))], transform="rotate(-8) scale(1.08)")]
    piece("props/book_out.svg", -50, -95, 100, 190, b)


def book_lying():
    """The book lying open on the cistern's lid, where it can be read."""
    b = [path("M-110 10L-100 -30H0L10 10Z", fill=C2["paper"], **ol(UP_IN)),
         path("M10 10L0 -30H100L110 10Z", fill=C2["paper"], **ol(UP_IN)),
         path("M-112 10H112V20H-112Z", fill=BOOK_COLOURS[12], **ol(UP_IN)),
         path("M-80 -20h60M-84 -10h64M20 -20h60M22 -10h62", **inner(2, C["ink_soft"]))]
    piece("props/book_lying.svg", -120, -40, 240, 70, b)


def clock(open_=False):
    """The wall clock (close-up units around its middle): the face (its hands are their own
    pictures), or the face swung open on its hinge, the numbers 5 8 1 6 inside."""
    r = 100
    b = [circle(16, 22, r + 10, fill=C["shadow"], opacity=0.3)]
    if not open_:
        b += [circle(0, 0, r + 10, fill="url(#steel)", **ol(UP)), circle(0, 0, r, fill=C["porcelain"], **ol(UP_IN))]
        for h in range(12):
            a = math.radians(h * 30)
            x1, y1 = math.sin(a) * (r - 8), -math.cos(a) * (r - 8)
            x2, y2 = math.sin(a) * (r - (22 if h % 3 == 0 else 15)), -math.cos(a) * (r - (22 if h % 3 == 0 else 15))
            b.append(line(x1, y1, x2, y2, stroke=C["ink"], stroke_width=6 if h % 3 == 0 else 3, stroke_linecap="round"))
        b.append(circle(0, 0, 8, fill=C["ink"]))
        piece("props/clock_face.svg", -130, -130, 260, 260, b)
        return
    b += [circle(0, 0, r + 10, fill="url(#steel)", **ol(UP)), circle(0, 0, r - 4, fill="#2a2226", **ol(UP_IN)),
          rect(-70, -40, 140, 80, rx=6, fill=C2["paper"], **ol(UP_IN)),
          letters("5816", -62, -28, 28, width=6, spacing=1.3),
          # the face, swung out to the left on its hinge, seen edge on
          ellipse(-r - 26, 0, 26, r, fill=C["porcelain"], **ol(UP_IN)),
          path("M%d %dq-10 %d 0 %d" % (-r - 26, -r + 10, r - 10, 2 * r - 20), **inner(3, C["ink_soft"]))]
    piece("props/clock_open.svg", -160, -130, 290, 260, b)


def clock_hand(which):
    """A clock hand pointing up from its pivot (the picture's middle)."""
    if which == "hour":
        b = [path("M-7 0L-5 -58Q0 -66 5 -58L7 0Z", fill=C["ink"]), circle(0, 0, 9, fill=C["ink"])]
    else:
        b = [path("M-4 0L-3 -86Q0 -92 3 -86L4 0Z", fill=C["ink"]), circle(0, 0, 6, fill=C["blood"])]
    piece("props/clock_hand_%s.svg" % which, -12, -96, 24, 192, b)


def plunger():
    """The plunger standing in the bowl: a red cup, a wooden handle (close-up units, cup at the
    bottom)."""
    b = [path("M-6 -180V60", stroke=C["ink"], stroke_width=22, stroke_linecap="round"),
         path("M-6 -180V60", stroke="#a8744a", stroke_width=12, stroke_linecap="round"),
         path("M-60 110Q-62 50 -6 48Q50 50 48 110Z", fill="url(#rubber)", **ol(UP)),
         path("M-40 70Q-20 58 0 60", **inner(3, "#e08a7e"))]
    piece("props/plunger_in_bowl.svg", -70, -200, 130, 320, b)


def murky_water():
    """Cubicle 2's clogged bowl: the water high, brown, a scum on it."""
    b = [ellipse(0, 0, 150, 36, fill="#6b5a3a", **ol(UP_IN)),
         path("M-90 -6q30 -10 60 0t60 0", **inner(3, "#8f7a4e")), circle(40, 6, 8, fill="#8f7a4e"), circle(-60, 10, 5, fill="#8f7a4e")]
    piece("props/murky_water.svg", -160, -44, 320, 88, b)


def toilet_roll():
    b = [rect(-40, -34, 80, 68, rx=30, fill="#ffffff", **ol(UP_IN)), ellipse(-40, 0, 14, 34, fill=C2["paper_lo"], **ol(UP_IN)),
         circle(-40, 0, 6, fill=C["steel_lo"])]
    piece("props/toilet_roll.svg", -60, -40, 110, 80, b)
    strip = [rect(-34, -350, 68, 700, fill="#fbfaf6", **ol(3))] + [line(-34, y, 34, y, stroke=C2["paper_lo"], stroke_width=2,
                                                                          stroke_dasharray="4 4") for y in range(-300, 350, 90)]
    piece("props/toilet_strip.svg", -40, -355, 80, 710, strip)


def basket_paper(smoothed):
    if smoothed:
        b = [poly([(-80, -10), (70, -30), (90, 20), (-70, 40)], fill="url(#paper)", **ol(UP_IN)),
             path("M-50 0l40 -6M-40 16l60 -8", **inner(2, C["ink_soft"]))]
    else:
        b = [path("M-50 0Q-60 -40 -10 -50Q40 -60 55 -20Q70 20 30 40Q-20 55 -50 0Z", fill="url(#paper)", **ol(UP_IN)),
             path("M-30 -20l20 10l10 -20M10 10l20 -16M-20 20l16 -10", **inner(2, C2["paper_lo"]))]
    piece("props/basket_paper_%s.svg" % ("smooth" if smoothed else "crumpled"), -100, -70, 200, 130, b)


def basket2_lid():
    """Waste basket 2's lid, on its rim and set down on the floor: the same steel dome as basket
    1's (cubicle1.py), at this basket's size (rim 125 x 30), high enough to hide the paper."""
    from cubicle1 import basket_lid_svg
    write("props/basket2_lid.svg", basket_lid_svg(133, 33, 100, on_floor=False))
    write("props/basket2_lid_floor.svg", basket_lid_svg(133, 33, 100, on_floor=True))


def paper_side(side):
    """The paper of waste basket 2 held up close (world units of the basket's view): the front a
    clock drawn at half past ten (the hour hand half way from 10 to 11), the back "419"."""
    w, h = 1100, 1200
    b = [path("M%d %dL%d %dL%d %dL%d %dZ" % (-w / 2, -h / 2 + 20, w / 2 - 10, -h / 2, w / 2, h / 2 - 16, -w / 2 + 12, h / 2),
              fill="url(#paper)", **ol(9)),
         path("M-400 -520l300 60M200 300l200 -80M-420 400l160 -120", **inner(4, C2["paper_lo"]))]
    if side == "front":
        r = 360
        b.append(circle(0, 0, r, fill="none", stroke=C["ink"], stroke_width=14))
        for k in range(12):
            a = math.radians(k * 30)
            b.append(line(math.sin(a) * (r - 20), -math.cos(a) * (r - 20), math.sin(a) * (r - 70), -math.cos(a) * (r - 70),
                          stroke=C["ink"], stroke_width=16 if k % 3 == 0 else 9, stroke_linecap="round"))
        ah = math.radians(-45)   # half past ten: the hour hand at 10.5, 45 degrees before 12
        b.append(line(0, 0, math.sin(ah) * 200, -math.cos(ah) * 200, stroke=C["ink"], stroke_width=30, stroke_linecap="round"))
        b.append(line(0, 0, 0, 300, stroke=C["ink"], stroke_width=18, stroke_linecap="round"))
        b.append(circle(0, 0, 22, fill=C["ink"]))
    else:
        # centred on the sheet: three glyphs 240 wide (336 high), 300 apart
        b.append(letters("419", -420, -168, 240, width=40))
    piece("props/paper_%s.svg" % side, -570, -620, 1140, 1240, b)


def open_book():
    """The book open, up close (world units of the cubicle's view): two blank pages; the pages'
    writing, the photo and the back cover's wheels are their own objects."""
    w, h = 2300, 1400
    b = [rect(-w / 2 - 30, -h / 2 - 20, w + 60, h + 50, rx=30, fill=BOOK_COLOURS[12], **ol(12)),
         path("M0 %dQ-300 %d -1130 %dV%dQ-300 %d 0 %dZ" % (-h / 2 + 30, -h / 2 - 20, -h / 2, h / 2, h / 2 - 30, h / 2),
              fill="url(#paper)", **ol(9)),
         path("M0 %dQ300 %d 1130 %dV%dQ300 %d 0 %dZ" % (-h / 2 + 30, -h / 2 - 20, -h / 2, h / 2, h / 2 - 30, h / 2),
              fill="url(#paper)", **ol(9)),
         line(0, -h / 2 + 30, 0, h / 2, stroke=C["ink_soft"], stroke_width=8)]
    piece("props/open_book.svg", -1200, -740, 2400, 1500, b)


def valve_photo():
    """The photo glued in the book: three valve handles whose pointers stand at 135, 270 and 45
    degrees clockwise from up, left to right (world units)."""
    b = [rect(-330, -220, 660, 440, fill="#f7f3e6", **ol(6)), rect(-300, -190, 600, 380, fill="#6a5248")]
    for x, ang in [(-190, 135), (0, 270), (190, 45)]:
        b.append(circle(x, 30, 70, fill="#8d3a33", **ol(5)))
        a = math.radians(ang)
        b.append(line(x, 30, x + math.sin(a) * 62, 30 - math.cos(a) * 62, stroke="#f2e3c6", stroke_width=16, stroke_linecap="round"))
        b.append(circle(x, 30, 12, fill=C["ink"]))
    b.append(path("M-300 -190h600", stroke="#ffffff", stroke_width=6, opacity=0.3))
    piece("props/book_photo.svg", -340, -230, 680, 460, b)


def book_digit(n):
    b = [letters(str(n), -10, -14, 20, width=4)]
    piece("props/book_digit_%d.svg" % n, -14, -18, 28, 36, b)


def book_wheel():
    b = [rect(-20, -22, 40, 44, rx=4, fill="#f7f3e6", **ol(3)), line(-20, -22, 20, -22, stroke=C["ink"], stroke_width=6),
         line(-20, 22, 20, 22, stroke=C["ink"], stroke_width=6)]
    piece("props/book_wheel.svg", -26, -28, 52, 56, b)


def book_back(hollow):
    """The inside of the back cover: a panel with four wheels and a button; opened, a hollow cut
    into the pages (world units)."""
    if hollow:
        b = [rect(-420, -420, 840, 840, rx=10, fill="#d9cfb2", **ol(8)), rect(-360, -360, 720, 720, rx=8, fill="#3a2a22", **ol(6)),
             path("M-360 -360l40 40h640l40 -40", fill="#5a4232")]
        piece("props/book_hollow.svg", -430, -430, 860, 860, b)
    else:
        b = [rect(-420, -300, 840, 600, rx=14, fill="url(#steel)", **ol(8)), rect(-380, -260, 760, 520, rx=10, **inner(5))]
        piece("props/book_panel.svg", -430, -310, 860, 620, b)


def book_button():
    b = [circle(0, 0, 60, fill="url(#redbox)", **ol(8)), circle(-16, -16, 16, fill="#ffffff", opacity=0.35)]
    piece("props/book_button.svg", -70, -70, 140, 140, b)


def page_arrow(direction):
    d = "M-40 -60L40 0L-40 60" if direction == "next" else "M40 -60L-40 0L40 60"
    b = [path(d, fill="none", stroke=C["ink"], stroke_width=34, stroke_linecap="round", stroke_linejoin="round"),
         path(d, fill="none", stroke=C["mustard"], stroke_width=18, stroke_linecap="round", stroke_linejoin="round")]
    piece("props/page_%s.svg" % direction, -70, -80, 140, 160, b)


def close_mark():
    d = "M-40 -40L40 40M40 -40L-40 40"
    b = [circle(0, 0, 70, fill="#ffffff", **ol(8)), path(d, fill="none", stroke=C["ink"], stroke_width=20, stroke_linecap="round")]
    piece("props/close_mark.svg", -80, -80, 160, 160, b)


def bay_waste_basket(wx, wb):
    """The open steel waste basket by a bay's left partition, its foot at (wx, wb), with its shadow
    (what lies in it is its own picture)."""
    return [ellipse(wx + 16, wb + 4, 150, 26, fill=C["shadow"], opacity=0.4),
            path("M%d %dL%d %dH%dL%d %dZ" % (wx - 125, wb - 310, wx - 95, wb, wx + 95, wx + 125, wb - 310), fill="url(#steel)", **ol(UP)),
            path("".join("M%d %dL%d %d" % (wx - 125 + 250 * t / 6, wb - 300, wx - 95 + 190 * t / 6, wb - 10) for t in range(1, 6)),
                 **inner(UP_IN, C["steel_lo"])),
            ellipse(wx, wb - 310, 125, 30, fill="#2a3134", **ol(UP))]


def cubicle2_closeup():
    return closeup(1, cubicle2_interior())


def cubicle2_interior():
    """What cubicle 2's close-up paints inside the bay (its props are their own pictures)."""
    i = []
    i += toilet()
    # the waste basket by the left partition (its paper is its own picture)
    i += bay_waste_basket(-565, 640)
    # the bookshelf on the back wall (its books are their own pictures)
    i.append(rect(-320 + 16, -520 + 22, 640, 22, fill=C["shadow"], opacity=0.3))
    i.append(rect(-320, -520, 640, 22, rx=4, fill="url(#wood)", **ol(UP_IN)))
    for bx in (-260, 260):
        i.append(path("M%d -498v50l-40 -50Z" % bx, fill=C["steel_lo"], **ol(UP_IN)))
    # the toilet roll holder on the right partition (the roll is its own picture)
    i.append(quad([(560, 10), (640, 0), (640, 110), (560, 118)], fill="url(#steel)", **ol(UP)))
    return i


if __name__ == "__main__":
    bowl_front()
    lever()
    head_faces()
    flies()
    fly_item()
    arm(False)
    arm(True)
    tree()
    wound(False)
    wound(True)
    fig_item()
    roots_in_bowl()
    bag(False)
    bag(True)
    light_switch(True)
    light_switch(False)
    hanging_lamp()
    dark_cubicle()
    water_puzzle()
    tube()
    for n, c in [("red", C2["red"]), ("yellow", C2["yellow"]), ("green", C2["green"]), ("blue", C2["blue"])]:
        layer(n, c)
    fill_picture("liquid_mix", "#6f5a3c")
    fill_picture("blood_fill", C["blood"])
    fill_picture("formalin_fill", C2["formalin"], 0.5)
    jar()
    dropper()
    pickled_eyeball_item()
    write("restroom/cubicle3_closeup.svg", cubicle3_closeup())
    write("restroom/cubicle4_closeup.svg", cubicle4_closeup())
    write("restroom/cubicle2_closeup.svg", cubicle2_closeup())
    for k in range(13):
        book_spine(k)
    shelf_marker()
    book_out()
    book_lying()
    clock(False)
    clock(True)
    clock_hand("hour")
    clock_hand("minute")
    plunger()
    murky_water()
    toilet_roll()
    basket_paper(False)
    basket_paper(True)
    basket2_lid()
    paper_side("front")
    paper_side("back")
    open_book()
    valve_photo()
    for n in range(10):
        book_digit(n)
    book_wheel()
    book_back(False)
    book_back(True)
    book_button()
    page_arrow("next")
    page_arrow("previous")
    close_mark()
    for st in ("bare", "handle", "running"):
        faucet(st)
    sink_front()
    sink_water(False)
    sink_water(True)
    octopus_arm()
    octopus_body(False)
    octopus_body(True)
    for look in ("closed", "open", "tooth"):
        sucker(look)
    stencil()
    cig = [g([rect(-22, -3.5, 44, 7, rx=2, fill="#f7f3e6", **ol(1.2)), rect(14, -3.5, 8, 7, fill="#d9a93a", **ol(1.2))],
             transform="translate(-60 -52)")]
    pigeon("pigeon1_closed", extra=cig)
    pigeon("pigeon1_open", beak_open=True, eyes="wide")
    pigeon("pigeon1_smoking", eyes="shut")
    pigeon("pigeon1_spitting", beak_open=True, eyes="wide")
    pigeon("pigeon2_waiting")
    pigeon("pigeon2_chirping", beak_open=True)
    worm = [path("M-48 -54q-10 20 4 34q12 14 0 30", fill="none", stroke="#c77a7a", stroke_width=7, stroke_linecap="round")]
    pigeon("pigeon2_fed", eyes="shut", extra=worm)
    pigeon("pigeon2_flying", wings="up", eyes="wide")
    pigeon("pigeon2_landed", eyes="shut")
    pigeon("pigeon_rising", wings="up", eyes="wide")
    cigarette(False)
    cigarette(True)
    light_wish()
    cigar_item()
    grille(False)
    grille(True)
    pigeon_silhouette()
    for k in (1, 2, 3):
        door_open_pictures(k)
    # cubicle 3's deeper zooms (the arm at 3, the waste basket at 4.3, the tree at 6: two, three
    # and four times its view) see its close-up and props through copies drawn for them
    for _, k in NEAR:
        tree(k)
    near_copies("restroom/cubicle3_closeup.svg", cap=9)
    for rel in ("props/bowl_front.svg", "props/wound_closed.svg", "props/wound_open.svg", "props/bag3.svg",
                "props/switch_on.svg", "props/switch_off.svg", "props/arm_open.svg", "props/arm_cheese.svg"):
        near_copies(rel, cap=9)
    # the receipt's letters are marker strokes (8 and 14 wide): they keep their weight
    near_copies("props/bag3_receipt.svg", cap=9, keep=(8, 14))
    # the broken lamp hangs in front of the tree's crown (a panorama thing: the nearer copies make
    # its outline that of a close-up there, as in the cubicle's view)
    near_copies("props/lamp_hanging.svg", cap=9)
    near_copies("props/lever_chrome.svg", cap=9)
    # cubicle 4's deeper zooms (the cleaning sink at 2.8 and the octopus at 6: about two and four
    # times its view) likewise; the octopus's arm is one wide stroke of ink under one of skin
    # (its outline 4.5): its copies are drawn anew with a thinner outline; the faucet handle's
    # strokes that draw its shape are kept
    for _, k in NEAR:
        octopus_arm(k)
    for rel in ["restroom/cubicle4_closeup.svg", "props/faucet_bare.svg", "props/faucet_handle.svg", "props/faucet_running.svg", "props/octopus_calm.svg", "props/octopus_wary.svg", "props/pigeon1_closed.svg", "props/pigeon1_open.svg", "props/pigeon1_smoking.svg", "props/pigeon1_spitting.svg", "props/pigeon2_waiting.svg", "props/pigeon2_chirping.svg", "props/pigeon2_fed.svg", "props/pigeon2_flying.svg", "props/pigeon2_landed.svg", "props/sink_drained.svg", "props/sink_front.svg", "props/sink_water.svg", "props/stencil.svg", "props/cigarette_lit.svg", "props/cigarette_unlit.svg", "props/cubicle4_door_swung.svg"]:
        near_copies(rel, cap=9)
