#!/usr/bin/env python3
"""Writes the sample job: a short guide to booklet making on A5 pages.

Every page is different: a running head, a heading, text set in Liberation Sans
(from fonts-liberation2, embedded as a subset), a vector drawing in process
colours, a picture and the page number; the first page is a cover, the last a
back cover. The output is the same for the same page count. Run from anywhere:
    python3 examples/make_sample.py [pages] [output.pdf]
Without arguments it writes the committed examples/sample.pdf of 16 pages.
"""

import math
import os
import re
import sys
import zlib

# Run from the source tree, which stays free of compiled files.
sys.dont_write_bytecode = True
from truetype import TrueTypeFont  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MM = 72.0 / 25.4
PAGE_WIDTH, PAGE_HEIGHT = 148 * MM, 210 * MM
INNER, OUTER, TOP, BOTTOM = 16 * MM, 14 * MM, 14 * MM, 16 * MM
TITLE = "Paper, Ink and Fold"
BLACK = "0 0 0 1"
GREY = "0 0 0 0.6"
ACCENT = "1 0.45 0 0.1"


def num(value):
    text = "%.2f" % value
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


class Lcg:
    """A small generator of its own, so the pages stay the same on every Python."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 12345) % 2 ** 32

    def next(self):
        self.state = (1103515245 * self.state + 12345) % 2 ** 31
        return self.state / 2 ** 31

    def pick(self, items):
        return items[int(self.next() * len(items))]

    def shuffled(self, items):
        items = list(items)
        for i in range(len(items) - 1, 0, -1):
            j = int(self.next() * (i + 1))
            items[i], items[j] = items[j], items[i]
        return items


REGULAR = TrueTypeFont("LiberationSans-Regular.ttf", "F1", 80)
BOLD = TrueTypeFont("LiberationSans-Bold.ttf", "F2", 140)


# ---------------------------------------------------------------------------
# The text of the guide.

CHAPTERS = [
    ("Choosing the paper", [
        "Uncoated stock takes ink into its fibres and gives a soft, warm image.",
        "Coated stock holds the ink on its surface, so pictures stay crisp and colours bright.",
        "A heavier cover protects the inner pages and makes the booklet feel finished.",
        "Paper weight also decides how much the inner sheets push outwards at the fold.",
    ]),
    ("Grain direction", [
        "Paper folds cleanly along its grain and cracks when it is folded across it.",
        "For a booklet the grain should run parallel to the spine.",
        "Long grain sheets are the usual choice for saddle-stitched work on a digital press.",
        "A quick test is to bend the sheet both ways: it gives more easily along the grain.",
    ]),
    ("Imposition", [
        "Imposition places the pages on the printing sheet so that they read in order once folded.",
        "In a saddle-stitched booklet the first and the last page share the outer sheet.",
        "Each printing sheet carries four pages: two on the front and two on the back.",
        "The page count of a saddle-stitched booklet is therefore always a multiple of four.",
    ]),
    ("Creep", [
        "Nested sheets push the inner pages outwards, away from the spine.",
        "After trimming, the outer margins of the middle pages become narrower than the others.",
        "Creep compensation shifts the inner pages towards the spine by a small amount.",
        "Thick paper and a high page count make creep more visible.",
    ]),
    ("Crop marks", [
        "Crop marks show the cutter where the finished page begins and ends.",
        "They stand outside the trimmed area, so that no trace of them remains on the page.",
        "A small offset keeps the marks clear of any bleed around the page.",
        "Marks in registration colour print on every plate and help to check alignment.",
    ]),
    ("Colour bars", [
        "A colour bar is a row of solid and tinted patches of each process ink.",
        "The press operator measures the patches to keep ink density even across the sheet.",
        "Overprint patches show how well the inks trap on top of one another.",
        "The bar sits in the waste area outside the trimmed pages.",
    ]),
    ("Folding", [
        "Sheets are folded once across the middle to form a four-page section.",
        "A creased sheet folds more cleanly, especially on heavy coated paper.",
        "The fold should fall exactly on the spine line of the imposed spread.",
        "Folding machines are set up with the first sheet and checked every few hundred.",
    ]),
    ("Stitching", [
        "Saddle stitching drives wire staples through the fold from the outside.",
        "Two stitches are usual for an A5 booklet; larger formats may need three.",
        "The staples sit a short distance from the head and the foot of the spine.",
        "Up to about sixty-four pages can be stitched before the spine becomes too thick.",
    ]),
    ("Trimming", [
        "The three-knife trimmer cuts the head, the foot and the face in one pass.",
        "Trimming removes the crop marks, the colour bar and any text printed outside the page.",
        "A few millimetres of bleed prevent white edges when the cut is not perfect.",
        "The spine is never trimmed: it is the fold that holds the pages together.",
    ]),
    ("Proofing", [
        "A proof shows the customer what the printed booklet will look like.",
        "Page order, margins and the position of the marks are checked on the imposed proof.",
        "A folded proof is the surest way to find a page in the wrong place.",
        "Colour is judged on a calibrated proof under standard lighting.",
    ]),
    ("Ink coverage", [
        "The sum of the four process inks in the darkest areas is limited to protect drying.",
        "Rich black adds cyan under black for large solid areas, never for small text.",
        "Small text is printed in black ink alone, so that it stays sharp.",
        "Too much ink on coated paper can set off onto the back of the next sheet.",
    ]),
    ("Registration", [
        "The four plates must print exactly on top of one another.",
        "Registration targets in the margins make any misalignment easy to see.",
        "A loupe over the targets shows in which direction a plate has moved.",
        "Good registration keeps fine text and thin lines free of colour fringes.",
    ]),
]
GENERAL = [
    "The same care applies to every job, from a leaflet to a catalogue.",
    "Ask the print shop for its preferred sheet size before the files are made.",
    "Most problems are found cheaply at the proof stage and expensively on the press.",
    "A clear job ticket saves time at every step of production.",
    "Every setting described here can be stored in a preset and used again.",
    "Good files travel through prepress without a single question.",
]


class Sentences:
    """The sentences of one page, none used twice: its chapter's first, then
    general ones and the next chapters'."""

    def __init__(self, rng, chapter):
        following = [CHAPTERS[(chapter + step) % len(CHAPTERS)][1] for step in (1, 2)]
        self.queue = rng.shuffled(CHAPTERS[chapter][1]) + rng.shuffled(GENERAL + following[0] + following[1])

    def paragraph(self, count):
        taken, self.queue = self.queue[:count], self.queue[count:]
        return " ".join(taken)


