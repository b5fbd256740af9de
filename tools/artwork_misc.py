"""The "Miscellaneous" pictograms: recycling, drinking water, baby change, hearing loop,
telephone, Wi-Fi, lockers, no mobile phones, CCTV, no food or drink, shower, restaurant,
kitchenette, no dogs, waiting room, mail room, quiet room, parent room.

Used by tools/make_artwork.py; see there for how to run it."""

from artwork_geometry import Path, band, circle, polar, polygon, ring_arc, rounded_polygon
from artwork_program import BACKGROUND, Program
from artwork_shapes import (MAN_HEAD, SEATED_HEAD, along, box, capsule, drop, face_profile,
                            figure_paths, handset, man_reaching_outline, moved, prohibition, rect,
                            seated_body, shape, shower_head, smoke, tap)


def recycling():
    # Three arrows chasing each other round a circle.
    c = (37.9, 35.2)
    prog = Program("recycling", left=0.1)
    for k in range(3):
        start = 90 + 120 * k
        prog.group(shape(ring_arc, c, 33, 22, start + 8, start + 84))
        tip = polar(c, 27.5, start + 112)
        prog.group(shape(polygon, [polar(c, 38, start + 84), tip, polar(c, 17, start + 84)]))
    return prog


def drinking_water():
    # A tap, a drop falling from it into the glass below.
    prog = Program("drinking_water")
    for path in tap():
        prog.group(path)
    prog.group(shape(drop, 35, 30, 4))
    prog.group(shape(polygon, [(19, 28), (51, 28), (47, 0), (23, 0)]))
    prog.group(shape(polygon, [(23.5, 24), (46.5, 24), (45.4, 16), (24.6, 16)]), BACKGROUND)
    return prog


def baby_change():
    # The adult at the changing table, the near arm bent to the baby lying flat on it.
    k = 0.948
    prog = Program("baby_change")
    for path in figure_paths(man_reaching_outline(41), MAN_HEAD, k):
        prog.group(path)
    prog.group(box(33, 27, 84, 31.5))
    for x in (37, 79.5):
        prog.group(box(x, 0, x + 4.5, 28))
    prog.group(shape(rounded_polygon, [(40.5, 33, 2.7), (72, 33, 4), (72, 43, 5), (56, 43, 3),
                                       (52.5, 38.5, 1), (40.5, 38.5, 2.7)]))
    prog.group(shape(circle, (78.8, 38.6), 5.2))
    return prog


def hearing_loop():
    # An ear, its rim running on into the lobe that curls back in, crossed by a slash set off
    # from it by a gap, and the T of a hearing aid's loop setting at the lower right, clear of
    # both.
    prog = Program("hearing_loop", left=4.92)
    ear = Path()
    band(ear, (9, 42), [((9, 57), (18, 67), (30, 67)), ((42, 67), (49, 59), (49, 49)),
                        ((49, 40), (45, 35), (42, 29)), ((39, 22), (35, 17), (30, 21))], 8)
    prog.group(ear)
    prog.group(shape(ring_arc, (29, 47), 10.5, 4.5, -20, 200))
    slash = (6, 4), (52, 70)
    prog.group(capsule(along(*slash, 0.12), along(*slash, 0.92), 10), BACKGROUND)
    prog.group(capsule(*slash, 5))
    prog.group(box(52, 25, 72, 31))
    prog.group(box(59, 4, 65, 28))
    return prog


def telephone():
    prog = Program("telephone", left=5.24)
    for path in handset():
        prog.group(path)
    return prog


def wifi():
    # The dot of the sender under three waves widening upwards.
    c = (47.3, 7.5)
    prog = Program("wifi", left=0.14)
    prog.group(shape(circle, c, 7.5))
    for r in (28, 46, 64.5):
        prog.group(shape(ring_arc, c, r, r - 10.5, 45, 135))
    return prog


def lockers():
    # Three doors side by side, each with its vents and handle.
    prog = Program("lockers")
    for k in range(3):
        x = 24.5 * k
        prog.group(shape(rounded_polygon, [(*p, 1.5) for p in rect(x, 0, x + 23, 72)]))
        for y in (62, 57, 52):
            prog.group(box(x + 5, y, x + 18, y + 2.5), BACKGROUND)
        prog.group(box(x + 16, 30, x + 19, 42), BACKGROUND)
    return prog


