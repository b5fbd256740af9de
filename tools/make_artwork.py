#!/usr/bin/env python3
"""Builds the 22 pictogram programs of symbols/artwork/ from the figure descriptions below.

Run from the repository top after changing a figure, then rebuild and look at the contact sheet:
    python3 tools/make_artwork.py
    build/cli/placardo-batch symbols -o sheet.png
Each program is written to symbols/artwork/NAME.sym with CR line ends; commit them together with
this script. Coordinates are artwork units: a 72-unit box, origin at the lower left, y upward."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artwork_geometry import (Path, circle, limbs_outline, polar, polygon, ring_arc,  # noqa: E402
                              rounded_polygon)
from artwork_program import BACKGROUND, SYMBOL, Program  # noqa: E402

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "symbols", "artwork")

# Off the page, where the exported men and women carry two empty groups.
EMPTY_GROUP_AT = (540.0, 720.0)


def shape(build, *args):
    path = Path()
    build(path, *args)
    return path


def moved(path, scale=1.0, dx=0.0, dy=0.0, mirror_width=None):
    def f(p):
        x = p[0] if mirror_width is None else mirror_width - p[0]
        return (dx + scale * x, dy + scale * p[1])
    return path.mapped(f)


# --- plain shapes -----------------------------------------------------------------------------

def arrow(orient):
    # Pointing up in a 72.6 x 72 box: a right-angled head over a shaft of 36% of the width.
    up = [(36.3, 72), (72.6, 35.7), (49.4, 35.7), (49.4, 0), (23.2, 0), (23.2, 35.7), (0, 35.7)]
    turn = {
        "up": lambda p: p,
        "down": lambda p: (p[0], 72 - p[1]),
        "left": lambda p: (72 - p[1], p[0]),
        "right": lambda p: (p[1], 72.6 - p[0]),
    }[orient]
    prog = Program("arrow_" + orient, separation=False)
    prog.group(shape(polygon, [turn(p) for p in up]), stroke=0)
    return prog


def solid(name, points):
    prog = Program(name)
    prog.group(shape(polygon, points))
    return prog


def disc():
    prog = Program("circle")
    prog.group(shape(circle, (37.0, 36.0), 37.5))
    return prog


def do_not_enter():
    prog = Program("do_not_enter")
    with prog.section(0.25):
        prog.group(shape(circle, (36, 36), 36), stroke=0.25)
        prog.group(shape(polygon, [(10.5, 28.8), (61.5, 28.8), (61.5, 43.2), (10.5, 43.2)]),
                   BACKGROUND, stroke=0.25)
    return prog


def entry_exit():
    c, r, gap = (36.0, 35.7), 35.7, 3.0
    edge = math.degrees(math.acos(gap / r))  # where the gap's sides meet the rim
    left, right = Path(), Path()
    left.move(polar(c, r, 180 - edge))
    left.arc(c, r, 180 - edge, 180 + edge)
    left.close()
    right.move(polar(c, r, -edge))
    right.arc(c, r, -edge, edge)
    right.close()
    prog = Program("entry_exit")
    # The left half first, then both halves as one point list.
    prog.newpath(left)
    prog.emit("closepath")
    prog.fill()
    prog.elements(right)
    prog.emit("closepath")
    prog.fill()
    prog.fill()
    return prog


def stairs():
    prog = Program("stairs")
    prog.traced_then_filled(shape(polygon, stair_points(72.1, 72, 5)), 0)
    return prog


def stair_points(width, height, steps):
    run, rise = width / steps, height / steps
    pts = [(0, 0), (width, 0), (width, height)]
    for i in range(steps - 1, 0, -1):
        pts += [(run * i, rise * (i + 1)), (run * i, rise * i)]
    pts.append((0, rise))
    return pts


# --- figures ----------------------------------------------------------------------------------

def man_outline():
    """A standing man, 27.6 wide and 57 high to the shoulders; the head goes above."""
    return [
        (6.2, 0, 1.2), (13.2, 0, 1.2), (13.2, 33, 0.6), (14.4, 33, 0.6), (14.4, 0, 1.2),
        (21.4, 0, 1.2), (21.4, 49.5, 0.5), (22.6, 49.5, 0.5), (22.6, 31, 2.5), (27.6, 31, 2.5),
        (27.6, 57, 5.5), (0, 57, 5.5), (0, 31, 2.5), (5.0, 31, 2.5), (5.0, 49.5, 0.5),
        (6.2, 49.5, 0.5),
    ]


def woman_outline():
    """A standing woman in a dress, 32.6 wide and 57 high to the shoulders."""
    return [
        (10.8, 0, 1.2), (15.7, 0, 1.2), (15.7, 20, 0.4), (16.9, 20, 0.4), (16.9, 0, 1.2),
        (21.8, 0, 1.2), (21.8, 20, 0), (32.6, 20, 1.0), (23.5, 35, 0), (23.5, 49.5, 0.5),
        (24.7, 49.5, 0.5), (24.7, 33.5, 2.5), (29.7, 33.5, 2.5), (29.7, 57, 5.5),
        (2.9, 57, 5.5), (2.9, 33.5, 2.5), (7.9, 33.5, 2.5), (7.9, 49.5, 0.5), (9.1, 49.5, 0.5),
        (9.1, 35, 0), (0, 20, 1.0), (10.8, 20, 0),
    ]


MAN_HEAD = ((13.8, 65.4), 5.6)
WOMAN_HEAD = ((16.3, 65.6), 5.6)


def figure_paths(outline, head, scale=1.0, dx=0.0):
    body = moved(shape(rounded_polygon, outline), scale, dx)
    head_path = moved(shape(circle, *head), scale, dx)
    return head_path, body


def empty_groups(prog):
    # Two groups that paint nothing: four curves on one point, and a lone move.
    x, y = EMPTY_GROUP_AT
    point = Path()
    point.move((x, y))
    for _ in range(4):
        point.curve((x, y), (x, y), (x, y))
    prog.newpath(point)
    prog.emit("closepath")
    prog.stroke(1)
    lone = Path()
    lone.move((x, y))
    prog.newpath(lone)
    prog.stroke(1)
    prog.emit("stroke")


def standing(name, outline, head, outline_width):
    prog = Program(name)
    empty_groups(prog)
    head_path, body = figure_paths(outline, head)
    with prog.section(0.1):
        prog.group(head_path, stroke=outline_width)
        prog.group(body, stroke=outline_width)
    return prog


def restroom():
    k = 0.948
    woman_w, man_w, width = 32.6 * k, 27.6 * k, 73.0
    man_x = width - man_w
    bar_x = (woman_w + man_x) / 2 - 1.5
    prog = Program("restroom")
    with prog.section(0.23):
        for path in figure_paths(woman_outline(), WOMAN_HEAD, k):
            prog.group(path)
        prog.group(shape(polygon, [(bar_x, 0), (bar_x + 3, 0), (bar_x + 3, 67.7), (bar_x, 67.7)]),
                   stroke=0.23)
        for path in figure_paths(man_outline(), MAN_HEAD, k, man_x):
            prog.group(path)
    return prog


def handicapped():
    wheel = (24.5, 24.5)
    body = [
        (17.0, 53.5, 4.0), (25.5, 53.5, 3.0), (25.5, 47.5, 0.8), (42.0, 47.5, 3.0),
        (42.0, 41.0, 3.0), (26.0, 41.0, 0.8), (26.0, 34.5, 0.8), (59.5, 34.5, 3.5),
        (59.5, 9.0, 0.8), (63.5, 9.0, 2.0), (63.5, 2.5, 2.0), (52.0, 2.5, 1.5),
        (52.0, 27.0, 1.0), (17.0, 27.0, 4.0),
    ]
    figure = shape(ring_arc, wheel, 24.5, 18.0, 130.0, 350.0)
    figure.extend(shape(rounded_polygon, body))
    prog = Program("handicapped")
    prog.group(shape(circle, (21.5, 64.1), 8.0))
    prog.group(figure)
    return prog


def smoke_strand(path, x, y0, y1, amp, width):
    """A wisp of smoke rising from (x, y0) to a point at y1, swaying by amp, width at the base."""
    h = y1 - y0

    def half(t):  # half width along the strand, tapering to the tip
        return width / 2 * (1 - t) ** 0.8

    def centre(t):
        return x + amp * math.sin(2 * math.pi * t)

    k = 4 * amp / 3  # a cubic through a half wave reaches amp with handles of 4/3 amp
    path.move((x - half(0), y0))
    # left edge up, in two half waves
    path.curve((x + k - half(1 / 6), y0 + h / 6), (x + k - half(2 / 6), y0 + h / 3),
               (centre(0.5) - half(0.5), y0 + h / 2))
    path.curve((x - k - half(4 / 6), y0 + 2 * h / 3), (x - k - half(5 / 6), y0 + 5 * h / 6),
               (x, y1))
    path.curve((x - k + half(5 / 6), y0 + 5 * h / 6), (x - k + half(4 / 6), y0 + 2 * h / 3),
               (centre(0.5) + half(0.5), y0 + h / 2))
    path.curve((x + k + half(2 / 6), y0 + h / 3), (x + k + half(1 / 6), y0 + h / 6),
               (x + half(0), y0))
    path.close()


def bar_between(a, b, width):
    """A straight bar of the given width from point a to point b (square ends)."""
    d = (b[0] - a[0], b[1] - a[1])
    n = math.hypot(*d)
    off = (-d[1] / n * width / 2, d[0] / n * width / 2)
    return shape(polygon, [(a[0] - off[0], a[1] - off[1]), (b[0] - off[0], b[1] - off[1]),
                           (b[0] + off[0], b[1] + off[1]), (a[0] + off[0], a[1] + off[1])])


def along(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def no_smoking():
    c, r = (36.0, 36.0), 31.6
    prog = Program("no_smoking")
    y0, y1 = 31.0, 38.0
    for x0, x1 in ((12.5, 22.0), (23.2, 50.8), (52.0, 57.5)):
        prog.group(shape(polygon, [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]), stroke=0.2)
    for x, y0s, y1s, amp, w in ((49.5, 40.5, 55.0, 1.6, 3.0), (54.8, 40.5, 58.5, 1.9, 3.4),
                                (60.0, 40.5, 53.0, 1.3, 2.6)):
        prog.group(shape(smoke_strand, x, y0s, y1s, amp, w), stroke=0.2)
    ring = Path()
    circle(ring, c, r)
    prog.stroked_path(ring, 8.6)
    bar = Path()
    bar.move(polar(c, r, 135))
    bar.line(polar(c, r, -45))
    prog.stroked_path(bar, 8.6)
    return prog


def smoking():
    prog = Program("smoking")
    bowl = [(0.5, 14.0, 0.5), (71.0, 14.0, 0.5), (63.5, 0, 2.5), (8.0, 0, 2.5)]
    prog.traced_then_filled(shape(rounded_polygon, bowl), 0)
    prog.group(shape(rounded_polygon, [(0, 15.5, 1.2), (71.5, 15.5, 1.2), (71.5, 19.0, 1.2),
                                       (0, 19.0, 1.2)]), stroke=0)
    # The cigarette rests on the rim, rising to the right.
    a, b = (10.0, 22.5), (52.0, 34.0)
    for t0, t1 in ((0.0, 0.22), (0.245, 0.88), (0.905, 1.0)):
        prog.group(bar_between(along(a, b, t0), along(a, b, t1), 6.5), stroke=0)
    for x, y0s, y1s, amp, w in ((45.5, 40.0, 63.0, 1.8, 3.0), (51.0, 40.0, 71.6, 2.2, 3.6),
                                (56.5, 40.0, 67.0, 2.0, 3.2), (62.0, 40.0, 60.0, 1.5, 2.6)):
        prog.group(shape(smoke_strand, x, y0s, y1s, amp, w))
    return prog


def flame(path):
    path.move((12.0, 31.0))
    path.curve((19.5, 31.0), (24.5, 42.0), (22.5, 56.5))
    path.curve((21.0, 53.5), (19.5, 52.0), (17.5, 51.5))
    path.curve((19.5, 60.0), (16.5, 67.0), (12.5, 72.5))
    path.curve((10.5, 66.0), (7.5, 60.5), (7.0, 55.0))
    path.curve((5.0, 57.0), (3.0, 59.0), (1.5, 62.5))
    path.curve((-0.0, 52.0), (2.0, 31.0), (12.0, 31.0))


def flame_core(path):
    path.move((12.0, 34.5))
    path.curve((17.5, 34.5), (16.5, 47.0), (12.8, 56.0))
    path.curve((10.0, 48.0), (6.5, 34.5), (12.0, 34.5))


def fire_exit():
    steps = [(0, 30), (25, 30), (25, 24), (37.1, 24), (37.1, 18), (49.2, 18), (49.2, 12),
             (61.3, 12), (61.3, 6), (73.4, 6), (73.4, 0), (82.7, 0)]
    stair = steps + [(82.7, 0), (60.0, 0), (0, 22.0)]
    nodes = {
        "hip": (49.0, 37.0), "neck": (52.5, 54.0),
        "knee1": (57.0, 27.5), "ankle1": (56.0, 16.0), "toe1": (60.5, 15.0),
        "knee2": (44.0, 28.5), "ankle2": (41.0, 22.0),
        "elbow1": (58.5, 45.5), "hand1": (63.5, 49.0),
        "elbow2": (46.0, 46.5), "hand2": (42.0, 40.5),
    }
    edges = [
        ("toe1", "ankle1", 4.6), ("ankle1", "knee1", 6.5), ("knee1", "hip", 7.5),
        ("hip", "neck", 9.0), ("neck", "elbow1", 5.5), ("elbow1", "hand1", 5.0),
        ("neck", "elbow2", 5.5), ("elbow2", "hand2", 5.0),
        ("hip", "knee2", 7.5), ("knee2", "ankle2", 6.5),
    ]
    prog = Program("fire_exit")
    prog.group(shape(flame))
    prog.group(shape(flame_core), BACKGROUND)
    prog.group(shape(polygon, stair))
    prog.group(shape(circle, (56.0, 62.0), 5.5))
    prog.group(shape(rounded_polygon, limbs_outline(nodes, edges, "toe1", 0.0)))
    return prog


def alarm():
    c = (36.0, 36.0)
    prog = Program("uk_alarm")
    prog.group(shape(polygon, [(0, 0), (72, 0), (72, 72), (0, 72)]))
    prog.group(shape(circle, c, 8.5), BACKGROUND)
    ring = shape(circle, c, 14.5)
    ring.extend(shape(circle, c, 12.0))
    prog.group(ring, BACKGROUND)
    for i in range(12):
        a = 90 - 30 * i
        reach = 30.0 if i % 2 == 0 else 25.0
        spread = 2.9
        tip = polar(c, reach, a)
        left = polar(polar(c, 17.5, a), spread, a + 90)
        right = polar(polar(c, 17.5, a), spread, a - 90)
        prog.group(shape(rounded_polygon, [(*left, 0.5), (*right, 0.5), (*tip, 0.6)]), BACKGROUND)
    return prog


def board_room():
    prog = Program("board_room")
    rect = lambda x0, y0, x1, y1: [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]  # noqa: E731
    prog.group(shape(polygon, rect(0, 0, 72, 72)))
    prog.group(shape(polygon, rect(17, 51, 55, 67)), BACKGROUND)
    prog.group(shape(polygon, rect(19, 53, 53, 65)))
    prog.group(shape(polygon, rect(6, 22, 66, 26.5)), BACKGROUND)
    prog.group(shape(polygon, rect(10, 6, 13.5, 23)), BACKGROUND)
    prog.group(shape(polygon, rect(58.5, 6, 62, 23)), BACKGROUND)
    for cx in (15.0, 29.0, 43.0, 57.0):
        prog.group(shape(circle, (cx, 43.5), 4.0), BACKGROUND)
        prog.group(shape(rounded_polygon, [(cx - 5.5, 25, 0), (cx + 5.5, 25, 0),
                                           (cx + 5.5, 38.5, 3.5), (cx - 5.5, 38.5, 3.5)]),
                   BACKGROUND)
        for side in (-1, 1):
            top, bottom = (cx + side * 3.2, 35.5), (cx + side * 2.4, 27)
            prog.group(bar_between(bottom, top, 0.9))
    prog.group(shape(polygon, rect(6, 26.5, 66, 27.7)))
    return prog


def escape(direction):
    width = 162.6 if direction == "left" else 162.7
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
    back_arm = {"shoulder": (29.5, 44.5), "elbow": (22.0, 39.5), "hand": (18.5, 33.0)}
    back_edges = [("shoulder", "elbow", 5.0), ("elbow", "hand", 4.5)]
    mid = 36.2
    arrow_pts = [(width - 8.6, mid), (width - 44.6, mid + 26), (width - 44.6, mid + 10),
                 (66.0, mid + 10), (66.0, mid - 10), (width - 44.6, mid - 10),
                 (width - 44.6, mid - 26)]

    def place(path):
        return path if direction == "right" else moved(path, mirror_width=width)

    rect = lambda x0, y0, x1, y1: [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]  # noqa: E731
    prog = Program("escape_" + direction)
    prog.group(place(shape(polygon, rect(0, 0, width, 72.4))))
    prog.group(place(shape(polygon, rect(8, 11, 48, 64.4))), BACKGROUND)
    prog.group(place(shape(polygon, rect(4, 6, 62, 9.5))), BACKGROUND)
    prog.group(place(shape(circle, (34.0, 56.0), 4.6)))
    prog.group(place(shape(rounded_polygon, limbs_outline(back_arm, back_edges, "hand"))))
    prog.group(place(shape(rounded_polygon, limbs_outline(nodes, edges, "toe1", 0.0))))
    prog.group(place(shape(polygon, arrow_pts)), BACKGROUND)
    return prog


def programs():
    return [
        arrow("down"), arrow("left"), arrow("right"), arrow("up"), disc(),
        solid("diamond", [(36, 72), (72, 36), (36, 0), (0, 36)]),
        do_not_enter(), entry_exit(), fire_exit(), handicapped(),
        standing("men", man_outline(), MAN_HEAD, 0.24), no_smoking(), restroom(), smoking(),
        solid("square", [(0, 0), (72, 0), (72, 71.5), (0, 71.5)]), stairs(),
        solid("triangle", [(36, 72), (0, 0), (72, 0)]),
        standing("women", woman_outline(), WOMAN_HEAD, 0.2),
        alarm(), board_room(), escape("left"), escape("right"),
    ]


def main():
    for prog in programs():
        with open(os.path.join(OUT_DIR, prog.name + ".sym"), "w", newline="") as out:
            out.write(prog.text())


if __name__ == "__main__":
    main()