def wrap(text, font, size, width):
    lines, line = [], ""
    for word in text.split():
        candidate = word if not line else line + " " + word
        if font.width(candidate, size) <= width or not line:
            line = candidate
        else:
            lines.append(line)
            line = word
    if line:
        lines.append(line)
    return lines


# ---------------------------------------------------------------------------
# Page content.

def escaped(text):
    return text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")


def text_at(font, size, x, y, text, colour=BLACK):
    font.use(text)
    return "BT /%s %s Tf %s k %s %s Td (%s) Tj ET" % (font.resource_name, num(size), colour, num(x), num(y),
                                                    escaped(text))


def centred(font, size, y, text, left, right, colour=BLACK):
    return text_at(font, size, (left + right - font.width(text, size)) / 2, y, text, colour)


def bar_chart(rng, x, y, width, height):
    parts = ["q 0.5 w %s K %s %s m %s %s l %s %s l S" % (GREY, num(x), num(y + height), num(x), num(y),
                                                         num(x + width), num(y))]
    bars = 5 + int(rng.next() * 4)
    step = width / bars
    colours = ["1 0 0 0", "0 1 0 0", "0 0 1 0", "0 0.6 1 0", ACCENT]
    for i in range(bars):
        value = 0.2 + 0.8 * rng.next()
        parts.append("%s k %s %s %s %s re f" % (colours[i % len(colours)], num(x + i * step + step * 0.15),
                                                num(y + 0.5), num(step * 0.7), num(value * (height - 4))))
    parts.append("Q")
    return "\n".join(parts)


def pie_chart(rng, x, y, width, height):
    radius = min(width, height) / 2 - 2
    cx, cy = x + width / 2, y + height / 2
    shares = [0.3 + rng.next() for _ in range(3 + int(rng.next() * 3))]
    total = sum(shares)
    colours = ["0 0.8 0.9 0", "0.9 0.2 0 0", "0.1 0 0.9 0", "0.6 0.7 0 0", "0 0.3 0.3 0.4"]
    parts, angle = ["q 1 w 1 J 1 j 0 0 0 0 K"], 90.0
    for i, share in enumerate(shares):
        sweep = 360.0 * share / total
        path = ["%s %s m" % (num(cx), num(cy))]
        steps = max(2, int(sweep / 6))
        for s in range(steps + 1):
            a = math.radians(angle - sweep * s / steps)
            path.append("%s %s l" % (num(cx + radius * math.cos(a)), num(cy + radius * math.sin(a))))
        parts.append("%s k %s h B" % (colours[i % len(colours)], " ".join(path)))
        angle -= sweep
    parts.append("Q")
    return "\n".join(parts)


