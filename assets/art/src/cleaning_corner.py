#!/usr/bin/env python3
"""The pictures of the restroom's right end that move, switch or are taken: cubicle 1's door
from outside (the locked leaf, its lock and handle, the feet and the hand under it, the open
door), the cleaning corner's props (the bucket and the toilet roll behind it, the skull's cap,
eyes, note and fire, the white cabinet's dials, padlock and open door, the tool box's lid,
padlock and the box cutter in it), the padlock's close look, and the three items found here:
Toilet Paper, Box Cutter, Plunger.

    python3 cleaning_corner.py        (scripts/art runs it)

Props are drawn in background units around their own pivot (the object's place in the scene):
a picture's viewBox is centred on the point its object stands on, so `at(x, y)` below turns a
world point of the restroom (y up) into the picture's own SVG coordinates (y down).
"""
from style import *  # noqa: F401,F403
import reference_art as ra

LW, LI = ra.CORNER_LW, ra.CORNER_IN      # the corner's lines (see reference_art.cleaning_corner)
DOOR_LW, DOOR_LI = LINE, LINE_IN         # cubicle 1's door keeps the panorama's weight


def defs():
    return ra.grad_defs() + [
        lin_grad("bucket", 0, 0, 1, 0, [(0, "#f0c85a", None), (0.5, C["mustard"], None), (1, "#a87a1e", None)]),
        lin_grad("paper", 0, 0, 1, 1, [(0, "#ffffff", None), (0.6, "#f3efe4", None), (1, "#d9d3c2", None)]),
        lin_grad("roll", 0, 0, 0, 1, [(0, "#ffffff", None), (0.55, "#efebe0", None), (1, "#c9c3b2", None)]),
        rad_grad("eye", 0.38, 0.32, 0.8, [(0, "#ffffff", None), (0.7, "#efe9dd", None), (1, "#c9bfae", None)]),
        rad_grad("pickled", 0.38, 0.32, 0.8, [(0, "#f4f2c6", None), (0.7, "#d8d69a", None), (1, "#a8a668", None)]),
        rad_grad("flame", 0.5, 0.75, 0.8, [(0, "#fff6d0", None), (0.45, "#f7c948", None), (1, "#d8552a", None)]),
        lin_grad("cabinet_in", 0, 0, 1, 1, [(0, "#d9dfd9", None), (1, "#9eaaa4", None)]),
        lin_grad("lid_in", 0, 0, 1, 1, [(0, "#7c2020", None), (1, "#4d1414", None)]),
        lin_grad("cutter", 0, 0, 1, 1, [(0, "#f5d04a", None), (0.6, C["mustard"], None), (1, "#a5761a", None)]),
        lin_grad("blade", 0, 0, 1, 1, [(0, "#f4f7f7", None), (0.6, "#c2cacc", None), (1, "#7d878b", None)]),
        lin_grad("rubber", 0, 0, 1, 1, [(0, "#d0453a", None), (0.5, "#a8261f", None), (1, "#661512", None)]),
        lin_grad("stick", 0, 0, 1, 0, [(0, "#c8935f", None), (1, "#7e5130", None)]),
        lin_grad("backdrop", 0, 0, 0, 1, [(0, "#1d2a2e", 0.86), (1, "#131719", 0.92)]),
    ]


def picture(name, cx, cy, w, h, body, extra_defs=()):
    """A prop whose object stands at world (cx, cy); the picture is w x h background units
    around it. body is drawn in SVG coordinates of the restroom (world y negated)."""
    vb = (cx - w / 2, -cy - h / 2, w, h)
    write("restroom/%s.svg" % name, svg(vb[0], vb[1], vb[2], vb[3], list(defs()) + list(extra_defs), body))


# ---------------------------------------------------------------- cubicle 1's door, outside
L1, R1 = ra.BAYS[0] + ra.PIL, ra.BAYS[1] - ra.PIL          # 966 .. 1894.3
DOOR_CX = (L1 + 10 + R1 - 10) / 2                           # 1430.15
DOOR_CY = -(ra.DOOR_TOP + ra.DOOR_BOT) / 2                  # world 170
LOCK_X = R1 - 10 - 110                                      # 1774.3
GAP_TOP, GAP_BOT = -ra.DOOR_BOT + 10, -ra.FRONT             # world -420 .. -600


