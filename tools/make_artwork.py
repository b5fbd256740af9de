#!/usr/bin/env python3
"""Builds the pictogram programs of artwork/ from the figure descriptions below and in the
category modules beside this script (artwork_medical.py and the others).

Run from the repository top after changing a figure, then rebuild and look at the contact sheet:
    python3 tools/make_artwork.py
    build/cli/placardo-batch symbols -o sheet.png
Each program is written to artwork/NAME.sym with CR line ends; commit them together with
this script. Coordinates are artwork units: a 72-unit box, origin at the lower left, y upward.

The pictograms read as one family through the shapes of artwork_shapes.py: people are the Men and
Women figures (or man_reaching_outline, the man with his arm bent forward), prohibitions take
prohibition(), whose bar is set off from what it crosses by a gap, and the fire-equipment signs
carry flame_top_right(), one flame at one size in the top right corner."""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artwork_geometry import (Path, circle, limbs_outline, polar, polygon,  # noqa: E402
                              ring_arc, rounded_polygon)
from artwork_program import BACKGROUND, Program  # noqa: E402
import artwork_fire  # noqa: E402
import artwork_general  # noqa: E402
import artwork_medical  # noqa: E402
import artwork_misc  # noqa: E402
import artwork_school  # noqa: E402
import artwork_transport  # noqa: E402
from artwork_shapes import (MAN_HEAD, WOMAN_HEAD, along, arrow_points, bar_between,  # noqa: E402
                            box, capsule, escape_figure, figure_paths, flame, flame_core,
                            handicapped_paths, man_outline, moved, prohibition, rect, shape,
                            smoke, stair_points, woman_outline)

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artwork")

# Off the page, where the exported men and women carry two empty groups.
EMPTY_GROUP_AT = (540.0, 720.0)


# --- plain shapes -----------------------------------------------------------------------------

def arrow(orient):
    # Pointing up in a 72.6 x 72 box: a right-angled head over a shaft of 36% of the width.
    up = arrow_points()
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
        prog.group(box(10.5, 28.8, 61.5, 43.2), BACKGROUND, stroke=0.25)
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
    # The left half first, then both halves as one point list, painted twice over.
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


# --- figures ----------------------------------------------------------------------------------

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
        prog.group(box(bar_x, 0, bar_x + 3, 67.7), stroke=0.23)
        for path in figure_paths(man_outline(), MAN_HEAD, k, man_x):
            prog.group(path)
    return prog


def handicapped():
    prog = Program("handicapped")
    for path in handicapped_paths():
        prog.group(path)
    return prog


def no_smoking():
    c, r = (36.0, 36.0), 31.6
    prog = Program("no_smoking")
    y0, y1 = 30.5, 37.5
    for x0, x1 in ((11.0, 20.0), (21.2, 47.3), (48.5, 54.0)):
        prog.group(box(x0, y0, x1, y1), stroke=0.2)
    for x, rise, sway in ((42.5, 6.0, 1.5), (48.0, 7.0, 1.6), (53.5, 5.5, 1.4)):
        prog.group(smoke(x, 42.0, 2, rise, sway, 2.4), stroke=0.2)
    prohibition(prog, c, r, gap=0)  # the cigarette is broken round the bar instead
    return prog


def smoking():
    prog = Program("smoking")
    bowl = [(0.5, 14.0, 0.5), (71.0, 14.0, 0.5), (63.5, 0, 6.0), (8.0, 0, 6.0)]
    prog.traced_then_filled(shape(rounded_polygon, bowl), 0)
    prog.group(shape(rounded_polygon, [(*p, 1.2) for p in rect(0, 15.5, 71.5, 19.0)]), stroke=0)
    # The cigarette rests on the rim, rising to the right, its lit end under the smoke.
    a, b = (9.0, 22.3), (49.0, 33.0)
    for t0, t1 in ((0.0, 0.23), (0.255, 0.87), (0.895, 1.0)):
        prog.group(bar_between(along(a, b, t0), along(a, b, t1), 6.2), stroke=0)
    width = 3.0
    for x, y, rise, sway in ((45.0, 38.5, 7.0, 1.7), (51.0, 38.5, 10.6, 1.9),
                             (57.0, 38.5, 8.5, 1.8), (63.0, 38.5, 6.5, 1.5)):
        prog.group(smoke(x, y, 3, rise, sway, width))
    return prog


