#!/usr/bin/env python3
"""Writes the built-in mark PDFs and the placeholders drawn for missing marks.

Every file is one vector page whose media, crop and trim boxes are the mark's
size. Registration marks use the Separation colour "All" so they print on every
plate; the colour bar uses process CMYK. Run from anywhere:
    python3 PDF/Objects/Resources/make_mark_pdfs.py
"""

import math
import os
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
MM = 72.0 / 25.4
KAPPA = 0.5522847498

ALL_SEPARATION = ("[/Separation /All /DeviceCMYK "
                  "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [1 1 1 1] /N 1 >>]")


def num(value):
    text = "%.3f" % value
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def circle(cx, cy, r):
    k = KAPPA * r
    x, y = cx, cy
    return "\n".join([
        "%s %s m" % (num(x + r), num(y)),
        "%s %s %s %s %s %s c" % (num(x + r), num(y + k), num(x + k), num(y + r), num(x), num(y + r)),
        "%s %s %s %s %s %s c" % (num(x - k), num(y + r), num(x - r), num(y + k), num(x - r), num(y)),
        "%s %s %s %s %s %s c" % (num(x - r), num(y - k), num(x - k), num(y - r), num(x), num(y - r)),
        "%s %s %s %s %s %s c" % (num(x + k), num(y - r), num(x + r), num(y - k), num(x + r), num(y)),
        "h",
    ])


def rounded_rect(x0, y0, x1, y1, r):
    k = KAPPA * r
    return "\n".join([
        "%s %s m" % (num(x0 + r), num(y0)),
        "%s %s l" % (num(x1 - r), num(y0)),
        "%s %s %s %s %s %s c" % (num(x1 - r + k), num(y0), num(x1), num(y0 + r - k), num(x1), num(y0 + r)),
        "%s %s l" % (num(x1), num(y1 - r)),
        "%s %s %s %s %s %s c" % (num(x1), num(y1 - r + k), num(x1 - r + k), num(y1), num(x1 - r), num(y1)),
        "%s %s l" % (num(x0 + r), num(y1)),
        "%s %s %s %s %s %s c" % (num(x0 + r - k), num(y1), num(x0), num(y1 - r + k), num(x0), num(y1 - r)),
        "%s %s l" % (num(x0), num(y0 + r)),
        "%s %s %s %s %s %s c" % (num(x0), num(y0 + r - k), num(x0 + r - k), num(y0), num(x0 + r), num(y0)),
        "h",
    ])


def write_pdf(path, width, height, content, separation=False, title=""):
    resources = "<< /ColorSpace << /CS0 %s >> >>" % ALL_SEPARATION if separation else "<< >>"
    data = zlib.compress(content.encode("ascii"), 9)
    box = "[0 0 %s %s]" % (num(width), num(height))
    objects = [
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox %s /CropBox %s /TrimBox %s /BleedBox %s "
        "/Resources %s /Contents 4 0 R >>" % (box, box, box, box, resources),
        None,
        "<< /Title (%s) /Producer (Folvane mark generator) >>" % title,
    ]
    out = bytearray(b"%PDF-1.6\n%\xe2\xe3\xcf\xd3\n")
    offsets = []
    for index, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % index
        if body is None:
            out += b"<< /Length %d /Filter /FlateDecode >>\nstream\n" % len(data)
            out += data + b"\nendstream"
        else:
            out += body.encode("ascii")
        out += b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += b"trailer\n<< /Size %d /Root 1 0 R /Info 5 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as handle:
        handle.write(out)


def registration_fill():
    return "/CS0 cs 1 scn /CS0 CS 1 SCN\n"


def star_target():
    """A Siemens star of 36 alternating wedges in a ring, 12 mm across."""
    size = 12 * MM
    c = size / 2
    r = c - 0.6
    parts = ["q", registration_fill()]
    wedges = 36
    for i in range(0, wedges, 2):
        a0 = 2 * math.pi * i / wedges
        a1 = 2 * math.pi * (i + 1) / wedges
        parts.append("%s %s m %s %s l %s %s l h" % (
            num(c), num(c), num(c + r * math.cos(a0)), num(c + r * math.sin(a0)),
            num(c + r * math.cos(a1)), num(c + r * math.sin(a1))))
    parts.append("f")
    parts.append("0.5 w")
    parts.append(circle(c, c, r + 0.25))
    parts.append("S Q")
    return size, size, "\n".join(parts)


def bull_eye():
    """Concentric rings around a solid centre with a hairline cross, 12 mm across."""
    size = 12 * MM
    c = size / 2
    parts = ["q", registration_fill()]
    parts.append(circle(c, c, 1.6 * MM / 2))
    parts.append("f")
    parts.append("%s w" % num(0.45 * MM))
    for radius in (2.0, 3.5, 5.0):
        parts.append(circle(c, c, radius * MM))
        parts.append("S")
    parts.append("0.25 w")
    parts.append("%s 0 m %s %s l S" % (num(c), num(c), num(size)))
    parts.append("0 %s m %s %s l S" % (num(c), num(size), num(c)))
    parts.append("Q")
    return size, size, "\n".join(parts)


