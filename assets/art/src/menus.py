#!/usr/bin/env python3
"""Writes the pictures of the menus, the intro and the character's thought bubble.

    scripts/art menus

- menus/*.svg: the first-run screen and the title (the restroom's wall with a porcelain board),
  the buttons, the check ring, the options panel and its sliders and cog, the confirmation box,
  the message band and the veil; the intro's eye (the dark of the lids and the two halves of
  the opening), the figure by the mirror and the migraine.
- ui/bubble.svg and the ten ui/bubble_*.svg: the player's own thought bubble and the
  ten things it can wish for (GameManager.selfBubbleImages, by number: 0 toilet
  paper, 1 beetle, 2 fly, 3 cheese, 4 key, 5 light, 6 eye, 7 cigar, 8 earthworm,
  9 plunger). The bubble rides on the camera's UI at (900, 500); each wish is a
  child at its middle and is faded in and out with it by tint, so both are drawn
  in their own colours on a pale cloud (a tint only multiplies the alpha here).
"""
import math

from style import *  # noqa: F401,F403  the palette, line weights and shapes

# ---------------------------------------------------------------- the thought bubble
# UI units (world units on the camera). The cloud is about 1100 x 1000 around the picture's
# middle; the three small puffs trail to the lower left, towards the player.
BUB_W, BUB_H = 1300, 1080
PUFFS = [(-300, -120, 230), (-60, -230, 250), (220, -170, 240), (360, 40, 220), (200, 220, 230),
         (-80, 250, 240), (-330, 140, 220), (0, 0, 330)]
TRAIL = [(-430, 330, 62), (-520, 400, 40), (-575, 445, 24)]


def bubble():
    defs = [rad_grad("cloud", 0.38, 0.3, 0.8, [(0, "#ffffff", None), (0.65, C["porcelain"], None), (1, "#dcdcd2", None)]),
            rad_grad("puff", 0.35, 0.3, 0.8, [(0, "#ffffff", None), (1, "#dcdcd2", None)])]
    body = []
    # a soft shadow, offset like everything on the wall
    body.append(g([circle(x, y, r, fill=C["shadow"]) for x, y, r in PUFFS] +
                  [circle(x, y, r, fill=C["shadow"]) for x, y, r in TRAIL],
                  transform="translate(16 22)", opacity=0.25))
    # one outline round the union of the puffs: every puff stroked wide first, then all filled
    body.append(g([circle(x, y, r, fill=C["ink"], stroke=C["ink"], stroke_width=2 * LINE_UP) for x, y, r in PUFFS]))
    body.append(g([circle(x, y, r, fill="url(#cloud)") for x, y, r in PUFFS]))
    for x, y, r in TRAIL:
        body.append(circle(x, y, r, fill="url(#puff)", **ol(LINE_UP)))
    # the glint of the light from the upper left
    body.append(path("M-420 -170Q-380 -330 -220 -360", fill="none", stroke="#ffffff", stroke_width=22,
                     stroke_linecap="round", opacity=0.8))
    return svg(-BUB_W / 2, -BUB_H / 2, BUB_W, BUB_H, defs, body)


# ---------------------------------------------------------------- the ten wishes
# Each is drawn 560 x 560 around its middle, in three-quarter view from the upper left,
# with the close-up outline, like an inventory item but bigger and simpler.
W = 560
LW = LINE_UP + 3
LI = LINE_UP_IN + 1


def wish(defs, body):
    return svg(-W / 2, -W / 2, W, W, defs, [ellipse(20, 200, 200, 34, fill=C["shadow"], opacity=0.25)] + body)


def toilet_paper():
    defs = [lin_grad("roll", 0, 0, 0, 1, [(0, "#ffffff", None), (0.6, C["porcelain"], None), (1, C["porcelain_sh"], None)]),
            lin_grad("hole", 0, 0, 1, 1, [(0, "#8a6a48", None), (1, "#4e3a28", None)])]
    body = [
        # the sheet hanging from the front of the roll, with its perforation
        path("M-70 60V250Q-10 236 40 250Q100 262 150 248V60Z", fill="url(#roll)", **ol(LW)),
        path("".join("M%d %dh14" % (x, 166 + (x - 40) * 0.02) for x in range(-60, 150, 26)), fill="none",
             stroke=C["porcelain_sh"], stroke_width=LI, stroke_linecap="round"),
        # the roll: a cylinder lying on its side, end towards us
        path("M-190 -150H120A110 160 0 0 1 120 170H-190Z", fill="url(#roll)", **ol(LW)),
        ellipse(-190, 10, 110, 160, fill="#fbfaf4", **ol(LW)),
        ellipse(-190, 10, 74, 110, fill="none", stroke="#d8d5ca", stroke_width=LI),
        ellipse(-190, 10, 40, 62, fill="url(#hole)", **ol(LI + 2)),
        path("M-120 -120H90", fill="none", stroke="#ffffff", stroke_width=16, stroke_linecap="round", opacity=0.9),
    ]
    return wish(defs, body)


