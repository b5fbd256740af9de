"""Shapes the pictogram programs share: boxes and bars, the standing and seated figures, the
face in profile, smoke and flames.

Used by tools/make_artwork.py and the category modules beside it; see there for how to run it."""

import math

from artwork_geometry import (Path, band, circle, limbs_outline, polar, polygon, ring_arc,
                              rounded_polygon, wave)
from artwork_program import BACKGROUND


def shape(build, *args):
    path = Path()
    build(path, *args)
    return path


def moved(path, scale=1.0, dx=0.0, mirror_width=None, dy=0.0):
    def f(p):
        x = p[0] if mirror_width is None else mirror_width - p[0]
        return (dx + scale * x, dy + scale * p[1])
    return path.mapped(f)


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def box(x0, y0, x1, y1):
    return shape(polygon, rect(x0, y0, x1, y1))


def man_outline():
    """A standing man, 27.6 wide and 57 high to the shoulders; the head goes above. The gaps
    between arms and body and between the legs are 3 wide, so they stay open at small sizes."""
    return [
        (7.4, 0, 1.2), (12.3, 0, 1.2), (12.3, 33, 0.7), (15.3, 33, 0.7), (15.3, 0, 1.2),
        (20.2, 0, 1.2), (20.2, 49.5, 0.6), (23.2, 49.5, 0.6), (23.2, 31, 2.2), (27.6, 31, 2.2),
        (27.6, 57, 5.5), (0, 57, 5.5), (0, 31, 2.2), (4.4, 31, 2.2), (4.4, 49.5, 0.6),
        (7.4, 49.5, 0.6),
    ]


def man_reaching_outline(reach):
    """The standing man with his right arm bent at the elbow, the forearm reaching forward level
    to x = reach, its weight and its gap to the body as the hanging arm's."""
    man = man_outline()
    arm = man.index((23.2, 31, 2.2))
    return man[:arm] + [(23.2, 36.6, 2.2), (reach, 36.6, 2.2), (reach, 41, 2.2),
                        (27.6, 41, 0.5)] + man[arm + 2:]


def woman_outline():
    """A standing woman in a dress, 32.6 wide and 57 high to the shoulders, with gaps as the man's;
    her arms end high enough to stay clear of the dress."""
    return [
        (10.5, 0, 1.2), (14.8, 0, 1.2), (14.8, 20, 0.5), (17.8, 20, 0.5), (17.8, 0, 1.2),
        (22.1, 0, 1.2), (22.1, 20, 0), (32.6, 20, 1.0), (22.3, 35, 0), (22.3, 49.5, 0.6),
        (25.3, 49.5, 0.6), (25.3, 34.5, 2.2), (29.7, 34.5, 2.2), (29.7, 57, 5.5),
        (2.9, 57, 5.5), (2.9, 34.5, 2.2), (7.3, 34.5, 2.2), (7.3, 49.5, 0.6), (10.3, 49.5, 0.6),
        (10.3, 35, 0), (0, 20, 1.0), (10.5, 20, 0),
    ]


MAN_HEAD = ((13.8, 65.4), 5.6)
WOMAN_HEAD = ((16.3, 65.6), 5.6)


def figure_paths(outline, head, scale=1.0, dx=0.0):
    body = moved(shape(rounded_polygon, outline), scale, dx)
    head_path = moved(shape(circle, *head), scale, dx)
    return head_path, body


def smoke(x, y, half_waves, rise, sway, width, lean=0.0):
    """A wisp of smoke rising from (x, y)."""
    path = Path()
    band(path, (x, y), wave((x, y), half_waves, rise, sway, lean), width)
    return path


def bar_corners(a, b, width):
    """The corners of a straight bar of the given width from point a to point b."""
    d = (b[0] - a[0], b[1] - a[1])
    n = math.hypot(*d)
    off = (-d[1] / n * width / 2, d[0] / n * width / 2)
    return [(a[0] - off[0], a[1] - off[1]), (b[0] - off[0], b[1] - off[1]),
            (b[0] + off[0], b[1] + off[1]), (a[0] + off[0], a[1] + off[1])]


def bar_between(a, b, width):
    """A straight bar with square ends."""
    return shape(polygon, bar_corners(a, b, width))


def capsule(a, b, width):
    """A straight bar with round ends."""
    r = width / 2 * 0.999  # just inside the ends, so each end is one half circle
    return shape(rounded_polygon, [(*p, r) for p in bar_corners(a, b, width)])


