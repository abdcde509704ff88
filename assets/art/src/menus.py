#!/usr/bin/env python3
"""Writes the pictures of the menus, the intro and the character's thought bubble.

    scripts/art menus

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


if __name__ == "__main__":
    write("ui/bubble.svg", bubble())
    for name, draw in WISHES:
        write("ui/bubble_%s.svg" % name, draw())