def beetle():
    defs = [rad_grad("shell", 0.35, 0.25, 0.85, [(0, "#5f8a6e", None), (0.55, "#2f4d3f", None), (1, "#18261f", None)])]
    legs = []
    for s in (-1, 1):
        for k, (y, dx) in enumerate([(-50, 150), (30, 175), (110, 150)]):
            legs.append(path("M%d %dL%d %dL%d %d" % (s * 80, y, s * dx, y - 30 + k * 25, s * (dx + 40), y + 30 + k * 20),
                             fill="none", stroke=C["ink"], stroke_width=LW, stroke_linecap="round", stroke_linejoin="round"))
    body = legs + [
        # feelers
        path("M-30 -190Q-70 -250 -120 -250M30 -190Q70 -250 120 -250", fill="none", stroke=C["ink"], stroke_width=LI + 2,
             stroke_linecap="round"),
        ellipse(0, -170, 70, 52, fill="#22302a", **ol(LW)),
        ellipse(0, 40, 130, 180, fill="url(#shell)", **ol(LW)),
        path("M0 -135V215", fill="none", stroke=C["ink"], stroke_width=LI + 1),
        # the shell's sheen, from the upper left
        path("M-80 -60Q-90 10 -70 90", fill="none", stroke="#b8dcc4", stroke_width=16, stroke_linecap="round", opacity=0.6),
        circle(-28, -182, 9, fill="#e8e2c8"), circle(28, -182, 9, fill="#e8e2c8"),
    ]
    return wish(defs, body)


def fly():
    defs = [lin_grad("wing", 0, 0, 1, 1, [(0, "#ffffff", 0.85), (1, C["glass_lo"], 0.55)]),
            rad_grad("fbody", 0.35, 0.3, 0.8, [(0, "#56606a", None), (1, "#1e2328", None)])]
    body = [
        # the wings first, spread up and out, see-through
        path("M-20 -30Q-200 -250 -230 -110Q-230 -10 -40 10Z", fill="url(#wing)", **ol(LI + 2)),
        path("M20 -30Q200 -250 230 -110Q230 -10 40 10Z", fill="url(#wing)", **ol(LI + 2)),
        path("M-60 -40Q-140 -120 -190 -130M60 -40Q140 -120 190 -130", fill="none", stroke=C["glass_lo"], stroke_width=LI),
        # legs
        path("M-40 60L-130 120L-150 190M40 60L130 120L150 190M-30 110L-80 200M30 110L80 200", fill="none",
             stroke=C["ink"], stroke_width=LI + 2, stroke_linecap="round", stroke_linejoin="round"),
        ellipse(0, 90, 70, 120, fill="url(#fbody)", **ol(LW)),
        path("M-55 60Q0 80 55 60M-60 120Q0 140 60 120", fill="none", stroke="#6a747e", stroke_width=LI),
        ellipse(0, -60, 62, 56, fill="url(#fbody)", **ol(LW)),
        # the big red eyes
        ellipse(-40, -70, 36, 40, fill="#9e1f2a", **ol(LI + 1)),
        ellipse(40, -70, 36, 40, fill="#9e1f2a", **ol(LI + 1)),
        circle(-50, -84, 9, fill="#ffffff", opacity=0.7), circle(30, -84, 9, fill="#ffffff", opacity=0.7),
    ]
    return wish(defs, body)


def cheese():
    defs = [lin_grad("top", 0, 0, 1, 1, [(0, C["cheese_hi"], None), (1, C["cheese"], None)]),
            lin_grad("front", 0, 0, 0, 1, [(0, C["cheese"], None), (1, "#e0a83a", None)]),
            lin_grad("side", 0, 0, 1, 0, [(0, C["cheese_lo"], None), (1, "#a8741c", None)])]
    tip, back_t, front_t, front_b, back_b, tip_b = (-230, 20), (170, -150), (230, -50), (230, 140), (170, 50), (-230, 100)
    body = [poly([tip, front_t, front_b, tip_b], fill="url(#front)", **ol(LW)),
            poly([front_t, back_t, back_b, front_b], fill="url(#side)", **ol(LW)),
            poly([tip, back_t, front_t], fill="url(#top)", **ol(LW))]
    for cx, cy, rx, ry in [(-90, 60, 34, 28), (40, 40, 28, 22), (130, 90, 38, 32), (-10, 100, 16, 13)]:
        body.append(ellipse(cx, cy, rx, ry, fill=C["cheese_lo"], stroke=C["ink"], stroke_width=LI))
    body.append(path("M-180 10L120 -120", fill="none", stroke="#fff5cf", stroke_width=14, stroke_linecap="round", opacity=0.9))
    return wish(defs, body)


