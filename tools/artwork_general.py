"""The "General" pictograms drawn after the first 18: the accessible and all-gender toilets, the
exit door, the diagonal arrows, stairs up and down, the warnings, staff only and the ramp.

Used by tools/make_artwork.py; see there for how to run it."""

import math

from artwork_geometry import circle, limbs_outline, polygon, rounded_polygon
from artwork_program import BACKGROUND, Program
from artwork_shapes import (MAN_HEAD, WOMAN_HEAD, arrow_points, bar_between, box, drop,
                            escape_figure, figure_paths, handicapped_paths, man_outline, moved,
                            shape, stair_points, woman_outline)


def accessible_toilet():
    # The woman and the man of Restroom, and the wheelchair user beside them past a second bar.
    k = 0.948
    woman_w, man_w = 32.6 * k, 27.6 * k
    man_x = woman_w + 6
    bar2 = man_x + man_w + 3
    chair_x = bar2 + 6
    prog = Program("accessible_toilet", left=0.84)
    for path in figure_paths(woman_outline(), WOMAN_HEAD, k):
        prog.group(path)
    prog.group(box(woman_w + 1.5, 0, woman_w + 4.5, 67.7))
    for path in figure_paths(man_outline(), MAN_HEAD, k, man_x):
        prog.group(path)
    prog.group(box(bar2, 0, bar2 + 3, 67.7))
    for path in handicapped_paths(0.86, chair_x):
        prog.group(path)
    return prog


def all_gender_outline():
    """One standing figure, the dress on its left half and the trousers on its right; the dress's
    hem runs on to the trouser leg."""
    m = 2.5  # the man moved under the woman's head
    return [
        (10.5, 0, 1.2), (14.8, 0, 1.2), (14.8, 20, 0), (15.3 + m, 20, 0), (15.3 + m, 0, 1.2), (20.2 + m, 0, 1.2), (20.2 + m, 49.5, 0.6),
        (23.2 + m, 49.5, 0.6), (23.2 + m, 31, 2.2), (27.6 + m, 31, 2.2), (27.6 + m, 57, 5.5),
        (2.9, 57, 5.5), (2.9, 34.5, 2.2), (7.3, 34.5, 2.2), (7.3, 49.5, 0.6), (10.3, 49.5, 0.6),
        (10.3, 35, 0), (0, 20, 1.0), (10.5, 20, 0),
    ]


def all_gender_toilet():
    # The man, the woman, and between them the figure that is half of each.
    k = 0.948
    prog = Program("all_gender_toilet")
    x = 0.0
    for outline, head, width in ((man_outline(), MAN_HEAD, 27.6),
                                 (all_gender_outline(), WOMAN_HEAD, 30.1),
                                 (woman_outline(), WOMAN_HEAD, 32.6)):
        for path in figure_paths(outline, head, k, x):
            prog.group(path)
        x += width * k + 5
    return prog


def exit_door():
    # The running figure of the escape signs in its doorway, with no arrow.
    prog = Program("exit_door")
    prog.group(box(0, 0, 72, 72.4))
    prog.group(box(16, 11, 56, 64.4), BACKGROUND)
    prog.group(box(6, 6, 66, 9.5), BACKGROUND)
    for path in escape_figure(8):
        prog.group(path)
    return prog


def diagonal_arrow(name, turn):
    # The arrow of Arrow Up at its own size turned by turn degrees: as heavy, its head as wide and
    # right-angled with the tip in the corner, its shaft drawn out to reach the opposite corner.
    up = arrow_points()
    head = up[0][1] - up[1][1]
    half_shaft = (up[2][0] - up[4][0]) / 2
    tail = up[1][1] - (72 * math.sqrt(2) - head - half_shaft)
    a = math.radians(turn)
    pts = [((x - 36.3) * math.cos(a) - (y - 36) * math.sin(a),
            (x - 36.3) * math.sin(a) + (y - 36) * math.cos(a))
           for x, y in ((x, tail if y == 0 else y) for x, y in up)]
    x0, y0 = min(p[0] for p in pts), min(p[1] for p in pts)
    prog = Program(name)
    prog.group(shape(polygon, [(x - x0, y - y0) for x, y in pts]))
    return prog


def stairs_arrow(name, up):
    # The flight of Stair, lower, with the way to go along it shown above.
    prog = Program(name)
    prog.group(shape(polygon, stair_points(72, 46, 4)))
    tip, tail = ((4, 30), (46, 60)) if not up else ((46, 60), (4, 30))
    dx, dy = tip[0] - tail[0], tip[1] - tail[1]
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    px, py = -uy, ux
    head, half, shaft = 15.0, 9.0, 3.2
    base = (tip[0] - ux * head, tip[1] - uy * head)
    prog.group(shape(polygon, [
        tip, (base[0] + px * half, base[1] + py * half),
        (base[0] + px * shaft, base[1] + py * shaft),
        (tail[0] + px * shaft, tail[1] + py * shaft), (tail[0] - px * shaft, tail[1] - py * shaft),
        (base[0] - px * shaft, base[1] - py * shaft), (base[0] - px * half, base[1] - py * half)]))
    return prog