def door1():
    leaf = ra.door(0, L1, R1, janitor=False, lock_red=True, parts=("leaf",))
    picture("door1_closed", DOOR_CX, DOOR_CY, 930, 1220, leaf)
    picture("door1_lock", LOCK_X, 115, 100, 170, ra.door(0, L1, R1, lock_red=True, parts=("lock",)))
    # the lever turns about its spindle: the picture is centred there
    picture("door1_handle", LOCK_X, 3, 260, 60, ra.door(0, L1, R1, parts=("handle",)))
    picture("door1_feet", DOOR_CX, -515, 460, 190, ra.feet_1())
    # the dark under the door, over the hand while it waits inside
    shade = [rect(L1 - 4, ra.DOOR_BOT - 10, R1 - L1 + 8, ra.FRONT - ra.DOOR_BOT + 10, fill="url(#gap_in)")]
    shade += ra.toilet_foot_1()
    picture("door1_gap_shade", DOOR_CX, -510, 940, 190, shade)
    picture("door1_open_frame", DOOR_CX, 170, 940, 1420, open_frame())
    # the leaf reaches from the hinge (x 1894) to x 2190, and past the top of the screen
    picture("door1_open_leaf", 2045, 230, 320, 1700, open_leaf(), ra.closeup_defs()[len(ra.grad_defs()):])


def open_frame():
    """The open bay, dark inside: the toilet's pale shape far back, the floor inside."""
    x0, x1 = L1 - 4, R1 + 4
    top, bot = ra.RAIL_BOT, ra.FRONT
    out = [rect(x0, top, x1 - x0, bot - top, fill="#131719")]
    out.append(rect(x0, 200, x1 - x0, bot - 200, fill="url(#gap_in)", opacity=0.8))
    c = DOOR_CX
    out.append(rect(c - 110, -160, 220, 170, rx=16, fill="#2c3336"))                 # the tank, in the dark
    out.append(path("M%s 40Q%s -60 %s -60Q%s -60 %s 40L%s 300H%sZ" % (f(c - 130), f(c - 130), f(c), f(c + 130), f(c + 130), f(c + 70), f(c - 70)),
                    fill="#343d40"))
    out.append(ellipse(c, 40, 130, 36, fill="#3b4548"))
    out.append(ellipse(c + 10, 540, 200, 18, fill="#000000", opacity=0.35))
    return out


def open_leaf():
    """Door 1 swung out towards the room on its right hinge: the very leaf cubicle 1's close-up
    draws (reference_art.open_door_panel), brought back to panorama size, so the two agree."""
    k = 1 / ra.CU_ZOOM
    return [g(ra.open_door_panel(), transform="translate(%s %s) scale(%s)" % (f(ra.CU_CX), f(ra.CU_CY), f(k)))]


def hand():
    """The hand that waits under door 1: a calm grey-pink forearm from under the door, palm up,
    fingers a little curled. Its pivot is the palm's middle; the forearm runs up from it."""
    cx, cy = 1430.3, -640       # world place when it is out (the picture is moved, not redrawn)
    sx, sy = cx, -cy
    out = [ellipse(sx + 12, sy + 46, 96, 12, fill=C["shadow"], opacity=0.35)]
    out.append(rect(sx - 34, sy - 160, 68, 150, rx=26, fill="url(#skin)", **ol(LW)))           # forearm
    out.append(path("M%s %sq0 -14 14 -14" % (f(sx - 20), f(sy - 40)), **inner(LI, C["skin_lo"])))
    # the palm, cupped upwards, and the four fingers as one mitten curling towards the viewer
    out.append(path("M%s %sq-10 40 40 44q56 4 74 -18q10 -16 -6 -28q-30 -12 -60 -10q-30 -34 -48 12Z" % (f(sx - 52), f(sy - 14)),
                    fill="url(#skin)", **ol(LW)))
    out.append(path("M%s %sq30 10 60 4M%s %sq26 8 50 0" % (f(sx - 30), f(sy + 8), f(sx - 18), f(sy + 20)), **inner(LI, C["skin_lo"])))
    out.append(path("M%s %sq-22 -4 -26 -22q8 -14 24 -4" % (f(sx - 44), f(sy - 6)), fill="url(#skin)", **ol(LW)))   # thumb
    out.append(path("M%s %sq20 -6 40 -2" % (f(sx - 24), f(sy - 8)), **inner(LI, C["skin_lo"])))
    picture("door1_hand", cx, cy + 60, 200, 260, out)
    # the toilet roll it takes, lying in the palm
    roll = [ellipse(sx + 6, sy - 4, 44, 22, fill="url(#roll)", **ol(LW)),
            ellipse(sx - 30, sy - 4, 10, 20, fill="#d9d3c2", **ol(LI)),
            ellipse(sx - 30, sy - 4, 4, 8, fill="#8e8676")]
    picture("door1_hand_roll", cx, cy, 120, 70, roll)