def key():
    defs = [lin_grad("brass", 0, 0, 1, 1, [(0, C["gold_hi"], None), (0.5, C["gold"], None), (1, C["gold_lo"], None)])]
    body = [g([
        # the bow with its hole, the shank, the bit
        path("M-40 -24H200V24H170V90H130V60H100V100H60V24H-40Z", fill="url(#brass)", **ol(LW)),
        circle(-110, 0, 105, fill="url(#brass)", **ol(LW)),
        circle(-110, 0, 42, fill="#5a4620", **ol(LI + 1)),
        path("M-180 -50Q-160 -85 -120 -92", fill="none", stroke="#fff2c0", stroke_width=14, stroke_linecap="round", opacity=0.9),
        path("M-10 -8H180", fill="none", stroke="#fff2c0", stroke_width=10, stroke_linecap="round", opacity=0.7),
    ], transform="rotate(-25)")]
    return wish(defs, body)


def light():
    """A flame, as a lighter gives it: what the pigeon's cigarette wants."""
    defs = [lin_grad("outer", 0, 0, 0, 1, [(0, "#f3c24a", None), (0.6, "#e0782c", None), (1, "#b8372f", None)]),
            lin_grad("innerf", 0, 0, 0, 1, [(0, "#fff6d0", None), (1, "#f6d26a", None)]),
            rad_grad("glow", 0.5, 0.5, 0.5, [(0, C["lamp"], 0.8), (1, C["lamp"], 0)])]
    body = [
        circle(0, -10, 250, fill="url(#glow)"),
        path("M0 -240Q60 -140 110 -40Q160 80 80 160Q0 220 -80 160Q-160 80 -110 -30Q-80 -100 -30 -120Q-10 -180 0 -240Z",
             fill="url(#outer)", **ol(LW)),
        path("M10 -90Q60 -10 60 70Q50 140 0 150Q-50 140 -55 80Q-55 10 10 -90Z", fill="url(#innerf)"),
        ellipse(0, 135, 28, 18, fill="#6fa0d8", opacity=0.8),
    ]
    return wish(defs, body)


def eye():
    """An eyeball, loose, looking at us: what the skull's empty sockets want."""
    defs = [rad_grad("ball", 0.35, 0.3, 0.8, [(0, "#ffffff", None), (0.7, C["porcelain"], None), (1, C["porcelain_sh"], None)]),
            rad_grad("iris", 0.4, 0.35, 0.7, [(0, "#8fb8a6", None), (1, "#3f6e5e", None)])]
    body = [circle(0, 0, 200, fill="url(#ball)", **ol(LW))]
    # a few red veins crawling in from the back
    body.append(path("M180 70Q130 60 110 90M190 -40Q140 -30 120 -60Q110 -80 90 -80M-170 110Q-130 90 -110 120",
                     fill="none", stroke="#b84a4a", stroke_width=LI, stroke_linecap="round", opacity=0.8))
    body += [circle(-20, -10, 92, fill="url(#iris)", **ol(LI + 2)),
             circle(-20, -10, 40, fill="#140f12"),
             circle(-50, -45, 18, fill="#ffffff", opacity=0.85)]
    return wish(defs, body)


def cigar():
    defs = [lin_grad("leaf", 0, 0, 0, 1, [(0, "#a8744a", None), (0.5, "#7c5232", None), (1, "#4e3220", None)]),
            lin_grad("band", 0, 0, 0, 1, [(0, C["gold_hi"], None), (1, "#9e1f2a", None)])]
    body = [g([
        path("M-230 -48H190Q240 -48 240 0Q240 48 190 48H-230Z", fill="url(#leaf)", **ol(LW)),
        ellipse(-230, 0, 22, 48, fill="#8a8680", **ol(LI + 1)),          # the grey ash end
        path("M-180 -44Q-170 0 -182 44M-90 -46Q-80 0 -92 46M20 -47Q30 0 18 47", fill="none", stroke="#5e3d26", stroke_width=LI),
        rect(90, -50, 60, 100, fill="url(#band)", **ol(LI + 1)),
        circle(120, 0, 14, fill=C["gold_hi"], stroke=C["ink"], stroke_width=3),
        path("M-200 -28H170", fill="none", stroke="#d8b08a", stroke_width=10, stroke_linecap="round", opacity=0.7),
        # a thread of smoke from the ash
        path("M-260 -20Q-300 -80 -260 -130Q-220 -180 -260 -230", fill="none", stroke="#c8ccc8", stroke_width=14,
             stroke_linecap="round", opacity=0.6),
    ], transform="rotate(-20) translate(20 30)")]
    return wish(defs, body)


