#!/usr/bin/env python3
"""Cubicle 1 from inside and everything in it.

    python3 assets/art/src/cubicle1.py        (scripts/art cubicle1)

Writes restroom/cubicle1_closeup.svg (the reference close-up of reference_art.py
with cubicle 1's own things on its walls: the face-care poster, the marker
drawings, the flytrap's pot on the cistern, the little steel door low on the
back wall) and, under cubicle1/, every part of the cubicle that moves, switches
or is taken: the head in the toilet and its four reacting parts, the front of
the bowl that hides what sinks into it, the levers with their enamel badges,
the dropper's cup, the flytrap's two heads open and shut, the waste basket,
its paper and the two sheep, the sheep's mouth with its twelve lettered teeth
and the uvula, the steel door up close with its number wheels and the pale
hand, the little door open; and the items found here (Faucet Handle, Eyeball,
Dropper, Tool Box Key).

Close-up units: the cubicle close-up is drawn at screen size around the bay's
centre (SVG (0, 0) is background (1430, -160)); its props are children of the
close-up object, so a prop drawn in a box (x, y, w, h) of these units stands
at local (x + w / 2, -(y + h / 2)).
"""
import re

from style import *  # noqa: F401,F403
import reference_art as ref

LU, LUI = LINE_UP, LINE_UP_IN
XF, XR = -771.0, 771.0        # the partitions' planes at the front opening (close-up units)

INK_MARKER = "#24324a"
WOOL, WOOL_LO, WOOL_SH = "#f3eee2", "#d8d0bf", "#b9b09c"
SHEEP_FACE, SHEEP_FACE_LO = "#4d4448", "#332b30"
GUM, GUM_LO, GUM_DK = "#d77f86", "#b65a66", "#6e2632"
TOOTH, TOOTH_LO = "#f7f1df", "#d9cfb4"
TRAP, TRAP_HI, TRAP_LO = "#7fa552", "#a9c97a", "#55763a"
TRAP_IN, TRAP_IN_LO = "#c4505a", "#8d2f3b"
PALE, PALE_LO = "#e9e4de", "#c4bdb6"
HEAD_SKIN = dict(hi="#f0cfae", mid=C["skin"], lo=C["skin_lo"])


# ---------------------------------------------------------------- lettering
# A small stroke alphabet (no text elements in our pictures). Glyphs are drawn in
# a box 100 high (capitals and digits 0..100; small letters 45..100, descenders
# to 134) with only M, L, Q and Z, so a glyph can be carried through any point map.
GLYPHS = {
    "A": ("M0 100L30 0L60 100M11 64L49 64", 60), "C": ("M58 18Q50 0 30 0Q0 0 0 50Q0 100 30 100Q50 100 58 82", 60),
    "E": ("M56 0L0 0L0 100L56 100M0 50L44 50", 56), "F": ("M56 0L0 0L0 100M0 50L44 50", 56),
    "I": ("M20 0L20 100M4 0L36 0M4 100L36 100", 40), "N": ("M0 100L0 0L60 100L60 0", 60),
    "P": ("M0 100L0 0L34 0Q60 0 60 27Q60 54 34 54L0 54", 60),
    "R": ("M0 100L0 0L34 0Q60 0 60 27Q60 54 34 54L0 54M30 54L60 100", 60),
    "S": ("M56 16Q50 0 30 0Q4 0 4 25Q4 46 30 50Q58 54 58 76Q58 100 30 100Q6 100 2 82", 60),
    "T": ("M0 0L60 0M30 0L30 100", 60),
    "0": ("M30 0Q60 0 60 50Q60 100 30 100Q0 100 0 50Q0 0 30 0Z", 60), "1": ("M12 22L36 0L36 100M12 100L58 100", 60),
    "2": ("M4 22Q8 0 30 0Q56 0 56 26Q56 46 30 66L2 100L58 100", 60),
    "3": ("M4 14Q12 0 30 0Q56 0 56 25Q56 48 28 48Q58 48 58 74Q58 100 30 100Q8 100 2 84", 60),
    "4": ("M42 100L42 0L0 70L60 70", 60), "5": ("M54 0L8 0L4 46Q14 38 30 38Q58 38 58 68Q58 100 30 100Q8 100 2 86", 60),
    "6": ("M52 8Q44 0 32 0Q2 0 2 56Q2 100 30 100Q58 100 58 68Q58 38 30 38Q8 38 2 58", 60),
    "7": ("M0 0L60 0L22 100", 60),
    "8": ("M30 48Q6 48 6 24Q6 0 30 0Q54 0 54 24Q54 48 30 48Q2 48 2 74Q2 100 30 100Q58 100 58 74Q58 48 30 48Z", 60),
    "9": ("M58 42Q52 62 30 62Q2 62 2 31Q2 0 30 0Q58 0 58 44Q58 100 28 100Q14 100 8 92", 60),
    "a": ("M48 45L48 100M48 72Q48 45 25 45Q2 45 2 72Q2 100 25 100Q48 100 48 73", 50),
    "c": ("M48 52Q42 45 26 45Q2 45 2 72Q2 100 26 100Q42 100 48 92", 50),
    "d": ("M48 0L48 100M48 72Q48 45 25 45Q2 45 2 72Q2 100 25 100Q48 100 48 73", 50),
    "e": ("M2 72L48 72Q48 45 25 45Q2 45 2 72Q2 100 26 100Q42 100 48 92", 50),
    "g": ("M48 45L48 112Q48 134 24 134Q8 134 4 126M48 72Q48 45 25 45Q2 45 2 72Q2 100 25 100Q48 100 48 73", 50),
    "h": ("M2 0L2 100M2 66Q8 45 28 45Q48 45 48 66L48 100", 50),
    "i": ("M12 45L12 100M12 20L12 22", 24),
    "m": ("M2 45L2 100M2 62Q6 45 20 45Q36 45 36 62L36 100M36 62Q40 45 54 45Q70 45 70 62L70 100", 72),
    "o": ("M25 45Q48 45 48 72Q48 100 25 100Q2 100 2 72Q2 45 25 45Z", 50),
    "p": ("M2 45L2 134M2 72Q2 45 25 45Q48 45 48 72Q48 100 25 100Q2 100 2 73", 50),
    "r": ("M2 45L2 100M2 68Q6 45 30 45L40 45", 40),
    "s": ("M44 52Q38 45 24 45Q4 45 4 58Q4 70 24 72Q46 75 46 88Q46 100 24 100Q8 100 2 92", 48),
    "t": ("M16 20L16 90Q16 100 28 100L38 100M2 45L36 45", 40),
    "u": ("M2 45L2 79Q2 100 24 100Q48 100 48 79L48 45M48 79L48 100", 50),
    "w": ("M0 45L14 100L30 56L46 100L60 45", 60),
    "z": ("M4 45L46 45L4 100L48 100", 50),
    " ": ("", 40),
    "_": ("M6 84L6 100L44 100L44 84", 50),      # a visible space: the letters of a tooth show it
}
GAP = 16