def colour_bar():
    """Process patches, 5 mm squares: solids, two-colour and three-colour overprints,
    then 75, 50 and 25 per cent tints of each ink."""
    side = 5 * MM
    patches = [
        (1, 0, 0, 0), (0, 1, 0, 0), (0, 0, 1, 0), (0, 0, 0, 1),
        (1, 1, 0, 0), (1, 0, 1, 0), (0, 1, 1, 0), (1, 1, 1, 0),
    ]
    for tint in (0.75, 0.5, 0.25):
        patches += [(tint, 0, 0, 0), (0, tint, 0, 0), (0, 0, tint, 0), (0, 0, 0, tint)]
    parts = ["q"]
    for index, (c, m, y, k) in enumerate(patches):
        parts.append("%s %s %s %s k %s 0 %s %s re f" % (num(c), num(m), num(y), num(k),
                                                        num(index * side), num(side), num(side)))
    parts.append("Q")
    return side * len(patches), side, "\n".join(parts)


# Stroke letters on a grid 4 wide and 6 high: each stroke a polyline, or an
# elliptical arc given as ("arc", cx, cy, rx, ry, start degrees, end degrees).
LETTERS = {
    "A": [[(0, 0), (2, 6), (4, 0)], [(0.7, 2), (3.3, 2)]],
    "P": [[(0, 0), (0, 6), (2.4, 6)], [("arc", 2.4, 4.5, 1.6, 1.5, 90, -90)], [(2.4, 3), (0, 3)]],
    "R": [[(0, 0), (0, 6), (2.4, 6)], [("arc", 2.4, 4.5, 1.6, 1.5, 90, -90)], [(2.4, 3), (0, 3)],
          [(2.2, 3), (4, 0)]],
    "O": [[("arc", 2, 3, 2, 3, 0, 360)]],
    "V": [[(0, 6), (2, 0), (4, 6)]],
    "E": [[(4, 6), (0, 6), (0, 0), (4, 0)], [(0, 3), (3.2, 3)]],
    "D": [[(1.2, 0), (0, 0), (0, 6), (1.2, 6)], [("arc", 1.2, 3, 2.8, 3, 90, -90)]],
}


def arc_points(cx, cy, rx, ry, start, end, steps=48):
    return [(cx + rx * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + ry * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


def stroke_text(text, x, y, unit, advance):
    parts = []
    for index, letter in enumerate(text):
        ox = x + index * advance
        for stroke in LETTERS[letter]:
            points = arc_points(*stroke[0][1:]) if stroke[0][0] == "arc" else stroke
            first = True
            for px, py in points:
                parts.append("%s %s %s" % (num(ox + px * unit), num(y + py * unit), "m" if first else "l"))
                first = False
            if stroke[0][0] == "arc" and abs(stroke[0][6] - stroke[0][5]) == 360:
                parts.append("h")
            parts.append("S")
    return parts


def approved_stamp():
    """A red rubber-stamp frame with APPROVED in stroked capitals, 70 by 20 mm."""
    width, height = 70 * MM, 20 * MM
    unit = 1.4 * MM
    advance = 5.6 * unit
    text = "APPROVED"
    text_width = (len(text) - 1) * advance + 4 * unit
    parts = ["q", "0 1 1 0 K", "1 J 1 j"]
    parts.append("%s w" % num(1.2 * MM))
    parts.append(rounded_rect(0.8 * MM, 0.8 * MM, width - 0.8 * MM, height - 0.8 * MM, 3 * MM))
    parts.append("S")
    parts.append("%s w" % num(0.35 * MM))
    parts.append(rounded_rect(2.4 * MM, 2.4 * MM, width - 2.4 * MM, height - 2.4 * MM, 1.8 * MM))
    parts.append("S")
    parts.append("%s w" % num(0.9 * MM))
    parts += stroke_text(text, (width - text_width) / 2, (height - 6 * unit) / 2, unit, advance)
    parts.append("Q")
    return width, height, "\n".join(parts)


def placeholder(width, height, round_shape):
    """A dashed outline crossed out: the mark's file is missing."""
    inset = 0.5
    parts = ["q", "0 0 0 1 K", "0.5 w", "[2 2] 0 d"]
    if round_shape:
        parts.append(circle(width / 2, height / 2, min(width, height) / 2 - inset))
    else:
        parts.append("%s %s %s %s re" % (num(inset), num(inset), num(width - 2 * inset), num(height - 2 * inset)))
    parts.append("S")
    parts.append("[] 0 d")
    parts.append("%s %s m %s %s l S" % (num(inset), num(inset), num(width - inset), num(height - inset)))
    parts.append("%s %s m %s %s l S" % (num(inset), num(height - inset), num(width - inset), num(inset)))
    parts.append("Q")
    return width, height, "\n".join(parts)


def main():
    marks = [
        ("Star Targets/Star.pdf", star_target(), True, "Star target"),
        ("Bull Eyes/BullEye.pdf", bull_eye(), True, "Bull's eye"),
        ("Color Bars/default.pdf", colour_bar(), False, "CMYK colour bar"),
        ("Custom Marks/Approved.pdf", approved_stamp(), False, "Approved"),
    ]
    for name, (width, height, content), separation, title in marks:
        write_pdf(os.path.join(HERE, name), width, height, content, separation, title)

    placeholders = [
        ("missing-star-target.pdf", star_target(), True),
        ("missing-bull-eye.pdf", bull_eye(), True),
        ("missing-color-bar.pdf", colour_bar(), False),
        ("missing-custom-mark.pdf", approved_stamp(), False),
    ]
    for name, (width, height, _), round_shape in placeholders:
        _, _, content = placeholder(width, height, round_shape)
        write_pdf(os.path.join(HERE, "Placeholders", name), width, height, content, False, "Missing mark")


if __name__ == "__main__":
    main()
