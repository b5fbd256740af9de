"""The "Fire Emergency" pictograms: extinguisher, alarm, hose reel, emergency telephone, assembly
point, fire blanket.

Used by tools/make_artwork.py; see there for how to run it."""

import math

from artwork_geometry import Path, band, circle, polar, polygon, ring_arc, rounded_polygon
from artwork_program import BACKGROUND, Program
from artwork_shapes import (MAN_HEAD, WOMAN_HEAD, box, capsule, cross_points, figure_paths,
                            flame, flame_core, flame_top_right, handicapped_paths, handset,
                            man_outline, moved, panel, prohibition, rect, shape, woman_outline)


def fire_extinguisher():
    # The cylinder, the lever on its valve and the hose down to the nozzle at its left; the
    # flame it is for at the top right.
    prog = Program("fire_extinguisher")
    prog.group(shape(rounded_polygon, [(14, 0, 3), (44, 0, 3), (44, 46, 10), (14, 46, 10)]))
    # The valve reaches well into the lever, whose edge would otherwise graze it.
    prog.group(box(23, 45, 35, 62))
    prog.group(capsule((29, 62), (48, 67), 5))
    hose = Path()
    band(hose, (24, 53), [((12, 52), (5, 46), (5, 34)), ((5, 28), (5, 24), (5, 20))], 5)
    prog.group(hose)
    prog.group(shape(polygon, [(0, 20), (10, 20), (8.5, 8), (1.5, 8)]))
    flame_top_right(prog, BACKGROUND)
    return prog


def fire_alarm():
    # The call point: a hand from the lower right points its index finger at the button in its
    # box, its tip set off from the button by a clear gap (a near touch fills in as a seam of
    # specks); the flame it warns of at the top right.
    prog = Program("fire_alarm")
    frame = box(0, 32, 40, 72)
    frame.extend(box(5, 37, 35, 67))
    prog.group(frame)
    prog.group(shape(circle, (19, 53), 6.5))
    tip = polar((20, 52), 6.5, -45)
    for path in pointing_hand(tip, 135):
        prog.group(path)
    flame_top_right(prog, BACKGROUND)
    return prog


def pointing_hand(tip, deg):
    """A hand pointing its index finger deg degrees to the tip at tip: the finger, the three
    curled fingers under it, the back of the hand and the cuff of the sleeve behind."""
    a = math.radians(deg)

    def turned(p):
        # Drawn pointing along +x with its tip at x = 22 and the curled fingers on the left.
        x, y = p[0] - 22, p[1]
        return (tip[0] + x * math.cos(a) - y * math.sin(a),
                tip[1] + x * math.sin(a) + y * math.cos(a))
    hand = shape(rounded_polygon, [(-15, -3, 1), (22, -3, 3), (22, 3, 3), (4, 3, 0), (8, 5.5, 2.6),
                                   (8, 11, 2.6), (4, 11, 0), (7.5, 13.5, 2.6), (7.5, 19, 2.6),
                                   (-2, 21, 4), (-15, 21, 4)])
    cuff = shape(rounded_polygon, [(*p, 1.5) for p in rect(-24, -4, -17.5, 22)])
    return [path.mapped(turned) for path in (hand, cuff)]


def fire_hose():
    # The reel: the hose wound three times round the hub, leaving at the bottom for the nozzle;
    # the flame it is for at the top right.
    c, pitch, inner, turns = (28, 31.5), 8.0, 5.0, 2.75
    prog = Program("fire_hose", left=0.38)
    hose = Path()
    band(hose, polar(c, inner, 0), spiral(c, inner, pitch, turns) +
         [((36, 4.5), (44, 4.5), (54, 4.5))], 5.2)
    prog.group(hose)
    prog.group(shape(polygon, [(53, 1.5), (68, 0), (68, 9), (53, 7.5)]))
    flame_top_right(prog, BACKGROUND)
    return prog


def spiral(c, inner, pitch, turns):
    """Centre line of a spiral from angle 0 at radius inner, widening by pitch a turn,
    counter-clockwise: cubic segments of a quarter turn each."""
    k = pitch / (2 * math.pi)

    def at(a):
        r = inner + k * a
        return ((c[0] + r * math.cos(a), c[1] + r * math.sin(a)),
                (k * math.cos(a) - r * math.sin(a), k * math.sin(a) + r * math.cos(a)))

    segments = []
    step = math.pi / 2
    for i in range(round(turns * 4)):
        (p0, d0), (p3, d3) = at(i * step), at((i + 1) * step)
        segments.append(((p0[0] + d0[0] * step / 3, p0[1] + d0[1] * step / 3),
                         (p3[0] - d3[0] * step / 3, p3[1] - d3[1] * step / 3), p3))
    return segments