def fold_diagram(rng, x, y, width, height):
    """A sheet with its pages, the fold line dashed and the stitches marked."""
    sheet_w, sheet_h = min(width, height * 1.41), min(height, width / 1.41)
    sx, sy = x + (width - sheet_w) / 2, y + (height - sheet_h) / 2
    shade = 0.1 + 0.3 * rng.next()
    parts = ["q 0.8 w %s K 0 0 0 %s k %s %s %s %s re B" % (BLACK, num(shade), num(sx), num(sy), num(sheet_w),
                                                          num(sheet_h)),
             "[4 3] 0 d 1 0 0 0 K %s %s m %s %s l S [] 0 d" % (num(sx + sheet_w / 2), num(sy - 4),
                                                             num(sx + sheet_w / 2), num(sy + sheet_h + 4))]
    for fraction in (0.25, 0.75):
        parts.append("2 w 0 0 0 1 K %s %s m %s %s l S" % (num(sx + sheet_w / 2), num(sy + sheet_h * fraction - 5),
                                                          num(sx + sheet_w / 2), num(sy + sheet_h * fraction + 5)))
    parts.append("Q")
    return "\n".join(parts)


DRAWINGS = [bar_chart, pie_chart, fold_diagram]


def picture(seed, width=160, height=100):
    """RGB pixels of a landscape: sky, sun and two rows of hills, each page its own."""
    rng = Lcg(seed)
    hue = rng.next()
    sun_x, sun_y, sun_r = width * (0.2 + 0.6 * rng.next()), height * (0.15 + 0.3 * rng.next()), 8 + 8 * rng.next()
    waves = [(rng.next() * 6, 0.03 + 0.05 * rng.next(), height * (0.45 + 0.2 * rng.next()), 6 + 8 * rng.next())
             for _ in range(2)]
    sky_top = (int(60 + 120 * hue), int(120 + 60 * hue), 230)
    sky_bottom = (250, int(200 + 40 * hue), int(170 + 60 * (1 - hue)))
    hill_colours = [(int(70 + 60 * hue), 140, 60), (40, int(90 + 40 * hue), 50)]
    rows = bytearray()
    for y in range(height):
        t = y / (height - 1)
        sky = bytes(int(a + (b - a) * t) for a, b in zip(sky_top, sky_bottom))
        row = bytearray()
        for x in range(width):
            colour = sky
            for (phase, frequency, level, amplitude), hill in zip(waves, hill_colours):
                if y > level + amplitude * math.sin(phase + x * frequency):
                    colour = bytes(hill)
            if colour is sky and (x - sun_x) ** 2 + (y - sun_y) ** 2 < sun_r ** 2:
                colour = b"\xff\xf0\xa0"
            row += colour
        rows += row
    return width, height, bytes(rows)


class Page:
    def __init__(self, number, count):
        self.number = number
        self.count = count
        self.parts = []
        odd = number % 2 == 1
        self.left = INNER if odd else OUTER
        self.right = PAGE_WIDTH - (OUTER if odd else INNER)
        self.y = PAGE_HEIGHT - TOP

    def add(self, content):
        self.parts.append(content)

    def lines(self, text, font, size, leading, colour=BLACK):
        for line in wrap(text, font, size, self.right - self.left):
            self.y -= leading
            self.add(text_at(font, size, self.left, self.y, line, colour))

    def fits(self, text, size, leading):
        return len(wrap(text, REGULAR, size, self.right - self.left)) * leading < self.y - BOTTOM - 24

    def figure(self, drawing, height):
        self.y -= height + 10
        self.add(drawing(self.left, self.y, self.right - self.left, height))

    def image(self, caption, height):
        width = height * 1.6
        self.y -= height + 8
        x = (self.left + self.right - width) / 2
        self.add("q %s 0 0 %s %s %s cm /Im1 Do Q" % (num(width), num(height), num(x), num(self.y)))
        self.y -= 12
        self.add(centred(REGULAR, 8, self.y, caption, self.left, self.right, GREY))

    def folio(self):
        self.add(centred(REGULAR, 9, BOTTOM - 12, str(self.number), self.left, self.right))

    def content(self):
        return "\n".join(self.parts)