def fire_exit():
    # A landing under the flames, four steps down to a landing at the right, a sloping soffit.
    tread = 12.14
    stair = [(0, 30)]
    for i in range(4):
        stair += [(22 + i * tread, 30 - 6 * i), (22 + i * tread, 24 - 6 * i)]
    stair += [(82.7, 6), (82.7, 0), (62.0, 0), (0, 22.0)]
    # Going down: upright, the leading foot set on the next step down, the trailing knee bent over
    # the step it leaves. Limbs meet at wide enough angles that the outline never crosses itself.
    nodes = {
        "hip": (47.5, 35.5), "neck": (46.6, 52.5),
        "knee1": (52.7, 25.8), "ankle1": (54.4, 16.0), "toe1": (58.9, 15.0),
        "knee2": (44.6, 25.4), "ankle2": (39.2, 20.9),
        "elbow1": (52.4, 45.6), "hand1": (59.4, 46.2),
        "elbow2": (39.2, 48.2), "hand2": (37.4, 41.4),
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
    prog.group(shape(circle, (47.0, 63.5), 5.5))
    prog.group(shape(rounded_polygon, limbs_outline(nodes, edges, "toe1", 0.0)))
    return prog


def alarm():
    c = (36.0, 36.0)
    prog = Program("uk_alarm")
    prog.group(box(0, 0, 72, 72))
    prog.group(shape(circle, c, 8.5), BACKGROUND)
    ring = shape(circle, c, 15.0)
    ring.extend(shape(circle, c, 12.0))
    prog.group(ring, BACKGROUND)
    for i in range(12):
        a = 90 - 30 * i
        reach = 31.0 if i % 2 == 0 else 27.0
        prog.group(capsule(polar(c, 19.5, a), polar(c, reach, a), 4.2), BACKGROUND)
    return prog


def board_room():
    prog = Program("board_room")
    prog.group(box(0, 0, 72, 72))
    prog.group(box(17, 51, 55, 67), BACKGROUND)
    prog.group(box(19, 53, 53, 65))
    prog.group(box(6, 22, 66, 26.5), BACKGROUND)
    prog.group(box(10, 6, 13.5, 23), BACKGROUND)
    prog.group(box(58.5, 6, 62, 23), BACKGROUND)
    for cx in (15.0, 29.0, 43.0, 57.0):
        prog.group(shape(circle, (cx, 43.5), 4.0), BACKGROUND)
        prog.group(shape(rounded_polygon, [(cx - 5.5, 25, 0), (cx + 5.5, 25, 0),
                                           (cx + 5.5, 38.5, 3.5), (cx - 5.5, 38.5, 3.5)]),
                   BACKGROUND)
        for side in (-1, 1):  # forearms reaching forward onto the table
            top, bottom = (cx + side * 3.6, 35.0), (cx + side * 1.4, 27)
            prog.group(bar_between(bottom, top, 1.0))
    prog.group(box(6, 26.5, 66, 27.7))
    return prog


def escape(direction):
    width = 162.6 if direction == "left" else 162.7
    mid = 36.2
    head, barb, shaft = width - 8.6, width - 47.6, 11.0
    arrow_pts = [(head, mid), (barb, mid + 28), (barb, mid + shaft), (62.0, mid + shaft),
                 (62.0, mid - shaft), (barb, mid - shaft), (barb, mid - 28)]

    def place(path):
        return path if direction == "right" else moved(path, mirror_width=width)

    prog = Program("escape_" + direction)
    prog.group(place(box(0, 0, width, 72.4)))
    prog.group(place(box(8, 11, 48, 64.4)), BACKGROUND)
    prog.group(place(box(4, 6, 62, 9.5)), BACKGROUND)
    for path in escape_figure():
        prog.group(place(path))
    prog.group(place(shape(polygon, arrow_pts)), BACKGROUND)
    return prog


def programs():
    return [
        arrow("down"), arrow("left"), arrow("right"), arrow("up"), disc(),
        solid("diamond", [(36, 72), (72, 36), (36, 0), (0, 36)]),
        do_not_enter(), entry_exit(), fire_exit(), handicapped(),
        standing("men", man_outline(), MAN_HEAD, 0.24), no_smoking(), restroom(), smoking(),
        solid("square", rect(0, 0, 72, 71.5)), stairs(),
        solid("triangle", [(36, 72), (0, 0), (72, 0)]),
        standing("women", woman_outline(), WOMAN_HEAD, 0.2),
        alarm(), board_room(), escape("left"), escape("right"),
    ]


def main():
    for prog in programs() + artwork_general.programs() + artwork_medical.programs() + artwork_fire.programs() + artwork_transport.programs() + artwork_school.programs() + artwork_misc.programs():
        text = prog.text()
        with open(os.path.join(OUT_DIR, prog.name + ".sym"), "w", newline="") as out:
            out.write(text)
        print(f"{prog.name:14} {len(text):5} bytes {text.count(chr(13)):4} lines, "
              f"longest path {prog.longest_path} elements")


if __name__ == "__main__":
    main()
