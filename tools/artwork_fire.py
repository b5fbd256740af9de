"""The "Fire Emergency" pictograms: extinguisher, alarm, hose reel, emergency telephone, assembly
point, fire blanket.

Used by tools/make_artwork.py; see there for how to run it."""

from artwork_geometry import Path, band, circle, polar, polygon, ring_arc, rounded_polygon
from artwork_program import BACKGROUND, Program
from artwork_shapes import box, capsule, flame, flame_core, handset, moved, panel, shape


def fire_extinguisher():
    # The cylinder with its valve and lever; the hose runs down to a nozzle at its left.
    prog = Program("fire_extinguisher")
    prog.group(shape(rounded_polygon, [(14, 0, 3), (44, 0, 3), (44, 46, 10), (14, 46, 10)]))
    prog.group(box(23, 45, 35, 56))
    prog.group(capsule((18, 61), (46, 66), 5))
    hose = Path()
    band(hose, (24, 53), [((12, 52), (5, 46), (5, 34)), ((5, 28), (5, 24), (5, 20))], 5)
    prog.group(hose)
    prog.group(shape(polygon, [(0, 20), (10, 20), (8.5, 8), (1.5, 8)]))
    return prog


def fire_alarm():
    # A bell on a panel, sounding to both sides.
    prog = Program("fire_alarm")
    prog.group(panel(72, 72))
    bell = Path()
    bell.move((14, 22))
    bell.line((58, 22))
    bell.curve((52, 28), (51, 34), (51, 42))
    bell.curve((51, 52), (45, 58), (36, 58))
    bell.curve((27, 58), (21, 52), (21, 42))
    bell.curve((21, 34), (20, 28), (14, 22))
    bell.close()
    prog.group(bell, BACKGROUND)
    prog.group(shape(circle, (36, 16), 5), BACKGROUND)
    prog.group(shape(circle, (36, 60), 3.5), BACKGROUND)
    for a0, a1 in ((20, 70), (110, 160)):
        prog.group(shape(ring_arc, (36, 40), 31, 27, a0, a1), BACKGROUND)
    return prog


def fire_hose():
    # A hose reel: the drum wound with hose, which runs off to a nozzle at the lower right.
    c = (32, 40)
    prog = Program("fire_hose")
    ring = shape(circle, c, 32)
    ring.extend(shape(circle, c, 24))
    prog.group(ring)
    inner = shape(circle, c, 19)
    inner.extend(shape(circle, c, 12))
    prog.group(inner)
    prog.group(shape(circle, c, 6))
    hose = Path()
    band(hose, (32, 11), [((44, 5), (52, 6), (60, 6))], 6)
    prog.group(hose)
    prog.group(shape(polygon, [(59, 1), (72, 2.5), (72, 9.5), (59, 11)]))
    return prog


def emergency_telephone():
    prog = Program("emergency_telephone")
    prog.group(panel(72, 72))
    for path in handset(scale=0.8, dx=7, dy=7):
        prog.group(path, BACKGROUND)
    return prog


def assembly_point():
    # Four arrows from the corners point at a group of three people in the middle.
    prog = Program("assembly_point")
    prog.group(panel(72, 72))
    for deg in (45, 135, 225, 315):
        tip, back = polar((36, 36), 24, deg), polar((36, 36), 39, deg)
        left, right = polar(back, 7, deg + 90), polar(back, 7, deg - 90)
        prog.group(shape(polygon, [tip, left, right]), BACKGROUND)
    for x, y, k in ((25, 36, 1.0), (47, 36, 1.0), (36, 31, 1.25)):
        prog.group(shape(circle, (x, y + 9 * k), 3.2 * k), BACKGROUND)
        prog.group(shape(rounded_polygon, [(x - 4.5 * k, y - 10 * k, 1), (x + 4.5 * k, y - 10 * k, 1),
                                           (x + 4.5 * k, y + 4 * k, 3 * k),
                                           (x - 4.5 * k, y + 4 * k, 3 * k)]), BACKGROUND)
    return prog


def fire_blanket():
    # A pouch marked with a flame, its two pull tapes hanging below.
    prog = Program("fire_blanket")
    prog.group(shape(rounded_polygon, [(0, 24, 4), (60, 24, 4), (60, 72, 4), (0, 72, 4)]))
    prog.group(moved(shape(flame), 1.05, 17.4, dy=-8.5), BACKGROUND)
    prog.group(moved(shape(flame_core), 1.05, 17.4, dy=-8.5))
    for x in (13, 47):
        prog.group(shape(rounded_polygon, [(x - 4, 0, 2), (x + 4, 0, 2), (x + 4, 25, 0),
                                           (x - 4, 25, 0)]))
    return prog


def programs():
    return [fire_extinguisher(), fire_alarm(), fire_hose(), emergency_telephone(),
            assembly_point(), fire_blanket()]
