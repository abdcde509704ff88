#!/usr/bin/env python3
"""The shared look of every picture: the palette, line weights and the SVG shapes.

Every area module draws with these (``from style import *``), so the whole game
keeps one line, one palette and one way of shading. Pictures are plain SVG that
the game's loader draws: paths, rects, circles, ellipses, polygons, lines, fills,
strokes, linear and radial gradients, opacity and group transforms. Nothing else
(no filters, masks, clip paths, text, CSS, patterns or images).
"""
import os
import math

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))

# ---------------------------------------------------------------- palette
C = dict(
    ink="#2b2233",        # every outline
    ink_soft="#4a3f52",   # inner detail lines
    ceiling="#5f6659",
    cornice="#868c78",
    plaster_hi="#d6d7b8",
    plaster_lo="#b3b791",
    stain="#8d8a62",
    tile="#9cc3b7",
    tile_hi="#b9d8cd",
    grout="#7aa497",
    trim="#4f8074",
    base="#3f5e58",
    floor_lt="#e4dcc3",
    floor_dk="#46575a",
    gap="#1f2528",
    door="#b9776b",
    door_hi="#d0928a",
    door_lo="#8f5248",
    pilaster="#9a5e55",
    steel="#a7b0b3",
    steel_hi="#e3e8e8",
    steel_lo="#687378",
    porcelain="#f4f1e8",
    porcelain_lo="#cfcdc4",
    porcelain_sh="#aeb0aa",
    glass_hi="#dfeae7",
    glass_lo="#9fbcbc",
    gold="#c9a04a",
    gold_hi="#ecd087",
    gold_lo="#8c6a2a",
    skin="#e2b893",
    skin_lo="#c08e6c",
    hair="#3a2a22",
    dress="#2f3b34",
    canvas_hi="#6c7449",
    canvas_lo="#39402a",
    blood="#9e1f2a",
    ok="#4f9a63",
    mustard="#d9a93a",
    lamp="#fff6d0",
    shadow="#1d2a2e",
    cheese="#f2c14e",
    cheese_hi="#fbe08a",
    cheese_lo="#c98f24",
    janitor="#7d8f86",
    janitor_hi="#9aaba1",
    janitor_lo="#5c6c65",
)

LINE = 6        # outline of panorama-scale things (world units)
LINE_IN = 3     # inner detail lines at panorama scale
LINE_UP = 9     # outline of things drawn at close-up size (1.5 x)
LINE_UP_IN = 4.5


def f(v):
    """Short number text."""
    if isinstance(v, float):
        s = ("%.1f" % v).rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, f(v) if not isinstance(v, str) else v))
    return " ".join(out)


def rect(x, y, w, h, **kw):
    return "<rect %s/>" % attrs(x=x, y=y, width=w, height=h, **kw)


def circle(cx, cy, r, **kw):
    return "<circle %s/>" % attrs(cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return "<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def path(d, **kw):
    return "<path %s/>" % attrs(d=d, **kw)


def poly(pts, **kw):
    return "<polygon %s/>" % attrs(points=" ".join("%s,%s" % (f(a), f(b)) for a, b in pts), **kw)


def line(x1, y1, x2, y2, **kw):
    return "<line %s/>" % attrs(x1=x1, y1=y1, x2=x2, y2=y2, **kw)


def g(items, **kw):
    return "<g %s>%s</g>" % (attrs(**kw), "".join(items))


def pct(v):
    """Bounding-box gradient coordinates are written as percentages: the
    loader reads a bare number there as user units, not as a fraction."""
    return f(v * 100.0) + "%"


def lin_grad(gid, x1, y1, x2, y2, stops, units="objectBoundingBox"):
    st = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
        f(o), c, (' stop-opacity="%s"' % f(a)) if a is not None else "") for o, c, a in stops)
    c = pct if units == "objectBoundingBox" else f
    return '<linearGradient id="%s" gradientUnits="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
        gid, units, c(x1), c(y1), c(x2), c(y2), st)


def rad_grad(gid, cx, cy, r, stops, units="objectBoundingBox"):
    st = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
        f(o), c, (' stop-opacity="%s"' % f(a)) if a is not None else "") for o, c, a in stops)
    c = pct if units == "objectBoundingBox" else f
    return '<radialGradient id="%s" gradientUnits="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (
        gid, units, c(cx), c(cy), c(r), st)


def svg(vx, vy, w, h, defs, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s %s %s %s" width="%s" height="%s">'
            '<defs>%s</defs>%s</svg>\n') % (f(vx), f(vy), f(w), f(h), f(w), f(h), "".join(defs), "".join(body))


def write(rel, text):
    p = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as fh:
        fh.write(text)
    print("%-40s %7d bytes" % (rel, len(text)))


# stroke presets
def ol(w=LINE):
    return dict(stroke=C["ink"], stroke_width=w, stroke_linejoin="round", stroke_linecap="round")


def inner(w=LINE_IN, col=None):
    return dict(stroke=col or C["ink_soft"], stroke_width=w, stroke_linejoin="round",
                stroke_linecap="round", fill="none")


# Pictures for a nearer look. A deep zoom inside a close-up magnifies the close-up's pictures,
# outline and all; its own copy of a picture has every line (strokes up to 14 wide: outlines and
# inner lines, not the wide strokes that draw a shape, as a trunk or a pipe) divided by the
# magnification it is seen at, so on screen the line is as heavy as in the cubicle's view. The
# scene swaps them in by the background's zoom (NearPicture; 1.5 in a cubicle's view). NEAR:
# (shown from that zoom, lines divided by).
NEAR = [(2.5, 2), (3.7, 3), (5, 4)]


def near_name(rel, k):
    return rel[:-len(".svg")] + "_near%d.svg" % k


def near_copy(rel, k, cap=14, keep=()):
    """keep: widths left as they are (letters drawn as marker strokes)."""
    import re
    with open(os.path.join(ROOT, rel)) as fh:
        text = fh.read()

    def thin(m):
        w = float(m.group(1))
        return m.group(0) if w > cap or w in keep else 'stroke-width="%s"' % f(w / k)
    write(near_name(rel, k), re.sub(r'stroke-width="([0-9.]+)"', thin, text))


def near_copies(rel, cap=14, keep=()):
    for _, k in NEAR:
        near_copy(rel, k, cap, keep)