def emergency_telephone():
    # The handset of Telephone with the cross of first aid beside it.
    prog = Program("emergency_telephone")
    prog.group(panel(72, 72))
    for path in handset(scale=0.8, dx=7, dy=7):
        prog.group(path, BACKGROUND)
    prog.group(shape(polygon, cross_points(52.5, 52.5, 22, 7.5)), BACKGROUND)
    return prog


def assembly_point():
    # Four arrows from the corners point at a group of three people in the middle, the people
    # over half the panel's height.
    prog = Program("assembly_point")
    prog.group(panel(72, 72))
    for deg in (45, 135, 225, 315):
        tip, back = polar((36, 36), 31, deg), polar((36, 36), 42, deg)
        left, right = polar(back, 4.5, deg + 90), polar(back, 4.5, deg - 90)
        prog.group(shape(polygon, [tip, left, right]), BACKGROUND)
    # The people as Men and Women are drawn, a woman between two men.
    height, gap, bottom = 38.0, 2.5, 17.0
    people = [(man_outline(), MAN_HEAD, 27.6, 71.2), (woman_outline(), WOMAN_HEAD, 32.6, 71.4),
              (man_outline(), MAN_HEAD, 27.6, 71.2)]
    widths = [width * height / tall for _, _, width, tall in people]
    x = (72 - sum(widths) - gap * (len(people) - 1)) / 2
    for (outline, head, _, tall), width in zip(people, widths):
        for path in figure_paths(outline, head, height / tall, x):
            prog.group(moved(path, dy=bottom), BACKGROUND)
        x += width + gap
    return prog


def fire_blanket():
    # The pouch on the wall with its two pull tapes hanging at its corners, the blanket drawn
    # out below it, and the flame it smothers.
    prog = Program("fire_blanket")
    prog.group(box(0, 52, 48, 70))
    prog.group(box(3, 61, 45, 63.5), BACKGROUND)
    blanket = Path()
    blanket.move((12, 49))
    blanket.line((36, 49))
    blanket.line((41, 6))
    blanket.curve((36, 10), (32, 2), (27.3, 6))
    blanket.curve((23.6, 9), (20.4, 3), (16.7, 6))
    blanket.curve((12.7, 10), (10, 2), (7, 6))
    blanket.close()
    prog.group(blanket)
    for x in (4, 44):
        prog.group(box(x - 1.75, 36, x + 1.75, 53))
        prog.group(shape(rounded_polygon, [(*p, 1) for p in rect(x - 3.5, 28, x + 3.5, 37)]))
    flame_top_right(prog, BACKGROUND)
    return prog


def no_lift_in_fire():
    # The lift's car with its passenger and, at the upper right clear of the bar, the up and down
    # triangles of Lift, beside a flame, under the ring and bar of a prohibition.
    prog = Program("no_lift_in_fire", left=0.12)
    prog.group(box(30, 16, 54, 54))
    prog.group(box(33, 19, 51, 51), BACKGROUND)
    for path in figure_paths(man_outline(), MAN_HEAD, 0.36, 34):
        prog.group(moved(path, dy=20.5))
    prog.group(shape(polygon, [(45, 45.5), (50, 45.5), (47.5, 50)]))
    prog.group(shape(polygon, [(45, 43.5), (47.5, 39), (50, 43.5)]))
    prog.group(moved(shape(flame), 0.55, 14, dy=4.95))
    prog.group(moved(shape(flame_core), 0.55, 14, dy=4.95), BACKGROUND)
    prohibition(prog, (36, 36), 31.6)
    return prog


def refuge_area():
    # A shelter, the wheelchair user waiting safe inside it.
    prog = Program("refuge_area")
    prog.group(shape(polygon, [(0, 0), (72, 0), (72, 44), (36, 72), (0, 44)]))
    for path in handicapped_paths(0.62, 16.3):
        prog.group(moved(path, dy=7), BACKGROUND)
    return prog


def programs():
    return [fire_extinguisher(), fire_alarm(), fire_hose(), emergency_telephone(),
            assembly_point(), fire_blanket(), no_lift_in_fire(), refuge_area()]
