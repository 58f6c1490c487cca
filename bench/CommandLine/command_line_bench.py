#!/usr/bin/env python3
"""What a command-line run costs beside the work: `Folvane --impose` against
`mutool merge` of the same file, on one page and on a manual-sized PDF.

The sources come from examples/make_sample.py (text in an embedded font, a
drawing and a picture on every page): its first page alone, and --pages pages
(566 by default). The preset is the benchmark's saddle-stitched booklet with
crop marks (bench/Booklet/booklet-crop-marks.fvPreset). Each pair runs in turn,
A B A B ..., as whole processes in a temporary home without a display, after
one warm-up run each; the figures are the medians of the runs and of the
ratios pair by pair, for the wall clock and for the processor time the run and
its children used. `Folvane --help` shows the program's start and end alone.
The interface's time to its first sheet on the same manual comes from the view
benchmark (bench/View), when it is built.
    python3 bench/CommandLine/command_line_bench.py [--program FOLVANE] [--view-bench VIEW_BENCH]
                                                    [--runs 15] [--pages 566]
"""

import argparse
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
PRESET = os.path.join(ROOT, "bench", "Booklet", "booklet-crop-marks.fvPreset")
SAMPLE = os.path.join(ROOT, "examples", "make_sample.py")
ONE_PAGE_GOAL = 3.0
LARGE_GOAL = 1.2
FIRST_SHEET_GOAL_MS = 300


def home_in(folder):
    """The environment of a run without a display, its home in folder."""
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QUICK_BACKEND")}
    for key, sub in (("HOME", "home"), ("XDG_DATA_HOME", "home/data"), ("XDG_CONFIG_HOME", "home/config"),
                     ("XDG_RUNTIME_DIR", "runtime")):
        environment[key] = os.path.join(folder, sub)
        os.makedirs(environment[key], mode=0o700, exist_ok=True)
    return environment


def timed(command, environment):
    """Wall and processor seconds of one whole run, which must succeed."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    result = subprocess.run(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if result.returncode != 0:
        sys.exit("%s failed with %d:\n%s" % (" ".join(command), result.returncode,
                                             result.stderr.decode(errors="replace")))
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu


def paired(first, second, environment, runs):
    """Each command's runs, in turn, after a warm-up run of each."""
    timed(first, environment)
    timed(second, environment)
    a, b = [], []
    for _ in range(runs):
        a.append(timed(first, environment))
        b.append(timed(second, environment))
    return a, b


def repeated(command, environment, runs):
    timed(command, environment)
    return [timed(command, environment) for _ in range(runs)]


def median(values):
    return statistics.median(values)


def report(title, program_runs, mutool_runs):
    print(title)
    print("  %-22s %11s %11s" % ("", "wall ms", "cpu ms"))
    for label, runs in (("Folvane --impose", program_runs), ("mutool merge", mutool_runs)):
        print("  %-22s %11.1f %11.1f" % (label, 1000 * median([w for w, _ in runs]),
                                         1000 * median([c for _, c in runs])))
    wall_ratio = median([a[0] / b[0] for a, b in zip(program_runs, mutool_runs)])
    cpu_ratio = median([a[1] / b[1] for a, b in zip(program_runs, mutool_runs) if b[1] > 0] or [float("nan")])
    print("  %-22s %11.2f %11.2f" % ("ratio (median of pairs)", wall_ratio, cpu_ratio))
    return wall_ratio


def goal(what, value, limit, unit):
    print("goal on %s: at most %g%s: %s" % (what, limit, unit, "met" if value <= limit else "missed"))


def first_sheet_milliseconds(view_bench, manual, environment):
    """The view benchmark's time from the program's start to the first sheet's picture."""
    result = subprocess.run([view_bench, manual], env=environment, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, check=True)
    for line in result.stdout.decode().splitlines():
        if line.startswith("first picture"):
            print("interface, " + line)
            return float(line.split()[2])
    sys.exit("the view benchmark printed no first picture")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "Folvane 3.app", "Contents", "MacOS",
                                                         "Folvane"))
    parser.add_argument("--view-bench", default=os.path.join(ROOT, "build", "bench", "View", "view_bench"))
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--pages", type=int, default=566)
    arguments = parser.parse_args()
    program = os.path.abspath(arguments.program)
    for tool in ("mutool", program):
        if not shutil.which(tool):
            sys.exit("Missing: " + tool)

    with tempfile.TemporaryDirectory() as folder:
        environment = home_in(folder)
        large = os.path.join(folder, "manual-%d.pdf" % arguments.pages)
        subprocess.run([sys.executable, SAMPLE, str(arguments.pages), large], check=True)
        two = os.path.join(folder, "two.pdf")
        subprocess.run([sys.executable, SAMPLE, "2", two], check=True)
        one = os.path.join(folder, "one-page.pdf")
        subprocess.run(["mutool", "merge", "-o", one, two, "2"], check=True)

        def impose(source):
            return [program, "--impose", "--ignore-preflight", "--preset=" + PRESET, source,
                    os.path.join(folder, "imposed.pdf")]

        def merge(source):
            return ["mutool", "merge", "-o", os.path.join(folder, "merged.pdf"), source]

        runs = arguments.runs
        one_ratio = report("one page", *paired(impose(one), merge(one), environment, runs))
        large_ratio = report("%d pages, %.2f MB" % (arguments.pages, os.path.getsize(large) / 1e6),
                             *paired(impose(large), merge(large), environment, runs))
        start_end = repeated([program, "--help"], environment, runs)
        print("Folvane --help alone: %.1f ms wall, %.1f ms cpu" % (
            1000 * median([w for w, _ in start_end]), 1000 * median([c for _, c in start_end])))
        first_sheet = None
        if os.access(arguments.view_bench, os.X_OK):
            first_sheet = first_sheet_milliseconds(arguments.view_bench, large, environment)
        else:
            print("interface: no view benchmark at %s (cmake --build build --target view_bench)" %
                  arguments.view_bench)
        goal("one page", one_ratio, ONE_PAGE_GOAL, " x mutool merge (wall)")
        goal("%d pages" % arguments.pages, large_ratio, LARGE_GOAL, " x mutool merge (wall)")
        if first_sheet is not None:
            goal("the interface's first sheet of %d pages" % arguments.pages, first_sheet, FIRST_SHEET_GOAL_MS,
                 " ms")


if __name__ == "__main__":
    main()