def map_path(d, fn):
    """A path of M, L, Q and Z with absolute numbers, every point carried through fn."""
    out = []
    toks = re.findall(r"[MLQZ]|-?[\d.]+", d)
    i = 0
    while i < len(toks):
        t = toks[i]
        if t in "MLQZ":
            out.append(t)
            i += 1
            continue
        x, y = fn(float(toks[i]), float(toks[i + 1]))
        out.append("%s %s" % (f(round(x, 1)), f(round(y, 1))))
        i += 2
    return " ".join(out).replace("M ", "M").replace("L ", "L").replace("Q ", "Q")


def text_width(s):
    return sum(GLYPHS[ch][1] for ch in s) + GAP * (len(s) - 1)


def lettering(s, cx, cy, size, fn=None):
    """The path of a line of glyphs centred on (cx, cy); size is the glyph box's 100."""
    k = size / 100.0
    x = cx - text_width(s) * k / 2
    top = cy - 50 * k if not s.islower() else cy - 72 * k
    parts = []
    for ch in s:
        d, w = GLYPHS[ch]
        ox = x
        def at(px, py, ox=ox):
            p = (ox + px * k, top + py * k)
            return fn(*p) if fn else p
        if d:
            parts.append(map_path(d, at))
        x += (w + GAP) * k
    return " ".join(parts)


def ink(d, width, col=C["ink"], **kw):
    return path(d, fill="none", stroke=col, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **kw)


def circle_path(cx, cy, r):
    k = 0.5523 * r
    return ("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % tuple(f(round(v, 1)) for v in (
        cx, cy - r, cx + r, cy - r, cx + r, cy, cx + r, cy + r, cx, cy + r, cx - r, cy + r, cx - r, cy, cx - r, cy - r, cx, cy - r)))


def ellipse_path(cx, cy, rx, ry):
    return ("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % tuple(f(round(v, 1)) for v in (
        cx, cy - ry, cx + rx, cy - ry, cx + rx, cy, cx + rx, cy + ry, cx, cy + ry, cx - rx, cy + ry, cx - rx, cy, cx - rx, cy - ry, cx, cy - ry)))


def box_svg(x, y, w, h, defs, body):
    return svg(x, y, w, h, defs, body)


def centre(x, y, w, h):
    """Where a picture drawn in the box stands in its parent (y up)."""
    return (x + w / 2, -(y + h / 2))


PLACES = {}


def put_at(name, cx, cy, w, h, defs, body):
    """A picture drawn round its own (0, 0), standing at close-up point (cx, cy)."""
    PLACES[name] = (cx, -cy)
    write("cubicle1/%s.svg" % name, box_svg(-w / 2, -h / 2, w, h, defs, body))


def put(name, x, y, w, h, defs, body):
    PLACES[name] = centre(x, y, w, h)
    write("cubicle1/%s.svg" % name, box_svg(x, y, w, h, defs, body))


# ---------------------------------------------------------------- the walls of cubicle 1
def on_left(u, v, W=300.0, s0=0.87, s1=0.62, ytop=-230.0):
    """A flat poster point (u across, v down) on the left partition."""
    s = s0 + (s1 - s0) * u / W
    return (XF * s, (ytop + v) * s)


def on_right(u, v, W=450.0, s0=0.6, s1=0.9, ytop=-230.0):
    s = s0 + (s1 - s0) * u / W
    return (XR * s, (ytop + v) * s)


def poster():
    """FACE CARE IN 7 STEPS: a face with numbered circles (nose 1 and 5, the left eye
    2 and 7, the right eye 3, the mouth 4 and 6), taped to the left partition."""
    W, H = 300.0, 440.0
    m = lambda d: map_path(d, on_left)
    out = []
    sheet = "M0 0L300 0L300 440L0 440Z"
    out.append(path(map_path("M10 12L310 12L310 452L10 452Z", on_left), fill=C["shadow"], opacity=0.3))
    out.append(path(m(sheet), fill="#f6f1e3", **ol(LUI)))
    out.append(path(m("M0 0L300 0L300 22L0 22Z"), fill="#4f8074"))
    out.append(ink(lettering("FACE CARE", 150, 58, 40, on_left), 6.5))
    out.append(ink(lettering("IN 7 STEPS", 150, 108, 34, on_left), 5.5))
    # the face, drawn plain
    out.append(path(m(ellipse_path(150, 290, 92, 118)), fill="#f0d6bd", stroke=C["ink_soft"], stroke_width=4))
    out.append(ink(m("M104 250Q118 238 132 250Q118 260 104 250Z"), 3.5, C["ink_soft"]))
    out.append(ink(m("M168 250Q182 238 196 250Q182 260 168 250Z"), 3.5, C["ink_soft"]))
    out.append(ink(m("M150 262L144 302Q150 308 158 302"), 3.5, C["ink_soft"]))
    out.append(ink(m("M124 346Q150 360 176 346"), 3.5, C["ink_soft"]))
    # the steps: a red circle with its number beside each part, apart from each other (1 and 5
    # either side of the nose's tip, 2 over and 7 under the left eye's outer corner)
    for n, (cx, cy) in {1: (128, 316), 5: (178, 310), 2: (86, 222), 7: (86, 274),
                        3: (214, 230), 4: (108, 356), 6: (194, 356)}.items():
        out.append(path(m(circle_path(cx, cy, 17)), fill="#ffffff", stroke=C["blood"], stroke_width=4))
        out.append(ink(lettering(str(n), cx, cy, 22, on_left), 4, C["blood"]))
    # tape at the corners
    for u, v in [(0, 0), (300, 0), (0, 440), (300, 440)]:
        out.append(path(m("M%d %dL%d %dL%d %dL%d %dZ" % (u - 18, v - 8, u + 18, v - 8, u + 18, v + 8, u - 18, v + 8)),
                        fill="#e8dcb0", opacity=0.8))
    return out


def moon(cx, cy, r):
    return "M%s %sQ%s %s %s %sQ%s %s %s %s" % (f(cx + r * 0.3), f(cy - r), f(cx - r * 1.4), f(cy), f(cx + r * 0.3), f(cy + r),
                                              f(cx - r * 0.5), f(cy), f(cx + r * 0.3), f(cy - r))


def eye_symbol(cx, cy, r):
    return ("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (f(cx - r), f(cy), f(cx), f(cy - r * 1.1), f(cx + r), f(cy),
                                                 f(cx), f(cy + r * 1.1), f(cx - r), f(cy)),
            circle_path(cx, cy, r * 0.32))


def fish(cx, cy, r):
    return ("M%s %sQ%s %s %s %sQ%s %s %s %sL%s %sL%s %sZ" % (
        f(cx - r), f(cy), f(cx - r * 0.1), f(cy - r * 0.8), f(cx + r * 0.6), f(cy), f(cx - r * 0.1), f(cy + r * 0.8), f(cx - r), f(cy),
        f(cx + r), f(cy - r * 0.5), f(cx + r), f(cy + r * 0.5)), circle_path(cx - r * 0.55, cy - r * 0.1, r * 0.08))


def symbol_paths(kind, cx, cy, r):
    if kind == "moon":
        return [moon(cx, cy, r)]
    if kind == "eye":
        return list(eye_symbol(cx, cy, r))
    return list(fish(cx, cy, r))


