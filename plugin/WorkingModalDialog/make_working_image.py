#!/usr/bin/env python3
"""Writes Working.png, the picture of the plug-in's progress window.

A light, opaque panel (a frameless window shows no transparency without a
compositor) with "Working..." and a striped bar, 640 x 160 pixels; the window
shows it at that size in the screen's device pixels. Python's standard library
only; the same output on every run:
    python3 plugin/WorkingModalDialog/make_working_image.py
"""

import os
import struct
import zlib

WIDTH, HEIGHT = 640, 160
SAMPLES = 4  # per pixel and axis, for smooth edges
PANEL = (246, 246, 246)
BORDER = (196, 196, 196)
INK = (60, 60, 60)
TRACK = (222, 228, 236)
STRIPE = (52, 120, 200)
STRIPE_LIGHT = (110, 164, 226)

# Glyphs 7 rows high, one string per row, "#" inked; each as wide as its ink.
GLYPHS = {
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "o": [".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."],
    "r": [".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."],
    "k": ["#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."],
    "i": [".#.", "...", "##.", ".#.", ".#.", ".#.", "###"],
    "n": [".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"],
    "g": [".....", ".####", "#...#", "#...#", ".####", "....#", ".###."],
    ".": ["..", "..", "..", "..", "..", "##", "##"],
}
TEXT = "Working..."
DOT = 6  # pixels per glyph cell
TEXT_TOP = 34


def rounded_rect(x, y, left, top, right, bottom, radius):
    """Whether the point lies inside the rectangle with rounded corners."""
    if not (left <= x < right and top <= y < bottom):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def glyph_width(char):
    return max(line.rfind("#") for line in GLYPHS[char]) + 1


def text_cells():
    """The inked cells of the text, centred, as a set of (column, row)."""
    cells = set()
    width = sum(glyph_width(char) + 1 for char in TEXT) - 1
    left = (WIDTH // DOT - width) // 2
    for char in TEXT:
        for row, line in enumerate(GLYPHS[char]):
            for column, mark in enumerate(line):
                if mark == "#":
                    cells.add((left + column, TEXT_TOP // DOT + row))
        left += glyph_width(char) + 1
    return cells


def colour_at(x, y, cells):
    if not (4 <= x < WIDTH - 4 and 4 <= y < HEIGHT - 4):
        return BORDER
    if (int(x) // DOT, int(y) // DOT) in cells:
        return INK
    if rounded_rect(x, y, 80, 104, WIDTH - 80, 124, 10):
        return STRIPE if int(x + y) // 16 % 2 == 0 else STRIPE_LIGHT
    if rounded_rect(x, y, 78, 102, WIDTH - 78, 126, 12):
        return TRACK
    return PANEL


def pixels():
    cells = text_cells()
    rows = []
    for y in range(HEIGHT):
        row = bytearray([0])  # no filter
        for x in range(WIDTH):
            total = [0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    colour = colour_at(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES, cells)
                    for channel in range(3):
                        total[channel] += colour[channel]
            row += bytes(round(channel / SAMPLES**2) for channel in total)
        rows.append(bytes(row))
    return b"".join(rows)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main():
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)  # 8-bit RGB
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels(), 9)) + chunk(b"IEND", b"")
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Working.png")
    with open(path, "wb") as out:
        out.write(png)


if __name__ == "__main__":
    main()