def earthworm():
    defs = [lin_grad("worm", 0, 0, 0, 1, [(0, "#f0a8a0", None), (0.5, "#d07a78", None), (1, "#a0525a", None)])]
    spine = "M-220 120Q-160 -60 -40 20Q80 110 150 -40Q190 -130 230 -150"
    body = [
        path(spine, fill="none", stroke=C["ink"], stroke_width=96, stroke_linecap="round", stroke_linejoin="round"),
        path(spine, fill="none", stroke="#c06a6c", stroke_width=96 - 2 * LW, stroke_linecap="round", stroke_linejoin="round"),
        path(spine, fill="none", stroke="#e89a94", stroke_width=34, stroke_linecap="round", opacity=0.8,
             transform="translate(-6 -14)"),
    ]
    # the rings of the body
    rings = []
    for t in range(1, 12):
        u = t / 12.0
        # points along the two quadratic pieces, roughly
        if u < 0.5:
            v = u * 2
            x = (1 - v) ** 2 * -220 + 2 * (1 - v) * v * -160 + v * v * -40
            y = (1 - v) ** 2 * 120 + 2 * (1 - v) * v * -60 + v * v * 20
        else:
            v = (u - 0.5) * 2
            x = (1 - v) ** 2 * -40 + 2 * (1 - v) * v * 80 + v * v * 150
            y = (1 - v) ** 2 * 20 + 2 * (1 - v) * v * 110 + v * v * -40
        rings.append(circle(x, y, 30, fill="none", stroke="#9a4e56", stroke_width=LI, opacity=0.7))
    body += rings
    # the thicker band (the clitellum) and a calm little face at the front end
    body.append(circle(-112, -12, 44, fill="#b25a62", stroke=C["ink"], stroke_width=LI))
    body += [circle(222, -160, 7, fill=C["ink"]), circle(244, -140, 7, fill=C["ink"])]
    return wish(defs, body)


def plunger():
    defs = [lin_grad("cup", 0, 0, 1, 1, [(0, "#d8564a", None), (0.5, "#b8372f", None), (1, "#7c2020", None)]),
            lin_grad("stick", 0, 0, 1, 0, [(0, "#c8945a", None), (1, "#7e5230", None)])]
    body = [g([
        rect(-22, -250, 44, 300, rx=20, fill="url(#stick)", **ol(LW)),
        path("M-150 180Q-150 40 0 30Q150 40 150 180Z", fill="url(#cup)", **ol(LW)),
        ellipse(0, 180, 150, 32, fill="#6a1a1a", **ol(LW)),
        path("M-110 140Q-100 80 -40 62", fill="none", stroke="#f0a09a", stroke_width=14, stroke_linecap="round", opacity=0.7),
        path("M-8 -230V20", fill="none", stroke="#e8c090", stroke_width=8, stroke_linecap="round", opacity=0.8),
    ], transform="rotate(12) translate(0 -10)")]
    return wish(defs, body)


WISHES = [("toilet_paper", toilet_paper), ("beetle", beetle), ("fly", fly), ("cheese", cheese), ("key", key),
          ("light", light), ("eye", eye), ("cigar", cigar), ("earthworm", earthworm), ("plunger", plunger)]



# ---------------------------------------------------------------- the menus
# The first-run screen and the title are the restroom's wall seen straight on (ceiling, plaster,
# tiles, the checker floor, two lamps) with a porcelain board on it; the options panel and the
# confirmation box are porcelain plates; the buttons porcelain pills. UI units are world units
# on the camera (one screen is 3840 x 2160).
PORC_V = [(0, "#ffffff", None), (0.55, C["porcelain"], None), (1, C["porcelain_lo"], None)]
PORC = [(0, "#ffffff", None), (0.45, C["porcelain"], None), (1, C["porcelain_lo"], None)]
SCREW = "#8a8170"


def pill(w, h):
    """A porcelain button, w x h, with its shadow and glint."""
    r = h / 2 - 6
    body = [rect(-w / 2 + 12, -h / 2 + 14, w - 16, h - 16, rx=r, fill=C["shadow"], opacity=0.3),
            rect(-w / 2 + 6, -h / 2 + 6, w - 16, h - 16, rx=r, fill="url(#face)", stroke=C["ink"], stroke_width=7,
                 stroke_linejoin="round", stroke_linecap="round"),
            path("M%s %sH%s" % (f(-w / 2 + 100), f(-h / 2 + 22), f(w / 2 - 124)), stroke="#ffffff", stroke_width=7, opacity=0.7,
                 stroke_linecap="round", fill="none")]
    return svg(-w / 2, -h / 2, w, h, [lin_grad("face", 0, 0, 0, 1, PORC_V)], body)


def check_frame():
    """The chosen language's or resolution's ring: mustard, with the "free" green tick."""
    return svg(-300, -80, 600, 160, [], [
        rect(-292, -72, 584, 144, rx=72, fill=C["mustard"], fill_opacity=0.18, stroke=C["mustard"], stroke_width=14),
        rect(-298, -78, 596, 156, rx=78, fill="none", stroke=C["ink"], stroke_width=4),
        path("M-266 0l16 18l30 -36", fill="none", stroke=C["ok"], stroke_width=10, stroke_linecap="round", stroke_linejoin="round")])


def plate(w, h, rx, inner=None):
    body = [rect(-w / 2 + 16, -h / 2 + 22, w, h, rx=rx, fill=C["shadow"], opacity=0.4 if inner else 0.35),
            rect(-w / 2, -h / 2, w, h, rx=rx, fill="url(#porc)", **ol(LINE_UP))]
    return body


def confirm_box():
    body = plate(1800, 760, 50, inner=True)
    body.append(rect(-860, -340, 1720, 680, rx=30, fill="none", stroke=C["blood"], stroke_width=6, opacity=0.5))
    return svg(-900, -380, 1800, 760, [lin_grad("porc", 0, 0, 1, 1, PORC)], body)