def marker_row():
    """Six drawings in blue marker on the back wall's tiles, right of the cistern and above the
    little door: moon eye fish fish eye moon. (On a partition the view's slant squeezed them
    past reading; the back wall faces the player.)"""
    out = []
    for i, kind in enumerate(["moon", "eye", "fish", "fish", "eye", "moon"]):
        cx = 170 + i * 48
        for d in symbol_paths(kind, cx, 104, 19):
            out.append(ink(d, 5.5, INK_MARKER, opacity=0.9))
    # an underline, as if somebody meant it
    out.append(ink("M148 134Q290 142 432 132", 4, INK_MARKER, opacity=0.7))
    return out


LITTLE_DOOR = (250, 178, 170, 192)      # x, y, w, h of the little steel door low on the back wall


def little_door():
    x, y, w, h = LITTLE_DOOR
    out = [rect(x + 10, y + 10, w, h, rx=6, fill=C["shadow"], opacity=0.3),
           rect(x - 8, y - 8, w + 16, h + 8, rx=8, fill=C["steel_lo"], **ol(LUI)),
           rect(x, y, w, h, rx=5, fill="url(#steel_v)", **ol(LU))]
    for i in range(4):                                   # the four wheel windows, shuttered
        out.append(rect(x + 16 + i * 36, y + 70, 28, 40, rx=4, fill="#5b6569", **ol(LUI * 0.7)))
    for rx_, ry_ in [(x + 12, y + 12), (x + w - 12, y + 12), (x + 12, y + h - 12), (x + w - 12, y + h - 12)]:
        out.append(circle(rx_, ry_, 5, fill=C["steel_lo"]))
    out.append(rect(x + w - 10, y + 30, 14, 34, rx=4, fill=C["steel_lo"], **ol(LUI * 0.7)))
    out.append(rect(x + w - 10, y + h - 64, 14, 34, rx=4, fill=C["steel_lo"], **ol(LUI * 0.7)))
    # four pale fingertips curl round its left edge from inside
    for i in range(4):
        fy = y + 40 + i * 16
        out.append(path("M%s %sq-12 2 -12 8q0 6 12 7z" % (f(x + 2), f(fy)), fill=PALE, stroke=C["ink"], stroke_width=2.5))
    return out


POT = (30, -266)          # the flytrap's pot stands on the cistern's lid: centre x, bottom
HEAD_L = (-60, -520)      # the flytrap's heads (centres of their pictures)
HEAD_R = (170, -540)


def flytrap_pot():
    px, pb = POT
    out = [ellipse(px + 10, pb - 2, 80, 12, fill=C["shadow"], opacity=0.35)]
    # the two stems, up from the soil to the heads
    for (hx, hy), side in ((HEAD_L, -1), (HEAD_R, 1)):
        d = "M%s %sQ%s %s %s %s" % (f(px + side * 14), f(pb - 96), f(px + side * 10), f(hy + 150), f(hx - side * 20), f(hy + 80))
        out.append(ink(d, 26))
        out.append(ink(d, 15, TRAP_LO))
        out.append(ink(d, 5, TRAP_HI, opacity=0.6))
    out.append(path("M%d %dL%d %dL%d %dL%d %dZ" % (px - 52, pb, px - 62, pb - 84, px + 62, pb - 84, px + 52, pb), fill="#b8643f", **ol(LUI)))
    out.append(rect(px - 70, pb - 104, 140, 26, rx=8, fill="#cf7a52", **ol(LUI)))
    out.append(ellipse(px, pb - 100, 58, 9, fill="#3a2a1e"))
    for sx, ang in [(-44, -1), (-14, -0.4), (20, 0.5), (46, 1)]:
        out.append(path("M%d %dq%d -50 %d -80q%d 40 %d 80Z" % (px + sx, pb - 100, int(ang * 22), int(ang * 50), int(-ang * 6), int(-ang * 34)),
                        fill=TRAP, **ol(LUI * 0.8)))
    return out


def lever_mounts():
    return [circle(x, -130, 30, fill="url(#steel)", **ol(LUI)) for x in (-100, 0, 100)]


def closeup():
    inside = ref.cubicle_inside(lever_mount=False, hatch=False, flytrap_pot=False, basket=False)
    extras = poster() + marker_row() + little_door() + lever_mounts() + flytrap_pot()
    # the basket is three pictures of its own (back, paper and sheep between, front)
    return ref.cubicle1_closeup(inside=inside, extras=extras)


# ---------------------------------------------------------------- the toilet
def bowl_front():
    """The front of the bowl and its foot: what sinks or rises in the bowl passes behind it."""
    out = []
    foot_top, foot_bot = 300, 470
    out.append(path("M-120 %dQ-110 %d -80 %dL80 %dQ110 %d 120 %dZ" % (foot_top, foot_bot - 60, foot_bot, foot_bot, foot_bot - 60, foot_top),
                    fill="url(#porcelain_v)", **ol(LU)))
    front = "M-215 200Q-220 320 0 330Q220 320 215 200L160 204A160 42 0 0 1 -160 204Z"
    out.append(path(front, fill="url(#porcelain_v)", **ol(LU)))
    out.append(path("M-215 200A215 64 0 0 0 215 200", fill="none", **ol(LU)))
    out.append(path("M-215 200A215 64 0 0 0 215 200L160 204A160 42 0 0 1 -160 204Z", fill=C["porcelain"], **ol(LUI)))
    out.append(path("M-150 246Q0 290 150 246", **inner(LUI, "#ffffff")))
    defs = ref.grad_defs()
    put("bowl_front", -240, 180, 480, 310, defs, out)


def skin_defs():
    return [rad_grad("skin", 0.38, 0.32, 0.75, [(0, HEAD_SKIN["hi"], None), (0.7, HEAD_SKIN["mid"], None), (1, HEAD_SKIN["lo"], None)])]


HEAD_BOX = (-125, -30, 250, 280)


def bald_head(extra=()):
    out = [ellipse(-112, 110, 18, 32, fill="url(#skin)", **ol(LU)), ellipse(112, 110, 18, 32, fill="url(#skin)", **ol(LU)),
           path("M0 -24Q108 -24 106 96Q104 196 52 236Q26 252 0 252Q-26 252 -52 236Q-104 196 -106 96Q-108 -24 0 -24Z",
                fill="url(#skin)", **ol(LU)),
           path("M-60 12Q-30 -6 8 -8", **inner(LUI, "#ffffff")),
           path("M-70 42Q-45 30 -20 38M20 38Q45 30 70 42", **inner(7, C["skin_lo"]))]       # the brows, faint
    # the water line round its neck
    out.append(path("M-86 214Q0 246 86 214", **inner(LUI, "#5d7f86")))
    return out + list(extra)


