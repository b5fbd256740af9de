"""The "School/University" pictograms: library, cafeteria, information, lecture hall, computer
room, laboratory.

Used by tools/make_artwork.py; see there for how to run it."""

from artwork_geometry import Path, circle, polygon, ring_arc, rounded_polygon
from artwork_program import BACKGROUND, Program
from artwork_shapes import MAN_HEAD, box, figure_paths, man_outline, rect, shape, smoke


def library():
    # Books of several heights on a shelf, the last one leaning on its neighbour.
    prog = Program("library")
    prog.group(box(0, 0, 72, 6))
    for x0, x1, top in ((2, 12, 58), (14, 26, 66), (28, 36, 54), (38, 49, 62)):
        prog.group(shape(rounded_polygon, [(*p, 1.2) for p in rect(x0, 8, x1, top)]))
        prog.group(box(x0 + 2, top - 10, x1 - 2, top - 7), BACKGROUND)
    prog.group(shape(rounded_polygon, [(51, 8, 1.2), (62, 8, 1.2), (72, 58, 1.2),
                                       (61.5, 60.5, 1.2)]))
    return prog


def cafeteria():
    # A steaming cup on its saucer.
    prog = Program("cafeteria", left=2.48)
    cup = Path()
    cup.move((3.6, 44))
    cup.line((51.6, 44))
    cup.line((51.6, 30))
    cup.curve((51.6, 18), (41.6, 10), (27.6, 10))
    cup.curve((13.6, 10), (3.6, 18), (3.6, 30))
    cup.close()
    prog.group(cup)
    prog.group(shape(ring_arc, (51.6, 30), 13, 7, -90, 90))
    prog.group(shape(rounded_polygon, [(0, 0, 3), (64.6, 0, 3), (58.6, 7, 2), (6, 7, 2)]))
    for x, rise in ((16.6, 8.0), (27.6, 9.5), (38.6, 8.0)):
        prog.group(smoke(x, 49, 2, rise, 1.6, 3.4))
    return prog


def information():
    prog = Program("information")
    prog.group(shape(circle, (36, 36), 36))
    prog.group(shape(circle, (36, 53), 6), BACKGROUND)
    stem = [(29, 12, 0), (43, 12, 0), (43, 16, 0), (40, 16, 0), (40, 42, 0), (28, 42, 0),
            (28, 38, 0), (32, 38, 0), (32, 16, 0), (29, 16, 0)]
    prog.group(shape(rounded_polygon, stem), BACKGROUND)
    return prog


def lecture_hall():
    # A speaker at the board, pointing to what is written there.
    prog = Program("lecture_hall")
    prog.group(box(0, 20, 50, 72))
    prog.group(box(4, 24, 46, 68), BACKGROUND)
    for y, right in ((58, 40), (49, 34), (40, 38), (31, 28)):
        prog.group(box(9, y, right, y + 4))
    for path in figure_paths(man_outline(), MAN_HEAD, 0.82, 49.4):
        prog.group(path)
    prog.group(shape(polygon, [(52, 46), (44.5, 56.5), (42, 54.5), (50, 44)]))
    return prog


def computer_room():
    # A screen on its stand over a keyboard.
    prog = Program("computer_room", left=2.94)
    prog.group(shape(rounded_polygon, [(*p, 3) for p in rect(6, 28, 66, 72)]))
    prog.group(box(11, 33, 61, 67), BACKGROUND)
    prog.group(shape(polygon, [(30, 28), (42, 28), (45, 20), (27, 20)]))
    prog.group(shape(rounded_polygon, [(2, 0, 2), (70, 0, 2), (64, 15, 2), (8, 15, 2)]))
    for y, x0, x1 in ((4, 10, 62), (9, 13, 59)):
        for k in range(6):
            step = (x1 - x0) / 6
            prog.group(box(x0 + k * step + 1, y, x0 + (k + 1) * step - 1, y + 3), BACKGROUND)
    return prog


def laboratory():
    # A flask with liquid in it and bubbles rising.
    prog = Program("laboratory", left=0.7)
    flask = [(19, 72, 1), (41, 72, 1), (41, 68, 0), (37, 68, 0), (37, 46, 0), (60, 8, 5),
             (56, 0, 3), (4, 0, 3), (0, 8, 5), (23, 46, 0), (23, 68, 0), (19, 68, 0)]
    prog.group(shape(rounded_polygon, flask))
    prog.group(shape(polygon, [(20.5, 36), (39.5, 36), (33.5, 46), (33.5, 64), (26.5, 64),
                               (26.5, 46)]), BACKGROUND)
    for c, r in (((30, 54), 3.2), ((28, 42), 2.4)):
        prog.group(shape(circle, c, r))
    return prog


def programs():
    return [library(), cafeteria(), information(), lecture_hall(), computer_room(),
            laboratory()]