# ---------------------------------------------------------------- the shelf: bucket, roll, skull
BUCKET = (5275, 220)     # world centre of the bucket on the shelf; it slides right by 130
ROLL = (5278, 210)


def bucket():
    x, y = BUCKET[0], -BUCKET[1]
    out = [ellipse(x + 10, y + 50, 58, 7, fill=C["shadow"], opacity=0.35)]
    out.append(path("M%s %sl8 96h76l8 -96Z" % (f(x - 46), f(y - 48)), fill="url(#bucket)", **ol(LW)))
    out.append(ellipse(x, y - 48, 46, 9, fill="#7e5a14", **ol(LW)))
    out.append(path("M%s %sq46 -52 92 0" % (f(x - 46), f(y - 48)), fill="none", stroke=C["ink"], stroke_width=5))
    out.append(path("M%s %sq46 -52 92 0" % (f(x - 46), f(y - 48)), fill="none", stroke=C["steel"], stroke_width=2.5))
    out.append(path("M%s %sh60" % (f(x - 30), f(y - 10)), **inner(LI, "#a87a1e")))
    out.append(line(x - 30, y - 34, x - 26, y + 36, stroke="#ffffff", stroke_width=4, stroke_linecap="round", opacity=0.45))
    picture("bucket", BUCKET[0], BUCKET[1], 124, 180, out)


def shelf_roll():
    """The spare toilet roll behind the bucket; its loose end hangs over the shelf's edge."""
    x, y = ROLL[0], -ROLL[1]
    # the loose end: a short strip of paper over the shelf's edge, torn straight across in small
    # teeth (a tapered grey tongue read as a hook, and the bottom arrow hid its tip)
    zig = "".join("l3 4l3 -4" for _ in range(4))
    out = [path("M%s %sv40%sv-40Z" % (f(x - 28), f(y + 28), zig), fill="#f7f4ec", **ol(LI)),
           path("M%s %sv36" % (f(x - 12), f(y + 32)), **inner(LI, "#d9d3c2"))]
    out.append(rect(x - 34, y - 40, 68, 80, rx=8, fill="url(#roll)", **ol(LW)))
    out.append(ellipse(x, y - 40, 34, 8, fill="#f7f4ec", **ol(LI)))
    out.append(ellipse(x, y - 40, 10, 3, fill="#8e8676"))
    out.append(path("M%s %sv64" % (f(x + 22), f(y - 30)), **inner(LI, "#d9d3c2")))
    picture("shelf_roll", ROLL[0], ROLL[1], 90, 170, out)


SKX = ra.SKULL_X
CAP_Y = 292              # world y of the cap on the skull; it lifts by 40 and tips back
SOCKETS = [(SKX - 22, 232), (SKX + 22, 232)]   # world places of the left and right socket


def skull():
    sy = -CAP_Y
    cap = [path("M%s %sq0 -38 58 -38q58 0 58 38q-20 14 -58 14q-38 0 -58 -14Z" % (f(SKX - 58), f(sy + 10)),
                fill="url(#porcelain)", **ol(LW)),
           path("M%s %sq14 -20 40 -22" % (f(SKX - 40), f(sy - 8)), **inner(LI, "#ffffff")),
           path("M%s %sq20 8 40 2" % (f(SKX + 6), f(sy - 18)), **inner(LI, C["porcelain_sh"]))]
    picture("skull_cap", SKX, CAP_Y, 140, 70, cap)
    # lifted and tipped back on its hinge at the back of the head
    open_ = [g(cap, transform="translate(0 -40) rotate(-24 %s %s)" % (f(SKX + 56), f(sy + 10)))]
    picture("skull_cap_open", SKX, CAP_Y + 40, 170, 130, open_)
    for name, grad, iris in (("skull_eye_left", "eye", "#4a7a8c"), ("skull_eye_right", "pickled", "#6b5a2a")):
        ex, ey = SOCKETS[0] if name.endswith("left") else SOCKETS[1]
        body = [ellipse(ex, -ey, 14, 12, fill="url(#%s)" % grad, **ol(LI)),
                circle(ex + 2, -ey + 1, 6, fill=iris), circle(ex + 2, -ey + 1, 2.6, fill=C["ink"]),
                circle(ex - 4, -ey - 4, 2.2, fill="#ffffff", opacity=0.8)]
        if grad == "pickled":   # wrinkled from the jar
            body.append(path("M%s %sq4 3 8 0" % (f(ex - 10), f(-ey + 6)), **inner(0.8, "#8d8a52")))
        picture(name, ex, ey, 34, 30, body)
    # a small fire in the right eye: the lighter's flame has caught
    fx, fy = SOCKETS[1]
    flame = [path("M%s %sq-16 -10 -6 -34q4 10 10 6q-2 -16 8 -24q2 16 12 22q6 14 -6 30Z" % (f(fx - 4), f(-fy - 2)),
                  fill="url(#flame)", stroke="#a3381c", stroke_width=LI, stroke_linejoin="round"),
             ellipse(fx, -fy - 10, 16, 12, fill="#f7c948", opacity=0.25)]
    picture("skull_fire", fx, fy + 14, 50, 60, flame)


