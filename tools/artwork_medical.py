"""The "Medical" pictograms: first aid, hospital, pharmacy, defibrillator, eye wash, stretcher,
safety shower, hand washing.

Used by tools/make_artwork.py; see there for how to run it."""

import math

from artwork_geometry import Path, band, circle, polygon, rounded_polygon
from artwork_program import BACKGROUND, Program
from artwork_shapes import (MAN_HEAD, along, bar_between, box, capsule, cross_points, drop,
                            face_profile, figure_paths, man_outline, moved, panel, rect, shape,
                            shower_head, tap)


def first_aid():
    prog = Program("first_aid")
    prog.group(panel(72, 72))
    prog.group(shape(polygon, cross_points(36, 36, 44, 15)), BACKGROUND)
    return prog


def hospital():
    prog = Program("hospital")
    prog.group(panel(72, 72))
    letter = [(17, 12), (28, 12), (28, 31), (44, 31), (44, 12), (55, 12), (55, 60), (44, 60),
              (44, 41), (28, 41), (28, 60), (17, 60)]
    prog.group(shape(polygon, letter), BACKGROUND)
    return prog


def pharmacy():
    # A mortar on a foot with its pestle leaning out to the right.
    prog = Program("pharmacy", left=1.0)
    prog.group(capsule((38, 36), (62, 68), 8.5))
    bowl = Path()
    bowl.move((4, 44))
    bowl.line((68, 44))
    bowl.curve((68, 26), (54, 14), (36, 14))
    bowl.curve((18, 14), (4, 26), (4, 44))
    bowl.close()
    prog.group(bowl)
    prog.group(shape(rounded_polygon, [(1, 43, 1.5), (71, 43, 1.5), (71, 49, 1.5),
                                       (1, 49, 1.5)]))
    prog.group(shape(rounded_polygon, [(24, 0, 1.5), (48, 0, 1.5), (42, 15, 0), (30, 15, 0)]))
    return prog


def heart(path, cx, bottom, width, height):
    """A heart standing on its point, width across its two lobes."""
    w, h = width / 2, height
    path.move((cx, bottom))
    path.curve((cx + w * 0.55, bottom + h * 0.28), (cx + w, bottom + h * 0.5),
               (cx + w, bottom + h * 0.72))
    path.curve((cx + w, bottom + h * 0.92), (cx + w * 0.78, bottom + h), (cx + w * 0.5,
                                                                          bottom + h))
    path.curve((cx + w * 0.24, bottom + h), (cx + w * 0.06, bottom + h * 0.9),
               (cx, bottom + h * 0.76))
    path.curve((cx - w * 0.06, bottom + h * 0.9), (cx - w * 0.24, bottom + h),
               (cx - w * 0.5, bottom + h))
    path.curve((cx - w * 0.78, bottom + h), (cx - w, bottom + h * 0.92),
               (cx - w, bottom + h * 0.72))
    path.curve((cx - w, bottom + h * 0.5), (cx - w * 0.55, bottom + h * 0.28), (cx, bottom))


def defibrillator():
    prog = Program("defibrillator")
    # The heart with the shock's bolt, clear of its notch, and the cross of first aid in the right
    # lobe.
    prog.group(shape(heart, 36, 2, 72, 66))
    bolt = [(39, 46), (26, 30), (34.5, 30), (31.5, 15), (46, 34), (37.5, 34)]
    prog.group(shape(polygon, bolt), BACKGROUND)
    prog.group(shape(polygon, cross_points(54, 53, 15, 5)), BACKGROUND)
    return prog


def eye_wash():
    # The face in profile over a low nozzle under its chin; two jets arc up from the nozzle past
    # the nose and stop short of the face, aimed at its open eye, the background between.
    prog = Program("eye_wash", left=2.36)
    prog.group(shape(rounded_polygon, face_profile()))
    for start, rise, turn in (((47.5, 9), ((56, 16), (62, 30), (61, 40)),
                               ((60, 46), (56.5, 50.6), (52, 50.3))),
                              ((55.5, 9), ((64.5, 16), (69.5, 32), (67.5, 44)),
                               ((66, 53), (59, 56), (52.5, 55.3)))):
        jet = Path()
        band(jet, start, [rise, turn], 3.6)
        prog.group(jet)
    prog.group(shape(rounded_polygon, [(35, 50, 1.5), (40.5, 53, 2), (45, 50, 1.5),
                                       (40.5, 47, 2)]), BACKGROUND)
    prog.group(shape(rounded_polygon, [(41, 0, 1.5), (62, 0, 1.5), (62, 5, 1), (41, 5, 1)]))
    prog.group(box(46.5, 4, 56.5, 9.5))
    return prog


