"""Writes pictogram programs in the symbol language: the bookkeeping lines of the export format,
path groups with their fills and strokes, and uniformly scaled sections.

Used by tools/make_artwork.py; see there for how to run it."""

from contextlib import contextmanager

SYMBOL = "0 0 0"      # painted in the symbol's colour
BACKGROUND = "1 1 1"  # painted in the sign's background colour

MAX_PATH_ELEMENTS = 49
MAX_SAVE_DEPTH = 2


def number(v):
    text = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def stroke_line(width):
    return (f"{number(width)} setlinewidth 0 setlinecap 0 setlinejoin 3.86 setmiterlimit "
            f"0 0 0 setrgbcolor stroke")


class Program:
    def __init__(self, name, separation=True, left=0.0):
        """left: where the drawing's ink begins, moved to x = 0 so that the catalogue's width
        factor (the ink's right edge over the box's 72 units) places it exactly."""
        self.name = name
        self.separation = separation
        self.shift = -left
        self.lines = (["/SeparationSave save def"] if separation else []) + ["/layersave save def"]
        self.scale = 1.0
        self.origin = (0.0, 0.0)
        self.in_section = False
        self.depth = 0
        self.longest_path = 0
        self.path_length = 0

    # --- raw lines -------------------------------------------------------------------------
    def emit(self, line):
        self.lines.append(line)

    def gsave(self):
        self.depth += 1
        assert self.depth <= MAX_SAVE_DEPTH, f"{self.name}: save depth above {MAX_SAVE_DEPTH}"
        self.emit("gsave")

    def grestore(self):
        self.depth -= 1
        self.emit("grestore")

    def local(self, p):
        # Inside a section its transformation carries the shift.
        shift = 0.0 if self.in_section else self.shift
        return ((p[0] - self.origin[0]) / self.scale + shift, (p[1] - self.origin[1]) / self.scale)

    def elements(self, path):
        """Adds the path's elements to the current path."""
        self.path_length += len(path.elements) + 1  # and a closepath
        assert self.path_length <= MAX_PATH_ELEMENTS, \
            f"{self.name}: a path of {self.path_length} elements"
        self.longest_path = max(self.longest_path, self.path_length)
        for op, pts in path.elements:
            nums = " ".join(number(c) for p in pts for c in self.local(p))
            self.emit(f"{nums} {op}")

    def newpath(self, path):
        self.path_length = 0
        self.emit("newpath")
        self.elements(path)

    # --- the usual groups ------------------------------------------------------------------
    def group(self, path, colour=SYMBOL, stroke=None):
        """A path filled in the given colour and, with stroke, outlined that wide (artwork units)."""
        self.newpath(path)
        self.emit("closepath")
        self.fill(colour)
        if stroke is not None:
            self.stroke(stroke)

    def fill(self, colour=SYMBOL):
        self.gsave()
        self.emit(f"{colour} setrgbcolor fill")
        self.grestore()

    def stroke(self, width):
        self.gsave()
        self.emit(stroke_line(width / self.scale))
        self.grestore()

    def stroked_path(self, path, width):
        """A path that is only outlined."""
        self.newpath(path)
        self.stroke(width)

    def traced_then_filled(self, path, width):
        """Outline and fill before the path is closed, then fill once more in a bracket: edges
        stay crisp where the thin outline covers the truncated polygon."""
        self.newpath(path)
        self.emit(stroke_line(width / self.scale))
        self.emit(f"{SYMBOL} setrgbcolor fill")
        self.emit("closepath")
        self.fill()

    @contextmanager
    def section(self, scale, tx=0.0, ty=0.0):
        """A scaled part: coordinates inside are written in units of 1/scale."""
        self.gsave()
        self.emit(f"[{number(scale)} 0 0 {number(scale)} {number(tx + self.shift)} {number(ty)}] concat")
        self.emit("/layersave save def")
        self.scale, self.origin, self.in_section = scale, (tx, ty), True
        yield
        self.scale, self.origin, self.in_section = 1.0, (0.0, 0.0), False
        self.emit("layersave restore")
        self.grestore()

    def text(self):
        closing = ["layersave restore", "grestore", "layersave restore"]
        if self.separation:
            closing.append("SeparationSave restore")
        assert self.depth == 0
        return "\r".join(self.lines + closing) + "\r"