def options_panel():
    defs = [lin_grad("porc", 0, 0, 1, 1, PORC), lin_grad("band", 0, 0, 0, 1, [(0, C["tile_hi"], None), (1, C["tile"], None)])]
    body = plate(3500, 1980, 70)
    body += [rect(-1750, -990, 3500, 200, rx=70, fill="url(#band)", **ol(LINE_UP)),
             rect(-1746, -870, 3492, 80, fill="url(#band)"),
             path("M-1750 -790H1750", stroke=C["ink"], stroke_width=LINE_UP)]
    for y in (-70, 420, 700):   # rules between the language, volume, resolution and button rows
        body.append(path("M-1600 %dH1600" % y, stroke=C["ink_soft"], stroke_width=LINE_UP_IN, opacity=0.5, stroke_linecap="round"))
    for x in (-1700, 1700):
        for y in (-940, 940):
            body.append(circle(x, y, 14, fill=SCREW))
    body.append(path("M-1720 690V-890Q-1720 -960 -1650 -960H1350", fill="none", stroke="#ffffff", stroke_width=10, opacity=0.7,
                     stroke_linecap="round"))
    return svg(-1750, -990, 3500, 1980, defs, body)


def options_icon():
    """A steel cog."""
    pts = []
    teeth = 8
    for k in range(teeth * 4):
        a = (k / (teeth * 4.0)) * 2 * math.pi - math.pi / 2 + math.pi / (teeth * 4.0) * 0.5
        r = 74 if (k % 4) in (0, 1) else 57.5
        pts.append((r * math.cos(a), r * math.sin(a)))
    body = [circle(6, 8, 74, fill=C["shadow"], opacity=0.35),
            poly(pts, fill="url(#st)", **ol(7)),
            circle(0, 0, 24, fill=C["floor_dk"], **ol(5)),
            path("M-40 -30a50 50 0 0 1 30 -18", fill="none", stroke="#ffffff", stroke_width=7, opacity=0.7, stroke_linecap="round")]
    return svg(-90, -90, 180, 180, [lin_grad("st", 0, 0, 1, 1, [(0, C["steel_hi"], None), (0.45, C["steel"], None),
                                                                 (1, C["steel_lo"], None)])], body)


def slider_knob():
    return svg(-60, -60, 120, 120, [lin_grad("kn", 0, 0, 1, 1, [(0, "#fff1b8", None), (0.5, C["mustard"], None), (1, "#9c7420", None)])],
               [circle(6, 8, 46, fill=C["shadow"], opacity=0.35), circle(0, 0, 46, fill="url(#kn)", **ol(7)),
                path("M-26 -20a34 34 0 0 1 24 -14", fill="none", stroke="#ffffff", stroke_width=7, opacity=0.7, stroke_linecap="round")])


def slider_track():
    return svg(-720, -30, 1440, 60, [lin_grad("trk", 0, 0, 0, 1, [(0, C["floor_dk"], None), (1, C["dress"], None)])],
               [rect(-700, -16, 1400, 32, rx=16, fill="url(#trk)", **ol(6)),
                path("M-680 -6H680", stroke="#ffffff", stroke_width=4, opacity=0.25, stroke_linecap="round")])


def message_band():
    """The soft dark band behind the message line."""
    return svg(-1920, -280, 3840, 560, [lin_grad("mb", 0, 0, 0, 1, [(0, C["shadow"], 0), (0.45, C["shadow"], 0.3), (1, C["shadow"], 0.45)])],
               [rect(-1920, -280, 3840, 560, fill="url(#mb)")])


def veil():
    return svg(-1920, -1080, 3840, 2160, [], [rect(-1920, -1080, 3840, 2160, fill=C["shadow"], opacity=0.6)])


def wall_backdrop():
    """The restroom's wall straight on, as the menus stand on it."""
    defs = [lin_grad("plaster", 0, 0, 0, 1, [(0, C["plaster_lo"], None), (0.6, C["plaster_hi"], None), (1, C["plaster_hi"], None)]),
            lin_grad("shade", 0, 0, 0, 1, [(0, C["shadow"], 0), (0.7, C["shadow"], 0.1), (1, C["shadow"], 0.35)]),
            rad_grad("glow", 0.5, 0, 0.9, [(0, C["lamp"], 0.55), (0.6, C["lamp"], 0.12), (1, C["lamp"], 0)]),
            lin_grad("floorshade", 0, 0, 0, 1, [(0, C["shadow"], 0.5), (0.4, C["shadow"], 0.15), (1, C["shadow"], 0.05)])]
    body = [rect(-1920, -1080, 3840, 170, fill=C["ceiling"]), rect(-1920, -910, 3840, 420, fill="url(#plaster)"),
            rect(-1920, -490, 3840, 1050, fill=C["tile"])]
    gl = "".join("M%d -490V560" % x for x in range(-1920, 1921, 110)) + "".join("M-1920 %dH1920" % y for y in range(-490, 560, 110))
    body += [path(gl, stroke=C["grout"], stroke_width=4, fill="none"),
             rect(-1920, -500, 3840, 22, fill=C["trim"]), rect(-1920, -490, 3840, 1050, fill="url(#shade)"),
             rect(-1920, 540, 3840, 40, fill=C["base"]), rect(-1920, 580, 3840, 500, fill=C["floor_lt"])]
    rows = [(580, 70), (650, 90), (740, 115), (855, 145), (1000, 190)]
    for k, (y, hgt) in enumerate(rows):
        for x in range(-2000 + (k % 2) * 160, 1920, 320):
            body.append(rect(x, y, 160, hgt, fill=C["floor_dk"]))
    body.append(rect(-1920, 580, 3840, 500, fill="url(#floorshade)"))
    for x in (-1260, 740):
        body += [rect(x, -915, 520, 30, rx=10, fill=C["steel_hi"], **ol(6)),
                 rect(x + 20, -888, 480, 18, rx=9, fill=C["lamp"], **ol(3))]
    body.append(ellipse(0, -880, 2400, 900, fill="url(#glow)"))
    return defs, body


