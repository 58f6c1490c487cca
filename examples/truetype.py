"""TrueType fonts of fonts-liberation2 for the sample: the metrics that set
text, and a subset that keeps the outlines of the characters used."""

import hashlib
import math
import os
import struct

FONT_FOLDER = "/usr/share/fonts/truetype/liberation2"


class TrueTypeFont:
    KEPT_TABLES = (b"OS/2", b"cmap", b"cvt ", b"fpgm", b"glyf", b"head", b"hhea", b"hmtx", b"loca", b"maxp",
                   b"name", b"post", b"prep")

    def __init__(self, file_name, resource_name, stem):
        with open(os.path.join(FONT_FOLDER, file_name), "rb") as handle:
            self.data = handle.read()
        self.resource_name = resource_name
        self.stem = stem
        self.base_name = file_name.rsplit(".", 1)[0].replace("-", "")
        count = struct.unpack(">H", self.data[4:6])[0]
        self.tables = {}
        for index in range(count):
            tag, _, offset, length = struct.unpack(">4sIII", self.data[12 + 16 * index:28 + 16 * index])
            self.tables[tag] = self.data[offset:offset + length]
        head, hhea = self.tables[b"head"], self.tables[b"hhea"]
        self.units = struct.unpack(">H", head[18:20])[0]
        self.bbox = [self.scaled(v) for v in struct.unpack(">hhhh", head[36:44])]
        self.long_offsets = struct.unpack(">h", head[50:52])[0] == 1
        self.ascent, self.descent = (self.scaled(v) for v in struct.unpack(">hh", hhea[4:8]))
        metrics = struct.unpack(">H", hhea[34:36])[0]
        self.glyph_count = struct.unpack(">H", self.tables[b"maxp"][4:6])[0]
        advances = struct.unpack(">%dH" % metrics, b"".join(
            self.tables[b"hmtx"][4 * i:4 * i + 2] for i in range(metrics)))
        self.advances = list(advances) + [advances[-1]] * (self.glyph_count - metrics)
        self.cap_height = self.scaled(struct.unpack(">h", self.tables[b"OS/2"][88:90])[0])
        self.glyphs = self.read_cmap()
        self.used = set()

    def scaled(self, value):
        return int(round(value * 1000.0 / self.units))

    def read_cmap(self):
        """Character code to glyph of the Windows Unicode subtable (format 4)."""
        cmap = self.tables[b"cmap"]
        for index in range(struct.unpack(">H", cmap[2:4])[0]):
            platform, encoding, offset = struct.unpack(">HHI", cmap[4 + 8 * index:12 + 8 * index])
            if (platform, encoding) == (3, 1):
                break
        table = cmap[offset:]
        segments = struct.unpack(">H", table[6:8])[0] // 2
        ends = struct.unpack(">%dH" % segments, table[14:14 + 2 * segments])
        base = 16 + 2 * segments
        starts = struct.unpack(">%dH" % segments, table[base:base + 2 * segments])
        deltas = struct.unpack(">%dh" % segments, table[base + 2 * segments:base + 4 * segments])
        range_base = base + 4 * segments
        ranges = struct.unpack(">%dH" % segments, table[range_base:range_base + 2 * segments])
        glyphs = {}
        for code in range(32, 127):
            for i in range(segments):
                if starts[i] <= code <= ends[i]:
                    if ranges[i] == 0:
                        glyph = (code + deltas[i]) % 65536
                    else:
                        at = range_base + 2 * i + ranges[i] + 2 * (code - starts[i])
                        glyph = struct.unpack(">H", table[at:at + 2])[0]
                        glyph = (glyph + deltas[i]) % 65536 if glyph else 0
                    glyphs[code] = glyph
                    break
        return glyphs

    def width(self, text, size):
        return sum(self.advances[self.glyphs.get(ord(c), 0)] for c in text) * size / self.units

    def use(self, text):
        self.used.update(ord(c) for c in text)

    def glyph_data(self, glyph):
        loca = self.tables[b"loca"]
        if self.long_offsets:
            start, end = struct.unpack(">II", loca[4 * glyph:4 * glyph + 8])
        else:
            start, end = (2 * v for v in struct.unpack(">HH", loca[2 * glyph:2 * glyph + 4]))
        return self.tables[b"glyf"][start:end]

    def components(self, data):
        """The glyphs a composite glyph is built from."""
        if len(data) < 10 or struct.unpack(">h", data[:2])[0] >= 0:
            return []
        found, at = [], 10
        while True:
            flags, glyph = struct.unpack(">HH", data[at:at + 4])
            found.append(glyph)
            at += 4 + (4 if flags & 0x1 else 2)
            at += 2 if flags & 0x8 else 4 if flags & 0x40 else 8 if flags & 0x80 else 0
            if not flags & 0x20:
                return found

    def subset(self):
        """The font with the outlines of unused glyphs removed, and its subset tag."""
        keep = {0} | {self.glyphs[c] for c in self.used if c in self.glyphs}
        pending = list(keep)
        while pending:
            for part in self.components(self.glyph_data(pending.pop())):
                if part not in keep:
                    keep.add(part)
                    pending.append(part)
        glyf, offsets = bytearray(), []
        for glyph in range(self.glyph_count):
            offsets.append(len(glyf))
            if glyph in keep:
                glyf += self.glyph_data(glyph)
                glyf += b"\0" * (-len(glyf) % 4)
        offsets.append(len(glyf))
        tables = {tag: self.tables[tag] for tag in self.KEPT_TABLES}
        tables[b"glyf"] = bytes(glyf)
        tables[b"loca"] = struct.pack(">%dI" % len(offsets), *offsets)
        head = bytearray(tables[b"head"])
        head[8:12] = b"\0\0\0\0"
        head[50:52] = struct.pack(">h", 1)
        tables[b"head"] = bytes(head)
        # Glyph names are not needed: post format 3.
        tables[b"post"] = b"\0\x03\0\0" + tables[b"post"][4:32]
        font = write_sfnt(tables)
        adjustment = (0xB1B0AFBA - checksum(font)) % 2 ** 32
        head_at = font.index(tables[b"head"])
        font[head_at + 8:head_at + 12] = struct.pack(">I", adjustment)
        tag = "".join(chr(65 + b % 26) for b in hashlib.md5(repr(sorted(keep)).encode()).digest()[:6])
        return bytes(font), tag


def checksum(data):
    data = bytes(data) + b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) % 2 ** 32


def write_sfnt(tables):
    tags = sorted(tables)
    power = 2 ** int(math.log2(len(tags)))
    out = bytearray(struct.pack(">IHHHH", 0x00010000, len(tags), power * 16, int(math.log2(power)),
                                len(tags) * 16 - power * 16))
    offset = 12 + 16 * len(tags)
    body = bytearray()
    for tag in tags:
        data = tables[tag]
        out += struct.pack(">4sIII", tag, checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    return out + body