def cover(page, rng):
    page.y -= 60
    page.add(centred(BOLD, 30, page.y, TITLE, page.left, page.right))
    page.y -= 26
    page.add(centred(REGULAR, 13, page.y, "A short guide to making booklets", page.left, page.right, GREY))
    page.y -= 20
    page.add("q 1.5 w %s K %s %s m %s %s l S Q" % (ACCENT, num(page.left + 60), num(page.y), num(page.right - 60),
                                                  num(page.y)))
    page.figure(lambda x, y, w, h: fold_diagram(rng, x, y, w, h), 170)
    page.y -= 10
    page.image("Printed, folded, stitched and trimmed", 130)
    page.add(centred(REGULAR, 10, BOTTOM, "%d pages" % page.count, page.left, page.right, GREY))


def back_cover(page, rng):
    page.y -= 40
    page.add(centred(BOLD, 16, page.y, "About this booklet", page.left, page.right))
    page.y -= 10
    page.lines("This booklet was made to show how a source document becomes printed, folded and stitched "
               "copies. Its pages are A5, set in Liberation Sans, with vector drawings in process colours and "
               "a picture on every page.", REGULAR, 10, 14)
    page.y -= 6
    page.lines(Sentences(rng, int(rng.next() * len(CHAPTERS))).paragraph(3), REGULAR, 10, 14)
    page.figure(lambda x, y, w, h: bar_chart(rng, x, y, w, h), 110)
    page.y -= 6
    page.image("The end of the road: a finished booklet", 110)
    page.folio()


def inner_page(page, rng):
    chapter = (page.number - 2) % len(CHAPTERS)
    name = CHAPTERS[chapter][0]
    page.add(text_at(REGULAR, 8, page.left, page.y - 8, TITLE, GREY))
    page.add(text_at(REGULAR, 8, page.right - REGULAR.width(name, 8), page.y - 8, name, GREY))
    page.add("q 0.5 w %s K %s %s m %s %s l S Q" % (GREY, num(page.left), num(page.y - 12), num(page.right),
                                                   num(page.y - 12)))
    page.y -= 24
    page.lines("%d. %s" % (page.number - 1, name), BOLD, 17, 22)
    page.y -= 4
    drawing = DRAWINGS[page.number % len(DRAWINGS)]
    sentences = Sentences(rng, chapter)
    blocks = ["text", "drawing", "text", "image"] if page.number % 2 else ["text", "image", "text", "drawing"]
    for block in blocks:
        if block == "text":
            page.lines(sentences.paragraph(2), REGULAR, 10, 13.5)
            page.y -= 6
        elif block == "drawing":
            page.figure(lambda x, y, w, h: drawing(rng, x, y, w, h), 95)
            page.y -= 4
        else:
            page.image("Figure %d: %s, page %d" % (page.number - 1, name.lower(), page.number), 95)
            page.y -= 4
    while sentences.queue:
        text = sentences.paragraph(2)
        if not page.fits(text, 10, 13.5):
            break
        page.lines(text, REGULAR, 10, 13.5)
        page.y -= 6
    page.folio()


# ---------------------------------------------------------------------------
# The file.

class PdfWriter:
    def __init__(self):
        self.objects = []

    def reserve(self):
        self.objects.append(None)
        return len(self.objects)

    def set(self, number, body):
        self.objects[number - 1] = body

    def add(self, body):
        self.objects.append(body)
        return len(self.objects)

    def stream(self, dictionary, data, compress=True):
        if compress:
            data = zlib.compress(data, 9)
            dictionary += " /Filter /FlateDecode"
        return self.add(b"<< %s /Length %d >>\nstream\n" % (dictionary.encode("ascii"), len(data)) + data
                        + b"\nendstream")

    def write(self, path, root, info):
        out = bytearray(b"%PDF-1.6\n%\xe2\xe3\xcf\xd3\n")
        offsets = []
        for index, body in enumerate(self.objects, start=1):
            offsets.append(len(out))
            out += b"%d 0 obj\n" % index
            out += body if isinstance(body, bytes) else body.encode("ascii")
            out += b"\nendobj\n"
        xref = len(out)
        out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(self.objects) + 1)
        for offset in offsets:
            out += b"%010d 00000 n \n" % offset
        out += b"trailer\n<< /Size %d /Root %d 0 R /Info %d 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (
            len(self.objects) + 1, root, info, xref)
        with open(path, "wb") as handle:
            handle.write(out)