NOTE = (5150, 132)       # where the note hangs once it has fallen: over the shelf's front edge


def notes():
    # folded small, inside the skull until the cap lifts
    x, y = SKX, -280
    folded = [rect(x - 16, y - 10, 32, 20, rx=2, fill="url(#paper)", **ol(LI)), path("M%s %sh32" % (f(x - 16), f(y)), **inner(0.8))]
    picture("skull_note_folded", SKX, 280, 40, 28, folded)
    # open, readable: 2 7 1 9 in a shaky marker hand
    nx, ny = NOTE[0], -NOTE[1]
    out = [rect(nx - 44 + 4, ny - 25 + 5, 88, 50, rx=3, fill=C["shadow"], opacity=0.3),
           path("M%s %sh88l-2 50h-84Z" % (f(nx - 44), f(ny - 25)), fill="url(#paper)", **ol(LI)),
           path("M%s %sh76" % (f(nx - 38), f(ny - 14)), **inner(0.8, "#b9c9d6"))]
    for k, d in enumerate((2, 7, 1, 9)):
        out.append(digit_path(d, nx - 30 + k * 20, ny + 4, 22, stroke=C["ink"], stroke_width=3.6, stroke_linecap="round", stroke_linejoin="round"))
    picture("skull_note", NOTE[0], NOTE[1], 100, 62, out)


def digit_path(n, cx, cy, s, **kw):
    """Digits 0-9 as strokes (no text in our pictures); s is the height."""
    h, w = s / 2, s * 0.3
    d = {
        0: "M%s %sa%s %s 0 1 0 0.1 0Z" % (f(cx), f(cy - h), f(w), f(h)),
        1: "M%s %sL%s %sV%s" % (f(cx - w * 0.6), f(cy - h * 0.6), f(cx + w * 0.1), f(cy - h), f(cy + h)),
        2: "M%s %sQ%s %s %s %sQ%s %s %s %sH%s" % (f(cx - w), f(cy - h * 0.5), f(cx), f(cy - h * 1.4), f(cx + w), f(cy - h * 0.45),
                                               f(cx + w), f(cy), f(cx - w), f(cy + h), f(cx + w * 1.1)),
        3: "M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %s" % (f(cx - w), f(cy - h * 0.8), f(cx + w * 1.6), f(cy - h * 1.2), f(cx - w * 0.2), f(cy - h * 0.05),
                                                        f(cx + w * 1.8), f(cy + h * 0.2), f(cx + w * 0.4), f(cy + h * 0.9),
                                                        f(cx - w * 0.4), f(cy + h * 1.1), f(cx - w), f(cy + h * 0.7)),
        4: "M%s %sL%s %sH%sM%s %sV%s" % (f(cx + w * 0.4), f(cy - h), f(cx - w), f(cy + h * 0.3), f(cx + w * 1.1),
                                         f(cx + w * 0.4), f(cy - h * 0.3), f(cy + h)),
        5: "M%s %sH%sL%s %sQ%s %s %s %sQ%s %s %s %s" % (f(cx + w), f(cy - h), f(cx - w * 0.8), f(cx - w), f(cy - h * 0.1),
                                                     f(cx + w * 1.5), f(cy - h * 0.4), f(cx + w), f(cy + h * 0.6),
                                                     f(cx + w * 0.2), f(cy + h * 1.2), f(cx - w), f(cy + h * 0.7)),
        6: "M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %s" % (
            f(cx + w * 0.8), f(cy - h), f(cx - w * 1.2), f(cy - h * 0.6), f(cx - w), f(cy + h * 0.4),
            f(cx - w * 0.8), f(cy + h), f(cx), f(cy + h), f(cx + w), f(cy + h), f(cx + w), f(cy + h * 0.35),
            f(cx + w), f(cy - h * 0.2), f(cx - w * 0.9), f(cy + h * 0.1)),
        7: "M%s %sH%sL%s %s" % (f(cx - w), f(cy - h), f(cx + w), f(cx - w * 0.3), f(cy + h)),
        8: "M%s %sa%s %s 0 1 0 0.1 0ZM%s %sa%s %s 0 1 0 0.1 0Z" % (f(cx), f(cy - h), f(w * 0.8), f(h * 0.45),
                                                                f(cx), f(cy - h * 0.1), f(w), f(h * 0.55)),
        9: "M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %s" % (
            f(cx + w), f(cy - h * 0.2), f(cx + w), f(cy - h), f(cx), f(cy - h), f(cx - w), f(cy - h), f(cx - w), f(cy - h * 0.45),
            f(cx - w), f(cy + h * 0.05), f(cx + w), f(cy - h * 0.2), f(cx + w * 1.1), f(cy + h * 0.6), f(cx - w * 0.6), f(cy + h)),
    }[n]
    return path(d, fill="none", **kw)