# the title's letters, five tiles by seven; "R" is the one red tile
LETTERS = {
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "C": [".####", "#....", "#....", "#....", "#....", "#....", ".###R"],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"],
    "N": ["#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"],
}


def title_screen():
    """PORCELAIN laid in small dark tiles on a porcelain board, one tile red, a crack through it."""
    defs, body = wall_backdrop()
    defs += [lin_grad("lt", 0, 0, 1, 1, [(0, "#ffffff", None), (0.5, C["porcelain"], None), (1, C["porcelain_lo"], None)]),
             lin_grad("lt_dark", 0, 0, 1, 1, [(0, C["trim"], None), (1, "#2f4c46", None)])]
    body += [rect(-1394, -788, 2820, 516, rx=40, fill=C["shadow"], opacity=0.3),
             rect(-1410, -810, 2820, 516, rx=40, fill="url(#lt)", **ol(LINE_UP))]
    for x in (-1380, 1380):
        for y in (-780, -324):
            body.append(circle(x, y, 12, fill=SCREW))
    for k, ch in enumerate("PORCELAIN"):
        x0 = -1320 + 300 * k
        for r, row in enumerate(LETTERS[ch]):
            for c, v in enumerate(row):
                if v == ".":
                    continue
                x, y = x0 + 48 * c, -720 + 48 * r
                body.append(rect(x, y, 44, 44, rx=5, fill="url(#lt_dark)" if v == "#" else C["blood"], stroke=C["ink"], stroke_width=3))
                body.append(path("M%d %dh24" % (x + 8, y + 9), stroke="#ffffff", stroke_width=4, opacity=0.35, fill="none"))
    body += [path("M420 -330l-30 90l40 60l-50 110l20 80l-40 120", fill="none", stroke=C["ink_soft"], stroke_width=5,
                  stroke_linecap="round", stroke_linejoin="round"),
             path("M430 -180l60 20M410 -10l-55 25", fill="none", stroke=C["ink_soft"], stroke_width=4, stroke_linecap="round")]
    return svg(-1920, -1080, 3840, 2160, defs, body)


def language_screen():
    """A porcelain board for the fifteen language buttons, a tiled globe above it."""
    defs, body = wall_backdrop()
    defs.append(lin_grad("porc", 0, 0, 1, 1, PORC))
    body += [rect(-1684, -598, 3400, 1440, rx=60, fill=C["shadow"], opacity=0.3),
             rect(-1700, -620, 3400, 1440, rx=60, fill="url(#porc)", **ol(LINE_UP)),
             rect(-1650, -570, 3300, 1340, rx=40, fill="none", stroke=C["ink_soft"], stroke_width=LINE_UP_IN, opacity=0.6),
             circle(-1640, -560, 13, fill=SCREW),
             circle(10, -746, 105, fill=C["shadow"], opacity=0.3),
             circle(0, -760, 105, fill=C["tile"], **ol(LINE_UP)),
             ellipse(0, -760, 47.25, 105, fill="none", stroke=C["ink"], stroke_width=5),
             path("M-105 -760H105M-91.3 -812.5Q0 -825.1 91.3 -812.5M-91.3 -707.5Q0 -694.9 91.3 -707.5", fill="none",
                  stroke=C["ink"], stroke_width=5),
             path("M-70 -800a80 80 0 0 1 40 -45", fill="none", stroke="#ffffff", stroke_width=8, opacity=0.6, stroke_linecap="round")]
    return svg(-1920, -1080, 3840, 2160, defs, body)