def head_parts():
    """The bald head in the toilet: the head itself and, each its own picture, the two eyes, the
    nose and the mouth at rest and reacting to a touch (the eye screws shut, the nose wrinkles,
    the mouth gasps)."""
    x, y, w, h = HEAD_BOX
    put("head", x, y, w, h, skin_defs(), bald_head())
    eye_box = lambda cx: (cx - 36, 56, 72, 44)
    for side, cx in (("left", -44), ("right", 44)):
        bx, by, bw, bh = eye_box(cx)
        rest = [path("M%d 78Q%d 60 %d 78Q%d 92 %d 78Z" % (cx - 28, cx, cx + 28, cx, cx - 28), fill="#ffffff", **ol(LUI)),
                circle(cx + 2, 79, 8, fill=C["ink"]),
                path("M%d 74Q%d 62 %d 74" % (cx - 30, cx, cx + 30), **inner(6, C["skin_lo"]))]      # the heavy lid
        react = [path("M%d 70L%d 80L%d 88" % (cx - 26 * (1 if side == "left" else -1), cx + 4 * (1 if side == "left" else -1),
                                           cx - 26 * (1 if side == "left" else -1)), **inner(6, C["ink"])),
                 path("M%d 66Q%d 58 %d 66" % (cx - 24, cx, cx + 24), **inner(4, C["skin_lo"]))]
        put("head_eye_%s_rest" % side, bx, by, bw, bh, [], rest)
        put("head_eye_%s_react" % side, bx, by, bw, bh, [], react)
    put("head_nose_rest", -22, 92, 44, 50, [], [path("M2 98L-8 128Q0 136 12 130", **inner(5, C["skin_lo"]))])
    put("head_nose_react", -22, 92, 44, 50, [], [path("M2 98L-8 128Q0 136 12 130", **inner(5, C["skin_lo"])),
                                                 path("M-16 110L-6 114M18 110L8 114M-14 120L-4 121", **inner(3.5, C["skin_lo"]))])
    put("head_mouth_rest", -40, 150, 80, 44, [], [path("M-26 170Q0 180 26 170", **inner(5, C["ink_soft"]))])
    put("head_mouth_react", -40, 150, 80, 44, [], [path("M0 156Q20 156 20 172Q20 190 0 190Q-20 190 -20 172Q-20 156 0 156Z",
                                                        fill="#5a2a30", **ol(LUI))])
    # sinking: eyes closed, at peace
    calm = [path("M-72 80Q-44 92 -16 80M16 80Q44 92 72 80", **inner(6, C["ink"])),
            path("M2 98L-8 128Q0 136 12 130", **inner(5, C["skin_lo"])),
            path("M-22 172Q0 166 22 172", **inner(5, C["ink_soft"]))]
    put("head_sinking", x, y, w, h, skin_defs(), bald_head(calm))


def badge(kind, cx, cy, r):
    out = [circle(cx, cy, r, fill="#f7f3ea", stroke="#1f4f7a", stroke_width=5)]
    for d in symbol_paths(kind, cx, cy, r * 0.62):
        out.append(ink(d, 4, "#1f4f7a"))
    return out


def levers():
    """A flush lever turns about its hub (the picture's centre); the three of the puzzle wear
    enamel badges: fish, moon, eye."""
    for name, kind in (("lever_plain", None), ("lever_fish", "fish"), ("lever_moon", "moon"), ("lever_eye", "eye")):
        handle = "M-18 -8L-84 -20Q-96 -20 -96 -8L-96 8Q-96 20 -84 18L-18 8Z"
        if kind:        # the puzzle's three hang side by side: their handles point down
            handle = "M-8 18L-20 84Q-20 96 -8 96L8 96Q20 96 18 84L8 18Z"
        out = [path(handle, fill="url(#steel)", **ol(LUI)),
               circle(0, 0, 26, fill="url(#steel)", **ol(LUI))]
        if kind:
            out += badge(kind, 0, 0, 21)
        else:
            out.append(circle(0, 0, 9, fill=C["steel_lo"]))
        write("cubicle1/%s.svg" % name, svg(-100, -100, 200, 200, ref.grad_defs(), out))


def cup():
    """The porcelain cup that rises out of the bowl with the dropper in it."""
    out = [path("M-50 -40L-40 44Q0 60 40 44L50 -40Z", fill="url(#porcelain)", **ol(LU)),
           ellipse(0, -40, 50, 14, fill="#6d7a7c", **ol(LUI)),
           path("M50 -24Q80 -20 76 6Q72 28 44 26", fill="none", **ol(LU)),
           path("M-34 -20L-28 34", **inner(LUI, "#ffffff")),
           path("M-40 40Q0 56 40 40", **inner(LUI, C["porcelain_sh"]))]
    write("cubicle1/cup.svg", svg(-90, -70, 180, 140, ref.grad_defs(), out))


# ---------------------------------------------------------------- the flytrap
def trap_defs():
    return [lin_grad("trap", 0, 0, 1, 1, [(0, TRAP_HI, None), (0.55, TRAP, None), (1, TRAP_LO, None)]),
            rad_grad("trap_in", 0.5, 0.6, 0.7, [(0, TRAP_IN, None), (1, TRAP_IN_LO, None)])]


def trap_head(open_, facing):
    """One head of the flytrap: two lobes with bristles and two eyes on the upper lobe.
    Open, it gapes and stares; shut, the bristles lock and the eyes close, content."""
    out = []
    if open_:
        # lower lobe, its red inside, the upper lobe lifted
        out.append(path("M-90 10Q-70 70 0 76Q70 70 90 10Q40 30 0 30Q-40 30 -90 10Z", fill="url(#trap)", **ol(LU)))
        out.append(path("M-84 10Q-40 34 0 34Q40 34 84 10Q40 -10 0 -10Q-40 -10 -84 10Z", fill="url(#trap_in)", **ol(LUI)))
        out.append(path("M-90 -6Q-70 -76 0 -84Q70 -76 90 -6Q40 -30 0 -30Q-40 -30 -90 -6Z", fill="url(#trap)", **ol(LU)))
        for i in range(9):
            t = -80 + i * 20
            out.append(ink("M%d %dL%d %d" % (t, 14 + abs(t) * -0.2 + 14, t * 1.15, 40 + abs(t) * -0.1 + 18), 4, TRAP_LO))
            out.append(ink("M%d %dL%d %d" % (t, -14 - abs(t) * -0.2 - 14, t * 1.15, -46 - abs(t) * -0.1 - 14), 4, TRAP_LO))
        for ex in (-30, 30):                             # wide, hungry eyes
            out.append(ellipse(ex, -56, 17, 14, fill="#ffffff", **ol(LUI)))
            out.append(circle(ex + 4 * facing, -54, 7, fill=C["ink"]))
        # the trigger hairs, and a drop on the lip
        out.append(path("M-20 14L-16 2M0 18L0 4M20 14L16 2", **inner(3, "#f6d6d6")))
        out.append(path("M60 26Q64 40 58 44Q52 40 60 26Z", fill="#cfe6ef", stroke=C["ink"], stroke_width=2.5))
    else:
        out.append(path("M-92 0Q-76 -72 0 -78Q76 -72 92 0Q76 66 0 70Q-76 66 -92 0Z", fill="url(#trap)", **ol(LU)))
        out.append(path("M-92 0Q0 18 92 0", fill="none", **ol(LUI)))
        for i in range(10):
            t = -84 + i * 18.7
            out.append(ink("M%s %sL%s %s" % (f(t), f(4), f(t + (8 if i % 2 else -8)), f(22 if i % 2 else -16)), 4, TRAP_LO))
        for ex in (-30, 30):                             # shut, satisfied
            out.append(ink("M%d -46Q%d -36 %d -46" % (ex - 15, ex, ex + 15), 5))
        out.append(path("M-52 -20Q-40 -14 -28 -20M28 -20Q40 -14 52 -20", **inner(3, "#e3a0a0")))
    out.append(path("M-60 -60Q-40 -74 -10 -76", **inner(4, "#ffffff", ), opacity=0.5))
    body = [g(out, transform="scale(%d 1)" % (1 if facing > 0 else -1))]
    return body


