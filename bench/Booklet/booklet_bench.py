#!/usr/bin/env python3
"""The command-line booklet imposition against copying the same PDF.

Makes a 500-page source with the example script, then times, a few runs each
in a temporary home: `Folvane --impose` with the booklet preset beside this
script (saddle stitch, crop marks), `mutool merge` and `qpdf --empty --pages`
of the source. Prints the best times, the ratios against the faster copy, the
program's start-up alone (`--help`), and the output sizes against the source
and the copies. A PDF named on the command line is measured the same way.
    python3 bench/Booklet/booklet_bench.py [--build build] [--runs 5] [more.pdf]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
PRESET = os.path.join(HERE, "booklet-crop-marks.fvPreset")
TIME_GOAL = 2.0
SIZE_GOAL = 1.1


def home_in(folder):
    """The environment of a program run without a display, its home in folder."""
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    for key, sub in (("HOME", "home"), ("XDG_DATA_HOME", "home/data"), ("XDG_CONFIG_HOME", "home/config")):
        environment[key] = os.path.join(folder, sub)
        os.makedirs(environment[key], exist_ok=True)
    return environment


def best_time(command, environment, runs):
    best = None
    for _ in range(runs):
        start = time.perf_counter()
        result = subprocess.run(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        elapsed = time.perf_counter() - start
        if result.returncode != 0:
            sys.exit("%s failed with %d:\n%s" % (command[0], result.returncode, result.stderr.decode(errors="replace")))
        best = elapsed if best is None else min(best, elapsed)
    return best


def megabytes(path):
    return os.path.getsize(path) / 1e6


def measure(program, source, folder, environment, runs):
    outputs = {name: os.path.join(folder, name + ".pdf") for name in ("folvane", "mutool", "qpdf")}
    commands = {
        # Real sources often carry links, which the preflight reports.
        "folvane": [program, "--impose", "--ignore-preflight", "--preset=" + PRESET, source, outputs["folvane"]],
        "mutool": ["mutool", "merge", "-o", outputs["mutool"], source],
        "qpdf": ["qpdf", "--empty", "--pages", source, "1-z", "--", outputs["qpdf"]],
    }
    times = {name: best_time(command, environment, runs) for name, command in commands.items()}
    start_up = best_time([program, "--help"], environment, runs)
    faster_copy = min(times["mutool"], times["qpdf"])

    print("source: %s, %.2f MB" % (os.path.basename(source), megabytes(source)))
    print("  %-26s %9s %14s" % ("", "best s", "/ faster copy"))
    for name, label in (("folvane", "Folvane --impose"), ("mutool", "mutool merge"), ("qpdf", "qpdf --pages")):
        print("  %-26s %9.3f %14.2f" % (label, times[name], times[name] / faster_copy))
    print("  %-26s %9.3f %14.2f" % ("Folvane start-up (--help)", start_up, start_up / faster_copy))
    size = megabytes(outputs["folvane"])
    print("  output %.2f MB: %.2f x source, %.2f x mutool's, %.2f x qpdf's" % (
        size, size / megabytes(source), size / megabytes(outputs["mutool"]), size / megabytes(outputs["qpdf"])))
    print("  goals: time within %.1f x the faster copy: %s; output at most %.1f x the source: %s" % (
        TIME_GOAL, "met" if times["folvane"] <= TIME_GOAL * faster_copy else "missed",
        SIZE_GOAL, "met" if size <= SIZE_GOAL * megabytes(source) else "missed"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("pdf", nargs="?", help="a further PDF to measure")
    arguments = parser.parse_args()
    program = os.path.join(os.path.abspath(arguments.build), "Folvane 3.app", "Contents", "MacOS", "Folvane")
    for tool in ("mutool", "qpdf", program):
        if not shutil.which(tool):
            sys.exit("Missing: " + tool)

    with tempfile.TemporaryDirectory() as folder:
        environment = home_in(folder)
        source = os.path.join(folder, "sample-500.pdf")
        subprocess.run([sys.executable, os.path.join(ROOT, "examples", "make_sample.py"), "500", source], check=True)
        measure(program, source, folder, environment, arguments.runs)
        if arguments.pdf:
            measure(program, os.path.abspath(arguments.pdf), folder, environment, arguments.runs)


if __name__ == "__main__":
    main()