def stretcher():
    # The Men figure lying on a stretcher, head to the left, the stretcher on its two wheeled
    # legs; wider than high.
    prog = Program("stretcher")
    k, length, top = 1.0, 104.0, 41.0
    for path in figure_paths(man_outline(), MAN_HEAD, k):
        prog.group(path.mapped(lambda p: (12 + (71.2 - p[1]) * k, top + p[0] * k)))
    prog.group(shape(rounded_polygon, [(*p, 2.9) for p in rect(0, 31.3, length, 39.4)]))
    for x in (18, length - 25):
        prog.group(box(x, 4.6, x + 7, 32.4))
        prog.group(shape(circle, (x + 3.5, 5.8), 5.8))
    return prog


def safety_shower():
    # The figure of Men standing under the shower's rose, the spray falling round it.
    k, figure_k = 0.62, 0.5
    prog = Program("safety_shower")
    prog.group(panel(72, 72))
    outer, inner = [(0, 0.22), (0.36, 0.6), (0.74, 1)], [(0, 1)]
    spray = [(44, outer), (12, inner), (3, inner), (12, inner), (44, outer)]
    for path in shower_head(spray, 3.2 / k):
        prog.group(moved(path, k, 36 - 36 * k, dy=66 - 72 * k), BACKGROUND)
    for path in figure_paths(man_outline(), MAN_HEAD, figure_k, 36 - 13.8 * figure_k):
        prog.group(moved(path, dy=4), BACKGROUND)
    return prog


def hand(wrist, turn, side, k):
    """An open hand, k times the size drawn here pointing up from its wrist and turned by turn
    degrees: the cut-off wrist, the square palm, the four fingers closed together and the thumb
    on side (-1 left, 1 right), round-ended strokes, each reaching well into the palm (shapes
    that only graze leave a seam)."""
    a = math.radians(turn)

    def at(x, y):
        x, y = x * side * k, y * k
        return (wrist[0] + x * math.cos(a) - y * math.sin(a),
                wrist[1] + x * math.sin(a) + y * math.cos(a))

    palm = shape(rounded_polygon, [(*at(-6.5, 1), 2 * k), (*at(6.5, 1), 2 * k),
                                   (*at(6.5, 12), 3 * k), (*at(-6.5, 12), 3 * k)])
    parts = [(at(-3, 4), at(-10, 14), 5)]
    for x, reach in ((-5.25, 20), (-1.75, 23), (1.75, 22), (5.25, 18)):
        parts.append((at(x, 10), at(x, reach), 4.2))
    wrist_bar = bar_between(at(0, -11), at(0, 2), 9.5 * k)
    return [wrist_bar, palm] + [capsule(p, q, w * k) for p, q, w in parts]


def hand_washing():
    # Two open hands held up under the running tap of Drinking Water, on the disc of an
    # instruction: mirrored, tilted toward each other, a clear gap between them.
    prog = Program("hand_washing")
    prog.group(shape(circle, (36, 36), 36))
    for path in tap():
        prog.group(moved(path, 0.55, 16.75, dy=23), BACKGROUND)
    prog.group(shape(drop, 36, 39.5, 2.2), BACKGROUND)
    k, wrist = 1.05, (17.4, 19)
    for path in hand(wrist, -35, -1, k):
        prog.group(path, BACKGROUND)
        prog.group(moved(path, mirror_width=72), BACKGROUND)
    return prog


def programs():
    return [first_aid(), hospital(), pharmacy(), defibrillator(), eye_wash(), stretcher(),
            safety_shower(), hand_washing()]