def warning(name, sign):
    """A warning: the triangle's thick band, and what it warns of inside."""
    prog = Program(name, left=1.41)
    prog.group(shape(rounded_polygon, [(-1.5, 0, 4), (73.5, 0, 4), (36, 65, 4)]))
    prog.group(shape(polygon, [(12.34, 8), (59.66, 8), (36, 49)]), BACKGROUND)
    sign(prog)
    return prog


def exclamation(prog):
    prog.group(shape(rounded_polygon, [(32.8, 21, 1), (39.2, 21, 1), (40.6, 41.5, 2),
                                       (31.4, 41.5, 2)]))
    prog.group(shape(circle, (36, 14.8), 3.8))


def lightning(prog):
    prog.group(shape(polygon, [(42, 45), (28, 28), (35.5, 28), (30, 11.5), (45, 32), (37.5, 32)]))


def slipping(prog):
    # A figure falling backwards on the wet floor, with the weight of the Men figure's limbs: the
    # back leaning left, the head tucked forward, one arm thrown back to break the fall and the
    # other up, one foot kicked up and the other skidding away over the floor, every limb clear
    # of the others. The triangle's inside (41 units high) sets its size.
    nodes = {
        "hip": (34, 20), "neck": (29.5, 27.5), "hand1": (23.8, 21.2), "hand2": (40.5, 30.5),
        "knee1": (40, 24.5), "foot1": (44.5, 27), "knee2": (41.5, 17.5), "foot2": (49.5, 17.2),
    }
    edges = [("foot1", "knee1", 4.4), ("knee1", "hip", 4.4), ("hip", "neck", 7),
             ("neck", "hand1", 3.8), ("neck", "hand2", 3.8), ("hip", "knee2", 4.4),
             ("knee2", "foot2", 4.4)]
    prog.group(shape(rounded_polygon, limbs_outline(nodes, edges, "foot1", 0.0)))
    prog.group(shape(circle, (32, 35), 3.4))
    prog.group(box(18, 10.5, 54, 13.5))
    for x, y, r in ((19.5, 15, 1.6), (27, 15, 1.3)):
        prog.group(shape(drop, x, y, r))


def staff_only():
    # A closed door, and before it the man of Men with the badge of the staff on his chest.
    prog = Program("staff_only")
    prog.group(box(0, 0, 34, 72))
    prog.group(shape(circle, (27, 36), 2.6), BACKGROUND)
    x = 40
    for path in figure_paths(man_outline(), MAN_HEAD, 1.0, x):
        prog.group(path)
    # The badge and its lanyard stay clear of the gaps beside the arms, so that no sliver of the
    # body is left between them on a small sign.
    for a, b in (((x + 11.2, 44), (x + 11.6, 57.5)), ((x + 16.4, 44), (x + 16, 57.5))):
        prog.group(bar_between(a, b, 1.6), BACKGROUND)
    prog.group(box(x + 10, 35, x + 17.6, 45), BACKGROUND)
    prog.group(box(x + 11.8, 39.5, x + 15.8, 43))
    return prog


def turned(path, deg, about):
    """The path turned counter-clockwise by deg degrees about a point."""
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)

    def f(p):
        dx, dy = p[0] - about[0], p[1] - about[1]
        return (about[0] + dx * c - dy * s, about[1] + dx * s + dy * c)
    return path.mapped(f)


def ramp():
    # The wheelchair user of Handicapped going up a slope, tilted with it, the wheel resting on
    # the slope: sunk into it a little, since a wheel that only touches it leaves a seam.
    slope, k, sink = 14.0, 0.88, 0.6
    rise = math.tan(math.radians(slope))
    prog = Program("ramp")
    prog.group(shape(polygon, [(0, 0), (72, 0), (72, 72 * rise)]))
    x = 26.8
    contact = (x, x * rise - sink / math.cos(math.radians(slope)))
    for path in handicapped_paths(k):
        placed = moved(path, dx=contact[0] - 24.5 * k, dy=contact[1])
        prog.group(turned(placed, slope, contact))
    return prog


def programs():
    return [accessible_toilet(), all_gender_toilet(), exit_door(),
            diagonal_arrow("arrow_up_left", 45), diagonal_arrow("arrow_up_right", -45),
            diagonal_arrow("arrow_down_left", 135), diagonal_arrow("arrow_down_right", -135),
            stairs_arrow("stairs_up", True), stairs_arrow("stairs_down", False),
            warning("general_warning", exclamation), warning("electrical_hazard", lightning),
            warning("wet_floor", slipping), staff_only(), ramp()]