# ---------------------------------------------------------------- the eye-opening intro
# The eye is shut: the dark of the lids, faintly warm where light comes through them. It opens
# as two halves of a lens that the intro scales from nothing to 3500 times their 1.3 units:
# through them a blurred first look at the restroom (the lamp and plaster above, the tiles, the
# floor below), with the lids' rims soft and dark at their edges. The subtitles (white, 120
# high) stand in the middle of the screen, so nothing bright or busy is drawn there.
def eye_dark():
    return svg(-1920, -1080, 3840, 2160,
               [rad_grad("lid", 0.5, 0.5, 0.75, [(0, "#2c1418", None), (0.55, "#1c1014", None), (1, "#0e0a0c", None)])],
               [rect(-1920, -1080, 3840, 2160, fill="url(#lid)"),
                # faint veins of the lid against the light
                path("M-1500 -700Q-900 -560 -400 -640Q100 -720 700 -560M-1200 640Q-500 520 200 600Q800 680 1500 560",
                     fill="none", stroke="#3a1a1e", stroke_width=26, opacity=0.3, stroke_linecap="round")])


def eye_half(top):
    """One half of the opening lens (1.3 units across): the blurred room and the lid's soft rim."""
    s = -1 if top else 1
    y0 = 0.2571 * s
    d = "M-0.62 %s Q0 %s 0.62 %s Q0 %s -0.62 %s Z" % (f4(y0), f4(0.8014 * s), f4(y0), f4(0.1971 * s), f4(y0))
    if top:
        stops = [(0, "#a9c8bc", None), (0.18, C["tile"], None), (0.22, C["trim"], None), (0.27, "#cfd0b0", None),
                 (0.68, C["plaster_hi"], None), (0.8, C["lamp"], None), (0.86, "#e8e4c8", None), (1, C["ceiling"], None)]
    else:
        stops = [(0, "#a9c8bc", None), (0.42, "#8fb5a9", None), (0.5, C["base"], None), (0.58, "#d8d0b6", None),
                 (0.74, "#8f9690", None), (0.86, C["floor_lt"], None), (1, "#6f7a78", None)]
    defs = [lin_grad("view", 0, y0, 0, 0.62 * s, [(o, c, a) for o, c, a in stops], units="userSpaceOnUse"),
            '<radialGradient id="shade" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1" '
            'gradientTransform="translate(0 %s) scale(0.62 0.272)">'
            '<stop offset="0" stop-color="#140f12" stop-opacity="0"/><stop offset="0.55" stop-color="#140f12" stop-opacity="0.05"/>'
            '<stop offset="0.8" stop-color="#2c1418" stop-opacity="0.35"/><stop offset="0.93" stop-color="#2c1418" stop-opacity="0.75"/>'
            '<stop offset="1" stop-color="#140f12" stop-opacity="0.95"/></radialGradient>' % f4(y0)]
    body = [path(d, fill="url(#view)")]
    # out of focus: every shape a soft blot that fades at its edges
    for gid, col, a in (("blot_glass", C["glass_hi"], 0.7), ("blot_dark", C["shadow"], 0.5), ("blot_door", C["door"], 0.55),
                        ("blot_lamp", C["lamp"], 0.95)):
        defs.append(rad_grad(gid, 0.5, 0.5, 0.5, [(0, col, a), (0.6, col, a * 0.6), (1, col, 0)]))
    if top:
        # the first look: a lamp's streak, the mirror with the dark of a door in it, a cubicle door
        body += [ellipse(0.02, -0.46, 0.15, 0.018, fill="url(#blot_lamp)"),
                 ellipse(-0.19, -0.38, 0.15, 0.065, fill="url(#blot_glass)"),
                 ellipse(-0.19, -0.375, 0.04, 0.055, fill="url(#blot_dark)"),
                 ellipse(0.2, -0.37, 0.07, 0.07, fill="url(#blot_door)")]
    else:
        # the floor's checker
        body += [ellipse(x, 0.36 + 0.03 * (k % 2), 0.06, 0.03, fill="url(#blot_dark)")
                 for k, x in enumerate([-0.28, -0.14, 0.0, 0.14, 0.28])]
    body.append(path(d, fill="url(#shade)"))
    # the lashes' shadow along the rim: short soft strokes, leaning outwards
    lashes = []
    for k in range(-9, 10):
        t = k / 10.0
        x = 0.6 * t
        # the rim's height at x (the outer quadratic of the lens)
        yr = y0 + (0.8014 * s - y0) * (1 - t * t) * 0.5
        lashes.append("M%s %sl%s %s" % (f4(x), f4(yr - 0.012 * s), f4(0.006 * t), f4(0.022 * s)))
    body.append(path("".join(lashes), fill="none", stroke="#140f12", stroke_width=0.006, opacity=0.55, stroke_linecap="round"))
    return svg(-0.65, -0.65, 1.3, 1.3, defs, body)


def f4(v):
    return ("%.4f" % v).rstrip("0").rstrip(".")