def embed_font(writer, font, number):
    data, tag = font.subset()
    file_number = writer.stream("/Length1 %d" % len(data), data)
    name = "%s+%s" % (tag, font.base_name)
    descriptor = writer.add(
        "<< /Type /FontDescriptor /FontName /%s /Flags 32 /FontBBox [%s] /ItalicAngle 0 /Ascent %d "
        "/Descent %d /CapHeight %d /StemV %d /FontFile2 %d 0 R >>" % (
            name, " ".join(str(v) for v in font.bbox), font.ascent, font.descent, font.cap_height, font.stem,
            file_number))
    widths = " ".join(str(font.scaled(font.advances[font.glyphs.get(c, 0)])) for c in range(32, 127))
    writer.set(number, "<< /Type /Font /Subtype /TrueType /BaseFont /%s /FirstChar 32 /LastChar 126 "
                      "/Widths [%s] /Encoding /WinAnsiEncoding /FontDescriptor %d 0 R >>" % (
                          name, widths, descriptor))


def make_sample(count, path):
    writer = PdfWriter()
    catalog, pages_number, fonts = writer.reserve(), writer.reserve(), [writer.reserve(), writer.reserve()]
    box = "[0 0 %s %s]" % (num(PAGE_WIDTH), num(PAGE_HEIGHT))
    kids = []
    for number in range(1, count + 1):
        page = Page(number, count)
        rng = Lcg(number)
        if number == 1:
            cover(page, rng)
        elif number == count:
            back_cover(page, rng)
        else:
            inner_page(page, rng)
        width, height, pixels = picture(number)
        image = writer.stream("/Type /XObject /Subtype /Image /Width %d /Height %d /ColorSpace /DeviceRGB "
                              "/BitsPerComponent 8" % (width, height), pixels)
        contents = writer.stream("", page.content().encode("ascii"))
        kids.append(writer.add(
            "<< /Type /Page /Parent %d 0 R /MediaBox %s /TrimBox %s /Resources << /Font << /F1 %d 0 R "
            "/F2 %d 0 R >> /XObject << /Im1 %d 0 R >> >> /Contents %d 0 R >>" % (
                pages_number, box, box, fonts[0], fonts[1], image, contents)))
    for number, font in zip(fonts, (REGULAR, BOLD)):
        embed_font(writer, font, number)
    writer.set(catalog, "<< /Type /Catalog /Pages %d 0 R >>" % pages_number)
    writer.set(pages_number, "<< /Type /Pages /Kids [%s] /Count %d >>" % (
        " ".join("%d 0 R" % kid for kid in kids), len(kids)))
    info = writer.add("<< /Title (%s) /Producer (Folvane sample generator) >>" % TITLE)
    writer.write(path, catalog, info)


USAGE = """usage: make_sample.py [pages] [output.pdf]
  pages       how many pages the sample has, at least 2; 16 by default
  output.pdf  the file written; the committed examples/sample.pdf by default"""


def usage_error(problem=None):
    """Exits as command-line tools do on a wrong call: the usage on the error output, status 2."""
    if problem:
        print("make_sample.py: %s" % problem, file=sys.stderr)
    print(USAGE, file=sys.stderr)
    sys.exit(2)


def main():
    arguments = sys.argv[1:]
    if len(arguments) > 2:
        usage_error("too many arguments")
    count = 16
    if arguments:
        # --help, or an option the script does not have.
        if arguments[0].startswith("-"):
            usage_error()
        # Digits only: int() would also take "+16", " 16" and "1_6".
        if not re.fullmatch(r"[0-9]+", arguments[0]):
            usage_error("%r is not a page count" % arguments[0])
        count = int(arguments[0])
        if count < 2:
            usage_error("the sample needs at least two pages")
    path = arguments[1] if len(arguments) > 1 else os.path.join(HERE, "sample.pdf")
    make_sample(count, path)


if __name__ == "__main__":
    main()
