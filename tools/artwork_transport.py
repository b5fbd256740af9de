"""The "Transportation" pictograms: lift, escalator, parking, bus, taxi, bicycle.

Used by tools/make_artwork.py; see there for how to run it."""

from artwork_geometry import Path, band, circle, polygon, rounded_polygon
from artwork_program import BACKGROUND, Program
from artwork_shapes import (MAN_HEAD, bar_between, box, capsule, figure_paths, man_outline, moved,
                            panel, rect, shape)


def lift():
    # A car with a standing figure between the up and down triangles.
    prog = Program("lift")
    prog.group(panel(72, 72))
    prog.group(box(28, 8, 64, 64), BACKGROUND)
    for path in figure_paths(man_outline(), MAN_HEAD, 0.72, 36.1):
        prog.group(moved(path, dy=9))
    prog.group(shape(polygon, [(7, 40), (23, 40), (15, 56)]), BACKGROUND)
    prog.group(shape(polygon, [(7, 32), (15, 16), (23, 32)]), BACKGROUND)
    return prog


def escalator():
    # A rising flight, the Men figure standing on one of its steps with a hand on the rail
    # running up beside it.
    k, tread = 0.55, (30, 25)  # the step's outer corner, on the flight's slope
    prog = Program("escalator")
    prog.group(shape(rounded_polygon, [(0, 0, 2), (22, 0, 0), (58, 36, 0), (72, 36, 2),
                                       (72, 48, 2), (53, 48, 0), (*tread, 0),
                                       (tread[0] - 9, tread[1], 0), (tread[0] - 9, tread[1] - 9, 0),
                                       (17, 12, 0), (0, 12, 2)]))
    x = tread[0] - 11.6
    for path in figure_paths(man_outline(), MAN_HEAD, k, x):
        prog.group(moved(path, dy=tread[1]))
    hand = (x + 25.4 * k, tread[1] + 31 * k)
    prog.group(capsule(hand, (hand[0] + 28, hand[1] + 28), 4.4))
    return prog


def parking():
    prog = Program("parking")
    prog.group(panel(72, 72))
    letter = Path()
    letter.move((20, 10))
    letter.line((31, 10))
    letter.line((31, 28))
    letter.line((38, 28))
    letter.curve((49, 28), (56, 35), (56, 45))
    letter.curve((56, 55), (49, 62), (38, 62))
    letter.line((20, 62))
    letter.close()
    prog.group(letter, BACKGROUND)
    counter = Path()
    counter.move((31, 37))
    counter.line((37, 37))
    counter.curve((42, 37), (45, 40.5), (45, 45))
    counter.curve((45, 49.5), (42, 53), (37, 53))
    counter.line((31, 53))
    counter.close()
    prog.group(counter)
    return prog


def vehicle_front(prog, top, lamps):
    """The lower half of a vehicle seen from the front: the body with its lamps and wheels."""
    prog.group(shape(rounded_polygon, [(*p, 4) for p in rect(10, 0, 20, 10)]))
    prog.group(shape(rounded_polygon, [(*p, 4) for p in rect(52, 0, 62, 10)]))
    prog.group(shape(rounded_polygon, [(4, 7, 5), (68, 7, 5), (68, top, 0), (4, top, 0)]))
    for x in (16, 56):
        prog.group(shape(circle, (x, 17), lamps), BACKGROUND)


def bus():
    prog = Program("bus")
    prog.group(shape(rounded_polygon, [(4, 30, 0), (68, 30, 0), (68, 72, 7), (4, 72, 7)]))
    vehicle_front(prog, 31, 4.5)
    prog.group(shape(rounded_polygon, [(*p, 2) for p in rect(10, 34, 62, 60)]), BACKGROUND)
    prog.group(box(26, 64, 46, 68), BACKGROUND)
    prog.group(box(22, 14, 50, 18), BACKGROUND)
    for x in (0, 68):
        prog.group(box(x, 44, x + 4, 56))
    return prog


def taxi():
    # A car from the front with the sign on its roof.
    prog = Program("taxi", left=1.12)
    prog.group(shape(rounded_polygon, [(*p, 1.5) for p in rect(16.5, 60, 55.5, 72)]))
    for path in taxi_word(23.6, 62, 8, 1.8):
        prog.group(path, BACKGROUND)
    cabin = [(0, 30, 2), (72, 30, 2), (60, 56, 4), (12, 56, 4)]
    prog.group(shape(rounded_polygon, cabin))
    prog.group(shape(polygon, [(9, 34), (63, 34), (55, 51), (17, 51)]), BACKGROUND)
    vehicle_front(prog, 31, 5)
    return prog


def taxi_word(x, y, height, weight):
    """The word TAXI in block capitals drawn as bars, from (x, y), each bar its own shape so
    that where two cross they stay filled."""
    h, w, gap = height, weight, 1.5
    t, a, k = x, x + 6 + gap, x + 12.5 + 2 * gap
    i = k + 6 + gap
    return [box(t, y + h - w, t + 6, y + h), box(t + 3 - w / 2, y, t + 3 + w / 2, y + h - w),
            bar_between((a + 0.9, y), (a + 3.25, y + h), w),
            bar_between((a + 5.6, y), (a + 3.25, y + h), w),
            box(a + 1.6, y + 2.3, a + 4.9, y + 2.3 + w),
            bar_between((k + 0.6, y), (k + 5.4, y + h), w),
            bar_between((k + 5.4, y), (k + 0.6, y + h), w),
            box(i, y, i + w, y + h)]


def bicycle():
    # Wheels and a diamond frame, the saddle and bars above; wider than high.
    back, front = (22, 22), (92, 22)
    seat, head, crank = (44, 52), (80, 52), (54, 22)
    prog = Program("bicycle")
    for c in (back, front):
        ring = shape(circle, c, 22)
        ring.extend(shape(circle, c, 15))
        prog.group(ring)
        prog.group(shape(circle, c, 4))
    for a, b in ((back, crank), (back, seat), (seat, crank), (crank, head), (seat, head),
                 (head, front)):
        prog.group(bar_between(a, b, 6.5))
    prog.group(shape(circle, crank, 6))
    prog.group(capsule((34, 61), (52, 61), 7))
    prog.group(bar_between(seat, (43, 60), 6))
    prog.group(bar_between(head, (78, 66), 6))
    prog.group(capsule((72, 68), (88, 64), 6.5))
    return prog


def ev_charging():
    # The charging post with its lightning bolt, its cable curving down to the plug.
    prog = Program("ev_charging")
    prog.group(shape(rounded_polygon, [(0, 0, 0), (40, 0, 0), (40, 66, 4), (0, 66, 4)]))
    prog.group(shape(rounded_polygon, [(*p, 1.5) for p in rect(5, 46, 35, 61)]), BACKGROUND)
    prog.group(shape(polygon, [(24, 42), (12, 24), (19, 24), (15, 8), (29, 28), (22, 28)]),
               BACKGROUND)
    cable = Path()
    band(cable, (40, 52), [((52, 52), (60, 46), (60, 36)), ((60, 28), (60, 22), (60, 18))], 5)
    prog.group(cable)
    prog.group(shape(rounded_polygon, [(52, 4, 1.5), (68, 4, 1.5), (68, 18, 3), (52, 18, 3)]))
    for x in (55, 62):
        prog.group(box(x, 0, x + 3, 5))
    return prog


def programs():
    return [lift(), escalator(), parking(), bus(), taxi(), bicycle(), ev_charging()]