def ghost():
    """Someone standing by the mirror: a pale, calm woman in a dark coat, her eyes closed, her
    hands folded; her hem fades into the dark. Her coat is dark where the subtitles cross her."""
    defs = [lin_grad("gface", 0, 0, 1, 1, [(0, "#f4faf6", 0.9), (1, "#bccdc6", 0.75)]),
            lin_grad("gcoat", 0, 0, 0, 1, [(0, "#3c4a46", 0.92), (0.7, "#2a3432", 0.82), (1, "#2a3432", 0)]),
            lin_grad("ghair", 0, 0, 0, 1, [(0, "#4a3a32", 0.85), (1, "#2a201c", 0.6)]),
            rad_grad("ghalo", 0.5, 0.4, 0.5, [(0, "#dfeae7", 0.28), (1, "#dfeae7", 0)])]
    ink = dict(stroke=C["ink"], stroke_width=LINE_UP, stroke_linejoin="round", stroke_opacity=0.55)
    body = [ellipse(0, -170, 300, 320, fill="url(#ghalo)"),
            # long hair behind the shoulders
            path("M-120 -360Q-150 -200 -170 -120L170 -120Q150 -200 120 -360Z", fill="url(#ghair)"),
            # the coat, from narrow shoulders to a hem that fades out
            path("M-150 -170Q-200 -120 -230 40L-290 640H290L230 40Q200 -120 150 -170Q0 -215 -150 -170Z", fill="url(#gcoat)", **ink),
            path("M-40 -195L0 -120L40 -195", fill="none", stroke="#1d2a2e", stroke_width=LINE_UP_IN, opacity=0.7),
            path("M0 -120V620", fill="none", stroke="#1d2a2e", stroke_width=LINE_UP_IN, opacity=0.6),
            # the neck
            path("M-34 -250Q-30 -205 -44 -190H44Q30 -205 34 -250Z", fill="url(#gface)"),
            # hands folded in front: two soft mittens, the right over the left
            path("M-130 120Q-120 80 -60 84Q-10 88 10 120Q-20 150 -80 150Q-124 148 -130 120Z", fill="url(#gface)", **ink),
            path("M130 110Q120 72 60 78Q0 84 -20 116Q10 146 70 144Q124 140 130 110Z", fill="url(#gface)", **ink),
            path("M30 96Q40 112 34 128M62 92Q72 108 66 126", fill="none", stroke="#9fb1aa", stroke_width=LINE_UP_IN,
                 stroke_linecap="round"),
            # the head, the hair over it
            ellipse(0, -340, 108, 136, fill="url(#gface)", **ink),
            path("M-122 -300Q-140 -480 0 -492Q140 -480 122 -300Q112 -400 30 -430Q-60 -440 -104 -380Q-116 -350 -122 -300Z",
                 fill="url(#ghair)", **ink),
            # the face: closed eyes under heavy brows, a still mouth
            path("M-62 -334q22 14 44 0M18 -334q22 14 44 0", fill="none", stroke=C["ink"], stroke_width=LINE_UP_IN + 1,
                 stroke_linecap="round", opacity=0.8),
            path("M-72 -366Q-42 -388 -12 -372M12 -372Q42 -388 72 -366", fill="none", stroke="#1f1614", stroke_width=15,
                 stroke_linecap="round", opacity=0.75),
            path("M2 -316q6 18 -4 30", fill="none", stroke="#9fb1aa", stroke_width=LINE_UP_IN, stroke_linecap="round"),
            path("M-22 -256q22 6 44 0", fill="none", stroke="#7f918a", stroke_width=LINE_UP_IN, stroke_linecap="round")]
    return svg(-320, -500, 640, 1160, defs, body)


def migraine():
    """The headache: a red darkening from the edges and a white crack of light across the upper
    left, clear of the subtitles in the middle."""
    defs = [rad_grad("mv", 0.5, 0.5, 0.75, [(0, C["blood"], 0), (0.5, C["blood"], 0.2), (1, "#4a0d14", 0.85)])]
    crack = "M-1920 -900L-1400 -760L-1260 -860L-860 -640L-700 -720L-360 -520L-200 -600L180 -420"
    body = [rect(-1920, -1080, 3840, 2160, fill="url(#mv)"),
            path(crack, fill="none", stroke=C["lamp"], stroke_width=60, opacity=0.25, stroke_linejoin="round"),
            path(crack, fill="none", stroke="#ffffff", stroke_width=18, opacity=0.9, stroke_linejoin="round"),
            path("M-860 -640L-940 -480L-820 -440M-200 -600L-60 -470", fill="none", stroke="#ffffff", stroke_width=9,
                 opacity=0.7, stroke_linejoin="round")]
    return svg(-1920, -1080, 3840, 2160, defs, body)


MENUS = [("button", lambda: pill(900, 200)), ("button_small", lambda: pill(560, 130)), ("check_frame", check_frame),
         ("confirm_box", confirm_box), ("options_panel", options_panel), ("options_icon", options_icon),
         ("slider_knob", slider_knob), ("slider_track", slider_track), ("message_band", message_band), ("veil", veil),
         ("title_screen", title_screen), ("language_screen", language_screen),
         ("eye_dark", eye_dark), ("eye_lid_top", lambda: eye_half(True)), ("eye_lid_bottom", lambda: eye_half(False)),
         ("ghost", ghost), ("migraine", migraine)]


if __name__ == "__main__":
    for name, draw in MENUS:
        write("menus/%s.svg" % name, draw())
    write("ui/bubble.svg", bubble())
    for name, draw in WISHES:
        write("ui/bubble_%s.svg" % name, draw())