def no_mobile_phones():
    # A mobile phone under the ring and bar of a prohibition.
    c, r = (36, 36), 31.6
    prog = Program("no_mobile_phones", left=0.12)
    prog.group(shape(rounded_polygon, [(*p, 3.5) for p in rect(25, 16, 47, 56)]))
    prog.group(box(28, 24, 44, 51), BACKGROUND)
    prog.group(shape(circle, (36, 20), 2.2), BACKGROUND)
    prohibition(prog, c, r)
    return prog


def cctv():
    # A camera on its wall bracket, looking down to the left.
    prog = Program("cctv", left=-2.0)
    body = [(0, 34, 3), (50, 50, 3), (44.5, 67, 3), (-5.5, 51, 3)]
    prog.group(shape(rounded_polygon, [(x + 6, y, r) for x, y, r in body]))
    prog.group(shape(polygon, [(6, 36), (0, 34), (-2, 40), (4, 42)]))
    prog.group(box(38, 26, 45, 47))
    prog.group(box(38, 26, 66, 33))
    prog.group(shape(rounded_polygon, [(*p, 1.5) for p in rect(64, 14, 72, 45)]))
    return prog


def no_food_or_drink():
    # A cup and a fork under the ring and bar of a prohibition.
    c, r = (36, 36), 31.6
    prog = Program("no_food_or_drink", left=0.12)
    prog.group(shape(polygon, [(16, 50), (38, 50), (35, 16), (19, 16)]))
    # The handle stops above the bar's band, so no corner of it shows past the band.
    prog.group(box(47, 17, 51, 38))
    prog.group(shape(rounded_polygon, [(43, 38, 0), (55, 38, 0), (55, 54, 1), (52.5, 54, 1),
                                       (52.5, 44, 0), (50.3, 44, 0), (50.3, 54, 1),
                                       (47.7, 54, 1), (47.7, 44, 0), (45.5, 44, 0),
                                       (45.5, 54, 1), (43, 54, 1)]))
    prohibition(prog, c, r)
    return prog


def shower():
    # The shower's rose at the end of its pipe, the spray fanning out below it.
    prog = Program("shower", left=-2.52)
    dashes = [(0.0, 0.3), (0.45, 0.7), (0.85, 1.0)]
    for path in shower_head([(37, dashes)] * 5):
        prog.group(path)
    return prog


def restaurant():
    # A fork at the left, a knife at the right, standing side by side.
    tine, slot = 3.6, 3.2
    fork = [(0, 40, 7), (24, 40, 7)]
    for k in range(4):
        x = 24 - (tine + slot) * k
        fork += [(x, 72, tine / 2), (x - tine, 72, tine / 2)]
        if k < 3:
            fork += [(x - tine, 52, 0), (x - tine - slot, 52, 0)]
    prog = Program("restaurant")
    prog.group(shape(rounded_polygon, fork))
    prog.group(shape(rounded_polygon, [(8, 0, 4), (16, 0, 4), (16, 42, 0), (8, 42, 0)]))
    prog.group(shape(rounded_polygon, [(42, 0, 4), (50, 0, 4), (50, 72, 2), (44, 72, 10),
                                       (38, 56, 4), (38, 40, 1), (42, 40, 1)]))
    return prog


def kitchenette():
    # A kettle, steam rising from its spout, its handle arched over the lid, its feet running
    # down into the body, since ends resting on the rounded shoulders leave wedges of specks.
    prog = Program("kitchenette", left=0.58)
    prog.group(shape(rounded_polygon, [(16, 0, 3), (70, 0, 3), (62, 40, 10), (24, 40, 10)]))
    prog.group(shape(rounded_polygon, [(22, 8, 0), (22, 27, 0), (5, 41, 1.5), (0, 37, 1.5)]))
    prog.group(box(38, 39, 48, 43))
    prog.group(shape(circle, (43, 46), 3.5))
    c, outer, inner, a = (43, 34), 24, 18, 25
    prog.group(shape(ring_arc, c, outer, inner, a, 180 - a))
    for side in (1, -1):
        def at(r, deg, side=side):
            p = polar(c, r, deg)
            return (c[0] + side * (p[0] - c[0]), p[1])
        prog.group(shape(polygon, [at(outer, a), (c[0] + side * 18, 33),
                                   (c[0] + side * 12.5, 33), at(inner, a)]))
    for x in (4.5, 12.5):
        prog.group(smoke(x, 46, 2, 10, 1.6, 3.4))
    return prog