def flytrap():
    for side, (hx, hy), facing in (("left", HEAD_L, -1), ("right", HEAD_R, 1)):
        for state in ("open", "closed"):
            put_at("flytrap_%s_%s" % (side, state), hx, hy, 220, 200, trap_defs(), trap_head(state == "open", facing))


# ---------------------------------------------------------------- the waste basket and the sheep
# The basket stands just inside the bay (so that the open doorway hides it on the panorama);
# the close-ups of the basket (2.2, then 2.8 once the sheep is up, 3 after the teeth) show it
# whole with the sheep above it.
BASKET_X, BASKET_BOTTOM, BASKET_RIM = -480, 600, 240
BASKET_RX = 144
SHEEP = (-485, 105)        # centre of a sheep's picture, risen
SHEEP_SCALE = 1.15


def basket():
    x, b, r, R = BASKET_X, BASKET_BOTTOM, BASKET_RIM, BASKET_RX
    bw = R * 0.76
    back = [ellipse(x, r, R, 34, fill="#2a3134", **ol(LU))]
    put("basket_back", x - R - 15, r - 45, 2 * R + 30, 90, ref.grad_defs(), back)
    front = [ellipse(x + 18, b + 4, R + 30, 28, fill=C["shadow"], opacity=0.4),
             path("M%s %sL%s %sL%s %sL%s %sA%s 34 0 0 1 %s %sZ" % tuple(f(v) for v in (x - R, r, x - bw, b, x + bw, b, x + R, r, R, x - R, r)),
                  fill="url(#steel)", **ol(LU)),
             path("".join("M%s %sL%s %s" % (f(x - R + 2 * R * t / 7), f(r + 30), f(x - bw + 2 * bw * t / 7), f(b - 12)) for t in range(1, 7)),
                  **inner(LUI, C["steel_lo"])),
             path("M%s %sA%s 34 0 0 0 %s %s" % (f(x - R), f(r), f(R), f(x + R), f(r)), fill="none", **ol(LU)),
             path("M%s %sA%s 34 0 0 0 %s %s" % (f(x - R + 7), f(r + 7), f(R - 7), f(x + R - 7), f(r + 7)), fill="none", stroke=C["steel_hi"], stroke_width=4)]
    put("basket_front", x - R - 15, r - 15, 2 * R + 60, b - r + 50, ref.grad_defs(), front)
    # crumpled paper heaped in the opening
    paper = []
    for cx, cy, rx, ry, tone in [(-56, 0, 66, 32, "#ebe6d8"), (48, -6, 70, 34, "#f4f0e4"), (-4, -24, 60, 32, "#fbf8ef")]:
        paper.append(ellipse(cx, cy, rx, ry, fill=tone, **ol(LUI)))
        paper.append(path("M%d %dL%d %dL%d %dL%d %d" % (cx - rx * 0.6, cy - 4, cx - rx * 0.2, cy + 8, cx + rx * 0.1, cy - 6, cx + rx * 0.5, cy + 6),
                          **inner(3, C["porcelain_sh"])))
    write("cubicle1/paper.svg", svg(-130, -70, 260, 120, [], paper))
    PLACES["paper"] = (x, -(r - 8))


# The basket's lid: a shallow steel dome with a knob, sitting on the rim over the paper. A click
# lifts it off and sets it down on the floor beside the basket (OnClickMove), where it stays: the
# lid on the floor is a picture of its own with its shadow. Waste basket 2 (cubicles.py) wears
# the same lid at its own size.
def basket_lid_svg(R, ry, H, on_floor):
    """The lid drawn round the middle of the rim it sits on (SVG y down), R its half width, ry
    the half depth of its rim, H the dome's height; on_floor adds its shadow on the tiles."""
    hh = H + 40
    body = []
    if on_floor:
        body.append(ellipse(18, ry + 10, R + 22, ry * 0.8, fill=C["shadow"], opacity=0.4))
    else:
        body.append(ellipse(10, ry * 0.4, R, ry * 0.9, fill=C["shadow"], opacity=0.3))   # on the rim
    # the rim band under the dome's front edge, then the dome
    body.append(path("M%s 0A%s %s 0 0 0 %s 0V14A%s %s 0 0 1 %s 14Z" % (f(-R), f(R), f(ry), f(R), f(R), f(ry), f(-R)),
                     fill="url(#steel_v)", **ol(LU)))
    body.append(path("M%s 0C%s %s %s %s %s 0A%s %s 0 0 1 %s 0Z" % (f(-R), f(-R * 0.9), f(-H * 1.25), f(R * 0.9), f(-H * 1.25), f(R),
                                                            f(R), f(ry), f(-R)), fill="url(#steel)", **ol(LU)))
    # a pressed ridge round the dome, the glint on its lit side, the knob on top
    body.append(path("M%s %sA%s %s 0 0 0 %s %s" % (f(-R * 0.62), f(-H * 0.52), f(R * 0.62), f(H * 0.22), f(R * 0.62), f(-H * 0.52)),
                     **inner(LUI, C["steel_lo"])))
    body.append(path("M%s %sQ%s %s %s %s" % (f(-R * 0.72), f(-H * 0.42), f(-R * 0.5), f(-H * 0.86), f(-R * 0.12), f(-H * 0.93)),
                     fill="none", stroke="#ffffff", stroke_width=9, stroke_linecap="round", opacity=0.3))
    body.append(rect(-9, -H - 10, 18, 16, fill=C["steel_lo"], **ol(LUI)))
    body.append(rect(-30, -H - 30, 60, 24, rx=11, fill="url(#steel_v)", **ol(LU)))
    w = 2 * R + 70
    return svg(-w / 2, -hh, w, 2 * hh, ref.grad_defs(), body)


BASKET_LID = (BASKET_RX + 8, 38, 92)      # R, ry, H of basket 1's lid


def basket_lid():
    write("cubicle1/basket_lid.svg", basket_lid_svg(*BASKET_LID, on_floor=False))
    write("cubicle1/basket_lid_floor.svg", basket_lid_svg(*BASKET_LID, on_floor=True))


def sheep_defs():
    return [rad_grad("wool", 0.35, 0.3, 0.8, [(0, "#ffffff", None), (0.6, WOOL, None), (1, WOOL_LO, None)]),
            lin_grad("face", 0, 0, 1, 1, [(0, "#6a5f64", None), (1, SHEEP_FACE_LO, None)])]