def along(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def flame(path):
    """A flame of three tongues: a round body, pointed tips, curved notches."""
    path.move((12.0, 31.0))
    path.curve((18.5, 31.0), (23.0, 36.5), (23.0, 44.0))
    path.curve((23.0, 50.0), (22.5, 54.0), (21.5, 58.5))
    path.curve((20.0, 55.0), (18.5, 53.0), (17.0, 51.0))
    path.curve((18.5, 58.0), (16.5, 65.5), (12.5, 72.5))
    path.curve((10.5, 66.0), (7.5, 60.0), (7.0, 53.5))
    path.curve((5.0, 56.0), (3.0, 58.5), (1.8, 61.5))
    path.curve((0.7, 55.0), (0.8, 49.5), (0.8, 44.0))
    path.curve((0.8, 36.5), (5.5, 31.0), (12.0, 31.0))


def flame_core(path):
    path.move((12.0, 35.0))
    path.curve((18.5, 35.0), (15.8, 48.0), (12.6, 56.5))
    path.curve((9.0, 48.0), (5.5, 35.0), (12.0, 35.0))




def shower_head(spray, weight=3.6):
    """A shower in a 72 box: the pipe down from the top and along to the rose, the rose a dome
    opening downwards, and below it spray[i] = (reach, [(start, end), ...]): streak i fanning out
    from the rim that far, each dash weight wide from one share of its length to another."""
    c = (36, 43)
    rose = Path()
    rose.move((c[0] + 17, c[1]))
    rose.arc(c, 17, 0, 180)
    rose.close()
    paths = [shape(rounded_polygon, [(52, 72, 0), (59, 72, 0), (59, 56, 5), (32.5, 56, 0),
                                     (32.5, 63, 0), (52, 63, 2)]),
             rose]
    for i, (reach, dashes) in enumerate(spray):
        top = (c[0] + 7 * (i - 2), c[1] - 3.5)
        bottom = (top[0] + (i - 2) * 0.32 * reach, top[1] - reach)
        for t0, t1 in dashes:
            paths.append(capsule(along(top, bottom, t0), along(top, bottom, t1), weight))
    return paths


FLAME_SCALE = 0.75


def flame_top_right(prog, background):
    """The flame of the fire-equipment signs, one size, its tip and right side at the box's top
    right corner."""
    k = FLAME_SCALE
    dx, dy = 72 - 23 * k, 72 - 72.5 * k
    prog.group(moved(shape(flame), k, dx, dy=dy))
    prog.group(moved(shape(flame_core), k, dx, dy=dy), background)


def panel(width, height):
    """The solid square frame that carries a background-coloured figure, as Alarm's and Board
    Room's."""
    return box(0, 0, width, height)


def cross_points(cx, cy, span, arm):
    """A plus of the given span with arms arm wide, centred on (cx, cy)."""
    s, a = span / 2, arm / 2
    return [(cx - a, cy - s), (cx + a, cy - s), (cx + a, cy - a), (cx + s, cy - a),
            (cx + s, cy + a), (cx + a, cy + a), (cx + a, cy + s), (cx - a, cy + s),
            (cx - a, cy + a), (cx - s, cy + a), (cx - s, cy - a), (cx - a, cy - a)]


def handset(scale=1.0, dx=0.0, dy=0.0):
    """A telephone handset in a 72 box: the grip bowed towards the lower left, the ear piece at
    the top and the mouth piece at the right, each a pad across the grip's end."""
    grip = Path()
    band(grip, (20, 60), [((6, 46), (12, 24), (26, 12)), ((34, 6), (46, 6), (58, 18))], 11)
    pads = [shape(rounded_polygon, [(4, 58, 3), (18, 72, 3), (32, 58, 3), (18, 44, 3)]),
            shape(rounded_polygon, [(58, 4, 3), (72, 18, 3), (58, 32, 3), (44, 18, 3)])]
    return [moved(p, scale, dx, dy=dy) for p in [grip] + pads]


def tap():
    """A tap in a 72 box as Drinking Water's: the body along from the wall with its spout down at
    the right, the stem and the handle above."""
    return [shape(rounded_polygon, [(0, 58, 1.5), (40, 58, 4), (40, 46, 0), (30, 46, 0),
                                    (30, 50, 1.5), (0, 50, 1.5)]),
            box(14, 60, 18, 67), capsule((6, 69), (26, 69), 5)]


def drop(path, cx, bottom, r):
    """A drop of water: a round bottom, pointed at the top."""
    path.move((cx, bottom + 3.2 * r))
    path.curve((cx + 0.3 * r, bottom + 2.4 * r), (cx + r, bottom + 1.7 * r), (cx + r, bottom + r))
    path.curve((cx + r, bottom + 0.45 * r), (cx + 0.55 * r, bottom), (cx, bottom))
    path.curve((cx - 0.55 * r, bottom), (cx - r, bottom + 0.45 * r), (cx - r, bottom + r))
    path.curve((cx - r, bottom + 1.7 * r), (cx - 0.3 * r, bottom + 2.4 * r), (cx, bottom + 3.2 * r))


def face_profile():
    """A head and neck in profile, facing right, its chin raised a little: the nose at (54, 43),
    the lips between y = 29 and 40."""
    return [(10, 0, 0), (12, 24, 6), (2, 38, 14), (4, 62, 16), (24, 72, 14), (42, 66, 10),
            (46, 55, 3), (46.5, 51, 1), (54, 43, 1.5), (47, 40, 1), (48.5, 35.5, 1.5),
            (46, 33, 1), (47.5, 29, 1.5), (43, 22, 5), (34, 21, 3), (34, 0, 0)]


def prohibition(prog, c, r, width=8.6, gap=2.0):
    """The ring and bar of a prohibition, stroked over what it forbids. The bar is set off from
    what it crosses by a gap of the sign's background each side, so the two never merge; a
    drawing that breaks its object round the bar itself passes gap=0."""
    start, end = polar(c, r, 135), polar(c, r, -45)
    if gap:
        # Its ends stay under the ring, which covers them.
        prog.group(bar_between(start, end, width + 2 * gap), BACKGROUND)
    ring = Path()
    circle(ring, c, r)
    prog.stroked_path(ring, width)
    bar = Path()
    bar.move(start)
    bar.line(end)
    prog.stroked_path(bar, width)


def arrow_points():
    """Arrow Up in a 72.6 x 72 box: a right-angled head over a shaft of 36% of the width."""
    return [(36.3, 72), (72.6, 35.7), (49.4, 35.7), (49.4, 0), (23.2, 0), (23.2, 35.7), (0, 35.7)]


def stair_points(width, height, steps):
    """A flight rising to the right, standing on its base."""
    run, rise = width / steps, height / steps
    pts = [(0, 0), (width, 0), (width, height)]
    for i in range(steps - 1, 0, -1):
        pts += [(run * i, rise * (i + 1)), (run * i, rise * i)]
    pts.append((0, rise))
    return pts


SEATED_HEAD = ((21.5, 64.1), 8.0)


def seated_body():
    """The seated figure of Handicapped, facing right: back, forearm reaching forward, thigh
    level from the seat at y = 27, shin down to the foot at y = 2.5."""
    return [
        (17.0, 53.5, 4.5), (25.5, 53.5, 3.0), (25.5, 49.5, 1.0), (42.5, 46.0, 3.0),
        (41.25, 39.93, 3.0), (26.0, 43.07, 1.2), (26.0, 34.5, 1.0), (59.5, 34.5, 3.5),
        (59.5, 9.0, 0.8), (63.5, 9.0, 2.0), (63.5, 2.5, 2.0), (52.0, 2.5, 1.5),
        (52.0, 27.0, 1.0), (17.0, 27.0, 4.0),
    ]


def handicapped_paths(scale=1.0, dx=0.0):
    """The wheelchair user of Handicapped: the head, then the body joined to the wheel."""
    wheel = (24.5, 24.5)
    figure = shape(ring_arc, wheel, 24.5, 18.0, 130.0, 350.0)
    figure.extend(shape(rounded_polygon, seated_body()))
    return [moved(shape(circle, *SEATED_HEAD), scale, dx), moved(figure, scale, dx)]


def escape_figure(dx=0.0):
    """The running figure of the escape signs, facing right: head, back arm, body."""
    nodes = {
        "hip": (25.0, 31.0), "neck": (30.5, 46.0),
        "knee1": (35.5, 28.0), "ankle1": (37.0, 17.5), "toe1": (41.5, 16.5),
        "knee2": (19.5, 23.0), "ankle2": (12.5, 26.0),
        "elbow1": (37.0, 40.0), "hand1": (41.5, 45.5),
    }
    edges = [
        ("toe1", "ankle1", 4.0), ("ankle1", "knee1", 5.5), ("knee1", "hip", 6.5),
        ("hip", "neck", 8.0), ("neck", "elbow1", 5.0), ("elbow1", "hand1", 4.5),
        ("hip", "knee2", 6.5), ("knee2", "ankle2", 5.5),
    ]
    back_arm = {"shoulder": (30.0, 44.0), "elbow": (22.5, 40.0), "hand": (18.5, 33.5)}
    back_edges = [("shoulder", "elbow", 5.0), ("elbow", "hand", 4.5)]
    paths = [shape(circle, (34.0, 56.0), 4.6),
             shape(rounded_polygon, limbs_outline(back_arm, back_edges, "hand")),
             shape(rounded_polygon, limbs_outline(nodes, edges, "toe1", 0.0))]
    return paths if dx == 0 else [moved(p, dx=dx) for p in paths]