# ---------------------------------------------------------------- the white cabinet
CAB_CX = (ra.CAB_X0 + ra.CAB_X1) / 2          # 5190
CAB_CY = -(ra.CAB_Y0 + ra.CAB_Y1) / 2         # world 480
DIAL_XS = [CAB_CX - 40, CAB_CX, CAB_CX + 40]  # the three dial windows, world x
DIAL_Y = 480
CELL = 12                                     # one digit of a dial strip, background units
STRIP_SCALE = CELL / 539.6                    # the dial component steps its strip by 539.6
PADLOCK = (CAB_CX, 392)


def cabinet_front():
    """The cabinet's door front over the dial strips: everything but the three windows, so
    the strips (which reach 10 digits above or below their window) show only there."""
    x0, x1, y0, y1 = ra.CAB_X0, ra.CAB_X1, ra.CAB_Y0, ra.CAB_Y1
    holes = "".join("M%s %sh26v14h-26Z" % (f(dx - 13), f(-DIAL_Y - 7)) for dx in DIAL_XS)
    outer = "M%s %sH%sV%sH%sZ" % (f(x0), f(y0), f(x1), f(y1), f(x0))
    out = [path(outer + holes, fill="url(#porcelain)", fill_rule="evenodd", **ol(LW))]
    out.append(rect(x0 + 8, y0 + 8, x1 - x0 - 16, y1 - y0 - 16, rx=5, **inner(LI, C["porcelain_sh"])))
    mx = CAB_CX
    out.append(path("M%s %sh20v20h20v20h-20v20h-20v-20h-20v-20h20Z" % (f(mx - 10), f(y0 + 22)), fill=C["blood"], **ol(LI)))
    for dx in DIAL_XS:       # the window frames and a shade at their top
        out.append(rect(dx - 15, -DIAL_Y - 9, 30, 18, rx=3, fill="none", stroke=C["steel_lo"], stroke_width=3))
        out.append(rect(dx - 13, -DIAL_Y - 7, 26, 3, fill=C["shadow"], opacity=0.35))
    out.append(rect(mx - 6, -420, 12, 26, rx=3, fill="url(#steel_v)", **ol(LI)))   # the hasp
    picture("cabinet_front", CAB_CX, CAB_CY, 170, 290, out)


def dial_strip():
    """One dial: the digits 0 1 ... 9 0 down a white strip, one every 539.6 units (the dial
    component's step); the strip is shown at STRIP_SCALE. Digit k sits 2743 - 539.6 k above
    the strip's middle, so at rest position k the window shows k."""
    step = 539.6
    hh = 3013
    # as wide as the window (26 background units, 1170 of these) and a little more, so the
    # window shows a white drum edge to edge and not a thin strip in a dark slot; the front
    # hides what reaches past the window
    hw = 620
    body = [rect(-hw, -hh, 2 * hw, 2 * hh, fill="#f7f4ea")]
    for k in range(11):
        y = -(2743 - step * k)
        body.append(line(-hw, y + step / 2, hw, y + step / 2, stroke="#cfcab9", stroke_width=16))
        # 400 high with its stroke: 10.3 background units, inside the 11 the window's outline leaves
        body.append(digit_path(k % 10, 0, y, 400, stroke=C["ink"], stroke_width=64, stroke_linecap="round", stroke_linejoin="round"))
    write("restroom/cabinet_dial_strip.svg", svg(-hw, -hh, 2 * hw, 2 * hh, [], body))


def dial_arrow(up):
    """A small steel arrow button under or over a window."""
    s = -1 if up else 1
    body = [path("M-10 %sL0 %sL10 %sZ" % (f(-4 * s), f(6 * s), f(-4 * s)), fill="url(#steel)", **ol(LI))]
    write("restroom/cabinet_arrow_%s.svg" % ("up" if up else "down"), svg(-13, -10, 26, 20, defs(), body))


