"""Outline building blocks for the pictogram programs: paths of lines and cubic arcs, rounded
polygons, rings and the outline of a figure drawn as a tree of thick limbs.

Used by tools/make_artwork.py; see there for how to run it."""

import math

# Handle length of a cubic that follows a circular arc of the given sweep (radians).
def arc_handle(sweep):
    return 4.0 / 3.0 * math.tan(sweep / 4.0)


def add(p, q):
    return (p[0] + q[0], p[1] + q[1])


def sub(p, q):
    return (p[0] - q[0], p[1] - q[1])


def mul(p, k):
    return (p[0] * k, p[1] * k)


def length(v):
    return math.hypot(v[0], v[1])


def unit(v):
    n = length(v)
    return (v[0] / n, v[1] / n)


def cross(a, b):
    return a[0] * b[1] - a[1] * b[0]


def polar(c, r, deg):
    a = math.radians(deg)
    return (c[0] + r * math.cos(a), c[1] + r * math.sin(a))


class Path:
    """One path of the language: sub-paths of moveto, lineto and curveto elements. Every sub-path
    ends exactly on its start point, because a fill joins all sub-paths into one point list."""

    def __init__(self):
        self.elements = []  # (operator, [points])
        self.start = None
        self.current = None

    def move(self, p):
        self.close()
        self.elements.append(("moveto", [p]))
        self.start = self.current = p

    def line(self, p):
        p = self._snap(p)
        if length(sub(p, self.current)) > 1e-6:
            self.elements.append(("lineto", [p]))
            self.current = p

    def curve(self, c1, c2, p):
        p = self._snap(p)
        self.elements.append(("curveto", [c1, c2, p]))
        self.current = p

    def close(self):
        if self.start is not None:
            self.line(self.start)

    def arc(self, c, r, a0, a1):
        """Continues along the circle (c, r) from angle a0 to a1 (degrees; a1 < a0 runs clockwise)."""
        pieces = max(1, math.ceil(abs(a1 - a0) / 90.0 - 1e-9))
        step = (a1 - a0) / pieces
        for i in range(pieces):
            s = math.radians(a0 + i * step)
            e = math.radians(a0 + (i + 1) * step)
            h = arc_handle(e - s) * r
            p0 = (c[0] + r * math.cos(s), c[1] + r * math.sin(s))
            p3 = (c[0] + r * math.cos(e), c[1] + r * math.sin(e))
            c1 = (p0[0] - h * math.sin(s), p0[1] + h * math.cos(s))
            c2 = (p3[0] + h * math.sin(e), p3[1] - h * math.cos(e))
            self.curve(c1, c2, p3)

    def mapped(self, f):
        out = Path()
        out.elements = [(op, [f(p) for p in pts]) for op, pts in self.elements]
        return out

    def extend(self, other):
        self.close()
        self.elements.extend(other.elements)
        self.start = self.current = None

    def _snap(self, p):
        if self.start is not None and length(sub(p, self.start)) < 1e-6:
            return self.start
        return p


def circle(path, c, r, start=90.0):
    path.move(polar(c, r, start))
    path.arc(c, r, start, start + 360.0)
    path.close()


def polygon(path, points):
    path.move(points[0])
    for p in points[1:]:
        path.line(p)
    path.close()


def _corner(prev, v, nxt, r):
    """Tangent points and arc of a fillet of radius r at v (None when r is 0 or v is straight)."""
    d1 = unit(sub(v, prev))
    d2 = unit(sub(nxt, v))
    turn = math.atan2(cross(d1, d2), d1[0] * d2[0] + d1[1] * d2[1])
    if r <= 0 or abs(turn) < 1e-6:
        return None
    t = r * math.tan(abs(turn) / 2.0)
    room = min(length(sub(v, prev)), length(sub(nxt, v))) / 2.0
    if t > room:  # keep the fillet on its edges
        t = room
        r = t / math.tan(abs(turn) / 2.0)
    t1 = sub(v, mul(d1, t))
    t2 = add(v, mul(d2, t))
    side = 1.0 if turn > 0 else -1.0
    normal = (-d1[1] * side, d1[0] * side)
    centre = add(t1, mul(normal, r))
    a0 = math.degrees(math.atan2(t1[1] - centre[1], t1[0] - centre[0]))
    a1 = a0 + math.degrees(turn)
    return t1, t2, centre, r, a0, a1


def rounded_polygon(path, vertices):
    """A closed outline through (x, y, radius) vertices; each corner is rounded with its radius."""
    n = len(vertices)
    pts = [(v[0], v[1]) for v in vertices]
    corners = [_corner(pts[i - 1], pts[i], pts[(i + 1) % n], vertices[i][2]) for i in range(n)]
    first = corners[0]
    path.move(first[1] if first else pts[0])
    for i in list(range(1, n)) + [0]:
        c = corners[i]
        if c is None:
            path.line(pts[i])
            continue
        t1, _, centre, r, a0, a1 = c
        path.line(t1)
        path.arc(centre, r, a0, a1)
    path.close()