def sheep_picture(second):
    """A sheep's head and neck. The first looks at you with square pupils and a mouth just open on
    a row of very human teeth; the second, risen after the teeth, has its eyes shut, smug."""
    out = [path("M-66 120L-60 40L60 40L66 120Z", fill="url(#wool)", **ol(LU))]          # the neck into the basket
    # the wool is a low wide crown: the zoom of 3 on the risen sheep (its top edge 160 above the
    # picture's middle, at scale 1.15) shows all of it, the ribbon's knot too
    puffs = [(-96, 4, 40), (96, 4, 40), (-80, -40, 46), (80, -40, 46), (-40, -68, 44), (40, -68, 44), (0, -76, 42)]
    for cx, cy, r in puffs:
        out.append(circle(cx, cy, r, fill="url(#wool)", **ol(LUI)))
    # ears
    out.append(path("M-70 -30Q-150 -40 -160 -6Q-120 10 -66 0Z", fill="url(#face)", **ol(LUI)))
    out.append(path("M70 -30Q150 -40 160 -6Q120 10 66 0Z", fill="url(#face)", **ol(LUI)))
    # the long dark face
    out.append(path("M-62 -40Q0 -70 62 -40Q70 40 40 96Q0 124 -40 96Q-70 40 -62 -40Z", fill="url(#face)", **ol(LU)))
    out.append(path("M-40 -34Q-10 -50 20 -46", **inner(4, "#8e8388")))
    if not second:
        for ex in (-30, 30):
            out.append(ellipse(ex, 0, 16, 12, fill="#e9d78a", **ol(LUI)))
            out.append(rect(ex - 9, -3, 18, 6, rx=2, fill=C["ink"]))               # square pupils
        out.append(path("M-30 -20Q-20 -26 -8 -18M8 -18Q20 -26 30 -20", **inner(4, "#a99ea3")))
        out.append(path("M-12 50Q0 56 12 50", **inner(4, "#1c1518")))
        # the mouth just open on human teeth
        out.append(path("M-30 78Q0 68 30 78Q20 98 0 98Q-20 98 -30 78Z", fill="#5a2a30", **ol(LUI)))
        for i in range(5):
            tx = -22 + i * 11
            out.append(rect(tx, 74, 9, 10, rx=2, fill=TOOTH, stroke=C["ink"], stroke_width=1.5))
    else:
        for ex in (-30, 30):
            out.append(path("M%d 0Q%d 10 %d 0" % (ex - 16, ex, ex + 16), **inner(5, "#e9d78a")))
        out.append(path("M-12 50Q0 56 12 50", **inner(4, "#1c1518")))
        out.append(path("M-30 80Q0 96 30 80", **inner(5, "#1c1518")))
        out.append(path("M-26 -26L-6 -18M26 -26L6 -18", **inner(4, "#a99ea3")))
        # a knot of red ribbon on top: the key hangs from it (its own picture)
        out.append(path("M-10 -104Q-40 -130 -30 -94Q-20 -84 -10 -104Q20 -130 28 -96Q20 -84 -10 -104Z", fill=C["blood"], **ol(LUI)))
    return out


def sheep():
    for name, second in (("sheep1", False), ("sheep2", True)):
        k = SHEEP_SCALE
        put_at(name, SHEEP[0], SHEEP[1], 340 * k, 360 * k, sheep_defs(), [g(sheep_picture(second), transform="scale(%s)" % f(k))])


# ---------------------------------------------------------------- the sheep's mouth
TEETH_UP = ["ca", "do", "t ", "wi", "g ", "mo"]
TEETH_DOWN = ["th", "use", " m", "ap", "ze", "ro"]
TOOTH_X = [-925, -555, -185, 185, 555, 925]
TOOTH_Y_UP, TOOTH_Y_DOWN = -560, 420         # scene y of the rows' centres (y up)


def mouth_screen():
    out = [rect(-1920, -1080, 3840, 2160, fill=GUM_DK)]
    out.append(ellipse(0, 40, 1500, 700, fill="url(#throat)"))
    out.append(path("M-1920 -1080L1920 -1080L1920 -420Q0 -260 -1920 -420Z", fill="url(#gum_top)", **ol(LU)))     # upper gum
    out.append(path("M-1920 1080L1920 1080L1920 200Q0 60 -1920 200Z", fill="url(#gum_bot)", **ol(LU)))          # lower gum
    out.append(path("M-900 1080Q-820 420 0 380Q820 420 900 1080Z", fill="url(#tongue)", **ol(LU)))              # the tongue
    out.append(path("M0 560L0 1040", **inner(8, GUM_LO)))
    out.append(path("M-600 700Q-480 640 -380 690M380 690Q480 640 600 700", **inner(6, "#f0a7ad")))
    out.append(path("M-1500 -600Q-900 -520 -300 -560M300 -560Q900 -520 1500 -600", **inner(6, "#eaa2a8")))
    defs = [lin_grad("gum_top", 0, 0, 0, 1, [(0, GUM_LO, None), (1, GUM, None)]),
            lin_grad("gum_bot", 0, 0, 0, 1, [(0, GUM, None), (1, GUM_LO, None)]),
            lin_grad("tongue", 0, 0, 0, 1, [(0, "#e2949a", None), (1, "#b4606b", None)]),
            rad_grad("throat", 0.5, 0.45, 0.6, [(0, "#1a0b10", None), (0.7, "#4a1722", None), (1, GUM_DK, None)])]
    write("cubicle1/sheep_mouth.svg", svg(-1920, -1080, 3840, 2160, defs, out))


def tooth(letters, upper):
    """A very human tooth with its letters on it; a tooth turns about its centre as it wobbles."""
    w, h = 300, 380
    if upper:
        shape = "M-130 -190L130 -190L136 80Q130 180 0 186Q-130 180 -136 80Z"
    else:
        shape = "M-130 190L130 190L136 -80Q130 -180 0 -186Q-130 -180 -136 -80Z"
    out = [path(shape, fill="url(#enamel)", **ol(LU)),
           path("M-96 %dQ-100 0 -90 %d" % (-120 if upper else 120, 90 if upper else -90), **inner(10, "#ffffff"))]
    size = 150 if len(letters) < 3 else 118
    out.append(ink(lettering(letters.replace(" ", "_"), 0, 30 if upper else -10, size), 17 * size / 150))
    defs = [lin_grad("enamel", 0, 0, 1, 1, [(0, "#ffffff", None), (0.5, TOOTH, None), (1, TOOTH_LO, None)])]
    return svg(-w / 2, -h / 2 - 10, w, h + 20, defs, out)


def teeth():
    for i, s in enumerate(TEETH_UP):
        write("cubicle1/tooth_up_%d.svg" % (i + 1), tooth(s, True))
    for i, s in enumerate(TEETH_DOWN):
        write("cubicle1/tooth_down_%d.svg" % (i + 1), tooth(s, False))


def uvula():
    """It hangs from its top, the picture's centre, and swings about it."""
    out = [path("M-60 0Q-70 160 -46 240Q-30 300 0 300Q30 300 46 240Q70 160 60 0Z", fill="url(#uv)", **ol(LU)),
           path("M-30 40Q-36 160 -20 230", **inner(8, "#f3b1b7"))]
    defs = [lin_grad("uv", 0, 0, 1, 1, [(0, "#ec9aa2", None), (1, GUM_LO, None)])]
    write("cubicle1/uvula.svg", svg(-90, -320, 180, 640, defs, out))


# ---------------------------------------------------------------- the steel door up close
WHEEL_X = [-540, -180, 180, 540]
WHEEL_SLIDE = 170


