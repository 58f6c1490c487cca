#!/usr/bin/env python3
"""What printer's marks cost a booklet, against the same booklet without marks and
against MuPDF's own scripted imposition.

The manual is the libtasn1 manual (libtasn1-doc) merged to 566 pages, or the PDF
named on the command line. The presets are the benchmark's crop-marks booklet
(booklet-crop-marks.fvPreset), the bundled sample preset (crop marks, colour bar,
slug line: examples/booklet.fvPreset) and the crop-marks booklet with its marks
taken out, all with the sheet made to fit two pages of the source side by side.
Each pair of commands runs in turn, A B A B ..., as whole processes in a
temporary home; the figures are the medians of the runs and of the ratios pair
by pair. Then sources of 1,000 to 16,000 pages from examples/make_sample.py get
the crop-marks booklet, against copying them with qpdf.
    python3 bench/Booklet/marks_bench.py [--program FOLVANE] [--runs 7] [--pages 16000] [manual.pdf]
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# Run from the source tree, which stays free of compiled files.
sys.dont_write_bytecode = True
from booklet_bench import home_in  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CROP_MARKS = os.path.join(HERE, "booklet-crop-marks.fvPreset")
SAMPLE = os.path.join(ROOT, "examples", "booklet.fvPreset")
SCRIPT = os.path.join(HERE, "booklet.js")
MANUAL = "/usr/share/doc/libtasn1-doc/libtasn1.pdf"
# Room around the two pages for the marks, in points.
MARGIN = 42


def run(command, environment):
    """Seconds of one whole run; the command must succeed."""
    start = time.perf_counter()
    result = subprocess.run(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    elapsed = time.perf_counter() - start
    if result.returncode != 0:
        sys.exit("%s failed with %d:\n%s" % (" ".join(command), result.returncode,
                                             result.stderr.decode(errors="replace")))
    return elapsed


def paired(a, b, environment, runs):
    """Median seconds of a and of b, and the median of a / b pair by pair; a and b
    are (command, output) and the output is removed before each run."""
    times = ([], [])
    for _ in range(runs + 1):
        for index, (command, output) in enumerate((a, b)):
            if os.path.exists(output):
                os.remove(output)
            times[index].append(run(command, environment))
    # The first pair warms the caches and is not counted.
    a_times, b_times = times[0][1:], times[1][1:]
    ratios = [x / y for x, y in zip(a_times, b_times)]
    return statistics.median(a_times), statistics.median(b_times), statistics.median(ratios)


def size(path):
    return os.path.getsize(path)


def page_size(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    width, height = re.search(r"Page size:\s+([\d.]+) x ([\d.]+) pts", info).groups()
    return float(width), float(height)


def write_preset(source, target, sheet, marks=True):
    """The preset with the sheet size given and, unless marks, no marks."""
    with open(source) as file:
        text = file.read()
    width, height = sheet
    text = re.sub(r'(<sheetWidth [^>]*value=")[^"]*"', r'\g<1>%g_pt;"' % width, text)
    text = re.sub(r'(<sheetHeight [^>]*value=")[^"]*"', r'\g<1>%g_pt;"' % height, text)
    if not marks:
        text = re.sub(r'<items type="QVariantList">.*?</items>', '<items type="QVariantList"/>', text, flags=re.S)
    with open(target, "w") as file:
        file.write(text)
    return target


def goal(value, limit):
    return "met" if value <= limit else "missed"


class Bench:
    def __init__(self, program, folder, environment, runs):
        self.program = program
        self.folder = folder
        self.environment = environment
        self.runs = runs

    def path(self, name):
        return os.path.join(self.folder, name)

    def impose(self, preset, source, output):
        command = [self.program, "--impose", "--ignore-preflight", "--preset=" + preset, source, output]
        return command, output

    def presets(self, source, tag):
        width, height = page_size(source)
        sheet = (2 * width + 2 * MARGIN, height + 2 * MARGIN)
        return sheet, {
            "none": write_preset(CROP_MARKS, self.path(tag + "-none.fvPreset"), sheet, marks=False),
            "crop": write_preset(CROP_MARKS, self.path(tag + "-crop.fvPreset"), sheet),
            "sample": write_preset(SAMPLE, self.path(tag + "-sample.fvPreset"), sheet),
        }

    def manual(self, source):
        sheet, presets = self.presets(source, "manual")
        none = self.impose(presets["none"], source, self.path("none.pdf"))
        crop = self.impose(presets["crop"], source, self.path("crop.pdf"))
        sample = self.impose(presets["sample"], source, self.path("sample.pdf"))
        script = (["mutool", "run", SCRIPT, source, self.path("script.pdf"), "%g" % sheet[0], "%g" % sheet[1]],
                  self.path("script.pdf"))

        print("source: %s, %d bytes; booklet on sheets of %g x %g pt, median of %d runs"
              % (os.path.basename(source), size(source), sheet[0], sheet[1], self.runs))
        print("  %-46s %8s %8s %12s %12s" % ("", "A s", "B s", "time A/B", "size A/B"))
        rows = []
        for label, a, b in (("crop marks / no marks", crop, none),
                            ("crop marks / mutool run booklet.js", crop, script),
                            ("sample preset / no marks", sample, none)):
            a_time, b_time, ratio = paired(a, b, self.environment, self.runs)
            size_ratio = size(a[1]) / size(b[1])
            rows.append((ratio, size_ratio))
            print("  %-46s %8.3f %8.3f %12.2f %12.2f" % (label, a_time, b_time, ratio, size_ratio))
        print("  output: no marks %d, crop marks %d, sample preset %d, mutool run %d bytes"
              % (size(none[1]), size(crop[1]), size(sample[1]), size(script[1])))
        print("  goals: crop marks within 1.15 x the time (%s) and 1.1 x the size (%s) of no marks;"
              % (goal(rows[0][0], 1.15), goal(rows[0][1], 1.1)))
        print("         faster than mutool run (%s); sample preset within 1.3 x the time (%s) and 1.2 x the size (%s)"
              % (goal(rows[1][0], 1.0), goal(rows[2][0], 1.3), goal(rows[2][1], 1.2)))

    def long_sources(self, pages):
        counts = [count for count in (1000, 2000, 4000, 8000, 16000) if count <= pages]
        largest = self.path("sample-%d.pdf" % counts[-1])
        print("\nwriting a source of %d pages with examples/make_sample.py ..." % counts[-1], flush=True)
        subprocess.run([sys.executable, os.path.join(ROOT, "examples", "make_sample.py"), str(counts[-1]), largest],
                       check=True)
        _, presets = self.presets(largest, "long")
        print("crop-marks booklets of the first N pages, median of %d runs" % self.runs)
        print("  %8s %14s %14s %12s %16s" % ("pages", "ms per page", "/ at 1,000", "/ qpdf copy", "output / source"))
        first = None
        for count in counts:
            source = self.path("sample-%d-pages.pdf" % count)
            subprocess.run(["qpdf", "--empty", "--pages", largest, "1-%d" % count, "--", source], check=True)
            imposed = self.impose(presets["crop"], source, self.path("long.pdf"))
            copy = (["qpdf", "--empty", "--pages", source, "1-z", "--", self.path("copy.pdf")], self.path("copy.pdf"))
            seconds, _, ratio = paired(imposed, copy, self.environment, self.runs)
            per_page = seconds / count
            first = first or per_page
            print("  %8d %14.4f %14.2f %12.2f %16.2f"
                  % (count, per_page * 1000, per_page / first, ratio, size(imposed[1]) / size(source)))
        print("  goals: output within 1.5 x the source; time per page flat from 1,000 pages on")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "Folvane 3.app", "Contents", "MacOS",
                                                          "Folvane"))
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--pages", type=int, default=16000, help="the longest source (1,000 to 16,000); 0 for none")
    parser.add_argument("pdf", nargs="?", help="the manual to use instead of the merged libtasn1 manual")
    arguments = parser.parse_args()
    program = os.path.abspath(arguments.program)
    for tool in ("mutool", "qpdf", "pdfinfo", program):
        if not shutil.which(tool):
            sys.exit("Missing: " + tool)

    with tempfile.TemporaryDirectory() as folder:
        bench = Bench(program, folder, home_in(folder), arguments.runs)
        manual = os.path.abspath(arguments.pdf) if arguments.pdf else os.path.join(folder, "manual-566.pdf")
        if not arguments.pdf:
            if not os.path.exists(MANUAL):
                sys.exit("Missing: %s (libtasn1-doc); name a manual on the command line" % MANUAL)
            subprocess.run(["mutool", "merge", "-o", manual] + [MANUAL] * 15 + [MANUAL, "1-26"], check=True)
        bench.manual(manual)
        if arguments.pages >= 1000:
            bench.long_sources(arguments.pages)


if __name__ == "__main__":
    main()