def padlock_pictures():
    x, y = PADLOCK[0], -PADLOCK[1]
    small = [path("M%s %sv-10a10 10 0 0 1 20 0v10" % (f(x - 10), f(y - 8)), fill="none", stroke=C["ink"], stroke_width=5),
             path("M%s %sv-10a10 10 0 0 1 20 0v10" % (f(x - 10), f(y - 8)), fill="none", stroke=C["steel"], stroke_width=2.5),
             rect(x - 16, y - 10, 32, 28, rx=5, fill="url(#gold)", **ol(LI))]
    for k in range(3):
        small.append(rect(x - 12 + k * 8.5, y - 1, 6.5, 10, rx=1.5, fill="#3a2a16"))
    picture("cabinet_padlock", PADLOCK[0], PADLOCK[1], 44, 54, small)


def padlock_closeup():
    """The padlock up close, over a dimmed screen (screen units, 3840 x 2160): its three wheels
    show through windows (each wheel's digit is its own picture), a close button at the top
    right. Shown in the cleaning supplies view when the padlock is clicked."""
    body = [rect(-1920, -1080, 3840, 2160, fill="url(#backdrop)")]
    body.append(path("M-330 -150v-300a330 330 0 0 1 660 0v300", fill="none", stroke=C["ink"], stroke_width=120, stroke_linecap="round"))
    body.append(path("M-330 -150v-300a330 330 0 0 1 660 0v300", fill="none", stroke="url(#steel_v)", stroke_width=84, stroke_linecap="round"))
    body.append(path("M-300 -420q20 -160 140 -220", fill="none", stroke="#ffffff", stroke_width=18, opacity=0.5, stroke_linecap="round"))
    body.append(rect(-560, -200, 1120, 760, rx=110, fill="url(#gold)", stroke=C["ink"], stroke_width=16, stroke_linejoin="round"))
    body.append(rect(-520, -160, 1040, 680, rx=90, fill="none", stroke=C["gold_lo"], stroke_width=10))
    for k in range(3):
        wx = -300 + k * 300
        body.append(rect(wx - 110, 30, 220, 300, rx=26, fill="#2b2233"))
        body.append(rect(wx - 96, 44, 192, 272, rx=18, fill="#f7f4ea", stroke=C["ink"], stroke_width=10))
        body.append(rect(wx - 96, 44, 192, 60, rx=18, fill=C["shadow"], opacity=0.25))
    body.append(circle(0, 440, 34, fill="#3a2a16", stroke=C["ink"], stroke_width=8))
    # the close button
    body.append(circle(1500, -800, 110, fill=C["porcelain"], stroke=C["ink"], stroke_width=14))
    body.append(path("M1450 -850l100 100M1550 -850l-100 100", stroke=C["ink"], stroke_width=26, stroke_linecap="round"))
    write("restroom/padlock_closeup.svg", svg(-1920, -1080, 3840, 2160, defs(), body))
    # one wheel digit as the padlock shows it (the wheel drops it 28.8 units into place)
    for d in range(10):
        write("restroom/padlock_digit_%d.svg" % d, svg(-90, -120, 180, 240, [], [
            digit_path(d, 0, 0, 170, stroke=C["ink"], stroke_width=26, stroke_linecap="round", stroke_linejoin="round")]))


def cabinet_open():
    """The cabinet opened: the door swung left on its hinge, the shelf inside with a plunger
    standing in it (the plunger is its own picture, taken)."""
    x0, x1, y0, y1 = ra.CAB_X0, ra.CAB_X1, ra.CAB_Y0, ra.CAB_Y1
    out = [rect(x0, y0, x1 - x0, y1 - y0, rx=8, fill="url(#porcelain)", **ol(LW)),
           rect(x0 + 10, y0 + 10, x1 - x0 - 20, y1 - y0 - 20, rx=4, fill="url(#cabinet_in)", **ol(LI)),
           rect(x0 + 10, -420, x1 - x0 - 20, 8, fill=C["porcelain_sh"], **ol(LI)),
           rect(x0 + 24, -600, 30, 40, rx=5, fill="#d8e6ef", **ol(LI)),       # a jar of cotton
           rect(x0 + 62, -590, 22, 30, rx=4, fill="#e9d9b8", **ol(LI))]
    # the door, seen edge-on to the left of the cabinet, its red cross foreshortened
    out.append(poly([(x0, y0), (x0 - 60, y0 - 20), (x0 - 60, y1 + 20), (x0, y1)], fill="url(#porcelain)", **ol(LW)))
    out.append(path("M%s %sl-30 -6v-20l-10 -2v20l-16 -4v20l16 4v20l10 2v-20l30 6Z" % (f(x0 - 8), f(y0 + 60)), fill=C["blood"], **ol(LI)))
    picture("cabinet_open", CAB_CX - 30, CAB_CY, 240, 330, out)
    # the plunger standing on the cabinet's shelf
    px, py = CAB_CX + 20, -510
    pl = [path("M%s %sq0 -34 34 -34q34 0 34 34Z" % (f(px - 34), f(py + 90)), fill="url(#rubber)", **ol(LW)),
          rect(px - 7, py - 70, 14, 130, rx=6, fill="url(#stick)", **ol(LI))]
    picture("cabinet_plunger", px, -py - 5, 90, 190, pl)