def door_panel():
    """The little steel door seen from close by: riveted, its four wheel windows behind a shutter
    until the head has gone from the toilet; a pale hand holds its left edge from inside."""
    out = [rect(-1920, -1080, 3840, 2160, fill=C["tile"])]
    d = []
    for y in range(-1080, 1080, 240):
        d.append("M-1920 %dL1920 %d" % (y, y))
    for x in range(-1920, 1920, 240):
        d.append("M%d -1080L%d 1080" % (x, x))
    out.append(path("".join(d), stroke=C["grout"], stroke_width=8, fill="none"))
    out.append(rect(-1920, 700, 3840, 380, fill=C["base"]))
    out.append(rect(-1300, -900, 2600, 1640, rx=30, fill=C["steel_lo"], **ol(LU * 2)))          # the frame
    out.append(rect(-1200, -820, 2400, 1520, rx=20, fill="url(#steel_v)", **ol(LU * 2)))        # the door
    out.append(rect(-1120, -740, 2240, 1360, rx=14, **inner(LUI * 2)))
    for x in range(-1140, 1160, 190):
        for y in (-780, 660):
            out.append(circle(x, y, 14, fill=C["steel_lo"], **ol(LUI)))
    for y in (-560, 420):                                                                        # hinges, right
        out.append(rect(1160, y, 90, 200, rx=20, fill=C["steel"], **ol(LU * 1.5)))
    # the wheel plate and its shutter (the wheels cover it once they are there)
    out.append(rect(-800, -300, 1600, 600, rx=24, fill="#7d878b", **ol(LU * 1.5)))
    for x in WHEEL_X:
        out.append(rect(x - 140, -170, 280, 340, rx=16, fill="#5b6569", **ol(LU)))
        for k in range(5):
            out.append(line(x - 120, -130 + k * 65, x + 120, -130 + k * 65, stroke="#48525a", stroke_width=10))
    out.append(ellipse(0, 600, 260, 40, fill=C["shadow"], opacity=0.2))
    write("cubicle1/door_panel.svg", svg(-1920, -1080, 3840, 2160, ref.grad_defs(), out))


def wheel_frame():
    """A steel bezel with a window: the number drum slides up behind it."""
    outer = "M-170 -420L170 -420L170 420L-170 420Z"
    hole = "M-120 -150L120 -150L120 150L-120 150Z"
    out = [path(outer + hole, fill="#8d979b", fill_rule="evenodd", **ol(LU)),
           path(hole, fill="none", **ol(LU * 1.5)),
           path("M-150 -400L150 -400", **inner(8, C["steel_hi"])),
           path("M-120 -146L120 -146", stroke=C["shadow"], stroke_width=14, opacity=0.5, fill="none")]
    for y in (-300, 300):
        out.append(circle(0, y, 16, fill=C["steel_lo"], **ol(LUI)))
    write("cubicle1/wheel_frame.svg", svg(-180, -430, 360, 860, [], out))


def wheel_digits():
    defs = [lin_grad("drum", 0, 0, 0, 1, [(0, "#cfc8b2", None), (0.5, "#f4efdf", None), (1, "#cfc8b2", None)])]
    for n in range(10):
        out = [rect(-118, -150, 236, 300, fill="url(#drum)", stroke=C["ink_soft"], stroke_width=3),
               ink(lettering(str(n), 0, 0, 200), 26)]
        write("cubicle1/wheel_digit_%d.svg" % n, svg(-120, -152, 240, 304, defs, out))


def pale_hand():
    """The pale hand that holds the door's edge from inside; on its back an eye, half closed."""
    out = [path("M-60 -160Q60 -170 90 -90Q110 -20 100 60Q90 150 20 170L-60 170Z", fill="url(#pale)", **ol(LU)),
           path("M90 -90Q150 -80 150 -40Q150 -10 100 -16", fill="url(#pale)", **ol(LU)),
           path("M96 -10Q156 0 154 36Q150 60 100 50", fill="url(#pale)", **ol(LU)),
           path("M100 50Q150 64 146 96Q140 120 96 110", fill="url(#pale)", **ol(LU)),
           path("M-40 -100Q10 -110 60 -80", **inner(5, PALE_LO)),
           path("M-10 0Q20 -22 50 0Q20 16 -10 0Z", fill="#ffffff", **ol(LUI)),
           circle(22, 2, 8, fill=C["ink"]),
           path("M-14 -4Q20 -28 54 -4", **inner(6, PALE_LO)),
           path("M0 70Q20 78 40 70", **inner(4, C["ink_soft"]))]
    defs = [lin_grad("pale", 0, 0, 1, 1, [(0, "#ffffff", None), (0.5, PALE, None), (1, PALE_LO, None)])]
    write("cubicle1/pale_hand.svg", svg(-80, -190, 250, 380, defs, out))


def little_door_open():
    """The little door open, swung to the right on its hinges, the dark beyond it."""
    x, y, w, h = LITTLE_DOOR
    out = [rect(x, y, w, h, rx=5, fill="#131719", **ol(LU)),
           path("M%d %dL%d %dL%d %dL%d %dZ" % (x + 6, y + h - 40, x + w - 6, y + h - 40, x + w - 6, y + h, x + 6, y + h), fill="#2c3336"),
           path("M%d %dL%d %dL%d %dL%d %dZ" % (x + w, y, x + w + 70, y - 24, x + w + 70, y + h + 10, x + w, y + h), fill="url(#steel)", **ol(LU))]
    for k in range(4):
        out.append(path("M%d %dL%d %d" % (x + w + 12, y + 60 + k * 20, x + w + 58, y + 52 + k * 20), **inner(3)))
    put("little_door_open", x - 10, y - 34, w + 100, h + 50, ref.grad_defs(), out)


# ---------------------------------------------------------------- the mouse behind the toilet
MOUSE_GREY, MOUSE_LO = "#9a958f", "#6f6a66"


def mouse():
    """The tail that shows from behind the toilet's foot until the mouse runs, and the mouse
    running (drawn facing right; the scene mirrors its way so that it runs off to the left)."""
    tail = [path("M-60 10Q-10 14 20 -6Q50 -26 80 -8Q96 4 90 16", fill="none", stroke=C["ink"], stroke_width=12, stroke_linecap="round"),
            path("M-60 10Q-10 14 20 -6Q50 -26 80 -8Q96 4 90 16", fill="none", stroke="#d9a7a0", stroke_width=6, stroke_linecap="round")]
    put_at("mouse_tail", 200, 452, 200, 60, [], tail)
    defs = [lin_grad("fur", 0, 0, 0, 1, [(0, "#bdb8b1", None), (1, MOUSE_LO, None)])]
    body = [ellipse(0, 44, 70, 10, fill=C["shadow"], opacity=0.35),
            path("M-70 20Q-120 30 -150 0", fill="none", stroke=C["ink"], stroke_width=10, stroke_linecap="round"),
            path("M-70 20Q-120 30 -150 0", fill="none", stroke="#d9a7a0", stroke_width=5, stroke_linecap="round"),
            path("M-74 30Q-80 -30 -10 -34Q50 -36 80 10Q60 36 -74 30Z", fill="url(#fur)", **ol(LUI)),
            ellipse(10, -34, 18, 22, fill="#d9a7a0", **ol(LUI)),
            circle(52, 0, 6, fill=C["ink"]),
            path("M50 -8Q56 -12 62 -8", **inner(3, C["ink"])),                         # a worried brow
            circle(82, 10, 6, fill="#d98f8f", stroke=C["ink"], stroke_width=2.5),
            path("M-40 32L-52 44M20 32L32 44", **inner(4, C["ink"]))]
    write("cubicle1/mouse_run.svg", svg(-160, -70, 260, 130, defs, body))


# ---------------------------------------------------------------- items (panel units, 600 square)
H = ITEM = 600
PL = 15