def ring_arc(path, c, r_out, r_in, a0, a1):
    """A band between two circles from angle a0 to a1 (counter-clockwise), with round ends."""
    mid = (r_out + r_in) / 2.0
    cap = (r_out - r_in) / 2.0
    path.move(polar(c, r_out, a0))
    path.arc(c, r_out, a0, a1)
    path.arc(polar(c, mid, a1), cap, a1, a1 + 180.0)
    path.arc(c, r_in, a1, a0)
    path.arc(polar(c, mid, a0), cap, a0 + 180.0, a0 + 360.0)
    path.close()


def limbs_outline(nodes, edges, start, concave_radius=0.5):
    """Outline of a figure made of thick straight limbs joined at nodes (a tree): round ends, round
    outer joints, slightly rounded inner corners. nodes: name -> (x, y); edges: (a, b, width);
    start: a leaf to begin at. Returns rounded-polygon vertices."""
    nbrs = {}
    for a, b, w in edges:
        nbrs.setdefault(a, []).append((b, w))
        nbrs.setdefault(b, []).append((a, w))

    def angle(u, v):
        d = sub(nodes[v], nodes[u])
        return math.atan2(d[1], d[0])

    def next_edge(u, v):
        # Walking u->v with the figure on the left, the next limb is the first one
        # counter-clockwise from the way back.
        back = angle(v, u)
        best = None
        for x, w in nbrs[v]:
            if x == u and len(nbrs[v]) > 1:
                continue
            delta = (angle(v, x) - back) % (2 * math.pi)
            if delta < 1e-9:
                delta = 2 * math.pi
            if best is None or delta < best[0]:
                best = (delta, x, w)
        return best[1], best[2]

    def offset_line(u, v, w):
        d = unit(sub(nodes[v], nodes[u]))
        right = (d[1], -d[0])
        return add(nodes[u], mul(right, w / 2.0)), d

    def meet(p1, d1, p2, d2):
        den = cross(d1, d2)
        t = cross(sub(p2, p1), d2) / den
        return add(p1, mul(d1, t))

    first = nbrs[start][0]
    u, v, w = start, first[0], first[1]
    tour = []
    while True:
        x, w2 = next_edge(u, v)
        p1, d1 = offset_line(u, v, w)
        if x == u:  # a limb end: a half circle over two corners
            right = (d1[1], -d1[0])
            tip = add(nodes[v], mul(d1, w / 2.0))
            tour.append((*add(tip, mul(right, w / 2.0)), w / 2.0))
            tour.append((*sub(tip, mul(right, w / 2.0)), w / 2.0))
        else:
            p2, d2 = offset_line(v, x, w2)
            if abs(cross(d1, d2)) > 1e-6:
                p = meet(p1, d1, p2, d2)
                convex = cross(d1, d2) > 0
                tour.append((*p, min(w, w2) / 2.0 if convex else concave_radius))
        u, v, w = v, x, w2
        if (u, v) == (start, first[0]):
            break
    return tour


def _left_normal(a, b):
    d = unit(sub(b, a))
    return (-d[1], d[0])


def band(path, start, segments, width):
    """A band of even width with round ends along a centre line of cubic segments
    [(c1, c2, end), ...] that starts at start. Each side is the centre line's control polygon
    moved sideways, close to a true offset for gentle curves."""
    h = width / 2.0
    points = [start]
    for seg in segments:
        points.extend(seg)
    sides = []
    for k in range(len(segments)):
        p0, c1, c2, p3 = points[3 * k: 3 * k + 4]
        n0, n3 = _left_normal(p0, c1), _left_normal(c2, p3)
        sides.append(((p0, n0), (c1, n0), (c2, n3), (p3, n3)))

    def shifted(pn, sign):
        return add(pn[0], mul(pn[1], sign * h))

    def heading(n):
        return math.degrees(math.atan2(n[1], n[0])) - 90.0

    path.move(shifted(sides[0][0], -1))
    for seg in sides:
        path.curve(shifted(seg[1], -1), shifted(seg[2], -1), shifted(seg[3], -1))
    end, n_end = sides[-1][3]
    a = heading(n_end)
    path.arc(end, h, a - 90.0, a + 90.0)
    for seg in reversed(sides):
        path.curve(shifted(seg[2], 1), shifted(seg[1], 1), shifted(seg[0], 1))
    first, n_first = sides[0][0]
    a = heading(n_first)
    path.arc(first, h, a + 90.0, a + 270.0)
    path.close()


def wave(start, half_waves, rise, sway, lean=0.0):
    """Centre line of a rising wave: half_waves bumps of the given rise, swaying sideways by
    sway and drifting by lean per bump."""
    segments = []
    x, y = start
    k = 4.0 / 3.0 * sway
    for i in range(half_waves):
        side = 1 if i % 2 == 0 else -1
        segments.append(((x + side * k + lean / 3, y + rise / 3),
                         (x + side * k + 2 * lean / 3, y + 2 * rise / 3),
                         (x + lean, y + rise)))
        x, y = x + lean, y + rise
    return segments