# ---------------------------------------------------------------- the tool box
HINGE = (ra.BOX_X0 + 4, -ra.BOX_Y0)           # world (5094, -425): the lid turns about it
BOX_PADLOCK = ((ra.BOX_X0 + ra.BOX_X1) / 2, -488)


def tool_box():
    hx, hy = HINGE[0], -HINGE[1]
    w = ra.BOX_X1 - ra.BOX_X0
    outside = [rect(hx - 4, hy, w, ra.BOX_LID - ra.BOX_Y0, rx=10, fill="#c8443a", **ol(LW)),
               path("M%s %sH%s" % (f(hx + 10), f(hy + 12), f(hx + w - 14)), **inner(LI, "#e07a6c"))]
    inside = [rect(hx - 4, hy, w, ra.BOX_LID - ra.BOX_Y0, rx=10, fill="url(#lid_in)", **ol(LW)),
              rect(hx + 20, hy + 10, w - 48, 20, rx=4, fill="#3b0f0f")]
    # the lid pictures are centred on the hinge, so the lid turns about it
    vb = (hx - w - 20, hy - w - 20, 2 * (w + 20), 2 * (w + 20))
    for name, body in (("tool_box_lid", outside), ("tool_box_lid_inside", inside)):
        write("restroom/%s.svg" % name, svg(vb[0], vb[1], vb[2], vb[3], defs(), body))
    # the carry handle on the lid (turns about its middle when it rattles)
    cx = hx + w / 2
    hnd = [path("M%s %sv-26h100v26" % (f(cx - 50), f(hy + 4)), fill="none", stroke=C["ink"], stroke_width=14, stroke_linecap="round"),
           path("M%s %sv-26h100v26" % (f(cx - 50), f(hy + 4)), fill="none", stroke=C["steel_lo"], stroke_width=7, stroke_linecap="round")]
    picture("tool_box_handle", cx, -(hy - 12), 130, 50, hnd)
    # the padlock on the front hasp, shut and opened
    x, y = BOX_PADLOCK[0], -BOX_PADLOCK[1]
    shut = [path("M%s %sv-14a16 16 0 0 1 32 0v14" % (f(x - 16), f(y - 10)), fill="none", stroke=C["ink"], stroke_width=8),
            path("M%s %sv-14a16 16 0 0 1 32 0v14" % (f(x - 16), f(y - 10)), fill="none", stroke=C["steel"], stroke_width=4),
            rect(x - 26, y - 12, 52, 44, rx=7, fill="url(#gold)", **ol(LW)),
            circle(x, y + 4, 5, fill=C["ink"]), rect(x - 2, y + 6, 4, 12, fill=C["ink"])]
    picture("tool_box_padlock", x, -y, 70, 90, shut)
    opened = [path("M%s %sv-30a16 16 0 0 1 32 0v-4" % (f(x - 16), f(y + 6)), fill="none", stroke=C["ink"], stroke_width=8),
              path("M%s %sv-30a16 16 0 0 1 32 0v-4" % (f(x - 16), f(y + 6)), fill="none", stroke=C["steel"], stroke_width=4),
              g([rect(x - 26, y + 4, 52, 44, rx=7, fill="url(#gold)", **ol(LW)), circle(x, y + 20, 5, fill=C["ink"])],
                transform="rotate(14 %s %s)" % (f(x - 16), f(y + 6)))]
    picture("tool_box_padlock_open", x, -y, 90, 110, opened)
    # the box cutter in the open box, its blade out
    bx, by = ra.BOX_X0 + 150, ra.BOX_Y0 + 2
    cut = [g([rect(-60, -12, 110, 24, rx=8, fill="url(#cutter)", **ol(LW)),
              path("M50 -9h38l-18 18h-20Z", fill="url(#blade)", **ol(LI)),
              rect(-20, -12, 20, 8, rx=3, fill="#3a3a3a")], transform="translate(%s %s) rotate(-28)" % (f(bx), f(by)))]
    picture("tool_box_cutter", bx, -by, 190, 120, cut)