def item_svg(defs, body):
    return svg(-ITEM / 2, -ITEM / 2, ITEM, ITEM, defs, body)


def faucet_handle():
    """A cross-shaped tap handle in chromed steel, a little wet."""
    defs = [lin_grad("chrome", 0, 0, 1, 1, [(0, "#ffffff", None), (0.4, C["steel"], None), (1, C["steel_lo"], None)])]
    body = [ellipse(20, 210, 200, 36, fill=C["shadow"], opacity=0.35)]
    for ang in (0, 90, 180, 270):
        body.append(g([path("M-34 -40L-26 -220Q0 -240 26 -220L34 -40Z", fill="url(#chrome)", **ol(PL))],
                      transform="rotate(%d) scale(1 0.62)" % (ang + 20)))
    body += [ellipse(0, 0, 80, 56, fill="url(#chrome)", **ol(PL)),
             ellipse(0, -6, 38, 26, fill="#d9e3e6", **ol(PL * 0.6)),
             path("M-12 -14L14 2", fill="none", stroke=C["ink"], stroke_width=10, stroke_linecap="round"),
             path("M-200 -70Q-170 -90 -120 -80", **inner(12, "#ffffff")),
             path("M150 90Q158 112 148 118Q138 112 150 90Z", fill="#cfe6ef", **ol(PL * 0.5))]
    return item_svg(defs, body)


def eyeball():
    """A whole eyeball, the red threads on its white, its iris looking up at you."""
    defs = [rad_grad("white", 0.35, 0.3, 0.8, [(0, "#ffffff", None), (0.7, "#f0ebe0", None), (1, "#cbbfae", None)]),
            rad_grad("iris", 0.4, 0.4, 0.6, [(0, "#8fc0a8", None), (1, "#2f6b5a", None)])]
    body = [ellipse(10, 230, 190, 34, fill=C["shadow"], opacity=0.35),
            circle(0, 0, 220, fill="url(#white)", **ol(PL)),
            path("M-200 80Q-150 60 -120 90M-190 -60Q-150 -50 -130 -80M170 120Q130 100 110 130", **inner(7, C["blood"])),
            ellipse(60, -30, 100, 94, fill="url(#iris)", **ol(PL * 0.7)),
            circle(66, -28, 44, fill="#14110f"),
            circle(40, -56, 18, fill="#ffffff", opacity=0.9),
            path("M-150 -120Q-110 -170 -50 -186", **inner(14, "#ffffff"))]
    return item_svg(defs, body)


def dropper():
    """A glass dropper with a red rubber bulb, lying aslant."""
    defs = [lin_grad("bulb", 0, 0, 1, 1, [(0, "#e06a5a", None), (0.6, "#b8372f", None), (1, "#7c2020", None)]),
            lin_grad("glassd", 0, 0, 1, 0, [(0, C["glass_hi"], None), (1, C["glass_lo"], None)])]
    body = [ellipse(20, 230, 220, 30, fill=C["shadow"], opacity=0.35),
            g([path("M-40 -40L40 -40L34 200L6 260L-6 260L-34 200Z", fill="url(#glassd)", **ol(PL)),
               path("M-22 0L-18 190", **inner(10, "#ffffff")),
               path("M-26 150L26 150L22 204L6 252L-6 252L-22 204Z", fill="#9fc2c8", opacity=0.6),
               rect(-56, -70, 112, 40, rx=14, fill="#5c3a34", **ol(PL)),
               path("M-50 -70Q-60 -250 0 -260Q60 -250 50 -70Z", fill="url(#bulb)", **ol(PL)),
               path("M-28 -110Q-34 -200 -6 -230", **inner(12, "#f3a79d"))], transform="rotate(35)")]
    return item_svg(defs, body)


def key_item():
    """A small brass key on a loop of red ribbon threaded through its bow (the loop it hung by
    from the sheep's knot): the ribbon crosses the ring and goes into the hole."""
    defs = [lin_grad("brass", 0, 0, 1, 1, [(0, C["gold_hi"], None), (0.5, C["gold"], None), (1, C["gold_lo"], None)])]
    # the bow's hole after the key's turn: rotate(-35) translate(40 20) of (0, -150)
    hx, hy = -42, -129
    loop = "M%d %dC-90 -236 -206 -262 -232 -192C-252 -130 -160 -96 %d %d" % (hx, hy, hx, hy)
    body = [ellipse(20, 230, 210, 30, fill=C["shadow"], opacity=0.35),
            g([circle(0, -150, 90, fill="url(#brass)", **ol(PL)),
               circle(0, -150, 40, fill="#3a2f22", **ol(PL * 0.6)),
               rect(-22, -64, 44, 300, rx=10, fill="url(#brass)", **ol(PL)),
               path("M22 140L90 140L90 180L60 180L60 206L22 206Z", fill="url(#brass)", **ol(PL)),
               path("M22 80L70 80L70 114L22 114Z", fill="url(#brass)", **ol(PL)),
               path("M-40 -200Q-10 -226 30 -210", **inner(10, "#fff2c0"))], transform="rotate(-35) translate(40 20)"),
            path(loop, fill="none", stroke=C["ink"], stroke_width=34, stroke_linecap="round"),
            path(loop, fill="none", stroke=C["blood"], stroke_width=18, stroke_linecap="round"),
            # the hole again over the ribbon's ends: it goes in there
            circle(hx, hy, 40 - PL * 0.3, fill="#3a2f22")]
    return item_svg(defs, body)


def door_swung():
    """The door swung open, again as a picture of its own over the close-up: the open bay of
    cubicle 2 (a panorama picture over this close-up) lies behind it, so its basket and its
    partition must not show through the door. The close-up's own units, x 680 .. 1180."""
    write("cubicle1/door_swung.svg", svg(680, -1080, 500, 2160, ref.closeup_defs(), ref.open_door_panel()))


if __name__ == "__main__":
    write("restroom/cubicle1_closeup.svg", closeup())
    door_swung()
    bowl_front()
    head_parts()
    levers()
    cup()
    flytrap()
    basket()
    basket_lid()
    sheep()
    mouth_screen()
    teeth()
    uvula()
    door_panel()
    wheel_frame()
    wheel_digits()
    pale_hand()
    little_door_open()
    mouse()
    write("items/faucet_handle.svg", faucet_handle())
    write("items/eyeball.svg", eyeball())
    write("items/dropper.svg", dropper())
    write("items/key.svg", key_item())
    for k in sorted(PLACES):
        print("place %-26s %8.1f %8.1f" % (k, PLACES[k][0], PLACES[k][1]))
    # the deeper zooms of this view (the waste basket, the head, the flytrap, at 2.2 to 3: about
    # twice the view) see the close-up and the things they look at through copies with lines
    # half as heavy (NearPicture)
    near_copy("restroom/cubicle1_closeup.svg", 2, cap=9)
    for rel in ["bowl_front", "basket_back", "basket_front", "basket_lid", "basket_lid_floor", "sheep1", "sheep2",
                "head_sinking", "flytrap_left_open", "flytrap_left_closed", "flytrap_right_open", "flytrap_right_closed"] + [
                "head_%s_%s" % (part, look) for part in ("eye_left", "eye_right", "nose", "mouth") for look in ("rest", "react")]:
        near_copy("cubicle1/%s.svg" % rel, 2, cap=9)