def no_dogs():
    # A dog standing in profile, facing right, under the ring and bar of a prohibition.
    dog = [(46, 21, 1.2), (45, 18, 1.2), (38, 17.5, 2), (36, 12, 3),
           (36, 0, 0), (32.5, 0, 0), (32.5, 9, 1.2), (29.7, 9, 1.2), (29.7, 0, 0),
           (26.2, 0, 0), (25.5, 11, 3), (15, 11, 3),
           (14.5, 0, 0), (11, 0, 0), (11, 9, 1.2), (8.2, 9, 1.2), (8.2, 0, 0),
           (4.7, 0, 0), (4, 19, 3), (29, 19, 2), (31.5, 24, 1), (32.5, 29.5, 1), (36, 25, 1),
           (40, 25, 3), (45, 23.5, 1.2)]
    prog = Program("no_dogs", left=0.12)
    k = 1.12
    for path in (shape(rounded_polygon, dog), capsule((5, 17), (3, 24), 3.2)):
        prog.group(moved(path, k, 34.5 - 23 * k, dy=36.5 - 15 * k))
    prohibition(prog, (36, 36), 31.6)
    return prog


def waiting_room():
    # The seated figure of Handicapped on a chair, a clock on the wall beside it.
    k, dx = 0.9, -8.0
    dy = -2.5 * k  # the foot on the floor
    prog = Program("waiting_room")
    prog.group(moved(shape(circle, *SEATED_HEAD), k, dx, dy=dy))
    prog.group(moved(shape(rounded_polygon, seated_body()), k, dx, dy=dy))
    seat = 27 * k + dy - 1.5
    prog.group(box(0, 0, 4, 46 * k))
    prog.group(box(0, seat - 4, 44 * k + dx, seat))
    prog.group(box(40 * k + dx - 4, 0, 40 * k + dx, seat))
    c = (60, 59)
    prog.group(shape(circle, c, 12))
    prog.group(shape(circle, c, 8.5), BACKGROUND)
    prog.group(capsule(c, (c[0], c[1] + 6.5), 2.4))
    prog.group(capsule(c, (c[0] + 4.8, c[1]), 2.4))
    return prog


def mail_room():
    # A closed envelope, its flap marked by a band of the background.
    prog = Program("mail_room")
    prog.group(box(0, 12, 72, 60))
    prog.group(shape(polygon, [(0, 60), (36, 34), (72, 60), (72, 54), (36, 28), (0, 54)]),
               BACKGROUND)
    return prog


def quiet_room():
    # A head in profile holding a finger across its lips, the hand below the chin, set off the
    # face by a gap.
    prog = Program("quiet_room", left=2.36)
    prog.group(shape(rounded_polygon, face_profile()))
    # A slim finger upright across the lips, on a small fist; the gap round them is cut from
    # the face.
    x, top = 48.6, 41.5
    prog.group(capsule((x, 12), (x, top), 7.5), BACKGROUND)
    prog.group(capsule((x, 24), (x, top), 4.5))
    prog.group(shape(rounded_polygon, [(46.5, 12, 1.5), (57, 12, 1.5), (57, 28, 1.5),
                                       (46.5, 28, 4)]))
    for y in (16, 20, 24):
        prog.group(box(51.5, y - 0.6, 57, y + 0.6), BACKGROUND)
    return prog


def parent_room():
    # A feeding bottle: the teat, the ring that holds it, the bottle marked with its measures.
    prog = Program("parent_room", left=1.0)
    prog.group(shape(rounded_polygon, [(8, 58, 0), (26, 58, 0), (24, 63, 5), (20, 66, 1.5),
                                       (20, 72, 2.5), (14, 72, 2.5), (14, 66, 1.5),
                                       (10, 63, 5)]))
    prog.group(shape(rounded_polygon, [(*p, 1.5) for p in rect(3, 50, 31, 57)]))
    prog.group(shape(rounded_polygon, [(*p, 4) for p in rect(1, 0, 33, 48)]))
    for y, w in ((38, 10), (30, 7), (22, 10), (14, 7)):
        prog.group(box(6, y, 6 + w, y + 2.5), BACKGROUND)
    return prog


def programs():
    return [recycling(), drinking_water(), baby_change(), hearing_loop(), telephone(), wifi(),
            lockers(), no_mobile_phones(), cctv(), no_food_or_drink(), shower(), restaurant(),
            kitchenette(), no_dogs(), waiting_room(), mail_room(), quiet_room(), parent_room()]