# ---------------------------------------------------------------- items (panel units)
IW = PANEL_LINE = 15
H = 300


def item(name, defs_, body):
    write("items/%s.svg" % name, svg(-H, -H, 2 * H, 2 * H, defs_, body))


def toilet_paper_item():
    d = [lin_grad("side", 0, 0, 1, 0, [(0, "#ffffff", None), (0.6, "#eeeadf", None), (1, "#c3bdab", None)]),
         rad_grad("end", 0.4, 0.35, 0.8, [(0, "#ffffff", None), (1, "#ddd7c6", None)])]
    body = [ellipse(20, 200, 220, 40, fill=C["shadow"], opacity=0.35),
            # the loose end down the front
            path("M150 60q30 80 10 170l-70 -6q18 -80 -8 -150Z", fill="url(#side)", stroke=C["ink"], stroke_width=IW, stroke_linejoin="round"),
            path("M-180 -120L120 -200L210 100L-90 180Z", fill="url(#side)", stroke=C["ink"], stroke_width=IW, stroke_linejoin="round"),
            ellipse(-135, 30, 95, 155, fill="url(#end)", stroke=C["ink"], stroke_width=IW),
            ellipse(-135, 30, 40, 66, fill="#d9d3c2", stroke=C["ink"], stroke_width=IW * 0.6),
            ellipse(-135, 30, 24, 42, fill="#8e8676"),
            path("M-60 -150L180 -214", fill="none", stroke="#ffffff", stroke_width=14, stroke_linecap="round", opacity=0.9),
            path("M-20 140L200 80", fill="none", stroke="#c3bdab", stroke_width=8, stroke_linecap="round")]
    item("toilet_paper", d, body)


def box_cutter_item():
    d = [lin_grad("body", 0, 0, 1, 1, [(0, "#f7d75a", None), (0.55, C["mustard"], None), (1, "#a5761a", None)]),
         lin_grad("blade", 0, 0, 1, 1, [(0, "#f4f7f7", None), (0.6, "#c2cacc", None), (1, "#7d878b", None)])]
    body = [ellipse(0, 190, 240, 36, fill=C["shadow"], opacity=0.35),
            g([path("M120 -46h130l-70 92h-60Z", fill="url(#blade)", stroke=C["ink"], stroke_width=IW, stroke_linejoin="round"),
               path("M150 -30l40 50", stroke="#ffffff", stroke_width=8, opacity=0.7, stroke_linecap="round"),
               rect(-250, -60, 380, 120, rx=40, fill="url(#body)", stroke=C["ink"], stroke_width=IW, stroke_linejoin="round"),
               rect(-160, -60, 90, 34, rx=12, fill="#3b3b3b", stroke=C["ink"], stroke_width=IW * 0.6),
               path("M-220 30h300", fill="none", stroke="#a5761a", stroke_width=9, stroke_linecap="round"),
               circle(40, 8, 16, fill=C["steel"], stroke=C["ink"], stroke_width=IW * 0.6)],
              transform="rotate(-24)")]
    item("box_cutter", d, body)


def plunger_item():
    d = [lin_grad("cup", 0, 0, 1, 1, [(0, "#d8574a", None), (0.5, "#a8261f", None), (1, "#661512", None)]),
         lin_grad("stick", 0, 0, 1, 0, [(0, "#d4a06b", None), (1, "#7e5130", None)])]
    body = [ellipse(30, 235, 220, 34, fill=C["shadow"], opacity=0.35),
            g([rect(-26, -270, 52, 330, rx=22, fill="url(#stick)", stroke=C["ink"], stroke_width=IW),
               path("M-16 -250v280", fill="none", stroke="#f0c89a", stroke_width=8, opacity=0.7, stroke_linecap="round"),
               path("M-170 190q0 -150 170 -150q170 0 170 150q-170 40 -340 0Z", fill="url(#cup)", stroke=C["ink"], stroke_width=IW,
                    stroke_linejoin="round"),
               path("M-120 110q40 -50 110 -56", fill="none", stroke="#f08a7c", stroke_width=12, stroke_linecap="round", opacity=0.8),
               ellipse(0, 192, 170, 24, fill="#661512", stroke=C["ink"], stroke_width=IW * 0.6)],
              transform="rotate(18)")]
    item("plunger", d, body)


if __name__ == "__main__":
    door1()
    hand()
    bucket()
    shelf_roll()
    skull()
    notes()
    cabinet_front()
    dial_strip()
    dial_arrow(True)
    dial_arrow(False)
    padlock_pictures()
    padlock_closeup()
    cabinet_open()
    tool_box()
    toilet_paper_item()
    box_cutter_item()
    plunger_item()
